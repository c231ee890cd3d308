#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Finances.h"
#include "crime/Lotto.h"
#include "engine/Format.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::Scripted;

class Lottery : public ::testing::Test {
 protected:
  Lottery() {
    h.Press("OpenShoppingMenuButton");
    h.Step();
  }
  void OpenLotto() {
    h.Press("OpenLottoButton");
    h.Step();
  }
  void CloseLotto() {
    h.Press("CloseLottoButton");
    h.Step(40);
  }
  std::string Offer() { return "Cost to play: $5,000 The jackpot is: " + engine::FormatMoney(lotto.lottoJackpot); }
  bool PlayOffered() { return h.Visible("playLottoButton") && h.Object("playLottoButton").button->interactable(); }
  int Tickets() {
    int n = 0;
    for (const auto& [id, progress] : h.gameServices().progressReports) n += id == "TryYourLuck";
    return n;
  }

  Harness h{Scripted()};
  Finances& finances = h.Get<Finances>();
  Lotto& lotto = h.Get<Lotto>();
};

// One ticket a month, each with its own roll: only 4000 wins. Reopening says the month's ticket
// is spent, even after a win, and a tap that arrives after the ticket buys nothing.
TEST_F(Lottery, OnlyTheWinningRollPaysAndEachMonthHasOneTicket) {
  struct Case {
    int roll;
    bool wins;
  };
  const std::vector<Case> cases = {{4000, true}, {3999, false}, {4001, false}, {1, false}, {7999, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    const std::int64_t start = 1'000'000;
    finances.cash = start;
    OpenLotto();
    const std::int64_t jackpot = lotto.lottoJackpot;
    EXPECT_GE(jackpot, 1'000'000);
    EXPECT_LE(jackpot, 2'999'999);
    EXPECT_EQ(h.Text("lottoDisplay"), Offer());
    ASSERT_TRUE(PlayOffered());
    EXPECT_FALSE(h.Visible("okButton"));

    h.random().PushInt(c.roll);
    h.Press("playLottoButton");
    EXPECT_EQ(finances.cash, start - 5'000 + (c.wins ? jackpot : 0));
    EXPECT_EQ(h.Text("lottoDisplay"), c.wins ? "You have won the lottery! Jackpot: " + engine::FormatMoney(jackpot)
                                             : std::string("Unlucky! Try again next month."));
    EXPECT_EQ(lotto.lottoJackpot, jackpot);
    EXPECT_FALSE(h.Visible("playLottoButton"));
    EXPECT_TRUE(h.Visible("okButton"));
    EXPECT_EQ(Tickets(), 1);  // passed on with the first ticket

    // The stale second tap: no second price, no second roll.
    const std::int64_t after = finances.cash;
    h.random().PushInt(4000);
    ASSERT_TRUE(h.game().actions.Run("Lotto.PlayLotto"));
    EXPECT_EQ(finances.cash, after);
    EXPECT_EQ(lotto.lottoMonthlyLimit, 1);

    CloseLotto();
    OpenLotto();
    EXPECT_EQ(h.Text("lottoDisplay"), "You have lost try again next month");
    EXPECT_FALSE(h.Visible("playLottoButton"));
    EXPECT_TRUE(h.Visible("okButton"));
    CloseLotto();
    h.Press("AdvanceButton");
    h.Step(40);

    // A new month offers a ticket again, for the same jackpot.
    finances.cash = start;
    OpenLotto();
    EXPECT_EQ(lotto.lottoJackpot, jackpot);
    EXPECT_EQ(h.Text("lottoDisplay"), Offer());
    EXPECT_TRUE(PlayOffered());
    CloseLotto();
  }
}

TEST_F(Lottery, TheTicketNeedsItsPriceInCash) {
  finances.cash = 5'000;
  OpenLotto();
  EXPECT_TRUE(PlayOffered());
  CloseLotto();

  finances.cash = 4'999;
  OpenLotto();
  EXPECT_TRUE(h.Visible("playLottoButton"));
  EXPECT_FALSE(PlayOffered());
  EXPECT_FALSE(h.Tap("playLottoButton").ok());
  // A tap from before the cash went short.
  h.random().PushInt(4000);
  ASSERT_TRUE(h.game().actions.Run("Lotto.PlayLotto"));
  EXPECT_EQ(finances.cash, 4'999);
  EXPECT_EQ(lotto.lottoMonthlyLimit, 0);
  EXPECT_EQ(Tickets(), 0);
}

// Acknowledging a result draws the next jackpot, inside its range.
TEST_F(Lottery, TheOkControlDrawsANewJackpot) {
  finances.cash = 10'000;
  OpenLotto();
  h.random().PushInt(1);
  h.Press("playLottoButton");
  h.random().PushInt(2'999'999);
  h.Press("okButton");
  EXPECT_EQ(lotto.lottoJackpot, 2'999'999);
  h.Step(40);
  EXPECT_FALSE(h.Visible("lottoScreenIsActive"));
}

}  // namespace
