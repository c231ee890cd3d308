/*
 * Plays the crime menu as a player would, pressing buttons by name while the numbers the game
 * draws are queued beforehand. The first tests follow the staged jobs of CrimeManager, the last
 * two the one-step crimes of Crime; each kind keeps its own monthly limit. The fixture opens the
 * menu before each test, and a number must be queued before the press that draws it, in the game's
 * drawing order. Cases in a loop share one running game, so a case has to put back the limit, the
 * wanted level and the open screens that the next one relies on.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Finances.h"
#include "crime/Battle.h"
#include "crime/Crime.h"
#include "crime/CrimeManager.h"
#include "crime/CrimeScenarios.h"
#include "crime/Enemy.h"
#include "crime/RankSystem.h"
#include "services/AchievementsAndLeaderboards.h"
#include "support/Harness.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::Scripted;


constexpr float kPass = 0.99f;  // a roll that no risk fails
constexpr float kFail = 0.0f;   // a roll that every risk fails
// The fight screen's name of the police that come for each rank.
constexpr std::array<const char*, kRankCount> kPoliceOfRank{"The Cops",  "The Cops",  "The F.B.I",
                                                           "The F.B.I", "The C.I.A", "The D.E.A"};

class CrimeFlow : public ::testing::Test {
 protected:
  CrimeFlow() {
    h.Press("OpenCrimeButton");
    h.Step();
  }
  // Net worth enough for every rank; the rank steps on the next frame.
  void ReachKingpin() {
    // The fee table of the doctor tests reaches Kingpin at 25,000,000, so this amount clears it
    // with room to spare. A failed ASSERT in a helper returns from the helper only; the test that
    // called it runs on.
    h.Get<Finances>().cash = 30'000'000;
    h.Step();
    ASSERT_TRUE(h.Get<RankSystem>().IsRank(Rank::Kingpin));
  }
  const CrimeScenario& Scenario(JobCategory c, std::size_t n) {
    return h.Get<CrimeScenarios>().catalogue()[c].scenarios[n];
  }
  // Taps a job entry with the scenario draw scripted.
  void StartJob(JobCategory c, int scenario = 0) {
    // The entry draws its scenario during the press, so the number has to be waiting. Use this
    // only for an entry that will really start a job: one that shows the rank warning or the limit
    // draws nothing.
    h.random().PushInt(scenario);
    h.Press(NamesOf(JobCategoryOf(c)).jobButton);
  }
  // Chooses at each stage: 'A' or 'B', each against the roll given.
  void Choose(const std::string& choices, const std::vector<float>& rolls) {
    // Rolls are matched to choices by position with no size check, so the vector must be at least
    // as long as the string. "AB" with {0.5, 0.05} rolls 0.5 against option A of one stage, then
    // 0.05 against option B of the next.
    for (std::size_t i = 0; i < choices.size(); ++i) {
      h.random().PushFloat(rolls[i]);
      h.Press(choices[i] == 'A' ? "optionAButton" : "optionBButton");
    }
  }

  // Must stay the first member: the references below are bound through it, and members are
  // initialised in the order they are declared.
  Harness h{Scripted()};
  CrimeManager& jobs = h.Get<CrimeManager>();
  Crime& crime = h.Get<Crime>();
};

// Every category's entry: behind its rank it only shows the warning; with the rank, or open from
// the start, it opens the job screen at the first stage of the drawn scenario.
TEST_F(CrimeFlow, EveryEntryStartsItsJobOnlyThroughItsGate) {
  for (const JobCategoryRow& c : kJobCategories) {
    SCOPED_TRACE(c.stem);
    const bool gated = c.unlockRank != Rank::Nobody;
    h.Step(40);  // whatever the last case opened has gone
    // Kept from before the press, to show below that a refused entry leaves the job screen's text
    // as it was.
    const std::string text = h.Text("crimeText");
    if (!gated) h.random().PushInt(0);
    h.Press(NamesOf(c).jobButton);
    EXPECT_EQ(h.Visible("rankNeededScreenIsActive"), gated);
    EXPECT_EQ(h.Visible("doCrimeScreenIsActive"), !gated);
    EXPECT_EQ(jobs.state(), gated ? CrimeManager::JobState::Idle : CrimeManager::JobState::Stage);
    if (gated) {
      EXPECT_EQ(h.Text("rankWarningDisplay"), std::string("Reach Rank: <color=red>") + RankOf(c.unlockRank).name +
                                                  "</color> to unlock this <color=red>Crime</color> keep making "
                                                  "money and level up to reach the next rank.");
      EXPECT_EQ(h.Text("crimeText"), text);
      h.Press("CloseRankNeededButton");
    } else {
      // Puts the started job away without finishing it. A finished job would use up the month, and
      // the next open entry would then show the limit instead of its first stage.
      jobs.ResetCrimeState();
      h.Get<UiAnimationManager>().Close(ScreenId::DoCrimeScreen);
    }
  }

  ReachKingpin();
  // No reset is needed between these starts: each entry opens over a job still at its first stage
  // and replaces it, and since none is finished the monthly limit stays free.
  for (const JobCategoryRow& c : kJobCategories) {
    SCOPED_TRACE(c.stem);
    // The last index shows that a draw can reach the end of the list: 4 for a category of five
    // scenarios, 3 for Shoplifting with its four.
    const std::size_t last = c.scenarios - 1;
    StartJob(c.id, static_cast<int>(last));
    EXPECT_TRUE(h.Visible("doCrimeScreenIsActive"));
    EXPECT_EQ(jobs.state(), CrimeManager::JobState::Stage);
    const CrimeStage& first = Scenario(c.id, last).stages[0];
    EXPECT_EQ(h.Text("crimeText"), first.description);
    EXPECT_EQ(h.Text("optionAButton"), first.a.text);
    EXPECT_EQ(h.Text("optionBButton"), first.b.text);
    for (const char* hidden : {"CloseDoCrimeButton", "startJobButton", "rewardButton", "failureButton"})
      EXPECT_FALSE(h.Object(hidden).activeSelf()) << hidden;
    EXPECT_TRUE(h.Logged("Starting " + NamesOf(c).jobType + " job."));
  }
  // Written out by hand because this job type does not follow its category's stem, RobLiquorStore;
  // the loop takes both the button and the expected text from NamesOf and could not tell a wrong
  // spelling.
  EXPECT_TRUE(h.Logged("Starting LiquorStoreJob job."));
}

// A whole job along each kind of path, under scripted rolls.
TEST_F(CrimeFlow, AJobEndsInItsRewardOrInTheLaw) {
  // The choices and rolls run side by side, one for each stage played, so a job caught early lists
  // only the stages it reached. wonText is null for a lost job, whose message is the same in every
  // case.
  struct Case {
    const char* what;
    JobCategory category;
    int scenario;
    const char* choices;
    std::vector<float> rolls;
    int wantedBefore;
    bool won;
    std::int64_t paid;
    const char* wonText;
  };
  // Three stages pay and the fourth does not: AAAA in insurance gives 50 + 50 + 50 = 150, BBBB in
  // the bank 3 x 5,000 = 15,000, ABAB in extortion 500 + 1,000 + 500 = 2,000. The lost jobs roll
  // just under their risk: 0.05 against 10 percent, and 0.24 against the 25 percent of that
  // smuggling scenario's last careful option.
  const Case cases[] = {
      {"careful insurance job", JobCategory::Insurance, 0, "AAAA", {0.5f, 0.5f, 0.5f, 0.5f}, 0, true, 150,
       "Job is successful! Claim your reward. You Earned $150"},
      // A roll equal to the risk passes: 0.1 against 10 %, 0.2 against 20 %.
      {"bold bank robbery on the edge", JobCategory::RobBank, 0, "BBBB", {0.2f, 0.2f, 0.2f, 0.2f}, 0, true, 15000,
       "Job is successful! Claim your reward. You Earned $15,000"},
      {"mixed extortion", JobCategory::Extortion, 1, "ABAB", {kPass, kPass, kPass, kPass}, 0, true, 2000,
       "Job is successful! Claim your reward. You Earned $2,000"},
      {"caught at the first stage", JobCategory::Shoplifting, 3, "A", {0.05f}, 0, false, 0, nullptr},
      {"caught at the last stage, a higher level drops", JobCategory::Smuggling, 4, "BBBA",
       {kPass, kPass, kPass, 0.24f}, 60, false, 0, nullptr},
  };
  ReachKingpin();
  const std::int64_t startCash = h.Get<Finances>().cash;
  std::int64_t cash = startCash;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.Get<Enemy>().wantedLevel = c.wantedBefore;
    jobs.ResetCrimeLimit();
    StartJob(c.category, c.scenario);
    Choose(c.choices, c.rolls);
    // Read after the last choice and before the closing button, so the later check for one more
    // shows that the crime is counted when the player closes the job, not when a stage is decided,
    // and once despite two taps.
    const int crimes = h.Get<AchievementsAndLeaderboards>().crimeTimes;
    if (c.won) {
      ASSERT_EQ(jobs.state(), CrimeManager::JobState::Won);
      EXPECT_EQ(h.Text("crimeText"), c.wonText);
      EXPECT_TRUE(h.Object("rewardButton").activeSelf());
      EXPECT_FALSE(h.Object("optionAButton").activeSelf());
      EXPECT_EQ(h.Get<Finances>().cash, cash) << "paid before the reward button";
      h.Press("rewardButton");
      // The screen slides away with its reward button still there: a second tap pays nothing.
      h.Press("rewardButton");
      cash += c.paid;
      EXPECT_EQ(h.Get<Enemy>().wantedLevel, c.wantedBefore);
    } else {
      ASSERT_EQ(jobs.state(), CrimeManager::JobState::Failed);
      EXPECT_EQ(h.Text("crimeText"), "Job failed! Try again.");
      EXPECT_EQ(h.Get<Enemy>().wantedLevel, 20) << "set at the failed roll";
      EXPECT_FALSE(h.Visible("randomEventScreenIsActive")) << "the law waits for the failure button";
      h.random().PushInt(0);  // the pull-over scenario
      h.Press("failureButton");
      h.Press("failureButton");
      EXPECT_TRUE(h.Visible("randomEventScreenIsActive"));
      EXPECT_EQ(h.Text("eventEnemyNameDisplay"), "D.E.A");
      EXPECT_TRUE(h.Get<Battle>().isCops);
      h.Press("startFightButton");
      EXPECT_TRUE(h.Visible("fightScreenIsActive"));
      EXPECT_EQ(h.Text("enemyNameDisplay"), "The D.E.A") << "the police of the rank, named as the fight opens";
      EXPECT_TRUE(h.Visible("deaIcon"));
      // Surrender ends in court or with a plain OK, depending on the player's state, so whichever
      // button shows is pressed. The fight has to be left before the next case can start a job.
      h.Press("surrenderButton");
      h.Press(h.Visible("courtButton") ? "courtButton" : "fightOkButton");
    }
    EXPECT_EQ(h.Get<Finances>().cash, cash);
    EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().crimeTimes, crimes + 1);
    EXPECT_EQ(jobs.crimeLimit, 1);
    EXPECT_EQ(jobs.totalReward, 0);
    h.Step(40);
    EXPECT_FALSE(h.Visible("doCrimeScreenIsActive"));
  }
  EXPECT_EQ(h.Get<Finances>().cash, startCash + 150 + 15000 + 2000);
}

// What each passed stage adds, by payout tier; the fourth choice adds nothing, its risk still counts.
TEST_F(CrimeFlow, EachPassedStageAddsItsOptionsRewardButTheFourth) {
  struct Case {
    JobCategory category;
    std::int64_t a, b;
  };
  ReachKingpin();
  for (const Case& c : {Case{JobCategory::Pickpocketing, 50, 80}, Case{JobCategory::StealCar, 500, 1000},
                        Case{JobCategory::JewelryHeist, 3000, 5000}}) {
    SCOPED_TRACE(JobCategoryOf(c.category).stem);
    jobs.ResetCrimeLimit();
    StartJob(c.category);
    // Running totals after the choices A, B, B, A. For pickpocketing they are 50, 130, 210 and
    // again 210, as the last stage is passed without adding its 50.
    const std::vector<std::int64_t> after{c.a, c.a + c.b, c.a + c.b + c.b, c.a + c.b + c.b};
    const std::string choices = "ABBA";
    for (std::size_t i = 0; i < 4; ++i) {
      Choose(choices.substr(i, 1), {kPass});
      EXPECT_EQ(jobs.totalReward, after[i]) << "stage " << i + 1;
    }
    const std::int64_t before = h.Get<Finances>().cash;
    h.Press("rewardButton");
    EXPECT_EQ(h.Get<Finances>().cash, before + c.a + 2 * c.b);
    h.Step(40);
  }
}

// One finished job a month; a job closed from elsewhere does not count and pays nothing into the next.
TEST_F(CrimeFlow, OneJobAMonthAndAnAbandonedJobCountsForNothing) {
  StartJob(JobCategory::Insurance);
  Choose("BB", {kPass, kPass});
  ASSERT_EQ(jobs.totalReward, 160);
  // Closes the screen without either end button, while 80 + 80 = 160 is already earned. The job
  // must neither use up the month nor leave that sum for the next start, which begins at 0.
  h.Get<UiAnimationManager>().Close(ScreenId::DoCrimeScreen);  // another screen took the player away
  h.Step(40);
  EXPECT_EQ(jobs.crimeLimit, 0);

  StartJob(JobCategory::Insurance);
  EXPECT_EQ(jobs.totalReward, 0);
  Choose("AAAA", {kPass, kPass, kPass, kPass});
  h.Press("rewardButton");
  h.Step(40);

  for (JobCategory c : {JobCategory::Insurance, JobCategory::SellingFakeIDs}) {
    // The count of waiting numbers must be the same after the press: a refused entry may not draw
    // a scenario. The second category in the loop shows that the limit is shared between
    // categories.
    const std::size_t ints = h.random().pendingInts();
    h.Press(NamesOf(JobCategoryOf(c)).jobButton);
    EXPECT_EQ(h.random().pendingInts(), ints);
    EXPECT_EQ(jobs.state(), CrimeManager::JobState::LimitReached);
    EXPECT_EQ(h.Text("crimeText"), "Crime limit reached. Try again next month.");
    EXPECT_TRUE(h.Object("CloseDoCrimeButton").activeSelf());
    for (const char* hidden : {"optionAButton", "optionBButton", "rewardButton", "failureButton", "startJobButton"})
      EXPECT_FALSE(h.Object(hidden).activeSelf()) << hidden;
    h.Press("CloseDoCrimeButton");
    h.Step(40);
    EXPECT_FALSE(h.Visible("doCrimeScreenIsActive"));
  }

  h.Press("AdvanceButton");
  EXPECT_EQ(jobs.crimeLimit, 0);
  StartJob(JobCategory::Insurance);
  EXPECT_EQ(jobs.state(), CrimeManager::JobState::Stage);
  // Rebuilding the catalogue keeps one of each scenario, and one start per tap.
  jobs.ReinitializeAllEventListeners();
  jobs.ReinitializeAllEventListeners();
  std::size_t scenarios = 0;
  for (const auto& list : jobs.jobCategories) scenarios += list.size();
  // Thirteen categories of five scenarios and Shoplifting with four: 13 x 5 + 4 = 69. Two rebuilds
  // that added to the lists instead of replacing them would give more.
  EXPECT_EQ(scenarios, 69u);
}

// ---- The one-step crimes ----

// Each crime's panel by rank: its outcome roll, its earnings drawn from the rank's range, its texts.
TEST_F(CrimeFlow, ASimpleCrimeSucceedsUpToItsBoundAndPaysOnce) {
  struct Case {
    SimpleCrimeType crime;
    Rank rank;
    int risk;
    int earnings;
    bool succeeds;
    int wantedBefore, wantedAfter;
  };
  // The outcome roll succeeds when it is low enough, and the bound differs by crime: 8 still wins
  // for the insurance scam while 3 already loses for the bank. A failure sets the wanted level to
  // the crime's own value rather than adding to it, so shoplifting brings 80 down to 20 and the
  // bank lifts 60 to 100.
  const Case cases[] = {
      {SimpleCrimeType::InsuranceScam, Rank::Nobody, 8, 99, true, 0, 0},
      {SimpleCrimeType::Shoplifting, Rank::Nobody, 9, 20, false, 80, 20},
      {SimpleCrimeType::Pickpocket, Rank::Kingpin, 0, 2999, true, 0, 0},
      {SimpleCrimeType::RobLiquorStore, Rank::Dealer, 4, 2000, true, 0, 0},
      {SimpleCrimeType::RobHouse, Rank::StreetRat, 5, 500, false, 0, 40},
      {SimpleCrimeType::StealCar, Rank::Boss, 5, 3499, false, 100, 40},
      {SimpleCrimeType::RobBank, Rank::Nobody, 3, 500, false, 60, 100},
      {SimpleCrimeType::RobMansion, Rank::Kingpin, 2, 7500, true, 0, 0},
  };
  for (const Case& c : cases) {
    const SimpleCrimeRow& row = kSimpleCrimes[static_cast<std::size_t>(c.crime)];
    SCOPED_TRACE(row.stem);
    h.Get<RankSystem>().isRank = {};
    h.Get<RankSystem>().isRank[static_cast<std::size_t>(c.rank)] = true;
    h.Get<Enemy>().wantedLevel = c.wantedBefore;
    crime.ResetLimit();
    const int crimes = h.Get<AchievementsAndLeaderboards>().crimeTimes;
    // The outcome is queued first and the earnings second; swapped, the payout would be read as
    // the roll. The earnings are known as soon as the panel opens, before the player commits to
    // the crime.
    h.random().PushInt(c.risk);
    h.random().PushInt(c.earnings);
    const SimpleCrimeNames n = NamesOf(row);
    h.Press(n.entryButton);
    EXPECT_EQ(crime.earnings, c.earnings);
    EXPECT_EQ(h.Text("crimeNameText"), row.title);
    EXPECT_EQ(h.Text("startCrimeTextBox"), row.startText);
    EXPECT_TRUE(h.Visible("startJobBox"));
    for (const SimpleCrimeRow& other : kSimpleCrimes)
      EXPECT_EQ(h.Object(NamesOf(other).doButton).activeSelf(), other.id == c.crime) << other.stem;

    const std::int64_t cash = h.Get<Finances>().cash;
    h.Press(n.doButton);
    EXPECT_FALSE(h.Visible("startJobBox"));
    EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().crimeTimes, crimes + 2) << "counted at the panel and at the deed";
    EXPECT_EQ(h.Get<Enemy>().wantedLevel, c.wantedAfter);
    if (c.succeeds) {
      EXPECT_TRUE(h.Visible("winJobBox"));
      EXPECT_EQ(h.Text("winCrimeTextBox"), row.successText + std::to_string(c.earnings));
      EXPECT_EQ(h.Get<Finances>().cash, cash) << "paid before collecting";
      h.Press("collectEarningsButton");
      EXPECT_FALSE(h.Visible("winJobBox"));
      crime.CollectEarnings();  // a stale second tap
      EXPECT_EQ(h.Get<Finances>().cash, cash + c.earnings);
    } else {
      EXPECT_TRUE(h.Visible("loseJobBox"));
      EXPECT_EQ(h.Text("loseCrimeTextBox"), row.failureText);
      EXPECT_TRUE(h.Logged("Lose"));
      // This path needs two numbers where a failed job needs one, because the event picker draws
      // again before the scenario is chosen. Their order matters as soon as they differ.
      h.random().PushInt(0);  // the picker's redraw
      h.random().PushInt(0);  // the pull-over scenario
      h.Press("failedPunishmentButton");
      EXPECT_TRUE(h.Visible("randomEventScreenIsActive"));
      EXPECT_TRUE(h.Get<Battle>().isCops);
      EXPECT_FALSE(h.Visible("loseJobBox"));
      crime.FailedPunishmentButton();  // nothing more to answer for
      EXPECT_EQ(h.Get<EventManager>().fightEventCoolDown, -1);
      h.Press("startFightButton");
      EXPECT_EQ(h.Text("enemyNameDisplay"), kPoliceOfRank[static_cast<std::size_t>(c.rank)])
          << "the police of the rank, named as the fight opens";
      h.Press("surrenderButton");
      h.Press(h.Visible("courtButton") ? "courtButton" : "fightOkButton");
      EXPECT_EQ(h.Get<Finances>().cash, cash);
    }
    h.Press(n.entryButton);  // the limit now holds
    EXPECT_TRUE(h.Visible("limitReachedBox"));
    h.Step(40);
  }
}

// One crime a month, the limit panel counted too, and the month turn frees it.
TEST_F(CrimeFlow, TheSimpleCrimeLimitHoldsUntilTheMonthTurns) {
  // Only the outcome is scripted, with 0 as a success so that the collect button can be pressed;
  // the amount is not checked here.
  h.random().PushInt(0);
  h.Press("openShopliftingCrimeButton");
  h.Press("doShopliftingButton");
  h.Press("collectEarningsButton");
  for (const SimpleCrimeRow& c : kSimpleCrimes) {
    SCOPED_TRACE(c.stem);
    const int crimes = h.Get<AchievementsAndLeaderboards>().crimeTimes;
    h.Press(NamesOf(c).entryButton);
    EXPECT_TRUE(h.Visible("limitReachedBox"));
    for (const char* hidden : {"startJobBox", "winJobBox", "loseJobBox"}) EXPECT_FALSE(h.Visible(hidden)) << hidden;
    EXPECT_EQ(h.Text("crimeNameText"), "Limit Reached");
    EXPECT_EQ(h.Text("limitReachedCrimeTextBox"),
              "You have reached the monthly limit for crimes. Come back next month to try again.");
    EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().crimeTimes, crimes + 1);
  }
  // The carry-out of a crime not prepared does nothing.
  crime.CarryOut(SimpleCrimeType::RobBank);
  EXPECT_EQ(crime.limit, 1);

  h.Press("AdvanceButton");
  EXPECT_EQ(crime.limit, 0);
  h.Press("openPickpocketCrimeButton");
  EXPECT_TRUE(h.Visible("startJobBox"));
  EXPECT_TRUE(h.Object("doPickpocketingButton").activeSelf());
}

}  // namespace
