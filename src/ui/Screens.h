/*
 * Holds the game's screens and menu entries as compile-time tables, with helpers that look up a
 * row and build names from it. A ScreenId value doubles as the index into kScreens, so
 * enumerators, rows and the count have to change together; static asserts check the table at build
 * time. ScreenTitle makes the heading the player reads, while the button helpers make the scene
 * names of the controls that open and close a screen. The menu table then links screens to one
 * another by id, with extra actions given as strings.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Catalogue.h"

namespace kolvrane {

// Every screen of the game, in the switcher's order.
enum class ScreenId {
  // Values run from 0 here to 108 and index kScreens directly, so a new screen needs its
  // enumerator and its row at the same position. The 41 screens from here through GameOverScreen
  // exit upward and make up the Menu layer.
  GameMenuScreen,
  // Has no title in its row, so ScreenTitle drops Screen, then Menu, and gives "Tutorial".
  TutorialMenuScreen,
  // One of three screens with a day-night cycle, beside MoreMenuScreen and AirportScreen. The
  // operation named in its row must match a play name that DayNightController registers.
  ShoppingMenuScreen,
  MoreMenuScreen,
  GangMenuScreen,
  // The name alone would give the title "Business", so the row spells out "Businesses", the same
  // text as the entry on the home menu.
  BusinessMenuScreen,
  MyBusinessMenuScreen,
  LabMenuScreen,
  MyLabMenuScreen,
  // Its container name starts with a capital W and its panel name with a small one, so take both
  // from the row and don't build one from the other.
  WarehouseMenuScreen,
  MyWarehouseMenuScreen,
  // Called Safe Houses wherever the player reads it, while the id, operations and widgets keep
  // Residential.
  ResidentialMenuScreen,
  MyResidentialMenuScreen,
  // This spelling runs through the operations and widgets, and ButtonStemOf carries it into the
  // buttons as "OpenJewleryMenuButton". Changing the name string alone would part the buttons from
  // the rest; the heading comes from the row's title.
  JewleryMenuScreen,
  MyJewleryMenuScreen,
  // Lies in the Menu layer although its name lacks the word, while its open operation has it:
  // "OpenMicksMotorsMenuScreen". The title is given because splitting the name can't produce the
  // apostrophe.
  MicksMotorsScreen,
  // Headed "Other Transport"; the title in the row and the label in kMenuEntries are separate
  // strings, so a new wording has to be made in both.
  AlternativeTransportMenuScreen,
  StandardCarMenuScreen,
  // The player sees "Luxury Cars", both as the heading and as the menu label.
  MidRangeCarMenuScreen,
  EliteCarMenuScreen,
  MyCarsScreen,
  // Its open operation is "OpenGunStoreMenuScreen", but its menu button is "OpenGunStoreButton",
  // since the button helpers work from the name and not from the operation.
  GunStoreScreen,
  MeleeWeaponsScreen,
  HandgunWeaponsScreen,
  ShotgunWeaponsScreen,
  // Stands before the submachine guns at index 25, while the gun store's menu lists them the other
  // way round. The order here settles the index; the order of kMenuEntries settles the menu.
  MachinegunWeaponsScreen,
  // The operations and the container write SubMachinegun with a capital M, the id and the panel
  // with a small one.
  SubmachinegunWeaponsScreen,
  SniperRifleWeaponsScreen,
  MyGunsScreen,
  // The shopping menu doesn't use this screen's own open operation; its entry names the licence
  // check as the opener instead.
  AircraftScreen,
  HelicopterScreen,
  SmallPlaneScreen,
  JetPlaneScreen,
  MyAircraftScreen,
  // Its entry on the home menu also runs the travel affordability check, because the screen's
  // state depends on more than being shown.
  AirportScreen,
  CrimeScreen,
  // Marked oneWayOn, as are NewJailScreen, RandomEventScreen and CourtScreen. The row still
  // carries a close operation; the flag speaks of a close control for the player.
  FightScreen,
  LegalJobsScreen,
  LawyersScreen,
  // Headed "Jail", where the name alone would give "New Jail".
  NewJailScreen,
  // Last of the upward group, at index 40. A further menu screen put after it moves every later
  // value up by one, so its row must go in at the same place.
  GameOverScreen,
  // First screen that exits to the right, at index 41. Being a pop-up, it draws over full screens
  // and dialogs as well as menus.
  RewardScreen,
  CreateGangScreen,
  GangProfileScreen,
  UpgradeGangRankScreen,
  // A pop-up, so it can show over UpgradeGangRankScreen, which is a full screen.
  GangRankUpgradeCompleteScreen,
  // A full screen, so it covers CrimeScreen in the Menu layer below it.
  DoCrimeScreen,
  // Acts as a menu too: kMenuEntries gives it the New Game entry, although its own layer is Full.
  // A screen needs no Menu layer to carry entries.
  SettingsScreen,
  GameServicesScreen,
  DrugRumourScreen,
  // Its title is "New Batch"; without one, the words Pop Up would reach the player, since
  // ScreenTitle strips just Screen and a closing Menu.
  DrugLabPopUpScreen,
  CollectDrugScreen,
  ProfileScreen,
  RankUpScreen,
  // The ten buy and sell screens from here through SellJewleryScreen are dialogs, drawn over menus
  // and full screens but under pop-ups and warnings.
  BuyMarketplaceScreen,
  SellMarketplaceScreen,
  BuyCompanyScreen,
  // Headed "My Business". Apart from SellMarketplaceScreen, the sell screens carry titles naming
  // what the player owns, not the sale.
  SellCompanyScreen,
  BuyLabScreen,
  SellLabScreen,
  BuyResidentialScreen,
  SellResidentialScreen,
  BuyJewleryScreen,
  SellJewleryScreen,
  // The open operation is written "OpenDepartuesScreen", so read it from the row; a name put
  // together from the enumerator wouldn't match.
  DeparturesScreen,
  // Its hide-only operation repeats the word Screen, one more name to be read from the row and not
  // built.
  MyLocationScreen,
  DrivingTestScreen,
  // Shares the title "Pilot Licence" with AircraftLicenceWarningScreen, so a title can't serve as
  // a key for finding a screen.
  AircraftTestScreen,
  // Seven more dialogs run from here through SellPlaneScreen, apart from the first ten because
  // four full screens come between them.
  BuyCarScreen,
  SellCarScreen,
  BuyGunScreen,
  SellGunScreen,
  // The gun store's Ammo entry opens this dialog and also runs "GunStore.StartAmmoPanel".
  BuyAmmoScreen,
  BuyPlaneScreen,
  SellPlaneScreen,
  // Headed "Encounter" and marked oneWayOn; RandomEncounterScreen next to it has neither a title
  // nor the flag, so its heading comes out as "Random Encounter".
  RandomEventScreen,
  RandomEncounterScreen,
  LottoScreen,
  JobScreen,
  MyJobScreen,
  LawyerInfoPopUpScreen,
  // The row's title is the singular "Doctor", matching the shopping menu's label, where the name
  // would give "Doctors".
  DoctorsScreen,
  JailNewsScreen,
  // Shown at the start together with GameMenuScreen. It is seen first because Full draws over
  // Menu, so moving either to another layer could change what the player meets.
  TitleScreen,
  CreatePlayerScreen,
  // A verdict screen without a close control: the row sets oneWayOn and leaves the title to the
  // name, which gives "Court".
  CourtScreen,
  // In the Warning layer so that it lies over SettingsScreen, whose New Game entry opens it
  // through "SaveData.OpenConfirmNewGame".
  ConfirmNewGameScreen,
  ThankYouScreen,
  // Headed "Driving Licence"; the word Warning in the name would otherwise stand in the heading.
  DrivingLicenceWarningScreen,
  AircraftLicenceWarningScreen,
  // A dialog among warnings: the place in this list says nothing about the layer, which is read
  // from the row.
  BribeCopsScreen,
  WarningScreen,
  // Splitting the name would give "Log In Failed Warning", since each capital starts a word; the
  // row gives "Sign-in Failed" instead.
  LogInFailedWarningScreen,
  DailyRewardsLogInFailedWarningScreen,
  // A warning, so it can lie over whichever menu, dialog or pop-up the player was using.
  RankNeededScreen,
  DailyRewardsScreen,
  // The close operation says Increased where the id says Increase, and so does that of
  // IncomeIncreaseScreen.
  InventoryIncreaseScreen,
  IncomeIncreaseScreen,
  // The five bought-notices from here through JewleryBoughtInfoScreen are pop-ups, which puts them
  // above the buy dialogs.
  LabBoughtInfoScreen,
  WeaponBoughtInfoScreen,
  VehicleBoughtInfoScreen,
  AircraftBoughtInfoScreen,
  JewleryBoughtInfoScreen,
  CompanyUpgradeScreen,
  // This and the next two are three separate pop-ups, headed "Lab Upgrade", "Lab Upgrade Complete"
  // and "Lab Upgraded". Their names differ by little, so check the id when wiring one.
  DrugLabUpgradeScreen,
  DrugLabUpgradeCompleteScreen,
  DrugLabUpgradedScreen,
  // Opens with "OpenChacneEncounterScreen" and closes with "CloseChanceEncounterScreenScreen";
  // both are taken literally from the row.
  ChanceEncounterScreen,
  // Value 108, the last index. A screen added after it needs the count raised to 110 and a row at
  // the end of kScreens.
  LawyersPopUpScreen,
};

// Kept by hand, since the enum has no closing counter: 109 enumerators, values 0 to 108. If it is
// larger than the number of rows written, the spare rows are zero-filled, with GameMenuScreen as
// their id and null names; if smaller, the table doesn't compile.
inline constexpr std::size_t kScreenCount = 109;

// The side a screen leaves by. The choice isn't free: the assert after the table ties Up to the
// Menu layer and Right to the other layers.
enum class ScreenExit { Up, Right };

// Stacking, bottom to top: a screen draws over every screen of a lower layer. Menus and category
// lists (upward exits) at the bottom, then full screens, dialogs, pop-ups, and warnings and
// confirmations on top of everything they can be opened from. The collect screen is a pop-up as
// it opens over the owned-lab screen, which stays open beneath it; the social reward is one as it
// opens over the game services screen. Pop-ups and warnings show as cards over the dimmed screen
// beneath; the others fill the canvas. Within a layer a menu draws below what its entries open.
enum class ScreenLayer { Menu, Full, Dialog, PopUp, Warning };

// The component whose actions open and close the screens ("UiAnimationManager.OpenAirportScreen").
inline constexpr const char* kScreensComponent = "UiAnimationManager";

// One row per screen: its button-facing operation names and the names of its widgets in the scene.
struct ScreenRow {
  // Must equal the row's position, because ScreenInfo finds a row by index and never compares this
  // field.
  ScreenId id;
  // Also the source of derived titles and button names, so a change here renames the screen's open
  // and close buttons and, where title is null, its heading.
  const char* name;       // the id's own spelling, for the scene generators
  // Written out because it doesn't always follow from the name: FightScreen opens with
  // "OpenFightScreenScreen". It holds the bare operation, without the component in front.
  const char* open;       // "OpenWarningScreen"
  // Present even for oneWayOn screens, so a filled field doesn't mean that the player gets a close
  // button.
  const char* close;      // "CloseWarningScreen"
  // Not always built on the full name: LegalJobsScreen has "RemoveAfterSecondsLegalJobs", without
  // Screen.
  const char* removal;    // the timed removal: "RemoveAfterSecondsWarningScreen"
  const char* hideOnly;   // removal without a slide: "WarningScreenActivateDeactivate"
  // Differs from the name by its small first letter, as in "myCarsScreen" for MyCarsScreen.
  const char* panel;      // the sliding panel: "warningScreen"
  // A different object name from the panel's, and not always the panel's name with a suffix: the
  // home screen pairs "gameMenuScreen" with "gameScreenIsActive".
  const char* container;  // shown and hidden: "warningScreenIsActive"
  ScreenExit exit;
  // Decides drawing order between layers, so the enumerators of ScreenLayer have to stay in their
  // bottom-to-top order.
  ScreenLayer layer;
  // From here on the fields have defaults and a row may stop early. Values are given by position,
  // so reaching a later field means filling those before it: FightScreen writes nullptr, nullptr,
  // false to get to oneWayOn.
  const char* title = nullptr;     // null: the name's words, less "Screen" and a closing "Menu"
  // Just the operation, as in "PlayMoreScreenAnimation"; the component's name is kept in
  // kDayNightComponent. Null for a screen without a cycle.
  const char* dayNight = nullptr;  // the DayNightController cycle its background plays while open
  // True for two rows, GameMenuScreen and TitleScreen.
  bool shownAtStart = false;       // showing as the game starts: the title over the home screen
  // Its own controls are the way on (the encounter's start-fight button, the verdict, the jail's
  // release): no close of its own, so the player cannot walk away from it.
  bool oneWayOn = false;
};

// Rows follow the enum one for one: RewardScreen has the value 41 and so is the forty-second row.
// The operation and widget strings are plain text that the compiler can't check against the scene,
// so a slip in one shows up at run time and not in the build.
inline constexpr std::array<ScreenRow, kScreenCount> kScreens{{
    {ScreenId::GameMenuScreen, "GameMenuScreen", "OpenGameMenuScreen", "CloseGameMenuScreen", "RemoveAfterSecondsGameMenu", "GameMenuActivateDeactivate", "gameMenuScreen", "gameScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Kolvrane", nullptr, true},
    {ScreenId::TutorialMenuScreen, "TutorialMenuScreen", "OpenTutorialMenuScreen", "CloseTutorialMenuScreen", "RemoveAfterSecondsTutorialMenuScreen", "TutorialMenuScreenActivateDeactivate", "tutorialMenuScreen", "tutorialMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::ShoppingMenuScreen, "ShoppingMenuScreen", "OpenShoppingMenuScreen", "CloseShoppingMenuScreen", "RemoveAfterSecondsShoppingMenuScreen", "ShoppingMenuScreenActivateDeactivate", "shoppingMenuScreen", "shoppingMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, nullptr, "PlayShoppingScreenAnimation"},
    {ScreenId::MoreMenuScreen, "MoreMenuScreen", "OpenMoreMenuScreen", "CloseMoreMenuScreen", "RemoveAfterSecondsMoreMenuScreen", "MoreMenuScreenActivateDeactivate", "moreMenuScreen", "moreMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, nullptr, "PlayMoreScreenAnimation"},
    {ScreenId::GangMenuScreen, "GangMenuScreen", "OpenGangMenuScreen", "CloseGangMenuScreen", "RemoveAfterSecondsGangMenuScreen", "GangMenuScreenActivateDeactivate", "gangMenuScreen", "gangMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::BusinessMenuScreen, "BusinessMenuScreen", "OpenBusinessMenuScreen", "CloseBusinessMenuScreen", "RemoveAfterSecondsBusinessMenuScreen", "BusinessMenuScreenActivateDeactivate", "businessMenuScreen", "businessMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Businesses"},
    {ScreenId::MyBusinessMenuScreen, "MyBusinessMenuScreen", "OpenMyBusinessMenuScreen", "CloseMyBusinessMenuScreen", "RemoveAfterSecondsMyBusinessMenuScreen", "MyBusinessMenuScreenActivateDeactivate", "myBusinessMenuScreen", "myBusinessMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "My Businesses"},
    {ScreenId::LabMenuScreen, "LabMenuScreen", "OpenLabMenuScreen", "CloseLabMenuScreen", "RemoveAfterSecondsLabMenuScreen", "LabMenuScreenActivateDeactivate", "labMenuScreen", "labMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Drug Labs"},
    {ScreenId::MyLabMenuScreen, "MyLabMenuScreen", "OpenMyLabMenuScreen", "CloseMyLabMenuScreen", "RemoveAfterSecondsMyLabMenuScreen", "MyLabMenuScreenActivateDeactivate", "myLabMenuScreen", "myLabMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "My Labs"},
    {ScreenId::WarehouseMenuScreen, "WarehouseMenuScreen", "OpenWarehouseMenuScreen", "CloseWarehouseMenuScreen", "RemoveAfterSecondsWarehouseMenuScreen", "WarehouseMenuScreenActivateDeactivate", "warehouseMenuScreen", "WarehouseMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Warehouses"},
    {ScreenId::MyWarehouseMenuScreen, "MyWarehouseMenuScreen", "OpenMyWarehouseMenuScreen", "CloseMyWarehouseMenuScreen", "RemoveAfterSecondsMyWarehouseMenuScreen", "MyWarehouseMenuScreenActivateDeactivate", "myWarehouseMenuScreen", "myWarehouseMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "My Warehouses"},
    {ScreenId::ResidentialMenuScreen, "ResidentialMenuScreen", "OpenResidentialMenuScreen", "CloseResidentialMenuScreen", "RemoveAfterSecondsResidentialMenuScreen", "ResidentialMenuScreenActivateDeactivate", "residentialMenuScreen", "residentialMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Safe Houses"},
    {ScreenId::MyResidentialMenuScreen, "MyResidentialMenuScreen", "OpenMyResidentialMenuScreen", "CloseMyResidentialMenuScreen", "RemoveAfterSecondsMyResidentialMenuScreen", "MyResidentialMenuScreenActivateDeactivate", "myResidentialMenuScreen", "myResidentialMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "My Safe Houses"},
    {ScreenId::JewleryMenuScreen, "JewleryMenuScreen", "OpenJewleryMenuScreen", "CloseJewleryMenuScreen", "RemoveAfterSecondsJewleryMenuScreen", "JewleryMenuScreenActivateDeactivate", "jewleryMenuScreen", "jewleryMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Jules Jewels"},
    {ScreenId::MyJewleryMenuScreen, "MyJewleryMenuScreen", "OpenMyJewleryMenuScreen", "CloseMyJewleryMenuScreen", "RemoveAfterSecondsMyJewleryMenuScreen", "MyJewleryMenuScreenActivateDeactivate", "myJewleryMenuScreen", "myJewleryMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "My Jewellery"},
    {ScreenId::MicksMotorsScreen, "MicksMotorsScreen", "OpenMicksMotorsMenuScreen", "CloseMicksMotorsScreen", "RemoveAfterSecondsMicksMotorsScreen", "MicksMotorsScreenActivateDeactivate", "micksMotorsScreen", "micksMotorsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Mick's Motors"},
    {ScreenId::AlternativeTransportMenuScreen, "AlternativeTransportMenuScreen", "OpenAlternativeTransportMenuScreen", "CloseAlternativeTransportMenuScreen", "RemoveAfterSecondsAlternativeTransportMenuScreen", "AlternativeTransportMenuScreenActivateDeactivate", "alternativeTransportMenuScreen", "alternativeTransportMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Other Transport"},
    {ScreenId::StandardCarMenuScreen, "StandardCarMenuScreen", "OpenStandardCarMenuScreen", "CloseStandardCarMenuScreen", "RemoveAfterSecondsStandardCarMenuScreen", "StandardCarMenuScreenActivateDeactivate", "standardCarMenuScreen", "standardCarMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Standard Cars"},
    {ScreenId::MidRangeCarMenuScreen, "MidRangeCarMenuScreen", "OpenMidRangeCarMenuScreen", "CloseMidRangeCarMenuScreen", "RemoveAfterSecondsMidRangeCarMenuScreen", "MidRangeCarMenuScreenActivateDeactivate", "midRangeCarMenuScreen", "midRangeCarMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Luxury Cars"},
    {ScreenId::EliteCarMenuScreen, "EliteCarMenuScreen", "OpenEliteCarMenuScreen", "CloseEliteCarMenuScreen", "RemoveAfterSecondsEliteCarMenuScreen", "EliteCarMenuScreenActivateDeactivate", "eliteCarMenuScreen", "eliteCarMenuScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Elite Cars"},
    {ScreenId::MyCarsScreen, "MyCarsScreen", "OpenMyCarsScreen", "CloseMyCarsScreen", "RemoveAfterSecondsMyCarsScreen", "MyCarsScreenActivateDeactivate", "myCarsScreen", "myCarsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::GunStoreScreen, "GunStoreScreen", "OpenGunStoreMenuScreen", "CloseGunStoreScreen", "RemoveAfterSecondsGunStoreScreen", "GunStoreScreenActivateDeactivate", "gunStoreScreen", "gunStoreScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::MeleeWeaponsScreen, "MeleeWeaponsScreen", "OpenMeleeWeaponsScreen", "ClosemMeleeWeaponsScreen", "RemoveAfterSecondsMeleeWeaponsScreen", "MeleeWeaponsScreenActivateDeactivate", "meleeWeaponsScreen", "meleeWeaponsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Melee"},
    {ScreenId::HandgunWeaponsScreen, "HandgunWeaponsScreen", "OpenHandgunWeaponsScreen", "CloseHandgunWeaponsScreen", "RemoveAfterSecondsHandgunWeaponsScreen", "HandgunWeaponsScreenActivateDeactivate", "handgunWeaponsScreen", "handgunWeaponsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Handguns"},
    {ScreenId::ShotgunWeaponsScreen, "ShotgunWeaponsScreen", "OpenShotgunWeaponsScreen", "CloseShotgunWeaponsScreen", "RemoveAfterSecondsShotgunWeaponsScreen", "ShotgunWeaponsScreenActivateDeactivate", "shotgunWeaponsScreen", "shotgunWeaponsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Shotguns"},
    {ScreenId::MachinegunWeaponsScreen, "MachinegunWeaponsScreen", "OpenMachinegunWeaponsScreen", "CloseMachinegunWeaponsScreen", "RemoveAfterSecondsMachinegunWeaponsScreen", "MachinegunWeaponsScreenActivateDeactivate", "machinegunWeaponsScreen", "machinegunWeaponsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Machineguns"},
    {ScreenId::SubmachinegunWeaponsScreen, "SubmachinegunWeaponsScreen", "OpenSubMachinegunWeaponsScreen", "CloseSubMachinegunWeaponsScreen", "RemoveAfterSecondsSubmachinegunWeaponsScreen", "SubmachinegunWeaponsScreenActivateDeactivate", "submachinegunWeaponsScreen", "subMachinegunWeaponsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Submachineguns"},
    {ScreenId::SniperRifleWeaponsScreen, "SniperRifleWeaponsScreen", "OpenSniperRifleWeaponsScreen", "CloseSniperRifleWeaponsScreen", "RemoveAfterSecondsSniperRifleWeaponsScreen", "SniperRifleWeaponsScreenActivateDeactivate", "sniperRifleWeaponsScreen", "sniperRifleWeaponsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Sniper Rifles"},
    {ScreenId::MyGunsScreen, "MyGunsScreen", "OpenMyGunsScreen", "CloseMyGunsScreen", "RemoveAfterSecondsMyGunsScreen", "MyGunsScreenActivateDeactivate", "myGunsScreen", "myGunsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::AircraftScreen, "AircraftScreen", "OpenAircraftScreen", "CloseAircraftScreen", "RemoveAfterSecondsAircraftScreen", "AircraftScreenActivateDeactivate", "aircraftScreen", "aircraftScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::HelicopterScreen, "HelicopterScreen", "OpenHelicopterScreen", "CloseHelicopterScreen", "RemoveAfterSecondsHelicopterScreen", "HelicopterScreenActivateDeactivate", "helicopterScreen", "helicopterScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Helicopters"},
    {ScreenId::SmallPlaneScreen, "SmallPlaneScreen", "OpenSmallPlaneScreen", "CloseSmallPlaneScreen", "RemoveAfterSecondsSmallPlaneScreen", "SmallPlaneScreenActivateDeactivate", "smallPlaneScreen", "smallPlaneScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Small Planes"},
    {ScreenId::JetPlaneScreen, "JetPlaneScreen", "OpenJetPlaneScreen", "CloseJetPlaneScreen", "RemoveAfterSecondsJetPlaneScreen", "JetPlaneScreenActivateDeactivate", "jetPlaneScreen", "jetPlaneScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Jet Planes"},
    {ScreenId::MyAircraftScreen, "MyAircraftScreen", "OpenMyAircraftScreen", "CloseMyAircraftScreen", "RemoveAfterSecondsMyAircraftScreen", "MyAircraftScreenActivateDeactivate", "myAircraftScreen", "myAircraftScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::AirportScreen, "AirportScreen", "OpenAirportScreen", "CloseAirportScreen", "RemoveAfterSecondsAirportScreen", "AirportScreenActivateDeactivate", "airportScreen", "airportScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, nullptr, "PlayAirportScreenAnimation"},
    {ScreenId::CrimeScreen, "CrimeScreen", "OpenCrimeScreen", "CloseCrimeScreen", "RemoveAfterSecondsCrimeScreen", "CrimeScreenActivateDeactivate", "crimeScreen", "crimeScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::FightScreen, "FightScreen", "OpenFightScreenScreen", "CloseFightScreen", "RemoveAfterSecondsFightScreen", "FightScreenActivateDeactivate", "fightScreen", "fightScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, nullptr, nullptr, false, true},
    {ScreenId::LegalJobsScreen, "LegalJobsScreen", "OpenLegalJobsScreen", "CloseLegalJobsScreen", "RemoveAfterSecondsLegalJobs", "LegalJobsActivateDeactivate", "legalJobsScreen", "legalJobsScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Jobs"},
    {ScreenId::LawyersScreen, "LawyersScreen", "OpenLawyersScreen", "CloseLawyersScreen", "RemoveAfterSecondsLawyersScreen", "LawyersScreenActivateDeactivate", "lawyersScreen", "lawyersScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::NewJailScreen, "NewJailScreen", "OpenNewJailScreen", "CloseNewJailScreen", "RemoveAfterSecondsNewJailScreen", "NewJailScreenActivateDeactivate", "newJailScreen", "newJailScreenIsActive", ScreenExit::Up, ScreenLayer::Menu, "Jail", nullptr, false, true},
    {ScreenId::GameOverScreen, "GameOverScreen", "OpenGameOverScreenScreen", "CloseGameOverScreen", "RemoveAfterSecondsGameOverScreen", "GameOverScreenActivateDeactivate", "gameOverScreen", "gameOverScreenIsActive", ScreenExit::Up, ScreenLayer::Menu},
    {ScreenId::RewardScreen, "RewardScreen", "OpenRewardScreen", "CloseRewardScreen", "RemoveAfterSecondsRewardScreen", "RewardScreenActivateDeactivate", "rewardScreen", "rewardScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp},
    {ScreenId::CreateGangScreen, "CreateGangScreen", "OpenCreateGangScreen", "CloseCreateGangScreen", "RemoveAfterSecondsCreateGangScreen", "CreateGangScreenActivateDeactivate", "createGangScreen", "createGangScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::GangProfileScreen, "GangProfileScreen", "OpenGangProfileScreen", "CloseGangProfileScreen", "RemoveAfterSecondsGangProfileScreen", "GangProfileScreenActivateDeactivate", "gangProfileScreen", "gangProfileScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::UpgradeGangRankScreen, "UpgradeGangRankScreen", "OpenUpgradeGangRankScreen", "CloseUpgradeGangRankScreen", "RemoveAfterSecondsUpgradeGangRankScreen", "UpgradeGangRankScreenActivateDeactivate", "upgradeGangRankScreen", "upgradeGangRankScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::GangRankUpgradeCompleteScreen, "GangRankUpgradeCompleteScreen", "OpenGangRankUpgradeCompleteScreen", "CloseGangRankUpgradeCompleteScreen", "RemoveAfterSecondsGangRankUpgradeCompleteScreen", "GangRankUpgradeCompleteScreenActivateDeactivate", "gangRankUpgradeCompleteScreen", "gangRankUpgradeCompleteScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Gang Rank Up"},
    {ScreenId::DoCrimeScreen, "DoCrimeScreen", "OpenDoCrimeScreen", "CloseDoCrimeScreen", "RemoveAfterSecondsDoCrimeScreen", "DoCrimeScreenActivateDeactivate", "doCrimeScreen", "doCrimeScreenIsActive", ScreenExit::Right, ScreenLayer::Full, "Crime Job"},
    {ScreenId::SettingsScreen, "SettingsScreen", "OpenSettingsScreen", "CloseSettingsScreen", "RemoveAfterSecondsSettingsScreen", "SettingsScreenActivateDeactivate", "settingsScreen", "settingsScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::GameServicesScreen, "GameServicesScreen", "OpenGameServicesScreen", "CloseGameServicesScreen", "RemoveAfterSecondsGameServicesScreen", "GameServicesScreenActivateDeactivate", "gameServicesScreen", "gameServicesScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::DrugRumourScreen, "DrugRumourScreen", "OpenDrugRumourScreen", "CloseDrugRumourScreen", "RemoveAfterSecondsDrugRumourScreen", "DrugRumourScreenActivateDeactivate", "drugRumourScreen", "drugRumourScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp},
    {ScreenId::DrugLabPopUpScreen, "DrugLabPopUpScreen", "OpenDrugLabPopUpScreen", "CloseDrugLabPopUpScreen", "RemoveAfterSecondsDrugLabPopUpScreen", "DrugLabPopUpScreenActivateDeactivate", "drugLabPopUpScreen", "drugLabPopUpScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "New Batch"},
    {ScreenId::CollectDrugScreen, "CollectDrugScreen", "OpenCollectDrugScreen", "CloseCollectDrugScreen", "RemoveAfterSecondsCollectDrugScreen", "CollectDrugScreenActivateDeactivate", "collectDrugScreen", "collectDrugScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Collect Drugs"},
    {ScreenId::ProfileScreen, "ProfileScreen", "OpenProfileScreen", "CloseProfileScreen", "RemoveAfterSecondsProfileScreen", "ProfileScreenActivateDeactivate", "profileScreen", "profileScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::RankUpScreen, "RankUpScreen", "OpenRankUpScreen", "CloseRankUpScreen", "RemoveAfterSecondsRankUpScreen", "RankUpScreenActivateDeactivate", "rankUpScreen", "rankUpScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp},
    {ScreenId::BuyMarketplaceScreen, "BuyMarketplaceScreen", "OpenBuyMarketplaceScreen", "CloseBuyMarketplaceScreen", "RemoveAfterSecondsBuyMarketplaceScreen", "BuyMarketplaceScreenActivateDeactivate", "buyMarketplaceScreen", "buyMarketplaceScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "Buy"},
    {ScreenId::SellMarketplaceScreen, "SellMarketplaceScreen", "OpenSellMarketplaceScreen", "CloseSellMarketplaceScreen", "RemoveAfterSecondsSellMarketplaceScreen", "SellMarketplaceScreenActivateDeactivate", "sellMarketplaceScreen", "sellMarketplaceScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "Sell"},
    {ScreenId::BuyCompanyScreen, "BuyCompanyScreen", "OpenBuyCompanyScreen", "CloseBuyCompanyScreen", "RemoveAfterSecondsBuyCompanyScreen", "BuyCompanyScreenActivateDeactivate", "buyCompanyScreen", "buyCompanyScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "Buy Business"},
    {ScreenId::SellCompanyScreen, "SellCompanyScreen", "OpenSellCompanyScreen", "CloseSellCompanyScreen", "RemoveAfterSecondsSellCompanyScreen", "SellCompanyScreenActivateDeactivate", "sellCompanyScreen", "sellCompanyScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "My Business"},
    {ScreenId::BuyLabScreen, "BuyLabScreen", "OpenBuyLabScreen", "CloseBuyLabScreen", "RemoveAfterSecondsBuyLabScreen", "BuyLabScreenActivateDeactivate", "buyLabScreen", "buyLabScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog},
    {ScreenId::SellLabScreen, "SellLabScreen", "OpenSellLabScreen", "CloseSellLabScreen", "RemoveAfterSecondsSellLabScreen", "SellLabScreenActivateDeactivate", "sellLabScreen", "sellLabScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "My Lab"},
    {ScreenId::BuyResidentialScreen, "BuyResidentialScreen", "OpenBuyResidentialScreen", "CloseBuyResidentialScreen", "RemoveAfterSecondsBuyResidentialScreen", "BuyResidentialScreenActivateDeactivate", "buyResidentialScreen", "buyResidentialScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "Buy Safe House"},
    {ScreenId::SellResidentialScreen, "SellResidentialScreen", "OpenSellResidentialScreen", "CloseSellResidentialScreen", "RemoveAfterSecondsSellResidentialScreen", "SellResidentialScreenActivateDeactivate", "sellResidentialScreen", "sellResidentialScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "My Safe House"},
    {ScreenId::BuyJewleryScreen, "BuyJewleryScreen", "OpenBuyJewleryScreen", "CloseBuyJewleryScreen", "RemoveAfterSecondsBuyJewleryScreen", "BuyJewleryScreenActivateDeactivate", "buyJewleryScreen", "buyJewleryScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "Buy Jewellery"},
    {ScreenId::SellJewleryScreen, "SellJewleryScreen", "OpenSellJewleryScreen", "CloseSellJewleryScreen", "RemoveAfterSecondsSellJewleryScreen", "SellJewleryScreenActivateDeactivate", "sellJewleryScreen", "sellJewleryScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "My Jewellery"},
    {ScreenId::DeparturesScreen, "DeparturesScreen", "OpenDepartuesScreen", "CloseDeparturesScreen", "RemoveAfterSecondsDeparturesScreen", "DeparturesScreenActivateDeactivate", "departuresScreen", "departuresScreenIsActive", ScreenExit::Right, ScreenLayer::Full, "Departures"},
    {ScreenId::MyLocationScreen, "MyLocationScreen", "OpenMyLocationScreen", "CloseMyLocationScreen", "RemoveAfterSecondsMyLocationScreen", "MyLocationScreenScreenActivateDeactivate", "myLocationScreen", "myLocationScreenIsActive", ScreenExit::Right, ScreenLayer::Full, "Where You Are"},
    {ScreenId::DrivingTestScreen, "DrivingTestScreen", "OpenDrivingTestScreen", "CloseDrivingTestScreen", "RemoveAfterSecondsDrivingTestScreen", "DrivingTestScreenActivateDeactivate", "drivingTestScreen", "drivingTestScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::AircraftTestScreen, "AircraftTestScreen", "OpenAircraftTestScreen", "CloseAircraftTestScreen", "RemoveAfterSecondsAircraftTestScreen", "AircraftTestScreenActivateDeactivate", "aircraftTestScreen", "aircraftTestScreenIsActive", ScreenExit::Right, ScreenLayer::Full, "Pilot Licence"},
    {ScreenId::BuyCarScreen, "BuyCarScreen", "OpenBuyCarScreen", "CloseBuyCarScreen", "RemoveAfterSecondsBuyCarScreen", "BuyCarScreenActivateDeactivate", "buyCarScreen", "buyCarScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog},
    {ScreenId::SellCarScreen, "SellCarScreen", "OpenSellCarScreen", "CloseSellCarScreen", "RemoveAfterSecondsSellCarScreen", "SellCarScreenActivateDeactivate", "sellCarScreen", "sellCarScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "My Car"},
    {ScreenId::BuyGunScreen, "BuyGunScreen", "OpenBuyGunScreen", "CloseBuyGunScreen", "RemoveAfterSecondsBuyGunScreen", "BuyGunScreenActivateDeactivate", "buyGunScreen", "buyGunScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "Buy Weapon"},
    {ScreenId::SellGunScreen, "SellGunScreen", "OpenSellGunScreen", "CloseSellGunScreen", "RemoveAfterSecondsSellGunScreen", "SellGunScreenActivateDeactivate", "sellGunScreen", "sellGunScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "My Weapon"},
    {ScreenId::BuyAmmoScreen, "BuyAmmoScreen", "OpenBuyAmmoScreen", "CloseBuyAmmoScreen", "RemoveAfterSecondsBuyAmmoScreen", "BuyAmmoScreenActivateDeactivate", "buyAmmoScreen", "buyAmmoScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "Ammo"},
    {ScreenId::BuyPlaneScreen, "BuyPlaneScreen", "OpenBuyPlaneScreen", "CloseBuyPlaneScreen", "RemoveAfterSecondsBuyPlaneScreen", "BuyPlaneScreenActivateDeactivate", "buyPlaneScreen", "buyPlaneScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "Buy Aircraft"},
    {ScreenId::SellPlaneScreen, "SellPlaneScreen", "OpenSellPlaneScreen", "CloseSellPlaneScreen", "RemoveAfterSecondsSellPlaneScreen", "SellPlaneScreenActivateDeactivate", "sellPlaneScreen", "sellPlaneScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog, "My Aircraft"},
    {ScreenId::RandomEventScreen, "RandomEventScreen", "OpenRandomEventScreen", "CloseRandomEventScreen", "RemoveAfterSecondsRandomEventScreen", "RandomEventScreenActivateDeactivate", "randomEventScreen", "randomEventScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Encounter", nullptr, false, true},
    {ScreenId::RandomEncounterScreen, "RandomEncounterScreen", "OpenRandomEncounterScreen", "CloseRandomEncounterScreen", "RemoveAfterSecondsRandomEncounterScreen", "RandomEncounterScreenActivateDeactivate", "randomEncounterScreen", "randomEncounterScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp},
    {ScreenId::LottoScreen, "LottoScreen", "OpenLottoScreen", "CloseLottoScreen", "RemoveAfterSecondsLottoScreen", "LottoScreenActivateDeactivate", "lottoScreen", "lottoScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::JobScreen, "JobScreen", "OpenJobScreen", "CloseJobScreen", "RemoveAfterSecondsJobScreen", "JobScreenActivateDeactivate", "jobScreen", "jobScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::MyJobScreen, "MyJobScreen", "OpenMyJobScreen", "CloseMyJobScreen", "RemoveAfterSecondsMyJobScreen", "MyJobScreenActivateDeactivate", "myJobScreen", "myJobScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::LawyerInfoPopUpScreen, "LawyerInfoPopUpScreen", "OpenLawyerInfoPopUpScreen", "CloseLawyerInfoPopUpScreen", "RemoveAfterSecondsLawyerInfoPopUpScreen", "LawyerInfoPopUpScreenActivateDeactivate", "lawyerInfoPopUpScreen", "lawyerInfoPopUpScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Lawyer Hired"},
    {ScreenId::DoctorsScreen, "DoctorsScreen", "OpenDoctorsScreen", "CloseDoctorsScreen", "RemoveAfterSecondsDoctorsScreen", "DoctorsScreenActivateDeactivate", "doctorsScreen", "doctorsScreenIsActive", ScreenExit::Right, ScreenLayer::Full, "Doctor"},
    {ScreenId::JailNewsScreen, "JailNewsScreen", "OpenJailNewsScreen", "CloseJailNewsScreen", "RemoveAfterSecondsJailNewsScreen", "JailNewsScreenActivateDeactivate", "jailNewsScreen", "jailNewsScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp},
    {ScreenId::TitleScreen, "TitleScreen", "OpenTitleScreen", "CloseTitleScreen", "RemoveAfterSecondsTitleScreen", "TitleScreenActivateDeactivate", "titleScreen", "titleScreenIsActive", ScreenExit::Right, ScreenLayer::Full, "Kolvrane", nullptr, true},
    {ScreenId::CreatePlayerScreen, "CreatePlayerScreen", "OpenCreatePlayerScreen", "CloseCreatePlayerScreen", "RemoveAfterSecondsCreatePlayerScreen", "CreatePlayerScreenActivateDeactivate", "createPlayerScreen", "createPlayerScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::CourtScreen, "CourtScreen", "OpenCourtScreen", "CloseCourtScreen", "RemoveAfterSecondsCourtScreen", "CourtScreenActivateDeactivate", "courtScreen", "courtScreenIsActive", ScreenExit::Right, ScreenLayer::Full, nullptr, nullptr, false, true},
    {ScreenId::ConfirmNewGameScreen, "ConfirmNewGameScreen", "OpenConfirmNewGameScreen", "CloseConfirmNewGameScreen", "RemoveAfterSecondsConfirmNewGameScreen", "ConfirmNewGameScreenActivateDeactivate", "confirmNewGameScreen", "confirmNewGameScreenIsActive", ScreenExit::Right, ScreenLayer::Warning, "New Game"},
    {ScreenId::ThankYouScreen, "ThankYouScreen", "OpenThankYouScreen", "CloseThankYouScreen", "RemoveAfterSecondsThankYouScreen", "ThankYouScreenActivateDeactivate", "thankYouScreen", "thankYouScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Rate Kolvrane"},
    {ScreenId::DrivingLicenceWarningScreen, "DrivingLicenceWarningScreen", "OpenDrivingLicenceWarningScreen", "CloseDrivingLicenceWarningScreen", "RemoveAfterSecondsDrivingLicenceWarningScreen", "DrivingLicenceWarningScreenActivateDeactivate", "drivingLicenceWarningScreen", "drivingLicenceWarningScreenIsActive", ScreenExit::Right, ScreenLayer::Warning, "Driving Licence"},
    {ScreenId::AircraftLicenceWarningScreen, "AircraftLicenceWarningScreen", "OpenAircraftLicenceWarningScreen", "CloseAircraftLicenceWarningScreen", "RemoveAfterSecondsAircraftLicenceWarningScreen", "AircraftLicenceWarningScreenActivateDeactivate", "aircraftLicenceWarningScreen", "aircraftLicenceWarningScreenIsActive", ScreenExit::Right, ScreenLayer::Warning, "Pilot Licence"},
    {ScreenId::BribeCopsScreen, "BribeCopsScreen", "OpenBribeCopsScreen", "CloseBribeCopsScreen", "RemoveAfterSecondsBribeCopsScreen", "BribeCopsScreenActivateDeactivate", "bribeCopsScreen", "bribeCopsScreenIsActive", ScreenExit::Right, ScreenLayer::Dialog},
    {ScreenId::WarningScreen, "WarningScreen", "OpenWarningScreen", "CloseWarningScreen", "RemoveAfterSecondsWarningScreen", "WarningScreenActivateDeactivate", "warningScreen", "warningScreenIsActive", ScreenExit::Right, ScreenLayer::Warning},
    {ScreenId::LogInFailedWarningScreen, "LogInFailedWarningScreen", "OpenLogInFailedWarningScreen", "CloseLogInFailedWarningScreen", "RemoveAfterSecondsLogInFailedWarningScreen", "LogInFailedWarningScreenActivateDeactivate", "logInFailedWarningScreen", "logInFailedWarningScreenIsActive", ScreenExit::Right, ScreenLayer::Warning, "Sign-in Failed"},
    {ScreenId::DailyRewardsLogInFailedWarningScreen, "DailyRewardsLogInFailedWarningScreen", "OpenDailyRewardsLogInFailedWarningScreen", "CloseDailyRewardsLogInFailedWarningScreen", "RemoveAfterSecondsDailyRewardsLogInFailedWarningScreen", "DailyRewardsLogInFailedWarningScreenActivateDeactivate", "dailyRewardsLogInFailedWarningScreen", "dailyRewardsLogInFailedWarningScreenIsActive", ScreenExit::Right, ScreenLayer::Warning, "No Connection"},
    {ScreenId::RankNeededScreen, "RankNeededScreen", "OpenRankNeededScreen", "CloseRankNeededScreen", "RemoveAfterSecondsRankNeededScreen", "RankNeededScreenActivateDeactivate", "rankNeededScreen", "rankNeededScreenIsActive", ScreenExit::Right, ScreenLayer::Warning, "Rank Needed"},
    {ScreenId::DailyRewardsScreen, "DailyRewardsScreen", "OpenDailyRewardsScreen", "CloseDailyRewardsScreen", "RemoveAfterSecondsDailyRewardsScreen", "DailyRewardsScreenActivateDeactivate", "dailyRewardsScreen", "dailyRewardsScreenIsActive", ScreenExit::Right, ScreenLayer::Full},
    {ScreenId::InventoryIncreaseScreen, "InventoryIncreaseScreen", "OpenInventoryIncreaseScreen", "CloseInventoryIncreasedScreen", "RemoveAfterSecondsInventoryIncreaseScreen", "InventoryIncreaseScreenActivateDeactivate", "inventoryIncreaseScreen", "inventoryIncreaseScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "More Space"},
    {ScreenId::IncomeIncreaseScreen, "IncomeIncreaseScreen", "OpenIncomeIncreaseScreen", "CloseIncomeIncreasedScreen", "RemoveAfterSecondsIncomeIncreaseScreen", "IncomeIncreaseScreenActivateDeactivate", "incomeIncreaseScreen", "incomeIncreaseScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "More Income"},
    {ScreenId::LabBoughtInfoScreen, "LabBoughtInfoScreen", "OpenLabBoughtInfoScreen", "CloseLabBoughtInfoScreen", "RemoveAfterSecondsLabBoughtInfoScreen", "LabBoughtInfoScreenActivateDeactivate", "labBoughtInfoScreen", "labBoughtInfoScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Lab Bought"},
    {ScreenId::WeaponBoughtInfoScreen, "WeaponBoughtInfoScreen", "OpenWeaponBoughtInfoScreen", "CloseWeaponBoughtInfoScreen", "RemoveAfterSecondsWeaponBoughtInfoScreen", "WeaponBoughtInfoScreenActivateDeactivate", "weaponBoughtInfoScreen", "weaponBoughtInfoScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Weapon Bought"},
    {ScreenId::VehicleBoughtInfoScreen, "VehicleBoughtInfoScreen", "OpenVehicleBoughtInfoScreen", "CloseVehicleBoughtInfoScreen", "RemoveAfterSecondsVehicleBoughtInfoScreen", "VehicleBoughtInfoScreenActivateDeactivate", "vehicleBoughtInfoScreen", "vehicleBoughtInfoScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Vehicle Bought"},
    {ScreenId::AircraftBoughtInfoScreen, "AircraftBoughtInfoScreen", "OpenAircraftBoughtInfoScreen", "CloseAircraftBoughtInfoScreen", "RemoveAfterSecondsAircraftBoughtInfoScreen", "AircraftBoughtInfoScreenActivateDeactivate", "aircraftBoughtInfoScreen", "aircraftBoughtInfoScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Aircraft Bought"},
    {ScreenId::JewleryBoughtInfoScreen, "JewleryBoughtInfoScreen", "OpenJewleryBoughtInfoScreen", "CloseJewleryBoughtInfoScreen", "RemoveAfterSecondsJewleryBoughtInfoScreen", "JewleryBoughtInfoScreenActivateDeactivate", "jewleryBoughtInfoScreen", "jewleryBoughtInfoScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Jewellery Bought"},
    {ScreenId::CompanyUpgradeScreen, "CompanyUpgradeScreen", "OpenCompanyUpgradeScreen", "CloseCompanyUpgradeScreen", "RemoveAfterSecondsCompanyUpgradeScreen", "CompanyUpgradeScreenActivateDeactivate", "companyUpgradeScreen", "companyUpgradeScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Upgrade Complete"},
    {ScreenId::DrugLabUpgradeScreen, "DrugLabUpgradeScreen", "OpenDrugLabUpgradeScreen", "CloseDrugLabUpgradeScreen", "RemoveAfterSecondsDrugLabUpgradeScreen", "DrugLabUpgradeScreenActivateDeactivate", "drugLabUpgradeScreen", "drugLabUpgradeScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Lab Upgrade"},
    {ScreenId::DrugLabUpgradeCompleteScreen, "DrugLabUpgradeCompleteScreen", "OpenDrugLabUpgradeCompleteScreen", "CloseDrugLabUpgradeCompleteScreen", "RemoveAfterSecondsDrugLabUpgradeCompleteScreen", "DrugLabUpgradeCompleteScreenActivateDeactivate", "drugLabUpgradeCompleteScreen", "drugLabUpgradeCompleteScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Lab Upgrade Complete"},
    {ScreenId::DrugLabUpgradedScreen, "DrugLabUpgradedScreen", "OpenDrugLabUgradedScreen", "CloseDrugLabUpgradedScreen", "RemoveAfterSecondsDrugLabUpgradedScreen", "DrugLabUpgradedScreenActivateDeactivate", "drugLabUpgradedScreen", "drugLabUpgradedScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Lab Upgraded"},
    {ScreenId::ChanceEncounterScreen, "ChanceEncounterScreen", "OpenChacneEncounterScreen", "CloseChanceEncounterScreenScreen", "RemoveAfterSecondsChanceEncounterScreen", "ChanceEncounterScreenActivateDeactivate", "chanceEncounterScreen", "chanceEncounterScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp},
    {ScreenId::LawyersPopUpScreen, "LawyersPopUpScreen", "OpenLawyersPopUpScreen", "CloseLawyersPopUpScreen", "RemoveAfterSecondsLawyersPopUpScreen", "LawyersPopUpScreenActivateDeactivate", "lawyersPopUpScreen", "lawyersPopUpScreenIsActive", ScreenExit::Right, ScreenLayer::PopUp, "Lawyer"},
}};
// ScreenInfo relies on this order. Without it, a row put in the wrong place would hand one screen
// another's operations and widgets.
static_assert(engine::RowsInOrder(kScreens));
// Menus and category lists slide up and lie under everything else.
static_assert([] {
  // Compares two yes-or-no facts, so it catches both an upward screen outside Menu and a Menu
  // screen that exits right. RewardScreen is neither Up nor Menu, so the two sides agree and it
  // passes. A zero-filled row would pass as well, being Up and Menu.
  for (const ScreenRow& s : kScreens)
    if ((s.exit == ScreenExit::Up) != (s.layer == ScreenLayer::Menu)) return false;
  return true;
}());

// Makes no range check, so the id has to be a real enumerator; a number cast from elsewhere must
// be below kScreenCount. The reference points into the static table and stays valid for the whole
// run.
inline const ScreenRow& ScreenInfo(ScreenId id) { return kScreens[static_cast<std::size_t>(id)]; }

// "DrugLabPopUpScreen" -> "Drug Lab Pop Up", "GangMenuScreen" -> "Gang".
inline std::string ScreenTitle(const ScreenRow& s) {
  // A title in the row wins and is returned unchanged, so none of the trimming below applies to
  // it. Only null leads to the derived form.
  if (s.title) return s.title;
  // The views point into the name's characters and copy nothing, which holds because the table's
  // strings outlive this call.
  std::vector<std::string_view> words;
  const std::string_view name = s.name;
  // The step is taken at the bottom of the body, by jumping to the start of the next word.
  // "GunStoreScreen" splits at 0, 3 and 8 into Gun, Store and Screen.
  for (std::size_t i = 0; i < name.size();) {
    // Starts one past the word's first letter; starting on the capital itself would end the word
    // at once, leave it empty and never move i forward. Two capitals in a row therefore make a
    // one-letter word.
    std::size_t end = i + 1;
    while (end < name.size() && !(name[end] >= 'A' && name[end] <= 'Z')) ++end;
    // The second argument of substr is a length, not an end position: for Store in
    // "GunStoreScreen" it is 8 - 3 = 5.
    words.push_back(name.substr(i, end - i));
    // At least one past the old i, so the loop ends for a name of any length; the last word sets i
    // to the name's size.
    i = end;
  }
  // The emptiness test matters for an empty name, since back() on an empty vector is undefined.
  // Just the last word goes; Screen earlier in a name would stay.
  if (!words.empty() && words.back() == "Screen") words.pop_back();
  // Has to follow the removal of Screen, as Menu isn't the last word until then. The size test
  // keeps a title from vanishing when Menu is the only word left. "TutorialMenuScreen" goes from
  // three words to two to one.
  if (words.size() > 1 && words.back() == "Menu") words.pop_back();
  std::string title;
  // The space goes in front of each word except the first, so nothing has to be trimmed at the
  // end. The view is turned into a string because it has no plus operator with a character
  // pointer.
  for (std::string_view w : words) title += (title.empty() ? "" : " ") + std::string(w);
  return title;
}

// "StandardCarMenu": the screen's name less its closing "Screen", as the buttons that open and
// close it carry it.
inline std::string ButtonStemOf(ScreenId id) {
  // A copy, so the cut below doesn't touch the table's own text.
  std::string stem = ScreenInfo(id).name;
  // The 6 is the length of "Screen": "GunStoreScreen" has 14 letters and keeps 8. The test spares
  // a name with another ending from losing its last letters. Unlike ScreenTitle, this leaves Menu
  // in place, so the gang menu's button is "CloseGangMenuButton" while its heading reads "Gang".
  if (stem.ends_with("Screen")) stem.resize(stem.size() - 6);
  return stem;
}

// "OpenStandardCarMenuButton": the menu entry that opens a screen.
inline std::string EntryButtonOf(ScreenId target) { return "Open" + ButtonStemOf(target) + "Button"; }

// "CloseDoCrimeButton": the screen's own close.
inline std::string CloseButtonOf(ScreenId id) { return "Close" + ButtonStemOf(id) + "Button"; }

// One entry of a menu, in the menu's order. Store items come with their stores, and an entry into
// a section behind an empire rank goes through the section's gate, which opens it or says what is
// needed.
struct MenuEntryRow {
  // The screen that shows the entry. The rows of one menu stand together, and their order in the
  // table is the order in the menu.
  ScreenId menu;
  // Independent of the target's title and sometimes different: "Pilot Test" leads to the screen
  // headed "Pilot Licence".
  const char* label;
  // EntryButtonOf builds the button's name from this alone, so two entries leading to the same
  // screen would get the same name. At present each target appears once in the table.
  ScreenId target;
  // Written with its component, unlike the open field of ScreenRow. It takes the place of the
  // plain open, as with "AircraftLicence.AircraftLicenceCheck", so that action is what must lead
  // on to the screen.
  const char* opener = nullptr;    // the action that opens it where not the screen's own open
  // Also written with its component, but it comes in addition to the opening and doesn't replace
  // it. No row at present fills both this and opener.
  const char* alsoRuns = nullptr;  // work the screen needs done each time it is opened from here
  // Filled for one entry, Gang on the home menu; that row passes two nullptr values to reach this
  // field.
  const char* lockIcon = nullptr;  // where no store's gate names the entry's lock icon
};

// The stores' menus lead, so that the lock icons on their entries come in this order.
inline constexpr MenuEntryRow kMenuEntries[] = {
    {ScreenId::MicksMotorsScreen, "Standard Cars", ScreenId::StandardCarMenuScreen},
    {ScreenId::MicksMotorsScreen, "Luxury Cars", ScreenId::MidRangeCarMenuScreen},
    {ScreenId::MicksMotorsScreen, "Elite Cars", ScreenId::EliteCarMenuScreen},
    {ScreenId::MicksMotorsScreen, "Other Transport", ScreenId::AlternativeTransportMenuScreen},
    {ScreenId::MicksMotorsScreen, "My Cars", ScreenId::MyCarsScreen},
    {ScreenId::MicksMotorsScreen, "Driving Test", ScreenId::DrivingTestScreen, nullptr, "DrivingLicence.CanAffordChecker"},
    {ScreenId::AircraftScreen, "Helicopters", ScreenId::HelicopterScreen},
    {ScreenId::AircraftScreen, "Small Planes", ScreenId::SmallPlaneScreen},
    {ScreenId::AircraftScreen, "Jet Planes", ScreenId::JetPlaneScreen},
    {ScreenId::AircraftScreen, "My Aircraft", ScreenId::MyAircraftScreen},
    {ScreenId::AircraftScreen, "Pilot Test", ScreenId::AircraftTestScreen, nullptr,
     "AircraftLicence.CheckAffordAircraftLicence"},
    {ScreenId::GunStoreScreen, "Melee", ScreenId::MeleeWeaponsScreen},
    {ScreenId::GunStoreScreen, "Handguns", ScreenId::HandgunWeaponsScreen},
    {ScreenId::GunStoreScreen, "Shotguns", ScreenId::ShotgunWeaponsScreen},
    {ScreenId::GunStoreScreen, "Submachineguns", ScreenId::SubmachinegunWeaponsScreen},
    {ScreenId::GunStoreScreen, "Machineguns", ScreenId::MachinegunWeaponsScreen},
    {ScreenId::GunStoreScreen, "Sniper Rifles", ScreenId::SniperRifleWeaponsScreen},
    {ScreenId::GunStoreScreen, "My Guns", ScreenId::MyGunsScreen},
    {ScreenId::GunStoreScreen, "Ammo", ScreenId::BuyAmmoScreen, nullptr, "GunStore.StartAmmoPanel"},
    {ScreenId::ShoppingMenuScreen, "Gun Store", ScreenId::GunStoreScreen},
    {ScreenId::ShoppingMenuScreen, "Mick's Motors", ScreenId::MicksMotorsScreen},
    {ScreenId::ShoppingMenuScreen, "Aircraft", ScreenId::AircraftScreen, "AircraftLicence.AircraftLicenceCheck"},
    {ScreenId::ShoppingMenuScreen, "Jules Jewels", ScreenId::JewleryMenuScreen},
    {ScreenId::ShoppingMenuScreen, "Safe Houses", ScreenId::ResidentialMenuScreen},
    {ScreenId::ShoppingMenuScreen, "Warehouses", ScreenId::WarehouseMenuScreen},
    {ScreenId::ShoppingMenuScreen, "Doctor", ScreenId::DoctorsScreen, nullptr, "Doctor.OpenDoctorsScreen"},
    {ScreenId::ShoppingMenuScreen, "Lotto", ScreenId::LottoScreen, nullptr, "Lotto.OpenLottoJackpotScreen"},
    {ScreenId::GameMenuScreen, "Shopping", ScreenId::ShoppingMenuScreen},
    {ScreenId::GameMenuScreen, "Businesses", ScreenId::BusinessMenuScreen},
    {ScreenId::GameMenuScreen, "Drug Labs", ScreenId::LabMenuScreen},
    {ScreenId::GameMenuScreen, "Airport", ScreenId::AirportScreen, nullptr, "Airport.CanAffordTravelChecker"},
    {ScreenId::GameMenuScreen, "Crime", ScreenId::CrimeScreen},
    // The gang menu's lock is the rank system's own, no store's.
    {ScreenId::GameMenuScreen, "Gang", ScreenId::GangMenuScreen, nullptr, nullptr, "gangLockIcon"},
    {ScreenId::GameMenuScreen, "Jobs", ScreenId::LegalJobsScreen, nullptr, "LegalJobs.DisplayJobIncome"},
    {ScreenId::GameMenuScreen, "Lawyers", ScreenId::LawyersScreen},
    {ScreenId::GameMenuScreen, "Profile", ScreenId::ProfileScreen},
    {ScreenId::GameMenuScreen, "More", ScreenId::MoreMenuScreen},
    {ScreenId::MoreMenuScreen, "Settings", ScreenId::SettingsScreen},
    {ScreenId::MoreMenuScreen, "Game Services", ScreenId::GameServicesScreen},
    {ScreenId::MoreMenuScreen, "Daily Rewards", ScreenId::DailyRewardsScreen},
    {ScreenId::MoreMenuScreen, "Rewards", ScreenId::RewardScreen},
    {ScreenId::MoreMenuScreen, "Tutorial", ScreenId::TutorialMenuScreen},
    {ScreenId::BusinessMenuScreen, "My Businesses", ScreenId::MyBusinessMenuScreen},
    {ScreenId::LabMenuScreen, "My Labs", ScreenId::MyLabMenuScreen},
    {ScreenId::WarehouseMenuScreen, "My Warehouses", ScreenId::MyWarehouseMenuScreen},
    {ScreenId::ResidentialMenuScreen, "My Safe Houses", ScreenId::MyResidentialMenuScreen},
    {ScreenId::JewleryMenuScreen, "My Jewellery", ScreenId::MyJewleryMenuScreen},
    {ScreenId::GangMenuScreen, "Create Gang", ScreenId::CreateGangScreen},
    {ScreenId::GangMenuScreen, "Gang Profile", ScreenId::GangProfileScreen},
    {ScreenId::GangMenuScreen, "Upgrade Gang Rank", ScreenId::UpgradeGangRankScreen},
    {ScreenId::SettingsScreen, "New Game", ScreenId::ConfirmNewGameScreen, "SaveData.OpenConfirmNewGame"},
};

}  // namespace kolvrane
