#include "ui/UiAnimationManager.h"

#include <utility>

#include "business/Companies.h"
#include "business/CompanyUpgrades.h"
#include "core/DrugLabs.h"
#include "crime/GameOverManager.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "services/DailyRewards.h"
#include "stores/Aircraft.h"
#include "stores/GunStore.h"
#include "stores/JewleryStore.h"
#include "stores/MotorCars.h"
#include "stores/Residential.h"
#include "ui/SoundManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "UiAnimationManager";

struct PurchaseCash {
  std::int64_t before = 0, after = 0;
};

template <class Record>
PurchaseCash CashOf(const Record& r) {
  return {r.prePurchaseCash, r.postPurchaseCash};
}

struct PurchasePopUpRow {
  PurchasePopUp popUp;
  ScreenId screen;
  // These four start their removal once the slide out has ended, so they hide 0.25 s later.
  bool removalAfterSlide;
  engine::Text* UiTextManager::*display;
  // Read when the roll runs, not at the purchase: a later purchase in the same store wins.
  PurchaseCash (*record)(const UiAnimationManager&);
};

const std::array<PurchasePopUpRow, kPurchasePopUps> kPurchasePopUpRows{{
    {PurchasePopUp::Residential, ScreenId::InventoryIncreaseScreen, true, &UiTextManager::residentialCashDisplay,
     [](const UiAnimationManager& m) { return CashOf(m.residentialScript->LastPurchaseInfo); }},
    {PurchasePopUp::Company, ScreenId::IncomeIncreaseScreen, true, &UiTextManager::companyCashDisplay,
     [](const UiAnimationManager& m) { return CashOf(m.companiesScript->LastPurchaseInfo); }},
    {PurchasePopUp::DrugLab, ScreenId::LabBoughtInfoScreen, true, &UiTextManager::mainDrugLabCashDisplay,
     [](const UiAnimationManager& m) { return CashOf(m.drugLabsScript->LastPurchaseInfo); }},
    {PurchasePopUp::Weapon, ScreenId::WeaponBoughtInfoScreen, true, &UiTextManager::gunstoreCashDisplay,
     [](const UiAnimationManager& m) { return CashOf(m.gunstoreScript->LastPurchaseInfo); }},
    {PurchasePopUp::MotorCar, ScreenId::VehicleBoughtInfoScreen, false, &UiTextManager::micksMotorsCashDisplay,
     [](const UiAnimationManager& m) { return CashOf(m.motorCarsScript->LastPurchaseInfo); }},
    {PurchasePopUp::Aircraft, ScreenId::AircraftBoughtInfoScreen, false, &UiTextManager::aircraftCashDisplay,
     [](const UiAnimationManager& m) { return CashOf(m.aircraftScript->LastPurchaseInfo); }},
    {PurchasePopUp::Jewlery, ScreenId::JewleryBoughtInfoScreen, false, &UiTextManager::jewlerryStoreCashDisplay,
     [](const UiAnimationManager& m) { return CashOf(m.jewleryStoreScript->LastPurchaseInfo); }},
}};

const PurchasePopUpRow* RowOf(ScreenId id) {
  for (const auto& row : kPurchasePopUpRows)
    if (row.screen == id) return &row;
  return nullptr;
}

// Pop-ups that sound the alert as they open.
constexpr std::array<ScreenId, 4> kAlertScreens{ScreenId::DrugRumourScreen, ScreenId::DrugLabPopUpScreen,
                                                ScreenId::CollectDrugScreen, ScreenId::RankUpScreen};

// What a new game closes, in this order.
constexpr std::array<ScreenId, 24> kNewGameCloses{
    ScreenId::ShoppingMenuScreen,      ScreenId::BusinessMenuScreen,      ScreenId::MyBusinessMenuScreen,
    ScreenId::ResidentialMenuScreen,   ScreenId::MyResidentialMenuScreen, ScreenId::GunStoreScreen,
    ScreenId::MyGunsScreen,            ScreenId::MeleeWeaponsScreen,      ScreenId::HandgunWeaponsScreen,
    ScreenId::ShotgunWeaponsScreen,    ScreenId::SubmachinegunWeaponsScreen, ScreenId::SniperRifleWeaponsScreen,
    ScreenId::MicksMotorsScreen,       ScreenId::MyCarsScreen,            ScreenId::AircraftScreen,
    ScreenId::MyAircraftScreen,        ScreenId::JewleryMenuScreen,       ScreenId::MyJewleryMenuScreen,
    ScreenId::MoreMenuScreen,          ScreenId::AirportScreen,           ScreenId::CrimeScreen,
    ScreenId::DoCrimeScreen,           ScreenId::LabMenuScreen,           ScreenId::MyLabMenuScreen,
};

