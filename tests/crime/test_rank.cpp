/*
 * Drives the empire rank by net worth and checks what each rank shows, unlocks and reports. A test
 * sets the cash and steps a frame, so that RankSystem evaluates it, then reads the rank flags, the
 * step counter, the texts and the lock icons through the Harness. Achievement calls go to a
 * recording object that the fixture plugs into RankSystem. Gates are run as named actions or
 * pressed as a button, and 0.3 seconds pass before their screens are looked at. A derived fixture
 * repeats some checks with the iOS texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DrugRumours.h"
#include "core/Finances.h"
#include "crime/RankSystem.h"
#include "services/AchievementsAndLeaderboards.h"
#include "stores/DrivingLicence.h"
#include "support/Harness.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;

// Each override notes its own name and does not call the base, so submitted holds the calls in the
// order they came. A rank announced twice would show up as an extra entry.
struct RankAchievements : AchievementsAndLeaderboards {
  explicit RankAchievements(engine::Game& g) : AchievementsAndLeaderboards(g) {}
  void StreetRat() override { submitted.push_back("StreetRat"); }
  void OnTheRise() override { submitted.push_back("OnTheRise"); }
  void Dealer() override { submitted.push_back("Dealer"); }
  void Boss() override { submitted.push_back("Boss"); }
  void Kingpin() override { submitted.push_back("Kingpin"); }
  std::vector<std::string> submitted;
};

class Ranks : public ::testing::Test {
 protected:
  // The default argument lets the test macro build the fixture without arguments, while a derived
  // fixture can ask for iOS. The platform has to be chosen here because it goes into the options
  // the Harness is built from.
  explicit Ranks(bool ios = false) : h(Options(ios)), ranks(h.Get<RankSystem>()), achievements(h.game()) {
    // RankSystem keeps a plain pointer to the fixture's member, so its achievement calls land in
    // the recorder from here on.
    ranks.achievementsScript = &achievements;
  }
  static HarnessOptions Options(bool ios) {
    HarnessOptions o;
    o.ios = ios;
    return o;
  }
  // The net worth, seen by the next frame's evaluation.
  void Worth(std::int64_t netWorth) {
    // With nothing else owned, cash alone makes up the net worth, so a threshold can be hit to the
    // dollar: 49,999 stays below the first rise and 50,000 reaches it.
    h.Get<Finances>().cash = netWorth;
    h.Step();
  }
  // Gives the first flag that is set and would not notice a second one, which is why tests also
  // count the flags. With no flag set it records a failure and returns Nobody only to have a
  // value.
  Rank Current() const {
    for (std::size_t r = 0; r < kRankCount; ++r)
      if (ranks.isRank[r]) return static_cast<Rank>(r);
    ADD_FAILURE() << "no rank set";
    return Rank::Nobody;
  }
  // Adds each object's own active flag as 0 or 1, so one number checks a whole row of stars or
  // bars.
  int Shown(const std::vector<std::string>& names) {
    int n = 0;
    for (const auto& name : names) n += h.Object(name).activeSelf();
    return n;
  }
  // The assertion sits in a helper, so an unknown action fails the test but returns only from
  // here; the caller's next checks still run.
  void Gate(const char* operation) { ASSERT_TRUE(h.game().actions.Run(std::string("RankSystem.") + operation)); }

  // Must stay the first member: members are built in declaration order, and both the reference and
  // the recorder below are made from the Harness.
  Harness h;
  RankSystem& ranks;
  RankAchievements achievements;
};

TEST_F(Ranks, StartsAsNobodyWithEverythingLocked) {
  // The counter holds the steps taken with Nobody as the first, so it starts at 1 and ends at 6
  // for Kingpin.
  EXPECT_EQ(ranks.i, 1);
  EXPECT_EQ(Current(), Rank::Nobody);
  EXPECT_EQ(h.Text("rankingDisplayText"), "Empire Rank: Nobody");
  EXPECT_EQ(h.Text("rankDisplay"), "Empire Rank: Nobody");
  // Exactly one of the three may be active. Bars count Nobody and stars do not, so the start has
  // one bar and no star.
  EXPECT_EQ(Shown({"rank1Bar", "rank2Bar", "fullStar1"}), 1);
  EXPECT_TRUE(h.Object("jewelsJewelsLockIcon").activeSelf());
  EXPECT_TRUE(h.Object("robBankLockIcon").activeSelf());
  EXPECT_FALSE(h.Object("robBankRiskBox").activeSelf());
  EXPECT_FALSE(h.Get<DrugRumours>().hasUnlockedDrugRumours);
  EXPECT_FALSE(h.Visible("rankUpScreen"));
}

// For each step the net worth goes to one below the threshold, where nothing may change, and then
// onto it. The steps must stay in rising order, since each round starts from the rank the last one
// reached.
TEST_F(Ranks, RisesAtEachThresholdAndAnnouncesIt) {
  struct Step {
    std::int64_t threshold;
    Rank rank;
    const char* line;
    const char* flavourStart;
    const char* unlocks;
    const char* unlockedIcon;  // hidden by this step
    const char* stillLocked;   // shown until a later one
  };
  const Step steps[] = {
      {50'000, Rank::StreetRat, "Empire Rank: Street Rat", "Now ranked to Street Rat!",
       "Unlocked: Standard Cars, Weed Lab, Drug Rumours.", "weedLabLockIcon", "motelLockIcon"},
      {250'000, Rank::OnTheRise, "Empire Rank: On The Rise", "Surging higher",
       "Unlocked: Handguns, Helicopters & New Crimes.", "motelLockIcon", "shotgunsLockIcon"},
      {1'000'000, Rank::Dealer, "Empire Rank: Dealer", "A tidal wave",
       "Unlocked: Shotguns, SMGs, Ecstasy Lab, Ice Lab & Luxury Cars.", "shotgunsLockIcon", "gangLockIcon"},
      {5'000'000, Rank::Boss, "Empire Rank: Boss", "The market's drowning",
       "Unlocked: Small Planes, Assault Rifles, Cocaine Lab & New Crimes.", "gangLockIcon", "islandLockIcon"},
      {25'000'000, Rank::Kingpin, "Empire Rank: Kingpin", "Finally, you're the Kingpin",
       "Unlocked: Elite Cars, Jet Planes, Sniper Rifles & Jules Jewels.", "islandLockIcon", nullptr},
  };
  // Starts at 1 for Nobody. After Street Rat it is 2, which means two bars, one star and one
  // achievement.
  int stepIndex = 1;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line);
    const Rank before = Current();
    Worth(s.threshold - 1);
    EXPECT_EQ(Current(), before);
    EXPECT_FALSE(h.Visible("rankUpScreen"));
    EXPECT_FALSE(ranks.HasUnlocked(s.rank));

    Worth(s.threshold);  // equal is enough
    ++stepIndex;
    EXPECT_EQ(Current(), s.rank);
    EXPECT_EQ(ranks.i, stepIndex);
    // Taking a rank must clear the flag of the one before, or Current would go on returning the
    // lower rank.
    EXPECT_EQ(std::count(ranks.isRank.begin(), ranks.isRank.end(), true), 1);
    EXPECT_EQ(h.Text("rankingDisplayText"), s.line);
    EXPECT_EQ(h.Text("rankUpScreenRankDisplay"), s.line);
    // Searching backwards from position 0 can match only at the very start, so this compares the
    // opening words and leaves the rest of the text free.
    EXPECT_EQ(h.Text("rankUpDisplayText").rfind(s.flavourStart, 0), 0u);
    EXPECT_EQ(h.Text("unlockedItemDisplayText"), s.unlocks);
    // The first 13 characters of the line are "Empire Rank: " with its space. Skipping them leaves
    // the bare name, such as "Street Rat", to follow the bold label.
    EXPECT_EQ(h.Text("rankDisplay"), std::string("<b>Empire Rank:</b> ") + (s.line + 13));
    EXPECT_TRUE(h.Visible("rankUpScreen"));
    EXPECT_EQ(Shown({"fullStar1", "fullStar2", "fullStar3", "fullStar4", "fullStar5"}), stepIndex - 1);
    EXPECT_EQ(Shown({"rank1Bar", "rank2Bar", "rank3Bar", "rank4Bar", "rank5Bar", "rank6Bar"}), stepIndex);
    EXPECT_FALSE(h.Object(s.unlockedIcon).activeSelf());
    // The last step has null here, as no later rank is left to hold a lock.
    if (s.stillLocked) {
      EXPECT_TRUE(h.Object(s.stillLocked).activeSelf());
    }
    EXPECT_TRUE(h.Get<DrugRumours>().hasUnlockedDrugRumours);
    // Unlocks add up although only the newest rank has its flag set: at Dealer, Street Rat and On
    // The Rise must still count as unlocked.
    for (std::size_t r = 1; r <= static_cast<std::size_t>(s.rank); ++r) EXPECT_TRUE(ranks.HasUnlocked(static_cast<Rank>(r)));
    EXPECT_EQ(achievements.submitted.size(), static_cast<std::size_t>(stepIndex - 1));

    // The screen has to be gone before the next round, which first checks that one dollar too
    // little does not bring it up.
    h.Get<UiAnimationManager>().Close(ScreenId::RankUpScreen);
    h.StepSeconds(0.5);
  }
  // Crimes open with their ranks: the lock goes, the risk box shows.
  EXPECT_FALSE(h.Object("smugglingLockIcon").activeSelf());
  EXPECT_TRUE(h.Object("jewelryHeistRiskBox").activeSelf());
  EXPECT_EQ(achievements.submitted, (std::vector<std::string>{"StreetRat", "OnTheRise", "Dealer", "Boss", "Kingpin"}));

  // A fortune lost keeps the rank until the next start.
  Worth(10);
  EXPECT_EQ(Current(), Rank::Kingpin);
  EXPECT_EQ(ranks.i, 6);
}

// Starts from no rank at all, so a single call has to pass the Nobody step and the five above it.
TEST_F(Ranks, ClimbsEverySixStepsInOneEvaluation) {
  ranks.i = 0;
  ranks.isRank = {};
  // Unlocks are kept apart from the flags and the counter, so they are cleared as well; otherwise
  // the HasUnlocked checks below could pass on old state.
  ranks.ClearUnlockedRanks();
  h.Get<Finances>().cash = 30'000'000;
  // No frame is stepped before ChangeRank, so the net worth is worked out by hand from the new
  // cash.
  h.Get<Finances>().CalculateNetWorth();
  ranks.ChangeRank();
  EXPECT_EQ(ranks.i, 6);
  EXPECT_EQ(Current(), Rank::Kingpin);
  EXPECT_EQ(std::count(ranks.isRank.begin(), ranks.isRank.end(), true), 1);
  for (Rank r : {Rank::StreetRat, Rank::OnTheRise, Rank::Dealer, Rank::Boss, Rank::Kingpin})
    EXPECT_TRUE(ranks.HasUnlocked(r));
  // Six steps give five achievements, because Nobody has none.
  EXPECT_EQ(achievements.submitted.size(), 5u);
  EXPECT_EQ(h.Text("unlockedItemDisplayText"), "Unlocked: Elite Cars, Jet Planes, Sniper Rifles & Jules Jewels.");
  h.StepSeconds(0.3);
  EXPECT_TRUE(h.Visible("rankUpScreen"));
}

TEST_F(Ranks, BelowTheFirstThresholdNoRankIsSet) {
  ranks.i = 0;
  ranks.isRank = {};
  // Raises the requirement of the Nobody step to 5,000, so 4,999 falls short of even that. Current
  // is not used afterwards, since it reports a failure when no flag is set.
  ranks.rankReq[0] = 5000;
  Worth(4999);
  EXPECT_EQ(ranks.i, 0);
  EXPECT_EQ(std::count(ranks.isRank.begin(), ranks.isRank.end(), true), 0);
}

TEST_F(Ranks, GatesWarnUntilTheirRankAndThenOpen) {
  struct Case {
    const char* gate;
    std::int64_t worth;  // enough for the rank
    const char* warning;
    const char* opens;
  };
  const Case cases[] = {
      {"ShackRankCheck", 50'000,
       "Reach Rank: <color=red>Street Rat</color> to unlock <color=red>Shack</color> keep making money and level up "
       "to reach the next rank.",
       "buyResidentialScreen"},
      {"WeedDrugLabRankCheck", 50'000,
       "Reach Rank: <color=red>Street Rat</color> to unlock <color=red>Weed Lab</color> keep making money and level "
       "up to reach the next rank.",
       "buyLabScreen"},
      {"OnTheRiseRankCheck", 250'000,
       "Reach Rank: <color=red>On The Rise</color> to unlock this <color=red>Crime</color> keep making money and "
       "level up to reach the next rank.",
       "doCrimeScreen"},
      {"MachinegunRankCheck", 5'000'000,
       "Reach Rank: <color=red>Boss</color> to unlock <color=red>Machineguns</color> keep making money and level up "
       "to reach the next rank.",
       "machinegunWeaponsScreen"},
      {"JetPlaneRankCheck", 25'000'000,
       "Reach Rank: <color=red>Kingpin</color> to unlock <color=red>Jet Plane</color> keep making money and level "
       "up to reach the next rank.",
       "jetPlaneScreen"},
      {"JulesJewelsRankCheck", 25'000'000,
       "Reach Rank: <color=red>Kingpin</color> to unlock <color=red>Jules Jewels</color> keep making money and "
       "level up to reach the next rank.",
       "jewleryMenuScreen"},
  };
  UiAnimationManager& screens = h.Get<UiAnimationManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    Gate(c.gate);
    h.StepSeconds(0.3);
    EXPECT_EQ(h.Text("rankWarningDisplay"), c.warning);
    EXPECT_TRUE(h.Visible("rankNeededScreen"));
    EXPECT_FALSE(h.Visible(c.opens));
    // Closed after each gate, so the next one has to open the warning itself.
    screens.Close(ScreenId::RankNeededScreen);
    h.StepSeconds(0.5);
  }
  // One frame is enough to climb from Nobody to Kingpin, which satisfies every gate in the table.
  Worth(25'000'000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    // The first loop left a warning in this text. Emptied here, it shows whether an open gate
    // writes one.
    h.Object("rankWarningDisplay").text->SetText("");
    Gate(c.gate);
    h.StepSeconds(0.3);
    EXPECT_TRUE(h.Visible(c.opens));
    EXPECT_FALSE(h.Visible("rankNeededScreen"));
    EXPECT_EQ(h.Text("rankWarningDisplay"), "");
  }
}

// The three runs follow the order of the checks: no rank gives the rank warning, a rank without a
// licence gives the licence warning, and both together open the car menu.
TEST_F(Ranks, CarGatesAskForTheRankThenTheLicence) {
  Gate("StandardCarRankCheck");
  h.StepSeconds(0.3);
  EXPECT_TRUE(h.Visible("rankNeededScreen"));
  EXPECT_FALSE(h.Visible("drivingLicenceWarningScreen"));

  Worth(50'000);
  h.Object("rankWarningDisplay").text->SetText("");
  Gate("StandardCarRankCheck");
  h.StepSeconds(0.3);
  EXPECT_TRUE(h.Visible("drivingLicenceWarningScreen"));
  EXPECT_FALSE(h.Visible("standardCarMenuScreen"));
  EXPECT_EQ(h.Text("rankWarningDisplay"), "");

  h.Get<DrivingLicence>().hasDrivingLicence = true;
  Gate("StandardCarRankCheck");
  h.StepSeconds(0.3);
  EXPECT_TRUE(h.Visible("standardCarMenuScreen"));
}

// Reaches the gate through the menu and its button, so the button's link to the gate is tested and
// not just the action.
TEST_F(Ranks, AGateButtonInItsMenu) {
  h.Press("OpenLabMenuButton");
  h.StepSeconds(0.3);
  h.Press("mainWeedLabButton");
  h.StepSeconds(0.3);
  EXPECT_TRUE(h.Visible("rankNeededScreen"));
  EXPECT_TRUE(h.Visible("weedLabLockIcon"));
}

class IosRanks : public Ranks {
 protected:
  IosRanks() : Ranks(true) {}
};

TEST_F(IosRanks, UsesTheMilderWording) {
  Gate("CocaineLabDrugLabRankCheck");
  // Read without stepping a frame: the gate writes its warning while the action runs.
  EXPECT_EQ(h.Text("rankWarningDisplay"),
            "Reach Rank: <color=red>Boss</color> to unlock <color=red>Banana OG Lab</color> keep making money and "
            "level up to reach the next rank.");
  Worth(50'000);
  EXPECT_EQ(h.Text("rankUpDisplayText"),
            "Now ranked Street Rat! More product hits the market. The city takes note of your ascent. Navigate "
            "wisely; the streets are watching");
  EXPECT_EQ(h.Text("unlockedItemDisplayText"), "Unlocked: Standard Cars, Afgan Kush Lab, Drug Rumours.");
  // Passes On The Rise and Dealer in the same frame, and the text left standing is that of Boss,
  // the last rank reached.
  Worth(5'000'000);
  EXPECT_EQ(h.Text("unlockedItemDisplayText"), "Unlocked: Small planes, Assault Rifles, Banana OG Lab & New Crimes.");
}

}  // namespace
