/*
 * Runs the achievement trackers and the score submission of a whole game inside a Harness and
 * reads the results from the harness's game services, which record what they are handed. The
 * fixture launches a game as it is built, on a memory store shared by pointer, so a test that
 * saves and calls Launch() again sees what a restarted game reads back. Tests set a public
 * counter, call a tracker or run a named action, then check the counter, the unlocked state, the
 * log or the number of reports. Counters belong to the game and achievements to the services, and
 * a new game clears only the counters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Finances.h"
#include "save/SaveData.h"
#include "services/AchievementsAndLeaderboards.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::SharedMemoryBackend;
using Tracker = void (AchievementsAndLeaderboards::*)();

class Achievements : public ::testing::Test {
 protected:
  // The initializer list fills disk before the body runs, and Launch() needs it there to hand to
  // the store.
  Achievements() : disk(std::make_shared<engine::MemoryBackend>()) { Launch(); }
  // Replaces the running game with a new one on the same disk. References taken from a() or
  // services() before the call are dangling after it, so fetch them again.
  void Launch() {
    // The old game is destroyed before the new one opens the store, so the two never use the disk
    // at the same time.
    h.reset();
    HarnessOptions o;
    o.store = std::make_unique<SharedMemoryBackend>(disk);
    h = std::make_unique<Harness>(std::move(o));
  }
  AchievementsAndLeaderboards& a() { return h->Get<AchievementsAndLeaderboards>(); }
  engine::GameServices& services() { return h->gameServices(); }
  bool Unlocked(const char* id) { return services().IsUnlocked(id); }
  // How often the services were handed the achievement.
  int Reports(const std::string& id) {
    // Each matching report adds 1, so an achievement handed over twice gives 2, which Unlocked()
    // alone could not show.
    int n = 0;
    for (const auto& [got, progress] : services().progressReports) n += got == id;
    return n;
  }

  std::shared_ptr<engine::MemoryBackend> disk;
  std::unique_ptr<Harness> h;
};

TEST_F(Achievements, TheStartSignsInSilently) {
  EXPECT_TRUE(services().IsAuthenticated());
  EXPECT_FALSE(h->Logged("Log in"));
}

// Each counting tracker, called up to its milestone and one past it; every row earns a different
// achievement, so the rows can run on one game.
TEST_F(Achievements, MilestonesFallAtTheirCounts) {
  // Pointers to members pair a tracker with the counter it raises, so one loop can seed, call and
  // read back on the same object.
  struct Case {
    Tracker tracker;
    int AchievementsAndLeaderboards::*counter;
    int count;
    const char* achievement;
  };
  // Rows that share a tracker must go up in count. CrimeTracker also grants a milestone that is
  // already behind it, so seeding 23 for WeekendOffender first would earn PocketChange too early
  // and fail that row's "one short" check.
  const std::vector<Case> cases = {
      {&AchievementsAndLeaderboards::TravelTracker, &AchievementsAndLeaderboards::travelTimes, 50, "WellTraveled"},
      {&AchievementsAndLeaderboards::TravelTracker, &AchievementsAndLeaderboards::travelTimes, 100, "GlobeTrotter"},
      {&AchievementsAndLeaderboards::CarCollector, &AchievementsAndLeaderboards::carCollectionAmount, 22, "CarCollector"},
      {&AchievementsAndLeaderboards::AirFleet, &AchievementsAndLeaderboards::aircraftCollectionAmount, 14, "AirFleet"},
      {&AchievementsAndLeaderboards::GotTheDrip, &AchievementsAndLeaderboards::jeweleryCollectionAmount, 19, "GotTheDrip"},
      {&AchievementsAndLeaderboards::TheMobDoctor, &AchievementsAndLeaderboards::healedTimes, 50, "TheMobDoctor"},
      {&AchievementsAndLeaderboards::InThePocket, &AchievementsAndLeaderboards::bribedTimes, 60, "InThePocket"},
      {&AchievementsAndLeaderboards::CrimeTracker, &AchievementsAndLeaderboards::crimeTimes, 10, "PocketChange"},
      {&AchievementsAndLeaderboards::CrimeTracker, &AchievementsAndLeaderboards::crimeTimes, 25, "WeekendOffender"},
      {&AchievementsAndLeaderboards::CrimeTracker, &AchievementsAndLeaderboards::crimeTimes, 50, "ALifeOfCrime"},
      {&AchievementsAndLeaderboards::RunForrest, &AchievementsAndLeaderboards::timesEscaped, 10, "RunForrest"},
      {&AchievementsAndLeaderboards::SweetSurrender, &AchievementsAndLeaderboards::timesSurrendered, 10, "SweetSurrender"},
      {&AchievementsAndLeaderboards::EscapeArtist, &AchievementsAndLeaderboards::timesEscapedJail, 5, "EscapeArtist"},
      {&AchievementsAndLeaderboards::ParoleAgain, &AchievementsAndLeaderboards::paroleTimes, 5, "ParoleAgain"},
      {&AchievementsAndLeaderboards::Entrepreneur, &AchievementsAndLeaderboards::ownedCompanies, 42, "Entrepreneur"},
      {&AchievementsAndLeaderboards::ThePropertyMagnete, &AchievementsAndLeaderboards::ownedProperties, 16, "ThePropertyMagnate"},
      {&AchievementsAndLeaderboards::TheCook, &AchievementsAndLeaderboards::ownedDrugLabs, 3, "TheCook"},
      {&AchievementsAndLeaderboards::KillTracker, &AchievementsAndLeaderboards::enemiesKilled, 10, "ManDown"},
      {&AchievementsAndLeaderboards::KillTracker, &AchievementsAndLeaderboards::enemiesKilled, 50, "HitEmUp"},
      {&AchievementsAndLeaderboards::KillTracker, &AchievementsAndLeaderboards::enemiesKilled, 100, "ArmedandDangerous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.achievement);
    // Two below the milestone leaves the first call one short and lands the second on it: for 50
    // the counter goes 48, 49, 50.
    a().*c.counter = c.count - 2;
    (a().*c.tracker)();
    EXPECT_FALSE(Unlocked(c.achievement)) << "one short";
    (a().*c.tracker)();
    // The tracker does the counting itself, one for each call, unlike the drug sales below, where
    // the caller adds the sale.
    EXPECT_EQ(a().*c.counter, c.count);
    EXPECT_TRUE(Unlocked(c.achievement));
    const int reports = Reports(c.achievement);
    (a().*c.tracker)();
    EXPECT_EQ(Reports(c.achievement), reports) << "passed on once";
  }
}

TEST_F(Achievements, DrugSalesFromAFreshGame) {
  AchievementsAndLeaderboards& t = a();
  // Running to 51 goes on past the second milestone, which has to fall after sale 49.
  for (int sale = 1; sale <= 51; ++sale) {
    ++t.drugSales;  // as the market does before the tracker
    t.GettingStarted();
    t.SaleAchievementTracker();
    if (sale == 1) {
      EXPECT_TRUE(Unlocked("GettingStarted"));
    }
    if (sale == 49) {
      EXPECT_FALSE(Unlocked("GettingTheTaste"));
    }
  }
  EXPECT_TRUE(Unlocked("GettingTheTaste"));
  EXPECT_FALSE(Unlocked("OnARoll"));
  // Both trackers ran at all 51 sales, so a single report shows that an earned achievement is not
  // handed over again.
  EXPECT_EQ(Reports("GettingStarted"), 1);
  EXPECT_EQ(Reports("GettingTheTaste"), 1);
}

TEST_F(Achievements, AMilestonePassedSignedOutComesAtTheNextCount) {
  // Both flags are needed: the first ends the session from the start, the second makes any new
  // sign-in attempt fail.
  services().authenticated = false;
  services().signInSucceeds = false;
  a().crimeTimes = 9;
  a().CrimeTracker();
  EXPECT_EQ(a().crimeTimes, 10);
  EXPECT_TRUE(h->Logged("Not logged in"));
  EXPECT_TRUE(h->Logged("Crime process continues regardless of achievement success."));
  a().carCollectionAmount = 21;
  a().CarCollector();
  EXPECT_FALSE(Unlocked("PocketChange"));
  EXPECT_FALSE(Unlocked("CarCollector"));

  services().signInSucceeds = true;
  services().Authenticate(nullptr);
  // These calls take the counters to 11 and 23, past the milestones of 10 and 22, so a tracker
  // that tested for the exact count would never grant them.
  a().CrimeTracker();
  a().CarCollector();
  EXPECT_TRUE(Unlocked("PocketChange"));
  EXPECT_TRUE(Unlocked("CarCollector"));
  EXPECT_TRUE(h->Logged("Submitting 'Pocket Change' achievement."));
}

TEST_F(Achievements, EveryFrameSubmissionsPassOnOnce) {
  for (int frame = 0; frame < 100; ++frame) a().FearedAndRespected();
  EXPECT_TRUE(Unlocked("FearedAndRespected"));
  EXPECT_EQ(Reports("FearedAndRespected"), 1);
}

TEST_F(Achievements, TheScoreIsHeldInItsRangeAndOnlyABetterOneCounts) {
  struct Case {
    std::int64_t worth;
    std::int64_t submitted;
  };
  // The score is held to the signed 32-bit range, so 3,000,000,000 becomes 2,147,483,647. The
  // worst value stands last to show that it does not replace the best.
  const std::vector<Case> cases = {{2'000'000, 2'000'000},
                                   {2'147'483'647, 2'147'483'647},
                                   {3'000'000'000, 2'147'483'647},
                                   {-5'000'000'000, -2'147'483'648}};
  for (const Case& c : cases) {
    h->Get<Finances>().netWorth = c.worth;
    ASSERT_TRUE(h->game().actions.Run("AchievementsAndLeaderboards.SubmitScore"));
    // highScore follows the latest submission, not the best one: after the last row it holds the
    // lower bound while BestScore() keeps the upper.
    EXPECT_EQ(a().highScore, c.submitted) << c.worth;
  }
  EXPECT_EQ(services().BestScore(), 2'147'483'647);
  EXPECT_EQ(services().BestScoreDate(), "2026-12-30");
  ASSERT_FALSE(services().scoreReports.empty());
  EXPECT_EQ(services().scoreReports.back().second, 2'147'483'647) << "a worse score is not news";
}

TEST_F(Achievements, TheUnlockedListAndBestScoreOutliveARestart) {
  a().Kingpin();
  h->Get<Finances>().netWorth = 1234567;
  ASSERT_TRUE(h->game().actions.Run("AchievementsAndLeaderboards.SubmitScore"));
  // Set after the score was submitted, so the save on the next line is what carries the 7 over to
  // the new game.
  a().travelTimes = 7;
  h->Get<SaveData>().SaveGameData();

  Launch();
  EXPECT_TRUE(Unlocked("Kingpin"));
  EXPECT_EQ(a().travelTimes, 7);
  EXPECT_TRUE(h->game().actions.Run("UiAnimationManager.OpenGameServicesScreen"));
  h->StepSeconds(1.0);
  h->Press("ShowAchievementsButton");
  EXPECT_TRUE(h->Visible("achievementsPanel"));
  EXPECT_EQ(h->Text("achievementKingpinStatus"), "Kingpin: Unlocked");
  EXPECT_EQ(h->Text("achievementBossStatus"), "Boss: Locked");
  // Only Kingpin was earned. The total is the length of the whole list, so adding an achievement
  // changes this text.
  EXPECT_EQ(h->Text("achievementsUnlockedCount"), "1 of 53 unlocked");
  EXPECT_EQ(services().achievementsShown, 1);
  EXPECT_TRUE(h->Logged("Log in success"));

  h->Press("ShowLeaderboardsButton");
  EXPECT_FALSE(h->Visible("achievementsPanel"));
  EXPECT_TRUE(h->Visible("leaderboardPanel"));
  EXPECT_EQ(h->Text("leaderboardBestScore"), "Best score: 1,234,567 on 2026-12-30");
}

TEST_F(Achievements, AFailedSignInFromTheButtonsWarns) {
  // The start has already signed in, so the failure seen here comes from a new attempt made by the
  // button.
  services().signInSucceeds = false;
  EXPECT_TRUE(h->game().actions.Run("UiAnimationManager.OpenGameServicesScreen"));
  h->StepSeconds(1.0);
  h->Press("ShowLeaderboardsButton");
  h->StepSeconds(1.0);
  EXPECT_TRUE(h->Visible("logInFailedWarningScreen"));
  EXPECT_TRUE(h->Logged("Log in failed"));
  EXPECT_EQ(services().leaderboardsShown, 1) << "the screen does not wait for the sign-in";
}

TEST_F(Achievements, ANewGameZeroesTheCountersButNotWhatWasEarned) {
  // One kill short of ManDown, so the next call earns it and leaves a counter of 10 to be cleared.
  a().enemiesKilled = 9;
  a().KillTracker();
  h->Get<SaveData>().NewGame();
  EXPECT_EQ(a().enemiesKilled, 0);
  EXPECT_TRUE(Unlocked("ManDown"));
  h->Get<SaveData>().SaveGameData();
  // The default of -1 tells a stored 0 from a missing key. The key must match the store letter for
  // letter, spelling included.
  EXPECT_EQ(h->store().GetInt("SavedEnimiesKilledAmount", -1), 0);
}

}  // namespace
