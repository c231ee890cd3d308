/*
 * Checks the game's screens as a player meets them: how they open, slide, hide, stack and lead on
 * to each other. Most tests walk the kScreens table or a short list of its ids, run the named
 * action or press a button, step an exact number of frames and then read visibility, panel
 * position or draw order. The frame counts assume 60 frames a second. The last part follows
 * purchase pop-ups, whose removal also starts a cash count in UiTextManager, so screen timing and
 * count timing have to agree there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "business/Companies.h"
#include "core/DrugLabs.h"
#include "crime/GameOverManager.h"
#include "services/DailyRewards.h"
#include "stores/Aircraft.h"
#include "stores/GunStore.h"
#include "stores/JewleryStore.h"
#include "stores/AircraftLicence.h"
#include "stores/MotorCars.h"
#include "stores/Residential.h"
#include "support/Harness.h"
#include "ui/SoundManager.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

using kolvrane::kScreens;
using kolvrane::ScreenId;
using kolvrane::ScreenInfo;
using kolvrane::UiAnimationManager;

namespace {

// At 60 frames a second: a slide takes 15 frames and a removal 18.
constexpr int kSlideFrames = 15;
constexpr int kRemovalFrames = 18;

std::string Action(const char* op) { return std::string("UiAnimationManager.") + op; }

// Each test gets a new game through h. Open and Close run the operation by name and so need no
// visible button, while Shown looks at the container and Where at the panel that slides inside it.
class Screens : public ::testing::Test {
 protected:
  void Open(ScreenId id) { ASSERT_TRUE(h.game().actions.Run(Action(ScreenInfo(id).open))); }
  void Close(ScreenId id) { ASSERT_TRUE(h.game().actions.Run(Action(ScreenInfo(id).close))); }
  bool Shown(ScreenId id) { return h.Visible(ScreenInfo(id).container); }
  engine::Vec2 Where(ScreenId id) { return h.Position(ScreenInfo(id).panel); }
  // Where a screen's objects stand in the draw order (later draws on top).
  std::size_t DrawIndex(ScreenId id) {
    // The index in the scene's object list serves as draw order. A missing container records a
    // failure and yields 0, the bottom, so the caller can go on.
    const auto& objects = h.game().scene.objects();
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i]->name() == ScreenInfo(id).container) return i;
    ADD_FAILURE() << "no container for " << ScreenInfo(id).open;
    return 0;
  }

  testing_support::Harness h;
};

TEST_F(Screens, EveryScreenStartsHiddenAtItsExitExceptTheTitleOverTheHome) {
  for (const auto& row : kScreens) {
    const bool atStart = row.id == ScreenId::TitleScreen || row.id == ScreenId::GameMenuScreen;
    EXPECT_EQ(Shown(row.id), atStart) << row.container;
    // Hidden screens must already rest at their exit, since an opening slide starts from there.
    EXPECT_EQ(Where(row.id), atStart ? UiAnimationManager::kOnScreen : UiAnimationManager::ExitPosition(row.id))
        << row.panel;
  }
}

// One game is walked through the whole table, so each screen must be fully gone before the next
// opens.
TEST_F(Screens, EveryScreenOpensAndClosesThroughItsVisibleCloseButton) {
  for (const auto& row : kScreens) {
    SCOPED_TRACE(row.open);
    const std::string close = Action(row.close);
    // The title's start closes it as it leads on into the game; so does the new character's
    // confirm; the crime jobs and the legal jobs close their own screens.
    const std::string closer = row.id == ScreenId::TitleScreen          ? "SaveData.LoadGameOrStartNewGame"
                               : row.id == ScreenId::CreatePlayerScreen ? "NameGen.ConfirmCharacter"
                               : row.id == ScreenId::DoCrimeScreen      ? "CrimeManager.CloseScreen"
                               : row.id == ScreenId::JobScreen          ? "LegalJobs.CloseJobScreen"
                               : row.id == ScreenId::MyJobScreen        ? "LegalJobs.CloseMyJobScreen"
                                                                        : close;
    Open(row.id);
    // Checked before any frame passes: the container shows at once and only the panel takes time.
    EXPECT_TRUE(Shown(row.id));
    h.Step(kSlideFrames);
    EXPECT_EQ(Where(row.id), UiAnimationManager::kOnScreen);

    // The close button is the one a player taps: it must be on the screen and bound to the close.
    const engine::GameObject* button = nullptr;
    // Looks for a button that is active along with its parents, has the panel among its ancestors,
    // and carries the close or the closer action. With several matches the last one is pressed.
    for (const auto& o : h.game().scene.objects()) {
      if (!o->button || !o->activeInHierarchy()) continue;
      bool onPanel = false;
      for (const engine::GameObject* p = o->parent(); p && !onPanel; p = p->parent()) onPanel = p->name() == row.panel;
      for (const auto& a : o->button->actions)
        if (onPanel && (a == close || a == closer)) button = o.get();
    }
    // A screen its own controls lead on from has no close to walk away by.
    if (row.oneWayOn) {
      EXPECT_EQ(button, nullptr) << "a close button on " << row.panel;
      // With no button to press, the close runs by name so that the hiding checks below cover this
      // screen too.
      Close(row.id);
    } else {
      ASSERT_NE(button, nullptr) << "no visible close button on " << row.panel;
      h.Press(button->name());
    }
    // 18 + 15 + 1 = 34 frames, one more than the 33 that the slowest pop-ups take to hide.
    h.Step(kRemovalFrames + kSlideFrames + 1);  // the slowest pop-ups wait for their slide
    EXPECT_FALSE(Shown(row.id));
    EXPECT_EQ(Where(row.id), UiAnimationManager::ExitPosition(row.id));
  }
}

TEST_F(Screens, EveryOperationIsAnAction) {
  // Each row names four operations as plain strings, so a name with no registered action would
  // otherwise show up only when something tried to run it.
  for (const auto& row : kScreens)
    for (const char* op : {row.open, row.close, row.removal, row.hideOnly})
      EXPECT_TRUE(h.game().actions.Has(Action(op))) << op;
  // Actions are looked up by exact string, so the spelling here has to match the registered name
  // letter for letter.
  EXPECT_TRUE(h.game().actions.Has("UiAnimationManager.OpenDepartuesScreen"));
  EXPECT_TRUE(h.game().actions.Has("UiAnimationManager.ClosemMeleeWeaponsScreen"));
  EXPECT_TRUE(h.game().actions.Has("UiAnimationManager.RemoveAfterSecondsGameMenu"));
  EXPECT_TRUE(h.game().actions.Has("UiAnimationManager.MyLocationScreenScreenActivateDeactivate"));
}

// The close slides the panel out over 0.25 s and hides the container 0.3 s after the close.
TEST_F(Screens, CloseHidesOnTheRemovalFrameWithThePanelAtItsExit) {
  struct Case {
    ScreenId id;
    engine::Vec2 exit;
  };
  // Two screens leave upwards and two to the right, so both exit directions are timed.
  for (const Case c : {Case{ScreenId::ShoppingMenuScreen, {0, 1500}}, Case{ScreenId::GameOverScreen, {0, 1500}},
                       Case{ScreenId::SettingsScreen, {700, 0}}, Case{ScreenId::WarningScreen, {700, 0}}}) {
    SCOPED_TRACE(ScreenInfo(c.id).close);
    Open(c.id);
    h.Step(30);
    Close(c.id);
    // Counting from the close: at frame 14 the panel is still moving, at 15 it is at its exit, at
    // 17 the container still shows and at 18 it is hidden.
    h.Step(kSlideFrames - 1);
    EXPECT_NE(Where(c.id), c.exit);
    h.Step(1);
    EXPECT_EQ(Where(c.id), c.exit);
    h.Step(kRemovalFrames - kSlideFrames - 1);
    EXPECT_TRUE(Shown(c.id));
    h.Step(1);
    EXPECT_FALSE(Shown(c.id));
  }
}

TEST_F(Screens, OpenShowsAtOnceAndComesBackFromTheSideItLeftBy) {
  Open(ScreenId::SettingsScreen);
  EXPECT_TRUE(Shown(ScreenId::SettingsScreen));
  // One frame into the slide the panel must be strictly between the exit at x = 700 and the
  // centre, which rules out both a jump and a late start.
  h.Step(1);
  const engine::Vec2 p = Where(ScreenId::SettingsScreen);
  EXPECT_GT(p.x, 0);
  EXPECT_LT(p.x, 700);
  EXPECT_EQ(p.y, 0);
  h.Step(kSlideFrames - 1);
  EXPECT_EQ(Where(ScreenId::SettingsScreen), UiAnimationManager::kOnScreen);
}

// The close would hide the screen 18 frames on, but it reopens after 10. The 60 frames that follow
// run well past the old removal, which must no longer act.
TEST_F(Screens, AScreenOpenedAgainBeforeItsRemovalStaysOpen) {
  Open(ScreenId::AirportScreen);
  h.Step(20);
  Close(ScreenId::AirportScreen);
  h.Step(10);
  Open(ScreenId::AirportScreen);
  h.Step(60);
  EXPECT_TRUE(Shown(ScreenId::AirportScreen));
  EXPECT_EQ(Where(ScreenId::AirportScreen), UiAnimationManager::kOnScreen);
  // A close that begins after the reopen still hides it.
  Close(ScreenId::AirportScreen);
  h.Step(kRemovalFrames);
  EXPECT_FALSE(Shown(ScreenId::AirportScreen));
}

// With the first close at frame 0 and the second at 5, the first removal hides the screen at 18
// and the second falls due at 23. The reopen at 18 is followed by 30 frames, so the second removal
// comes due while the screen is open.
TEST_F(Screens, ADoubleCloseHidesOnceAndItsLaterRemovalSparesAReopen) {
  Open(ScreenId::LottoScreen);
  h.Step(20);
  Close(ScreenId::LottoScreen);
  h.Step(5);
  Close(ScreenId::LottoScreen);
  h.Step(kRemovalFrames - 5);
  EXPECT_FALSE(Shown(ScreenId::LottoScreen));
  // The second removal is still pending; the screen opened now must survive it.
  Open(ScreenId::LottoScreen);
  h.Step(30);
  EXPECT_TRUE(Shown(ScreenId::LottoScreen));
}

// The container goes while the panel stays at the centre, unlike a close, which also sends the
// panel to its exit.
TEST_F(Screens, HideOnlyLeavesThePanelWhereItIs) {
  Open(ScreenId::ProfileScreen);
  h.Step(20);
  ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.ProfileScreenActivateDeactivate"));
  h.Step(kRemovalFrames);
  EXPECT_FALSE(Shown(ScreenId::ProfileScreen));
  EXPECT_EQ(Where(ScreenId::ProfileScreen), UiAnimationManager::kOnScreen);
}

TEST_F(Screens, PopUpsWarningsAndConfirmationsDrawAboveWhatTheyOpenFrom) {
  struct Case {
    ScreenId above, below;
  };
  // Only the relative order in the scene list is compared, so none of these screens has to be
  // open.
  for (const Case c : {
           Case{ScreenId::TitleScreen, ScreenId::GameMenuScreen},
           Case{ScreenId::WarningScreen, ScreenId::GameOverScreen},
           Case{ScreenId::WarningScreen, ScreenId::BuyMarketplaceScreen},
           Case{ScreenId::GameOverScreen, ScreenId::CrimeScreen},
           Case{ScreenId::RankUpScreen, ScreenId::GameMenuScreen},
           Case{ScreenId::DrugRumourScreen, ScreenId::AirportScreen},
           Case{ScreenId::RankNeededScreen, ScreenId::GunStoreScreen},
           Case{ScreenId::RankNeededScreen, ScreenId::BuyLabScreen},
           Case{ScreenId::WeaponBoughtInfoScreen, ScreenId::BuyGunScreen},
           Case{ScreenId::InventoryIncreaseScreen, ScreenId::BuyResidentialScreen},
           Case{ScreenId::DrivingLicenceWarningScreen, ScreenId::MicksMotorsScreen},
           Case{ScreenId::ConfirmNewGameScreen, ScreenId::SettingsScreen},
           Case{ScreenId::DailyRewardsLogInFailedWarningScreen, ScreenId::DailyRewardsScreen},
           Case{ScreenId::CompanyUpgradeScreen, ScreenId::BuyCompanyScreen},
           Case{ScreenId::DrugLabUpgradeScreen, ScreenId::SellLabScreen},
       })
    EXPECT_GT(DrawIndex(c.above), DrawIndex(c.below)) << ScreenInfo(c.above).panel << " over " << ScreenInfo(c.below).panel;
}

// The screen a scene object sits on, or null for one outside every screen.
const kolvrane::ScreenRow* ScreenOf(const engine::GameObject& o) {
  // Starts at the object itself and climbs through its parents, so the nearest enclosing container
  // wins.
  for (const engine::GameObject* p = &o; p; p = p->parent())
    for (const auto& row : kScreens)
      if (p->name() == row.container) return &row;
  return nullptr;
}

// Every button a player can tap that opens a screen, from the screen it sits on: what it opened is
// the top of the stack the page draws, above the screen it was opened from.
TEST_F(Screens, WhatEveryOpenerOpensIsOnTopOfTheStack) {
  // Names and rows are collected first; the walk below then changes the state of the scene without
  // iterating over it.
  auto& objects = h.game().scene.objects();
  std::vector<std::pair<std::string, const kolvrane::ScreenRow*>> buttons;
  for (const auto& o : objects)
    if (o->button)
      if (const auto* row = ScreenOf(*o)) buttons.emplace_back(o->name(), row);
  // Returns the shown screen with the highest draw index, or null when none is shown.
  auto top = [&]() -> const kolvrane::ScreenRow* {
    const kolvrane::ScreenRow* best = nullptr;
    std::size_t bestIndex = 0;
    for (const auto& row : kScreens)
      if (Shown(row.id) && (!best || DrawIndex(row.id) > bestIndex)) best = &row, bestIndex = DrawIndex(row.id);
    return best;
  };

  int walked = 0;
  bool tutorialWalked = false;
  for (const auto& [name, from] : buttons) {
    SCOPED_TRACE(name + " on " + from->panel);
    // Brings every round back to the home screen. The home stays open because it is the base the
    // others draw over, and the 34 frames let the slowest pop-up finish hiding.
    for (const auto& row : kScreens)
      if (Shown(row.id) && row.id != ScreenId::GameMenuScreen) Close(row.id);
    h.Step(kRemovalFrames + kSlideFrames + 1);
    if (!Shown(from->id)) Open(from->id);
    h.Step(kSlideFrames);
    // Filled in table order, so before[i] belongs to kScreens[i] in the comparison after the tap.
    std::vector<bool> before;
    for (const auto& row : kScreens) before.push_back(Shown(row.id));
    // Tap reports a refusal instead of ending the test, so buttons that are hidden or disabled in
    // this state are passed over.
    if (!h.Tap(name).ok()) continue;  // not for a player to tap in this state
    h.Step(kRemovalFrames + kSlideFrames + 1);
    std::vector<const kolvrane::ScreenRow*> opened;
    for (std::size_t i = 0; i < kScreens.size(); ++i)
      if (Shown(kScreens[i].id) && !before[i]) opened.push_back(&kScreens[i]);
    // A button that shows no new screen, such as a close button, is left out of the count.
    if (opened.empty()) continue;
    ++walked;
    tutorialWalked |= name == "OpenTutorialMenuButton";
    const kolvrane::ScreenRow* drawn = top();
    ASSERT_NE(drawn, nullptr);
    // A tap may open more than one screen, so the top one need only be among those opened.
    EXPECT_TRUE(std::find(opened.begin(), opened.end(), drawn) != opened.end())
        << drawn->panel << " draws over what was opened, " << opened.front()->panel;
    // If the tap also closed the screen it came from, there is nothing left to compare with.
    if (Shown(from->id)) {
      for (const auto* o : opened) {
        EXPECT_GT(DrawIndex(o->id), DrawIndex(from->id)) << o->panel << " opens under " << from->panel;
      }
    }
  }
  // Guards against a hollow pass: if taps began to be refused, the loop would skip nearly
  // everything and check nothing.
  EXPECT_GT(walked, 60);
  EXPECT_TRUE(tutorialWalked);
}

// Messages, notices, confirmations and encounters show as cards over the screen they open from;
// menus, stores and full screens cover it.
TEST_F(Screens, PopUpsAndWarningsAreCardsAndNothingElseIs) {
  for (const auto& row : kScreens) {
    const auto& ui = h.Object(row.panel).ui;
    // A panel with no class reads as an empty string and so counts as not a card, which is right
    // for menus and stores but fails for a pop-up or warning.
    const std::string cls = ui.is_object() && ui.contains("class") ? ui["class"].get<std::string>() : "";
    const bool card = row.layer == kolvrane::ScreenLayer::PopUp || row.layer == kolvrane::ScreenLayer::Warning;
    EXPECT_EQ(cls.find("card") != std::string::npos, card) << row.panel << ": " << cls;
  }
}

// No frames pass between most of these presses, because a screen shows as soon as it opens.
TEST_F(Screens, MenusReachTheirSubScreens) {
  h.Press("CloseTitleButton");
  h.Step(kRemovalFrames);
  h.Press("OpenShoppingMenuButton");
  h.Press("OpenGunStoreButton");
  h.Press("OpenMeleeWeaponsButton");
  EXPECT_TRUE(Shown(ScreenId::MeleeWeaponsScreen));
  h.Press("OpenHandgunWeaponsButton");  // behind a rank a new player lacks
  EXPECT_FALSE(Shown(ScreenId::HandgunWeaponsScreen));
  EXPECT_TRUE(Shown(ScreenId::RankNeededScreen));
  h.Press("OpenMoreMenuButton");
  h.Press("OpenSettingsButton");
  h.Press("OpenConfirmNewGameButton");
  EXPECT_TRUE(Shown(ScreenId::ConfirmNewGameScreen));
}

// ---- Hooks ----

TEST_F(Screens, AlertPopUpsSoundAsTheyOpen) {
  auto& alert = *h.Get<kolvrane::SoundManager>().popUpAlertSound;
  for (ScreenId id : {ScreenId::DrugRumourScreen, ScreenId::DrugLabPopUpScreen, ScreenId::CollectDrugScreen,
                      ScreenId::RankUpScreen}) {
    // Measured as a rise over the count just before, since all the pop-ups share one sound. The
    // warning screen afterwards is the counter-case that must stay silent.
    const int before = alert.plays;
    Open(id);
    EXPECT_EQ(alert.plays, before + 1) << ScreenInfo(id).open;
    EXPECT_TRUE(Shown(id));
  }
  const int before = alert.plays;
  Open(ScreenId::WarningScreen);
  EXPECT_EQ(alert.plays, before);
}

TEST_F(Screens, GameOverFillsItsStatisticsAsItOpens) {
  // Emptied first, so the expected text can only come from opening the screen.
  h.Get<kolvrane::GameOverManager>().finalEmpireValueDisplay->SetText("");
  Open(ScreenId::GameOverScreen);
  EXPECT_EQ(h.Text("finalEmpireValueDisplay"), "<b>Final Empire Value:</b> $2,000");
  EXPECT_TRUE(Shown(ScreenId::GameOverScreen));
}

// The refusal swaps in the warning screen, logs one error and leaves the streak undrawn. Clearing
// the flag is enough for the next open to succeed, so the refusal itself is not remembered.
TEST_F(Screens, DailyRewardsAreRefusedAfterAFailedTimeRequest) {
  auto& rewards = h.Get<kolvrane::DailyRewards>();
  rewards.serverTimeFetchFailed = true;
  Open(ScreenId::DailyRewardsScreen);
  EXPECT_FALSE(Shown(ScreenId::DailyRewardsScreen));
  EXPECT_TRUE(Shown(ScreenId::DailyRewardsLogInFailedWarningScreen));
  EXPECT_EQ(rewards.streakRedraws, 0);
  int logged = 0;
  for (const auto& e : h.LogEntries())
    if (e.level == engine::LogLevel::Error && e.message.find("Please reconnect to the internet and restart the app to claim your daily reward.") !=
        std::string::npos)
      ++logged;
  EXPECT_EQ(logged, 1);

  rewards.serverTimeFetchFailed = false;
  Open(ScreenId::DailyRewardsScreen);
  EXPECT_TRUE(Shown(ScreenId::DailyRewardsScreen));
  EXPECT_EQ(rewards.streakRedraws, 1);
}

TEST_F(Screens, ClosingTheCompanyUpgradeScreenHidesEveryCompletionIcon) {
  auto& icons = h.Get<UiAnimationManager>().upgradeCompleteIcons;
  // One icon is switched on so that the close has something to hide.
  icons[7]->SetActive(true);
  Open(ScreenId::CompanyUpgradeScreen);
  h.Step(20);
  Close(ScreenId::CompanyUpgradeScreen);
  // Checked with no frame in between: the icons go with the close itself, while the screen waits
  // for its removal.
  for (const auto* icon : icons) EXPECT_FALSE(icon->activeSelf()) << icon->name();
  h.Step(kRemovalFrames);
  EXPECT_FALSE(Shown(ScreenId::CompanyUpgradeScreen));
}

// The menus and stores a player can leave open, each reached through its menu buttons.
TEST_F(Screens, ANewGameLeavesNoneOfTheLastGamesMenusAndStoresOpen) {
  // The buttons are pressed in order and the screens listed beside them must then be open. None is
  // closed between paths, so they pile up as they might in a long game.
  struct Path {
    std::vector<const char*> buttons;
    std::vector<ScreenId> shown;
  };
  const std::vector<Path> paths{
      {{"OpenShoppingMenuButton", "OpenGunStoreButton", "OpenMeleeWeaponsButton"},
       {ScreenId::ShoppingMenuScreen, ScreenId::GunStoreScreen, ScreenId::MeleeWeaponsScreen}},
      {{"OpenMyGunsButton"}, {ScreenId::MyGunsScreen}},
      {{"OpenMicksMotorsButton", "OpenMyCarsButton"}, {ScreenId::MicksMotorsScreen, ScreenId::MyCarsScreen}},
      {{"OpenAircraftButton", "OpenMyAircraftButton"}, {ScreenId::AircraftScreen, ScreenId::MyAircraftScreen}},
      {{"OpenResidentialMenuButton", "OpenMyResidentialMenuButton"},
       {ScreenId::ResidentialMenuScreen, ScreenId::MyResidentialMenuScreen}},
      {{"OpenBusinessMenuButton", "OpenMyBusinessMenuButton"},
       {ScreenId::BusinessMenuScreen, ScreenId::MyBusinessMenuScreen}},
      {{"OpenLabMenuButton", "OpenMyLabMenuButton"}, {ScreenId::LabMenuScreen, ScreenId::MyLabMenuScreen}},
      {{"OpenAirportButton"}, {ScreenId::AirportScreen}},
      {{"OpenCrimeButton", "insuranceJobButton"}, {ScreenId::CrimeScreen, ScreenId::DoCrimeScreen}},
  };
  h.Press("CloseTitleButton");
  h.Press("CloseCreatePlayerButton");
  h.Get<kolvrane::AircraftLicence>().ownedAircraftLicence = 1;  // the aircraft dealer's way in
  h.Step(kRemovalFrames);
  for (const Path& path : paths)
    for (const char* button : path.buttons) h.Press(button);
  h.Step(kSlideFrames);
  // Fatal, because the hidden checks at the end would mean nothing for a screen that had never
  // opened.
  for (const Path& path : paths)
    for (ScreenId id : path.shown) ASSERT_TRUE(Shown(id)) << ScreenInfo(id).container;

  // A purchase pop-up left open would keep the money texts frozen into the new game.
  h.Get<kolvrane::UiTextManager>().allowCashUpdateUI = false;
  h.Press("OpenMoreMenuButton");
  h.Press("OpenSettingsButton");
  h.Press("OpenConfirmNewGameButton");
  h.Press("ConfirmNewGameButton");
  // 18 + 15 = 33 frames cover both the removals and the slide of the screen that follows.
  h.Step(kRemovalFrames + kSlideFrames);

  EXPECT_TRUE(h.Get<kolvrane::UiTextManager>().allowCashUpdateUI);
  EXPECT_TRUE(Shown(ScreenId::CreatePlayerScreen));
  // The three screens used to reach the new game must go as well as the ones opened beforehand.
  for (ScreenId id : {ScreenId::MoreMenuScreen, ScreenId::SettingsScreen, ScreenId::ConfirmNewGameScreen})
    EXPECT_FALSE(Shown(id)) << ScreenInfo(id).container;
  for (const Path& path : paths)
    for (ScreenId id : path.shown) EXPECT_FALSE(Shown(id)) << ScreenInfo(id).container;
}

// ---- Purchase pop-ups ----

struct PopUpCase {
  // hiddenAfter is the delay in frames: 0.3 s * 60 = 18 and 0.55 s * 60 = 33. The record pointer
  // hides the store's type, so stores with unrelated classes can share one table.
  ScreenId screen;
  const char* display;
  int hiddenAfter;  // frames from the close
  void (*record)(testing_support::Harness&, std::int64_t before, std::int64_t after);
};

// Works for any store whose LastPurchaseInfo has these three fields. Cost follows from the two
// balances: 800 before and 300 after gives 500.
template <class Store>
void SetRecord(testing_support::Harness& h, std::int64_t before, std::int64_t after) {
  auto& r = h.Get<Store>().LastPurchaseInfo;
  r.cost = before - after;
  r.prePurchaseCash = before;
  r.postPurchaseCash = after;
}

const PopUpCase kPopUps[] = {
    {ScreenId::InventoryIncreaseScreen, "residentialCashDisplay", 33, SetRecord<kolvrane::Residential>},
    {ScreenId::IncomeIncreaseScreen, "companyCashDisplay", 33, SetRecord<kolvrane::Companies>},
    {ScreenId::LabBoughtInfoScreen, "mainDrugLabCashDisplay", 33, SetRecord<kolvrane::DrugLabs>},
    {ScreenId::WeaponBoughtInfoScreen, "gunstoreCashDisplay", 33, SetRecord<kolvrane::GunStore>},
    {ScreenId::VehicleBoughtInfoScreen, "micksMotorsCashDisplay", 18, SetRecord<kolvrane::MotorCars>},
    {ScreenId::AircraftBoughtInfoScreen, "aircraftCashDisplay", 18, SetRecord<kolvrane::Aircraft>},
    {ScreenId::JewleryBoughtInfoScreen, "jewlerryStoreCashDisplay", 18, SetRecord<kolvrane::JewleryStore>},
};

// Inherits the Screens helpers and game, and takes one row of the table per test.
class PurchasePopUps : public Screens, public ::testing::WithParamInterface<PopUpCase> {};

// The four that wait for their slide hide 0.55 s after the close; the others after 0.3 s. Right
// after hiding, the store's display shows the cash before and counts to the cash after.
TEST_P(PurchasePopUps, HideThenRollTheStoreCashFromTheRecord) {
  const PopUpCase c = GetParam();
  auto& texts = h.Get<kolvrane::UiTextManager>();
  // A decoy beyond 32 bits. It is replaced after the close, so a roll that had copied the record
  // too early would show billions.
  c.record(h, 5'000'000'000, 4'999'998'800);
  texts.allowCashUpdateUI = false;
  Open(c.screen);
  h.Step(30);
  Close(c.screen);
  // Read when the roll runs, not when the pop-up closed.
  c.record(h, 9'000, 1'200);
  // One frame short of the removal, the pop-up still shows and the money texts are still frozen;
  // both change together on the next frame.
  h.Step(c.hiddenAfter - 1);
  EXPECT_TRUE(Shown(c.screen));
  EXPECT_FALSE(texts.allowCashUpdateUI);
  h.Step(1);
  EXPECT_FALSE(Shown(c.screen));
  EXPECT_TRUE(texts.allowCashUpdateUI);
  // 9,000 - 1,200 = 7,800 over 90 frames is 86.67 a frame. The fraction is dropped from the step,
  // so 9,000 - 86 = 8,914.
  EXPECT_EQ(h.Text(c.display), "$8,914");  // one frame's step down from $9,000
  // The first step ran on the removal frame, so 89 more reach the end and the 90th finishes the
  // count.
  h.Step(90);
  EXPECT_EQ(h.Text(c.display), "$1,200");
  EXPECT_FALSE(texts.isAnimating);
}

// Names each case after its panel. GoogleTest needs these names to be unique and made of letters,
// digits or underscores, so two rows may not share a panel.
INSTANTIATE_TEST_SUITE_P(All, PurchasePopUps, ::testing::ValuesIn(kPopUps), [](const auto& info) {
  return std::string(ScreenInfo(info.param.screen).panel);
});

// The reopen at frame 10 cancels the hiding but not the count. The close's removal falls due at
// frame 33, and the check at 43 lands 10 frames into a 90-frame count.
TEST_F(Screens, APopUpReopenedDuringItsCloseStaysButStillRolls) {
  SetRecord<kolvrane::GunStore>(h, 800, 300);
  Open(ScreenId::WeaponBoughtInfoScreen);
  h.Step(30);
  Close(ScreenId::WeaponBoughtInfoScreen);
  h.Step(10);
  Open(ScreenId::WeaponBoughtInfoScreen);
  h.Step(33);
  EXPECT_TRUE(Shown(ScreenId::WeaponBoughtInfoScreen));
  EXPECT_TRUE(h.Get<kolvrane::UiTextManager>().isAnimating);
}

// Unlike hiding, the count is not merged: each close brings its own removal, and each removal asks
// for a count.
TEST_F(Screens, ClosingAPopUpTwiceCountsTwice) {
  SetRecord<kolvrane::MotorCars>(h, 800, 300);
  Open(ScreenId::VehicleBoughtInfoScreen);
  h.Step(30);
  Close(ScreenId::VehicleBoughtInfoScreen);
  h.Step(5);
  Close(ScreenId::VehicleBoughtInfoScreen);
  h.Step(13);  // the first removal rolls; the second queues behind it
  // Frame 18 after the first close. The count now playing has already left the queue, so the size
  // is 0.
  EXPECT_EQ(h.Get<kolvrane::UiTextManager>().animationQueue.size(), 0u);
  h.Step(5);
  // Frame 23, when the second removal falls due. Its display is still playing, so the request
  // waits as a new entry and does not alter the running count.
  EXPECT_EQ(h.Get<kolvrane::UiTextManager>().animationQueue.size(), 1u);
}

}  // namespace
