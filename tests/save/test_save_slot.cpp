/*
 * Checks what the save slot holds across restarts, new games, shutdowns and month turns. The
 * fixture tests drive the game by pressing its buttons and treat the end of a scope followed by
 * another Launch as a restart, with the fixture's `disk` carrying the stored values from one to
 * the next. Play moves the state away from its start, ConfirmNewGame asks for a fresh game, and
 * ExpectANewGame is the yardstick both for a first start and for a reset. The last test swaps in a
 * backend of its own that notes which keys each write-out contains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Airport.h"
#include "core/DrugLabUpgrades.h"
#include "core/DrugLabs.h"
#include "core/DrugMarket.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "crime/Enemy.h"
#include "crime/RankSystem.h"
#include "save/SaveData.h"
#include "save/SaveFixture.h"
#include "services/AchievementsAndLeaderboards.h"
#include "stores/AircraftLicence.h"
#include "stores/DrivingLicence.h"
#include "stores/GunStore.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace kolvrane;
using save_testing::SaveTest;
using testing_support::Harness;

bool Shown(Harness& h, ScreenId id) { return h.Get<UiAnimationManager>().Container(id).activeSelf(); }

// Everything a new game starts from, whatever was played before.
void ExpectANewGame(Harness& h) {
  const auto& gm = h.Get<GameManager>();
  const auto& p = h.Get<Player>();
  const auto& f = h.Get<Finances>();
  EXPECT_EQ(gm.year, 1);
  EXPECT_EQ(gm.month, 1);
  EXPECT_EQ(h.Get<Enemy>().wantedLevel, 0);
  EXPECT_EQ(p.playerAge, 20);
  EXPECT_EQ(p.playerHealth, 100);
  EXPECT_EQ(p.currentHealth, 100);
  EXPECT_EQ(p.maxHealth, 100);
  EXPECT_EQ(p.currentRespect, 0);
  EXPECT_EQ(p.maxRespect, 100);
  EXPECT_EQ(p.currentLifestyle, 0);
  EXPECT_EQ(p.maxLifestyle, Player::kLifestyleCeiling);
  EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 0);
  EXPECT_EQ(h.Get<Inventory>().inventoryMaxSpace, 10);
  EXPECT_EQ(h.Get<DrivingLicence>().ownedDriversLicence, 0);
  EXPECT_FALSE(h.Get<DrivingLicence>().hasDrivingLicence);
  EXPECT_EQ(h.Get<AircraftLicence>().ownedAircraftLicence, 0);
  EXPECT_EQ(f.cash, 2000);
  // Net worth equals the cash alone, which fits the asset values in the loop below all being zero.
  EXPECT_EQ(f.netWorth, 2000);
  for (std::int64_t v : {f.propertyEarnings, f.ownedPropertyValue, f.ownedCarValue, f.ownedAircraftValue,
                         f.ownedGunValue, f.ownedJewleryValue})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(h.Get<SaveData>().temp, 1);
  for (const auto& a : h.Get<GunStore>().ammo) EXPECT_EQ(a.held, 0);
  const auto& airport = h.Get<Airport>();
  // Only the first city is current. The bool and its integer twin are both checked, since a reset
  // that missed one of them would leave the two out of step.
  for (std::size_t c = 0; c < kCityCount; ++c) {
    EXPECT_EQ(airport.isAt[c], c == 0) << c;
    EXPECT_EQ(airport.saveLocation[c], c == 0 ? 1 : 0) << c;
  }
  EXPECT_TRUE(h.Get<RankSystem>().IsRank(Rank::Nobody));
  for (const auto& d : h.Get<DrugMarket>().drugs) {
    EXPECT_EQ(d.brought, 0);
    EXPECT_EQ(d.averagePrice, 0);
    EXPECT_EQ(d.cumulativeSpending, 0);
    EXPECT_EQ(d.cumulativeQuantity, 0);
    EXPECT_FALSE(d.inventoryButton->activeSelf());
    // Drawn with a rank and a city: never an empty market.
    EXPECT_GT(d.price, 0);
    EXPECT_GT(d.qty, 0);
  }
  const auto& labs = h.Get<DrugLabs>();
  EXPECT_EQ(labs.drugLabTime, 0);
  for (std::size_t l = 0; l < kDrugLabCount; ++l) {
    const auto& lab = labs.labs[l];
    const auto& up = h.Get<DrugLabUpgrades>().labs[l];
    EXPECT_FALSE(lab.owned);
    EXPECT_EQ(lab.save, 0);
    EXPECT_EQ(lab.storageAmount, 0);
    EXPECT_EQ(lab.producedDrugs, 0);
    EXPECT_TRUE(lab.mainLabButton->interactable());
    EXPECT_FALSE(lab.labOwnedIcon->activeSelf());
    EXPECT_FALSE(lab.ownedLabButton->activeSelf());
    EXPECT_EQ(up.upgradeInt, 0);
    EXPECT_EQ(up.upgradeTime, 0);
    EXPECT_EQ(up.maxStorage, 0);
    EXPECT_FALSE(up.isUpgrading);
  }
}

// A stored game that has been played: every value a new game resets is away from its start.
void Play(Harness& h) {
  h.Press("CloseTitleButton");
  h.Press("CloseCreatePlayerButton");
  // Set directly, so that the heroin and the lab bought below are affordable.
  h.Get<Finances>().cash = 30'000'000;
  h.Get<Inventory>().inventoryMaxSpace = 200;
  h.Step();
  h.Press("openBuyHeroinScreenButton");
  h.Press("heroinBuyButton");
  h.Press("OpenLabMenuButton");
  h.Press("mainIceLabButton");
  h.Press("iceLabBuyButton");
  h.Press("CloseLabBoughtInfoButton");
  h.StepSeconds(2.5);
  h.Get<Airport>().TravelTo(City::Leeds);
  // Fourteen turns are more than twelve months, so the year as well as the month can leave its
  // starting value.
  for (int m = 0; m < 14; ++m) h.Press("AdvanceButton");
  h.Step();
  // These are set after the long run of months, and the single turn that follows stores them.
  // Later launches count on the exact figures: a wanted level of 60 and nine drug sales.
  h.Get<DrivingLicence>().ownedDriversLicence = 1;
  h.Get<Enemy>().wantedLevel = 60;
  h.Get<Player>().playerHealth = 35;
  h.Get<GunStore>().ammo[3].held = 12;
  h.Get<AchievementsAndLeaderboards>().drugSales = 9;
  h.Press("AdvanceButton");
  h.Step();
}

// Takes the long way through the menus, so the order of the presses matters. Its callers use it
// straight after Launch, without closing the title first.
void ConfirmNewGame(Harness& h) {
  h.Press("OpenMoreMenuButton");
  h.Press("OpenSettingsButton");
  h.Press("OpenConfirmNewGameButton");
  h.Press("ConfirmNewGameButton");
}

TEST_F(SaveTest, AFirstStartAndANewGameBothStartFromTheNewGameValues) {
  {
    auto h = Launch();
    ExpectANewGame(*h);
    Play(*h);
    // Without these two checks a Play that failed to buy the lab or to travel would go unnoticed,
    // and the reset below would have less to undo.
    ASSERT_EQ(h->Get<DrugLabs>().Of(DrugLabType::IceLab).save, 1);
    ASSERT_TRUE(h->Get<Airport>().IsAt(City::Leeds));
  }
  auto h = Launch();
  // Proves that the played game was really loaded. Otherwise the checks after the confirm could
  // pass on a game that was new anyway.
  ASSERT_EQ(h->Get<SaveData>().hasSaved, 1);
  ASSERT_EQ(h->Get<Enemy>().wantedLevel, 60);
  ConfirmNewGame(*h);
  ExpectANewGame(*h);
  EXPECT_TRUE(Shown(*h, ScreenId::CreatePlayerScreen));
  // The old screens slide away over several steps, so they can only be expected to be hidden once
  // that has run out.
  h->Step(40);
  for (ScreenId id : {ScreenId::TitleScreen, ScreenId::SettingsScreen, ScreenId::GameMenuScreen,
                      ScreenId::ConfirmNewGameScreen, ScreenId::MoreMenuScreen})
    EXPECT_FALSE(Shown(*h, id)) << ScreenInfo(id).panel;
  // ExpectANewGame does not look at the counters, so the nine sales from Play are checked here.
  EXPECT_EQ(h->Get<AchievementsAndLeaderboards>().drugSales, 0);
}

TEST_F(SaveTest, TheSlotIsEmptiedByANewGameAndFilledByItsFirstMonth) {
  {
    auto h = Launch();
    Play(*h);
  }
  EXPECT_EQ(StoredInt("SavedGameSlot1"), 1);
  EXPECT_EQ(StoredInt("SavedDrugSales"), 9);
  // Taken before the new game is confirmed, as the value that must still be on the disk
  // afterwards.
  const auto olderCash = disk->values.at("PlayerCash");
  {
    auto h = Launch();
    // The checks below read the disk while this harness is still alive, so they show what the
    // confirm itself wrote and not something written on the way out.
    ConfirmNewGame(*h);
    // Flushed at once: the slot, the marker and the zeroed counters; the older game's keys stay.
    EXPECT_EQ(StoredInt("SavedGameSlot1"), 0);
    EXPECT_EQ(StoredInt("Temp"), 1);
    EXPECT_EQ(StoredInt("SavedDrugSales"), 0);
    EXPECT_TRUE(disk->values.at("PlayerCash") == olderCash);
  }
  {
    // Abandoned before its first month: nothing is stored, so the next start is a new game too.
    auto h = Launch();
    EXPECT_EQ(h->Get<SaveData>().hasSaved, 0);
    ExpectANewGame(*h);
    h->Press("CloseTitleButton");
    h->Press("CloseCreatePlayerButton");
    h->Press("AdvanceButton");
    EXPECT_EQ(StoredInt("SavedGameSlot1"), 1);
    // The cash is stored as text, unlike the slot and the counters. std::get throws if the key
    // ever changes its type, which fails the test as well.
    EXPECT_EQ(std::get<std::string>(disk->values.at("PlayerCash")), "2000");
    for (const auto& c : AchievementsAndLeaderboards::kCounters) EXPECT_EQ(StoredInt(c.key), 0) << c.key;
  }
}

TEST_F(SaveTest, TheTitlesStartContinuesAStoredGameOrMakesANewCharacter) {
  struct Case {
    const char* what;
    bool stored;
    ScreenId shown, hidden;
  };
  for (const Case& c : {Case{"nothing stored", false, ScreenId::CreatePlayerScreen, ScreenId::TitleScreen},
                        Case{"a stored game", true, ScreenId::GameMenuScreen, ScreenId::CreatePlayerScreen}}) {
    SCOPED_TRACE(c.what);
    // The disk outlives each launch, so it is emptied before every case. Only the second case then
    // stores a game.
    disk->values.clear();
    if (c.stored) StoreAFirstMonth();
    auto h = Launch();
    h->Press("CloseTitleButton");
    h->Step(40);
    EXPECT_TRUE(Shown(*h, c.shown));
    EXPECT_FALSE(Shown(*h, c.hidden));
    EXPECT_FALSE(Shown(*h, ScreenId::TitleScreen));
  }
}

TEST_F(SaveTest, ASecondTapOnTheConfirmDoesNotStartAnotherNewGame) {
  StoreAFirstMonth();
  auto h = Launch();
  h->Press("TitleNewGameButton");
  h->Press("ConfirmNewGameButton");
  std::vector<std::int64_t> prices;
  for (const auto& d : h->Get<DrugMarket>().drugs) prices.push_back(d.price);
  // Any amount other than the starting 2000 would do: a second reset would put 2000 back, and
  // redrawn market prices would show in the comparison below.
  h->Get<Finances>().cash = 12'345;
  h->Step(5);  // the confirm screen is still sliding away, its button still there
  h->Press("ConfirmNewGameButton");
  EXPECT_EQ(h->Get<Finances>().cash, 12'345);
  for (std::size_t i = 0; i < kDrugCount; ++i) EXPECT_EQ(h->Get<DrugMarket>().drugs[i].price, prices[i]);

  // Shown again later, the confirm works again.
  h->Step(40);
  // Opening the screen afresh makes the button count again, so this time the 12,345 does become
  // 2000.
  h->Get<SaveData>().OpenConfirmNewGame();
  h->Press("ConfirmNewGameButton");
  EXPECT_EQ(h->Get<Finances>().cash, 2000);
}

TEST_F(SaveTest, AShutdownKeepsWhatWasDoneSinceTheLastMonth) {
  StoreAFirstMonth();
  {
    auto h = Launch();
    h->Press("CloseTitleButton");
    h->Get<Finances>().cash = 100'000;
    // With 100,000 in cash and 3 units on offer, the press on the buy button takes exactly 3.
    h->Get<DrugMarket>().Of(Drug::Weed).qty = 3;
    h->Press("openBuyWeedScreenButton");
    h->Press("weedBuyButton");
    ASSERT_EQ(h->Get<DrugMarket>().Of(Drug::Weed).brought, 3);
    // No month turn comes between the purchase and this call, so the 3 units found after the
    // restart can only come from a save made since the last month.
    h->Get<SaveData>().SaveOnShutdown();
  }
  auto h = Launch();
  EXPECT_EQ(h->Get<DrugMarket>().Of(Drug::Weed).brought, 3);
  EXPECT_EQ(h->Get<Inventory>().currentInventorySpace, 3);
}

TEST_F(SaveTest, AShutdownBeforeAnyGameHasBegunStoresNone) {
  for (bool pastTitle : {false, true}) {
    SCOPED_TRACE(pastTitle ? "on the create-player screen" : "on the title");
    disk->values.clear();
    {
      auto h = Launch();
      if (pastTitle) h->Press("CloseTitleButton");
      h->Step(40);
      h->Get<SaveData>().SaveOnShutdown();
    }
    // The key must be absent, not merely 0. The harness is gone by now, so a write made while it
    // closed would be caught too.
    EXPECT_FALSE(disk->values.count("SavedGameSlot1"));
  }
}

}  // namespace

namespace {

// Keeps, for each write-out, the keys it wrote.
class RecordingBackend : public engine::MemoryBackend {
 public:
  // Adds one entry per call, then passes the write on so that the store behaves as usual. Deleted
  // keys are passed on but not recorded.
  void Write(const std::map<std::string, engine::StoreValue>& changed, const std::vector<std::string>& deleted) override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : changed) keys.push_back(key);
    writes->push_back(keys);
    MemoryBackend::Write(changed, deleted);
  }
  // Shared, so that a test can go on reading the list after the backend itself has been handed to
  // the harness.
  std::shared_ptr<std::vector<std::vector<std::string>>> writes = std::make_shared<std::vector<std::vector<std::string>>>();
};

TEST(StoredChanges, AMonthTurnWritesOnlyWhatItChanged) {
  auto backend = std::make_unique<RecordingBackend>();
  // Must be copied before the move below, which leaves `backend` null.
  auto writes = backend->writes;
  testing_support::HarnessOptions o;
  o.store = std::move(backend);
  Harness h(std::move(o));
  h.Press("CloseTitleButton");
  h.Press("CloseCreatePlayerButton");
  h.Press("AdvanceButton");
  const std::map<std::string, engine::StoreValue> before = h.store().values();
  // Drops the write-outs of the first start and the first month, so that only the second turn is
  // measured against `before`.
  writes->clear();
  h.Press("AdvanceButton");

  // One turn makes one write-out. This is an ASSERT because front() on an empty list is undefined.
  ASSERT_EQ(writes->size(), 1u);
  const std::vector<std::string>& written = writes->front();
  // The month, the market and the cash move; the player's name, the cities and the stores do not.
  EXPECT_LT(written.size(), 80u);
  // A key may be written if it is new or if its value differs. Month going from 2 to 3 passes,
  // while a cash of 2000 written over 2000 would fail.
  for (const std::string& key : written) {
    const auto it = before.find(key);
    EXPECT_TRUE(it == before.end() || !(it->second == h.store().values().at(key))) << key << " rewritten unchanged";
  }
  // An empty write-out would pass both the size limit and the loop, so one key that must change is
  // asked for by name.
  EXPECT_TRUE(std::find(written.begin(), written.end(), "Month") != written.end());
}

}  // namespace
