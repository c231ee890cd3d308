/*
 * Takes a wanted player through bribe, arrest, verdict and jail in a scripted game whose random
 * results the tests queue beforehand. The fixture's helpers build on each other: an arrest ends in
 * the court screen, a verdict takes one float and then whole numbers for the sentence, and a
 * jailing joins the two. Enemy, court and jail state is shared through one harness per test, so
 * looped cases have to close their screens and free the player before the next one. A queued
 * number that is not used would go to a later draw, which is why some tests count or remove what
 * is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "crime/BribeCops.h"
#include "crime/Court.h"
#include "crime/Enemy.h"
#include "crime/Jail.h"
#include "crime/Lawyers.h"
#include "crime/NameGen.h"
#include "crime/RankSystem.h"
#include "services/AchievementsAndLeaderboards.h"
#include "support/Harness.h"
#include "ui/SoundManager.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::Scripted;


// Shown in place of a price, so comparing the offer text with it tells whether a bribe was refused
// for lack of a wanted level.
constexpr const char* kNotWanted = "You are not wanted, stay out of trouble!";

class Law : public ::testing::Test {
 protected:
  // The members below are set up before this body runs, so the harness and the references into it
  // are ready for this first step.
  Law() { h.Step(); }

  // Net worth enough for `rank`; ranks only climb, so cases go lowest first.
  void ReachRank(Rank rank) {
    // The floor of 2,000 keeps the lowest price of $1,000 payable at a rank whose requirement is
    // smaller than that.
    h.Get<Finances>().cash = std::max<std::int64_t>(RankOf(rank).requirement, 2'000);
    // The rank follows from the cash while the game steps, so it is confirmed after the steps and
    // not right after the assignment.
    h.Step(2);
    ASSERT_TRUE(h.Get<RankSystem>().IsRank(rank));
  }
  // The wanted level is set before the screen opens, since the offer is made from it. The step
  // afterwards lets text and button settle.
  void OpenBribe(int wanted) {
    enemy.wantedLevel = wanted;
    h.Press("OpenCrimeButton");
    h.Press("OpenBribeCopsButton");
    h.Step();
  }
  // Closes the inner screen before the outer one and waits for both to slide away, so that
  // OpenBribe can be used again in a loop.
  void CloseBribe() {
    h.Press("CloseBribeCopsButton");
    h.Press("CloseCrimeButton");
    h.StepSeconds(0.6);
  }
  bool BribeOffered() { return h.Object("bribeButton").button->interactable(); }

  // A wanted player stopped by the police gives up and is taken to court.
  void Arrest() {
    // The stop is forced instead of waited for: the event is set by hand and its one draw is
    // queued as 0 before the picker runs.
    enemy.wantedLevel = 20;
    h.random().PushInt(0);
    h.Get<EventManager>().fightEvent = 1;
    h.Get<EventManager>().CopsFightEventPicker();
    h.Press("startFightButton");
    h.StepSeconds(0.35);
    h.Press("surrenderButton");
    h.Press("courtButton");
    h.StepSeconds(0.35);
    ASSERT_TRUE(h.Visible("courtScreenIsActive"));
  }
  // The roll has to be queued before the press, because the press uses it at once. For a guilty
  // verdict the numbers of the sentence must be waiting by then too.
  void Verdict(float roll) {
    h.random().PushFloat(roll);
    h.Press("courtOutcomeButton");
  }
  // Guilty at rank Nobody, with the months drawn as given.
  void Jailed(int months) {
    // One whole number is enough, because this rank draws no years. The roll of 0.99 is above even
    // the 0.9 chance of lawyer Four, so the verdict is guilty.
    Arrest();
    h.random().PushInt(months);
    Verdict(0.99f);
    h.Press("goToJailButton");
    h.StepSeconds(0.6);
    ASSERT_TRUE(jail.inJail);
    ASSERT_TRUE(h.Visible("newJailScreenIsActive"));
  }
  std::string Remaining() { return h.Text("remainingJailTimeDisplay"); }
  // Counts from the start of the game, so an expected 1 means that the sound has not been played
  // earlier in the test either.
  int Plays(const char* sound) { return h.Object(sound).audio->plays; }
  bool Reported(const std::string& achievement) {
    // Looks through all the reports sent so far, whatever progress they carry, so an achievement
    // once reported stays found.
    for (const auto& [id, progress] : h.gameServices().progressReports)
      if (id == achievement) return true;
    return false;
  }

  // Has to come first: the references below are initialised in order of declaration and point into
  // this harness.
  Harness h{Scripted()};
  Enemy& enemy = h.Get<Enemy>();
  Court& court = h.Get<Court>();
  Jail& jail = h.Get<Jail>();
  AchievementsAndLeaderboards& achievements = h.Get<AchievementsAndLeaderboards>();
};

TEST_F(Law, TheBribeIsPricedByTheHighestRank) {
  struct Case {
    Rank rank;
    const char* text;
  };
  const Case cases[] = {
      {Rank::Nobody, "Pay the cops off and remove wanted level. Cost: $1,000"},
      {Rank::StreetRat, "Pay the cops off and remove wanted level. Cost: $15,000"},
      {Rank::OnTheRise, "Pay the cops off and remove wanted level. Cost: $40,000"},
      {Rank::Dealer, "Pay the cops off and remove wanted level. Cost: $800,000"},
      {Rank::Boss, "Pay the cops off and remove wanted level. Cost: $500,000"},
      {Rank::Kingpin, "Pay the cops off and remove wanted level. Cost: $1,000,000"},
  };
  // One game climbs through the ranks, so from the second case on lower ranks have been held as
  // well, and the price has to go by the highest.
  for (const Case& c : cases) {
    SCOPED_TRACE(RankOf(c.rank).name);
    ReachRank(c.rank);
    OpenBribe(20);
    EXPECT_EQ(h.Text("bribeTextDisplay"), c.text);
    EXPECT_TRUE(BribeOffered());
    CloseBribe();
    EXPECT_EQ(h.Text("bribeTextDisplay"), "") << "the offer goes with the screen";
  }
}

// The stars start at 20, but the police take money from 19 on.
TEST_F(Law, OnlyAWantedPlayerCanBribe) {
  struct Case {
    int wanted;
    bool offered;
  };
  // 18 and 19 lie on either side of the limit, while 0 and 20 stand for a clean player and one
  // with a first star.
  for (const Case c : {Case{0, false}, Case{18, false}, Case{19, true}, Case{20, true}}) {
    SCOPED_TRACE(c.wanted);
    OpenBribe(c.wanted);
    EXPECT_EQ(BribeOffered(), c.offered);
    // Compares two truth values: the "not wanted" text has to appear exactly when no bribe is
    // offered.
    EXPECT_EQ(h.Text("bribeTextDisplay") == kNotWanted, !c.offered);
    CloseBribe();
  }
  // Too poor for the price: the price shows, but cannot be paid.
  h.Get<Finances>().cash = 999;
  OpenBribe(20);
  EXPECT_EQ(h.Text("bribeTextDisplay"), "Pay the cops off and remove wanted level. Cost: $1,000");
  EXPECT_FALSE(BribeOffered());
  EXPECT_FALSE(h.Tap("bribeButton").ok());
  // Calls the action behind the disabled button, to show that it checks the price itself and does
  // not rely on the button. One dollar short of $1,000, nothing may change.
  h.Get<BribeCops>().Bribe();
  EXPECT_EQ(h.Get<Finances>().cash, 999);
  EXPECT_EQ(enemy.wantedLevel, 20);
}

TEST_F(Law, ABribeTakesTheCashOnceAndWipesTheStars) {
  Finances& f = h.Get<Finances>();
  // Exactly the price, so cash equal to the cost is enough and leaves 0.
  f.cash = 1'000;
  OpenBribe(45);
  ASSERT_TRUE(BribeOffered());
  h.Press("bribeButton");
  EXPECT_EQ(f.cash, 0);
  EXPECT_EQ(enemy.wantedLevel, 0);
  EXPECT_EQ(achievements.bribedTimes, 1);
  // A second tap while the screen slides away: nothing is wanted, nothing is paid.
  f.cash = 5'000;
  EXPECT_FALSE(h.Tap("bribeButton").ok());
  h.Get<BribeCops>().Bribe();
  EXPECT_EQ(f.cash, 5'000);
  EXPECT_EQ(achievements.bribedTimes, 1);
  h.StepSeconds(0.6);
  EXPECT_FALSE(h.Visible("bribeCopsScreenIsActive"));
}

TEST_F(Law, TheCourtNamesThePlayerAsTypedAndTheLawyer) {
  NameGen& names = h.Get<NameGen>();
  // The tag is left open on purpose. Read as markup it would vanish from the sentence, so finding
  // it in the text shows that the name is kept as typed.
  names.playerFirstName = "<b>Al";
  names.playerLastName = "Capo";
  names.specialPlayerFirstName = "Ezra";
  names.specialPlayerLastName = "Roberts";
  names.selectedPlayer = 1;
  // Engaged before the arrest, because the court text that names the lawyer is already there when
  // the court screen appears.
  h.Get<Lawyers>().Engage(LawyerId::Three);
  Arrest();
  const std::string text = h.Text("courtTextDisplay");
  EXPECT_EQ(text.rfind("Alert, Ezra Roberts! You've been apprehended", 0), 0u) << text;
  EXPECT_NE(text.find("\n\nProceed to court with your pre-selected lawyer:\nVictor Rodriguez - Senior Attorney"),
            std::string::npos)
      << text;
  EXPECT_TRUE(h.Object("courtTextDisplay").text->plain());
  EXPECT_FALSE(h.Visible("goToJailButton"));
  EXPECT_FALSE(h.Visible("releaseButton"));

  // The next case addresses the name now in use.
  Verdict(0.0f);
  h.Press("releaseButton");
  h.StepSeconds(0.6);
  names.selectedPlayer = 0;
  Arrest();
  EXPECT_EQ(h.Text("courtTextDisplay").rfind("Alert, <b>Al Capo!", 0), 0u);
  EXPECT_TRUE(h.Visible("courtOutcomeButton"));
}

TEST_F(Law, TheVerdictFallsAtTheLawyersChanceOnce) {
  struct Case {
    LawyerId lawyer;
    float roll;
    bool guilty;
  };
  // A roll equal to the chance still acquits. With lawyer One 0.2 goes free and 0.2001 is guilty;
  // with lawyer Four the line lies at 0.9.
  const Case cases[] = {
      {LawyerId::One, 0.2f, false},
      {LawyerId::One, 0.2001f, true},
      {LawyerId::Four, 0.9f, false},
      {LawyerId::Four, 0.9001f, true},
  };
  int beaten = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(LawyerOf(c.lawyer).name) + " " + std::to_string(c.roll));
    h.Get<Lawyers>().Engage(c.lawyer);
    Arrest();
    // An acquittal draws no sentence. A number queued for one would stay behind and be taken by
    // the next arrest in place of its 0.
    if (c.guilty) h.random().PushInt(4);
    Verdict(c.roll);
    EXPECT_EQ(h.Text("courtTextDisplay"),
              c.guilty ? "You have been found guilty. You have been sentanced to 0 Years and 4 Months in jail"
                       : "You have been found not guilty, and have been let go.");
    EXPECT_EQ(h.Visible("goToJailButton"), c.guilty);
    EXPECT_EQ(h.Visible("releaseButton"), !c.guilty);
    if (!c.guilty) ++beaten;
    // Reports add up over the whole game, so after the first acquittal the achievement is still
    // found in the guilty cases that follow.
    EXPECT_EQ(Reported("BeatTheCase"), beaten > 0);

    // The verdict is given: the control is gone, and a stale run rolls nothing.
    EXPECT_FALSE(h.Visible("courtOutcomeButton"));
    // Queues the roll that would turn the verdict round, so a second hearing would show in the
    // buttons as well as in the count of unused rolls.
    h.random().PushFloat(c.guilty ? 0.0f : 0.99f);
    court.CourtOutcome();
    EXPECT_EQ(h.random().pendingFloats(), 1u);
    // Takes the unused roll out again, or the next case would be judged by it.
    h.random().Value();
    EXPECT_EQ(h.Visible("goToJailButton"), c.guilty);

    h.Press(c.guilty ? "goToJailButton" : "releaseButton");
    h.StepSeconds(0.6);
    EXPECT_FALSE(h.Visible("courtScreenIsActive"));
    EXPECT_EQ(jail.inJail, c.guilty);
    if (c.guilty) jail.CloseJailScreen();
    h.StepSeconds(0.6);
  }
}

TEST_F(Law, ASentenceIsDrawnByTheHighestRank) {
  struct Case {
    Rank rank;
    int years, months;  // pushed; years ignored where the rank draws none
    const char* text;
  };
  const Case cases[] = {
      {Rank::Nobody, 9, 5, "0 Years and 5 Months"},
      {Rank::StreetRat, 9, 7, "0 Years and 7 Months"},
      {Rank::OnTheRise, 2, 1, "2 Years and 1 Months"},
      {Rank::Dealer, 5, 10, "5 Years and 10 Months"},
      {Rank::Boss, 4, 3, "4 Years and 3 Months"},
      {Rank::Kingpin, 7, 2, "7 Years and 2 Months"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RankOf(c.rank).name);
    ReachRank(c.rank);
    Arrest();
    // The two lowest ranks draw months alone. A year queued for them would be read as the months,
    // so 9 would appear in place of 5 or 7. For the others the years come first.
    if (c.rank != Rank::Nobody && c.rank != Rank::StreetRat) h.random().PushInt(c.years);
    h.random().PushInt(c.months);
    Verdict(0.99f);
    EXPECT_EQ(h.Text("courtTextDisplay"),
              std::string("You have been found guilty. You have been sentanced to ") + c.text + " in jail");
    // Nothing may be left over: each rank has to draw exactly the numbers queued for it.
    EXPECT_EQ(h.random().pendingInts(), 0u);
    h.Press("goToJailButton");
    h.StepSeconds(0.6);
    jail.CloseJailScreen();
    h.StepSeconds(0.6);
  }
}

// Each tap of the month control is a whole month turn and a month served; a year is 13 taps.
TEST_F(Law, ASentenceIsServedMonthByMonth) {
  struct Case {
    int months;
    bool failedEscape;  // adds a year
    int steps;
  };
  // With the added year the sentence is 1 year and 3 months. Three taps bring it to 1 year 0
  // months, the fourth turns the year into 0 years 12 months, and twelve more reach zero, so 3 + 1
  // + 12 = 16.
  for (const Case c : {Case{3, false, 3}, Case{3, true, 16}}) {
    SCOPED_TRACE(c.steps);
    Jailed(c.months);
    EXPECT_TRUE(h.Visible("serveMonthButton"));
    if (c.failedEscape) {
      // A roll of exactly 0.8 still fails the escape. The message is then dismissed before the
      // month control is pressed again.
      h.random().PushFloat(0.8f);
      h.Press("attemptEscapeButton");
      h.Press("jailOkButton");
      EXPECT_EQ(court.years, 1);
    }
    GameManager& gm = h.Get<GameManager>();
    // Year and month as one count of months, so the difference stays right when the turns run over
    // the end of a year.
    const int monthsBefore = gm.year * 12 + gm.month;
    // Stops one tap short, to show that the player is still held after each of these. The last tap
    // stands alone below and has to free.
    for (int step = 1; step < c.steps; ++step) {
      h.Press("serveMonthButton");
      h.Step();
      ASSERT_TRUE(jail.inJail) << "step " << step;
      if (c.failedEscape && step == 3) {
        EXPECT_EQ(Remaining(), "Remaining Jail Time: 1 Years 0 Months");
      }
      if (c.failedEscape && step == 4) {
        EXPECT_EQ(Remaining(), "Remaining Jail Time: 0 Years 12 Months");
      }
    }
    h.Press("serveMonthButton");
    h.Step();
    EXPECT_FALSE(jail.inJail);
    EXPECT_EQ(gm.year * 12 + gm.month - monthsBefore, c.steps) << "the month turn ran with every step";
    EXPECT_EQ(Remaining(), "Remaining Jail Time: 0 Years 0 Months");
    EXPECT_EQ(jail.hasAttemptedEscape, 0);
    h.StepSeconds(0.6);
    EXPECT_FALSE(h.Visible("newJailScreenIsActive"));
    // Free again: the control serves nothing and turns no month.
    jail.ServeMonth();
    EXPECT_EQ(gm.year * 12 + gm.month - monthsBefore, c.steps);
  }
}

TEST_F(Law, ASentenceOfNothingIsNoStay) {
  Arrest();
  // The verdict still draws a sentence, so a number has to be queued even though the result is
  // wiped right after.
  h.random().PushInt(4);
  Verdict(0.99f);
  court.years = 0;  // as no rank flag would have drawn
  court.months = 0;
  h.Press("goToJailButton");
  h.StepSeconds(0.6);
  EXPECT_FALSE(jail.inJail);
  EXPECT_FALSE(h.Visible("newJailScreenIsActive"));
  EXPECT_FALSE(h.Visible("courtScreenIsActive"));
}

TEST_F(Law, AnHeirServesNothingOfTheOldSentence) {
  Jailed(5);
  h.Get<Player>().playerAge = 70;
  // The remaining months are kept by the court and the stay by the jail, so passing the game on
  // has to clear both or the heir would start out locked up.
  ASSERT_TRUE(h.game().actions.Run("GameManager.InheritGame"));
  EXPECT_FALSE(jail.inJail);
  EXPECT_EQ(court.months, 0);
  h.StepSeconds(0.6);
  EXPECT_FALSE(h.Visible("newJailScreenIsActive"));
}

TEST_F(Law, ADeniedAppealIsNotHeardAgainButTheEscapeStillRuns) {
  Jailed(4);
  // A roll of exactly 0.7 is still denied; the last test in this group wins its appeal with 0.71.
  h.random().PushFloat(0.7f);
  h.Press("appealSentenceButton");
  EXPECT_EQ(h.Text("jailTextDisplay"), "Unfortunatly your appeal has been denied");
  EXPECT_TRUE(h.Visible("jailOkButton"));
  EXPECT_FALSE(h.Visible("releaseJailButton"));
  EXPECT_TRUE(h.Visible("appealSentenceIcon"));
  EXPECT_EQ(jail.hasAttemptedAppeal, 1);
  EXPECT_EQ(Plays("wrongSound"), 1);
  h.Press("jailOkButton");
  // The release frees only after a success.
  ASSERT_TRUE(h.game().actions.Run("Jail.CloseJailScreen"));
  EXPECT_TRUE(jail.inJail);

  // High enough to win, so a second hearing would free the player. Instead the roll has to stay
  // unused.
  h.random().PushFloat(0.99f);
  h.Press("appealSentenceButton");
  EXPECT_EQ(h.Text("jailTextDisplay"),
            "You have already tried to appeal your sentence and it was rejected. You can't try again.");
  EXPECT_EQ(h.random().pendingFloats(), 1u) << "no second roll";
  // Removes the spare roll, so that the escape below uses the 0.81 meant for it.
  h.random().Value();
  EXPECT_EQ(achievements.paroleTimes, 0);

  h.random().PushFloat(0.81f);
  h.Press("attemptEscapeButton");
  EXPECT_EQ(h.Text("jailTextDisplay"), "You have escaped but you are now wanted. Wanted level increase: 2 Stars");
  EXPECT_TRUE(h.Visible("releaseJailButton"));
  EXPECT_FALSE(h.Visible("jailOkButton"));
  EXPECT_TRUE(h.Visible("attemptEscapeIcon"));
  EXPECT_FALSE(h.Visible("appealSentenceIcon"));
  // Two stars at 20 points each. The 20 set for the arrest does not count on top of them.
  EXPECT_EQ(enemy.wantedLevel, 40);
  EXPECT_EQ(jail.hasAttemptedEscape, 0);
  EXPECT_EQ(achievements.timesEscapedJail, 1);
  EXPECT_EQ(Plays("correctSound"), 1);
  // Out already: another attempt or month changes nothing before the release.
  jail.EscapeJail();
  jail.ServeMonth();
  EXPECT_EQ(court.months, 4);
  EXPECT_EQ(achievements.timesEscapedJail, 1);

  h.Press("releaseJailButton");
  h.StepSeconds(0.6);
  EXPECT_FALSE(jail.inJail);
  EXPECT_FALSE(h.Visible("newJailScreenIsActive"));
  // The release clears the sentence and both attempt marks, so a later stay starts fresh, while
  // the wanted level earned by the escape remains.
  EXPECT_EQ(court.years + court.months + jail.hasAttemptedAppeal + jail.hasAttemptedEscape, 0);
  EXPECT_EQ(enemy.wantedLevel, 40);
}

TEST_F(Law, AFailedEscapeAddsAYearOnceAndAnAppealCanStillFree) {
  Jailed(4);
  h.random().PushFloat(0.8f);
  h.Press("attemptEscapeButton");
  EXPECT_EQ(h.Text("jailTextDisplay"), "You have failed to escape. Your jail sentance has been increased a year");
  EXPECT_EQ(court.years, 1);
  EXPECT_EQ(court.months, 4);
  EXPECT_EQ(jail.hasAttemptedEscape, 1);
  h.Press("jailOkButton");
  EXPECT_FALSE(h.Visible("jailOkButton"));

  // No roll is queued for this press: the second attempt is turned down by the mark of the first,
  // and the year is not added again.
  h.Press("attemptEscapeButton");
  EXPECT_EQ(h.Text("jailTextDisplay"), "You have already tried to escape and failed. You can't attempt an escape again.");
  EXPECT_EQ(court.years, 1);

  h.random().PushFloat(0.71f);
  h.Press("appealSentenceButton");
  EXPECT_EQ(h.Text("jailTextDisplay"), "Your appeal has been successful you have been released from jail early.");
  // The mark stands for a denied appeal, so a successful one leaves it at 0.
  EXPECT_EQ(jail.hasAttemptedAppeal, 0);
  EXPECT_EQ(achievements.paroleTimes, 1);
  h.Press("releaseJailButton");
  // Checked without stepping time: the player is free with the press itself, not when the screen
  // has finished closing.
  EXPECT_FALSE(jail.inJail);
}

}  // namespace