// In business-type order.
constexpr std::array<const char*, UiAnimationManager::kUpgradeCompleteIcons> kUpgradeCompleteIconNames{
    "upgradeCompleteScreenNightclubIcon",          "upgradeCompleteScreenCasinoIcon",
    "upgradeCompleteScreenEstateAgencyIcon",       "upgradeCompleteScreenRestaurantIcon",
    "upgradeCompleteScreenBarIcon",                "upgradeCompleteScreenWarehouseIcon",
    "upgradeCompleteScreenTaxiOfficeIcon",         "upgradeCompleteScreenFactoryIcon",
    "upgradeCompleteScreenLaundretteIcon",         "upgradeCompleteScreenNewspaperStandIcon",
    "upgradeCompleteScreenHotelIcon",              "upgradeCompleteScreenIceCreamVanIcon",
    "upgradeCompleteScreenCarWashIcon",            "upgradeCompleteScreenBarberShopIcon",
    "upgradeCompleteScreenTravelAgencyIcon",       "upgradeCompleteScreenSnookerClubIcon",
    "upgradeCompleteScreenGolfClubIcon",           "upgradeCompleteScreenSpaIcon",
    "upgradeCompleteScreenCoffeeShopIcon",         "upgradeCompleteScreenBurgerVanIcon",
    "upgradeCompleteScreenConstructionCompanyIcon", "upgradeCompleteScreenSportsBarIcon",
    "upgradeCompleteScreenClothingStoreIcon",      "upgradeCompleteScreenDoughnutIcon",
    "upgradeCompleteScreenCornerStoreIcon",        "upgradeCompleteScreenRumFactoryIcon",
    "upgradeCompleteScreenSoftDrinkCompanyIcon",   "upgradeCompleteScreenHairSalonIcon",
    "upgradeCompleteScreenPetShopIcon",            "upgradeCompleteScreenPharmacyIcon",
    "upgradeCompleteScreenTattooStudioIcon",       "upgradeCompleteScreenLiquorStoreIcon",
    "upgradeCompleteScreenArcadeIcon",             "upgradeCompleteScreenCigaretteCompanyIcon",
    "upgradeCompleteScreenAirlineIcon",            "upgradeCompleteScreenOilCompanyIcon",
    "upgradeCompleteScreenMotorCarCompanyIcon",    "upgradeCompleteScreenCourierIcon",
    "upgradeCompleteScreenLawFirmIcon",            "upgradeCompleteScreenZooIcon",
    "upgradeCompleteScreenArtMuseumIcon",          "upgradeCompleteScreenFightClubIcon",
};

}  // namespace

std::optional<PurchasePopUp> UiAnimationManager::PurchasePopUpOf(ScreenId id) {
  if (const auto* row = RowOf(id)) return row->popUp;
  return std::nullopt;
}

void UiAnimationManager::Wire() {
  FindSibling(game, soundManagerScript, "SoundManager", kWho);
  FindSibling(game, companyUpgradesScript, "CompanyUpgrades", kWho);
  FindSibling(game, dailyRewardsScript, "DailyRewards", kWho);
  FindSibling(game, companiesScript, "Companies", kWho);
  FindSibling(game, residentialScript, "Residential", kWho);
  FindSibling(game, gunstoreScript, "GunStore", kWho);
  FindSibling(game, uiTextManagerScript, "UiTextManager", kWho);
  FindSibling(game, drugLabsScript, "DrugLabs", kWho);
  FindSibling(game, motorCarsScript, "MotorCars", kWho);
  FindSibling(game, aircraftScript, "Aircraft", kWho);
  FindSibling(game, jewleryStoreScript, "JewleryStore", kWho);
  FindSibling(game, gameOverManagerScript, "GameOverManager", kWho);

  for (const ScreenRow& row : kScreens) {
    ScreenState& s = screens_[Index(row.id)];
    s.container = &game.scene.RequireObject(row.container, kWho);
    s.panel = &game.scene.RequireRect(row.panel, kWho);
    const ScreenId id = row.id;
    const std::string prefix = std::string(kWho) + ".";
    game.actions.Register(prefix + row.open, [this, id] { Open(id); });
    game.actions.Register(prefix + row.close, [this, id] { Close(id); });
    game.actions.Register(prefix + row.removal, [this, id] { RemoveAfterSeconds(id, kRemovalDelay, &Container(id)); });
    game.actions.Register(prefix + row.hideOnly, [this, id] { ActivateDeactivate(id); });
  }
  game.actions.Register(std::string(kWho) + ".ScreenCloseNewGame", [this] { ScreenCloseNewGame(); });

  for (std::size_t i = 0; i < kUpgradeCompleteIcons; ++i)
    upgradeCompleteIcons[i] = &game.scene.RequireObject(kUpgradeCompleteIconNames[i], kWho);
}

