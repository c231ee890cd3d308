/*
 * Drives the lawyers screen, the month's fee and the restoring of a stored lawyer through a
 * scripted game. A hire or a firing changes the lawyer at once but moves no cash; the fee waits in
 * a pending field until a month control, at home or in jail, runs the turn. The info pop-up's
 * opening count serves as evidence that a call took effect. The restore tests write flags to the
 * stored data first and launch afterwards, then check what the turn writes back.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/Finances.h"
#include "crime/Court.h"
#include "crime/Jail.h"
#include "crime/Lawyers.h"
#include "save/SaveData.h"
#include "save/SaveFixture.h"
#include "support/Harness.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace kolvrane;
using save_testing::SaveTest;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::Scripted;


// The stem is the part shared by a lawyer's UI object names, such as "lawyer" + stem + "MainBtn"
// for one on offer and "myLawyer" + stem + "MainBtn" for the one hired.
std::string Stem(LawyerId id) { return LawyerOf(id).stem; }

// Through the lawyers screen: the entry, then the pop-up's hire button.
void Hire(Harness& h, LawyerId id) {
  // The lawyer must not be hired already, because the entry pressed next is hidden for the current
  // one.
  h.Press("OpenLawyersButton");
  h.Press("lawyer" + Stem(id) + "MainBtn");
  h.Press("lawyer" + Stem(id) + "HireButton");
  h.StepSeconds(0.6);
}

// The harness is declared before the references taken from it, since members are initialised in
// declaration order.
class LawyersTest : public ::testing::Test {
 protected:
  LawyersTest() { h.Step(); }
  // A count shows a fresh opening even when the pop-up was opened earlier in the same test, which
  // a visibility check could not tell apart.
  std::size_t InfoOpenings() { return h.Get<UiAnimationManager>().Openings(ScreenId::LawyerInfoPopUpScreen); }

  Harness h{Scripted()};
  Lawyers& lawyers = h.Get<Lawyers>();
  Finances& finances = h.Get<Finances>();
};

TEST_F(LawyersTest, TheFreeLawyerIsOnTheSideOfANewPlayer) {
  EXPECT_TRUE(lawyers.IsHired(LawyerId::One));
  EXPECT_FALSE(h.Visible("lawyerOneMainBtn"));
  h.Press("OpenLawyersButton");
  EXPECT_TRUE(h.Visible("myLawyerOneMainBtn"));
  EXPECT_TRUE(h.Visible("lawyerFourMainBtn"));
  EXPECT_EQ(h.Text("lawyerOneMonthlyCostDisplay"), "Monthly Cost: Free");
  EXPECT_EQ(h.Text("lawyerFourMonthlyCostDisplay"), "Monthly Cost: $20,000");
  EXPECT_EQ(h.Text("lawyerThreeSuccessRate"), "Success Rate: 75%");
  h.Press("lawyerTwoMainBtn");
  EXPECT_EQ(h.Text("lawyerNamePopUpScreen"), "Evelyn Monroe (Mid-Level Attorney)");
  EXPECT_TRUE(h.Visible("lawyerTwoHireButton"));
  EXPECT_TRUE(h.Visible("lawyerTwoIcon"));
  EXPECT_FALSE(h.Visible("lawyerThreeHireButton"));
  EXPECT_FALSE(h.Visible("lawyerFireButton"));
}

// The fee is taken at the month's end; who is left with less than it loses the lawyer and all
// that is left, and owes nothing. In jail the month control's turn takes it alike.
TEST_F(LawyersTest, TheMonthsFeeKeepsOrLosesTheLawyer) {
  struct Case {
    LawyerId lawyer;
    std::int64_t cash;
    bool inJail;
    std::int64_t cashAfter;
    LawyerId lawyerAfter;
  };
  // The fee comes off first, then the remainder is compared with the fee, so staying hired takes
  // twice the fee. The third lawyer costs 5,000: 12,000 leaves 7,000 and he stays, while 9,999
  // leaves 4,999, so he goes and the cash drops to 0. Exactly twice is enough, as 2,000 against a
  // fee of 1,000 shows. The free lawyer stays even on a debt, which is cleared to 0.
  const Case cases[] = {
      {LawyerId::One, -300, false, 0, LawyerId::One},
      {LawyerId::Four, 25'000, false, 0, LawyerId::One},
      {LawyerId::Two, 2'000, false, 1'000, LawyerId::Two},
      {LawyerId::Three, 12'000, true, 7'000, LawyerId::Three},
      {LawyerId::Three, 9'999, true, 0, LawyerId::One},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(LawyerOf(c.lawyer).name) + " " + std::to_string(c.cash));
    finances.cash = 20'000;
    if (!lawyers.IsHired(c.lawyer)) Hire(h, c.lawyer);
    ASSERT_TRUE(lawyers.IsHired(c.lawyer));
    if (c.inJail) {
      // Six months keep the sentence running past the single month served here.
      h.Get<Court>().months = 6;
      h.Get<Jail>().inJail = true;
      h.Get<UiAnimationManager>().Open(ScreenId::NewJailScreen);
    }
    finances.cash = c.cash;
    // Read after the hire, which opens the same pop-up and would otherwise be counted as a
    // dismissal.
    const std::size_t info = InfoOpenings();
    h.Press(c.inJail ? "serveMonthButton" : "AdvanceButton");
    EXPECT_EQ(finances.cash, c.cashAfter);
    EXPECT_TRUE(lawyers.IsHired(c.lawyerAfter));
    // A negative balance counts too: the free lawyer stays, yet the no-funds message still
    // appears.
    const bool dismissed = c.lawyerAfter != c.lawyer || c.cash < 0;
    EXPECT_EQ(InfoOpenings() > info, dismissed);
    if (dismissed) {
      EXPECT_EQ(h.Text("lawyerInfoText"), Lawyers::kNoFundsText);
      EXPECT_EQ(lawyers.lawyerCostToDuduct, 0);
      EXPECT_EQ(lawyers.save, (std::array<std::int32_t, kLawyerCount>{1, 0, 0, 0}));
    }
    // The next case may need the home screen's controls, so jail is left by hand.
    if (c.inJail) h.Get<Jail>().CloseJailScreen();
    h.StepSeconds(0.6);
  }
}

TEST_F(LawyersTest, OnlyTheLastHireOfTheMonthIsCharged) {
  finances.cash = 30'000;
  Hire(h, LawyerId::Two);
  EXPECT_EQ(h.Text("lawyerInfoText"), Lawyers::kHiredText);
  Hire(h, LawyerId::Three);
  EXPECT_EQ(finances.cash, 30'000) << "hiring is free until the month's end";
  // The two entries swap on a hire: the new lawyer leaves the offers, and the previous one returns
  // to them.
  EXPECT_FALSE(h.Visible("lawyerThreeMainBtn"));
  EXPECT_TRUE(h.Visible("myLawyerThreeMainBtn"));
  EXPECT_TRUE(h.Visible("lawyerTwoMainBtn"));
  EXPECT_FALSE(h.Visible("myLawyerTwoMainBtn"));
  EXPECT_EQ(lawyers.save, (std::array<std::int32_t, kLawyerCount>{0, 0, 1, 0}));
  EXPECT_FLOAT_EQ(lawyers.lawyerNotGuiltyChance, 0.75f);
  // A second tap as the pop-up slides away hires nobody again.
  const std::size_t info = InfoOpenings();
  // Called directly, so the refusal has to come from the method and not from a hidden button.
  lawyers.HireLawyer(LawyerId::Three);
  EXPECT_EQ(InfoOpenings(), info);
  h.Press("AdvanceButton");
  // 30,000 less 5,000; charging the replaced lawyer's 1,000 as well would leave 24,000.
  EXPECT_EQ(finances.cash, 25'000);
}

// A hire asks for no cash and charges none: running short at the month's end is the only failure.
TEST_F(LawyersTest, AHireBelowTheFeeIsTakenAndTheMonthsEndDecides) {
  finances.cash = 999;
  h.Press("OpenLawyersButton");
  h.Press("lawyerTwoMainBtn");
  EXPECT_TRUE(h.Object("lawyerTwoHireButton").button->interactable());
  h.Press("lawyerTwoHireButton");
  EXPECT_TRUE(lawyers.IsHired(LawyerId::Two));
  EXPECT_EQ(h.Text("lawyerInfoText"), Lawyers::kHiredText);
  EXPECT_EQ(finances.cash, 999);
  EXPECT_EQ(lawyers.lawyerCostToDuduct, 1'000);
  h.StepSeconds(0.6);
  h.Press("AdvanceButton");
  EXPECT_EQ(finances.cash, 0);
  EXPECT_TRUE(lawyers.IsHired(LawyerId::One));
  EXPECT_EQ(h.Text("lawyerInfoText"), Lawyers::kNoFundsText);
}

TEST_F(LawyersTest, FiringPutsTheFreeLawyerBackOnce) {
  finances.cash = 10'000;
  Hire(h, LawyerId::Three);
  // The hired lawyer's entry opens the same pop-up with the fire button in place of the hire
  // button.
  h.Press("myLawyerThreeMainBtn");
  EXPECT_TRUE(h.Visible("lawyerFireButton"));
  EXPECT_TRUE(h.Visible("myLawyerThreeIcon"));
  EXPECT_FALSE(h.Visible("lawyerThreeHireButton"));
  h.Press("lawyerFireButton");
  EXPECT_EQ(h.Text("lawyerInfoText"), Lawyers::kFiredText);
  EXPECT_FLOAT_EQ(lawyers.lawyerNotGuiltyChance, 0.2f);
  EXPECT_EQ(lawyers.lawyerCostToDuduct, 0);
  EXPECT_EQ(lawyers.myLawyersName + " - " + lawyers.myLawyersRank, "Jake Thompson - Entry-Level Attorney");
  EXPECT_EQ(lawyers.save, (std::array<std::int32_t, kLawyerCount>{1, 0, 0, 0}));
  const std::size_t info = InfoOpenings();
  lawyers.FireLawyerButton();
  EXPECT_EQ(InfoOpenings(), info) << "the pop-up's lawyer is gone already";
  h.Press("AdvanceButton");
  EXPECT_EQ(finances.cash, 10'000);
}

class LawyerRestore : public SaveTest {};

// Stored flags naming exactly one lawyer bring that lawyer back; any others the free one.
TEST_F(LawyerRestore, StoredFlagsNameOneLawyerOrTheFreeOne) {
  struct Case {
    std::array<std::int64_t, kLawyerCount> flags;
    LawyerId restored;
    bool warned;
  };
  // Two flags set, none set, or a value other than 0 and 1 all fall back to the free lawyer and
  // log a warning.
  const Case cases[] = {
      {{0, 0, 1, 0}, LawyerId::Three, false},
      {{0, 0, 0, 1}, LawyerId::Four, false},
      {{1, 1, 0, 0}, LawyerId::One, true},
      {{0, 0, 0, 0}, LawyerId::One, true},
      {{0, 2, 0, 0}, LawyerId::One, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flags[0]) + std::to_string(c.flags[1]) + std::to_string(c.flags[2]) +
                 std::to_string(c.flags[3]));
    disk->values.clear();
    StoreAFirstMonth();
    for (const LawyerRow& l : kLawyers) disk->values[StoredLawyerKey(l)] = c.flags[static_cast<std::size_t>(l.id)];
    // Cleared before launching, so a warning from an earlier case cannot satisfy this one.
    engine::Log::Clear();
    auto h = Launch();
    const Lawyers& lawyers = h->Get<Lawyers>();
    const LawyerRow& row = LawyerOf(c.restored);
    EXPECT_TRUE(lawyers.IsHired(c.restored));
    EXPECT_EQ(lawyers.myLawyersName, row.name);
    EXPECT_EQ(lawyers.lawyerCostToDuduct, row.monthlyCost);
    EXPECT_FLOAT_EQ(lawyers.lawyerNotGuiltyChance, row.notGuiltyChance);
    // Reads the object's own flag, so the lawyers screen need not be open.
    EXPECT_TRUE(h->Object("myLawyer" + std::string(row.stem) + "MainBtn").activeSelf());
    EXPECT_FALSE(h->Object("lawyer" + std::string(row.stem) + "MainBtn").activeSelf());
    EXPECT_EQ(h->Logged("lawyer flags"), c.warned);
    h->Get<Finances>().cash = 100'000;  // enough to keep any lawyer
    h->Press("AdvanceButton");
    // The turn stores the flags again, so a bad set is replaced on disk by a single 1 for the
    // restored lawyer.
    for (const LawyerRow& l : kLawyers) EXPECT_EQ(StoredInt(StoredLawyerKey(l)), l.id == c.restored ? 1 : 0);
  }
}

TEST_F(LawyerRestore, ANewGameHiresTheFreeLawyer) {
  auto h = Launch();
  h->Press("CloseTitleButton");
  h->Press("CloseCreatePlayerButton");
  // After the 20,000 fee 30,000 remains, enough to keep the lawyer and have the turn store that
  // flag before the new game resets it.
  h->Get<Finances>().cash = 50'000;
  Hire(*h, LawyerId::Four);
  h->Press("AdvanceButton");
  ASSERT_EQ(StoredInt("PlayerLawyerFourSaveInt"), 1);
  h->Get<SaveData>().NewGame();
  const Lawyers& lawyers = h->Get<Lawyers>();
  EXPECT_TRUE(lawyers.IsHired(LawyerId::One));
  EXPECT_EQ(lawyers.lawyerCostToDuduct, 0);
  EXPECT_EQ(lawyers.myLawyersName, "Jake Thompson");
  EXPECT_EQ(lawyers.save, (std::array<std::int32_t, kLawyerCount>{1, 0, 0, 0}));
}

}  // namespace