void UiAnimationManager::Show(ScreenId id) {
  ScreenState& s = screens_[Index(id)];
  ++s.openings;
  s.container->SetActive(true);
  game.tweens.MoveAnchored(*s.panel, kOnScreen, kSlideSeconds);
}

void UiAnimationManager::SlideOut(ScreenId id, std::function<void()> onComplete) {
  game.tweens.MoveAnchored(Panel(id), ExitPosition(id), kSlideSeconds, std::move(onComplete));
}

void UiAnimationManager::Open(ScreenId id) {
  for (ScreenId alert : kAlertScreens)
    if (alert == id) soundManagerScript->popUpAlertSound->Play();

  switch (id) {
    case ScreenId::GameOverScreen:
      gameOverManagerScript->DisplayGameOverStats();
      Show(id);
      break;
    case ScreenId::DailyRewardsScreen:
      if (dailyRewardsScript->serverTimeFetchFailed) {
        Open(ScreenId::DailyRewardsLogInFailedWarningScreen);
        engine::Log::Error("Please reconnect to the internet and restart the app to claim your daily reward.");
      } else {
        Show(id);
        dailyRewardsScript->UpdateUIAndSaveStreakData();
      }
      break;
    default:
      Show(id);
  }
}

void UiAnimationManager::Close(ScreenId id) {
  const std::uint64_t opening = screens_[Index(id)].openings;
  if (const PurchasePopUpRow* row = RowOf(id); row && row->removalAfterSlide) {
    SlideOut(id, [this, id, opening] { StartRemoval(id, kRemovalDelay, &Container(id), opening); });
    return;
  }
  SlideOut(id);
  if (id == ScreenId::CompanyUpgradeScreen)
    for (engine::GameObject* icon : upgradeCompleteIcons) icon->SetActive(false);
  StartRemoval(id, kRemovalDelay, &Container(id), opening);
}

void UiAnimationManager::RemoveAfterSeconds(ScreenId id, float delay, engine::GameObject* container) {
  StartRemoval(id, delay, container, screens_[Index(id)].openings);
}

void UiAnimationManager::ActivateDeactivate(ScreenId id) { RemoveAfterSeconds(id, kRemovalDelay, &Container(id)); }

void UiAnimationManager::StartRemoval(ScreenId id, float delay, engine::GameObject* container,
                                      std::uint64_t openingAtClose) {
  // Only the purchase pop-ups hide what they are given; every other screen hides its own.
  if (!RowOf(id) || !container) container = &Container(id);
  StartRoutine(Removal(id, delay, container, openingAtClose));
}

engine::Routine UiAnimationManager::Removal(ScreenId id, float delay, engine::GameObject* container,
                                            std::uint64_t openingAtClose) {
  co_await engine::WaitForSeconds{delay};
  if (screens_[Index(id)].openings == openingAtClose) container->SetActive(false);
  if (const PurchasePopUpRow* row = RowOf(id)) TriggerCashAnimationBasedOnLastPurchase(row->popUp);
}

void UiAnimationManager::TriggerCashAnimationBasedOnLastPurchase(PurchasePopUp popUp) {
  const PurchasePopUpRow& row = kPurchasePopUpRows[static_cast<std::size_t>(popUp)];
  const PurchaseCash cash = row.record(*this);
  engine::Text& display = *(uiTextManagerScript->*row.display);
  display.SetText(engine::FormatMoney(cash.before));
  uiTextManagerScript->AnimateCashDisplay(display, cash.before, cash.after);
  uiTextManagerScript->allowCashUpdateUI = true;
}

void UiAnimationManager::ScreenCloseNewGame() {
  for (ScreenId id : kNewGameCloses) Close(id);
  // A purchase pop-up left open would otherwise keep the money texts frozen into the new game.
  uiTextManagerScript->allowCashUpdateUI = true;
}

}  // namespace kolvrane
