/*
 * Checks how the dealer's market is drawn, how many units a player can buy and which held drugs
 * are listed. The fixture feeds chosen numbers into the harness's random source, sets one rank and
 * one city, calls the redraw and compares the result with a table of expected ranges. The number
 * and order of the draws matter, because the values are queued in advance and used up one by one.
 * The purchase limit and the carrying flag are worked out on a frame, so those tests step before
 * they read them.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "core/Airport.h"
#include "core/DrugMarket.h"
#include "core/Finances.h"
#include "core/Inventory.h"
#include "crime/RankSystem.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::Scripted;

// Both ends can be drawn.
struct Bounds {
  int lo, hi;
};

// The dealer's figures as the game's designers set them: price, then stock by rank.
struct Expected {
  Bounds price;
  std::array<Bounds, kRankCount> stock;
};

// A row's position is the drug's index in the market, with crack first and cocaine second, and the
// six stock ranges follow the rank index. For example, crack at rank index 3 has 25 to 44 units.
const std::array<Expected, kDrugCount> kTable{{
    {{3800, 4799}, {{{1, 2}, {5, 9}, {14, 19}, {25, 44}, {100, 149}, {150, 249}}}},
    {{6800, 8099}, {{{1, 1}, {7, 11}, {10, 17}, {25, 37}, {90, 129}, {120, 209}}}},
    {{400, 899}, {{{3, 5}, {10, 14}, {18, 23}, {30, 59}, {200, 319}, {300, 499}}}},
    {{300, 799}, {{{3, 5}, {15, 19}, {14, 24}, {25, 64}, {220, 519}, {350, 449}}}},
    {{1800, 2599}, {{{2, 3}, {8, 12}, {10, 17}, {25, 54}, {110, 209}, {200, 419}}}},
    {{1700, 2299}, {{{2, 4}, {8, 12}, {14, 21}, {25, 54}, {140, 209}, {200, 449}}}},
    {{200, 499}, {{{2, 6}, {8, 14}, {12, 26}, {25, 69}, {400, 799}, {500, 799}}}},
    {{250, 649}, {{{3, 5}, {9, 13}, {14, 23}, {25, 69}, {400, 799}, {500, 799}}}},
    {{600, 1199}, {{{2, 4}, {8, 12}, {12, 21}, {25, 51}, {200, 349}, {300, 499}}}},
    {{350, 549}, {{{4, 7}, {10, 14}, {18, 23}, {25, 59}, {400, 799}, {500, 999}}}},
    {{7600, 8899}, {{{1, 1}, {5, 9}, {6, 13}, {25, 34}, {60, 104}, {150, 249}}}},
    {{400, 949}, {{{2, 3}, {7, 11}, {12, 17}, {25, 59}, {200, 449}, {300, 499}}}},
    {{400, 799}, {{{3, 6}, {9, 13}, {14, 25}, {25, 69}, {200, 519}, {400, 649}}}},
    {{200, 449}, {{{4, 7}, {10, 14}, {18, 27}, {25, 79}, {500, 699}, {500, 859}}}},
}};

class Market : public ::testing::Test {
 protected:
  // Clears the other flags first so that exactly one rank is set. With none set, the market is not
  // redrawn.
  void SetRank(Rank rank) {
    h.Get<RankSystem>().isRank = {};
    h.Get<RankSystem>().isRank[static_cast<std::size_t>(rank)] = true;
  }
  void SetCity(City city) {
    h.Get<Airport>().isAt = {};
    h.Get<Airport>().isAt[static_cast<std::size_t>(city)] = true;
  }
  // Every draw of the next redraw comes out as `value`, clamped into its range by the source: the
  // base draws, and two more unless the city favours nothing.
  void Redraw(int value, bool favoured = true) {
    // Each of the fourteen drugs takes a price and a stock draw, which makes 28, or 30 with a
    // city's two favoured drugs. Too many values would stay queued and be taken by the next
    // redraw.
    const int draws = 2 * static_cast<int>(kDrugCount) + (favoured ? 2 : 0);
    for (int n = 0; n < draws; ++n) h.random().PushInt(value);
    market.MarketplaceChange();
  }

  // Must be declared before the market reference, because members are initialised in this order
  // and the reference is taken from it.
  Harness h{Scripted()};
  DrugMarket& market = h.Get<DrugMarket>();
};

TEST_F(Market, DrawsEachRanksStockWithBothEndsIncluded) {
  SetCity(City::RioDeJaneiro);  // no favoured drugs: every price is its base draw
  for (std::size_t rank = 0; rank < kRankCount; ++rank) {
    SetRank(static_cast<Rank>(rank));
    for (const bool top : {false, true}) {
      SCOPED_TRACE(testing::Message() << "rank " << rank << (top ? " top" : " bottom"));
      // INT_MIN is clamped to the low end of each range and INT_MAX to the high end, so two
      // redraws per rank cover both limits of every drug.
      Redraw(top ? INT_MAX : INT_MIN, false);
      for (std::size_t d = 0; d < kDrugCount; ++d) {
        EXPECT_EQ(market.drugs[d].price, top ? kTable[d].price.hi : kTable[d].price.lo) << d;
        EXPECT_EQ(market.drugs[d].qty, top ? kTable[d].stock[rank].hi : kTable[d].stock[rank].lo) << d;
      }
    }
  }
}

TEST_F(Market, DrawsPriceThenStockDrugByDrug) {
  SetRank(Rank::Dealer);
  SetCity(City::RioDeJaneiro);
  // Each number lies within the range it is meant for, so clamping leaves it unchanged. In another
  // order, a stock of 30 used as a price would come out as the lowest price instead.
  const int draws[] = {4000, 30, 7000, 26};
  for (int v : draws) h.random().PushInt(v);
  market.MarketplaceChange();
  EXPECT_EQ(market.Of(Drug::Crack).price, 4000);
  EXPECT_EQ(market.Of(Drug::Crack).qty, 30);
  EXPECT_EQ(market.Of(Drug::Cocaine).price, 7000);
  EXPECT_EQ(market.Of(Drug::Cocaine).qty, 26);
}

TEST_F(Market, RedrawsTheCitysFavouredDrugsFromAHigherFloor) {
  struct Case {
    City city;
    Drug first, second;
    Bounds firstPrice, secondPrice;
  };
  // Only the floor rises and the top stays the same. Crack normally costs 3800 to 4799, and in
  // Chicago 4000 to 4799.
  const Case cases[] = {
      {City::NewYork, Drug::Heroin, Drug::Xanax, {2000, 2599}, {300, 499}},
      {City::SanDiego, Drug::Mushrooms, Drug::Lsd, {500, 599}, {800, 1199}},
      {City::Manchester, Drug::Morphine, Drug::Xanax, {8000, 8899}, {400, 599}},
      {City::Chicago, Drug::Ketamine, Drug::Crack, {400, 499}, {4000, 4799}},
      {City::MexicoCity, Drug::Ecstasy, Drug::Weed, {600, 899}, {600, 799}},
  };
  SetRank(Rank::Nobody);
  for (const Case& c : cases) {
    SetCity(c.city);
    for (const bool top : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.city) << (top ? " top" : " bottom"));
      Redraw(top ? INT_MAX : INT_MIN);
      EXPECT_EQ(market.Of(c.first).price, top ? c.firstPrice.hi : c.firstPrice.lo);
      EXPECT_EQ(market.Of(c.second).price, top ? c.secondPrice.hi : c.secondPrice.lo);
      // All 30 queued values are gone, so the redraw took the two extra draws for the favoured
      // drugs.
      EXPECT_EQ(h.random().pendingInts(), 0u);
    }
  }
  // Rio de Janeiro draws nothing more than the base.
  SetCity(City::RioDeJaneiro);
  Redraw(INT_MAX);
  // Thirty values are queued although this city needs 28, so exactly two must remain.
  EXPECT_EQ(h.random().pendingInts(), 2u);
}

TEST_F(Market, LeavesTheMarketAloneWithoutARank) {
  h.Get<RankSystem>().isRank = {};
  SetCity(City::RioDeJaneiro);
  // Below crack's price range of 3800 to 4799, so a redraw could not produce it by chance. With
  // INT_MAX queued, a redraw would show 4799.
  market.Of(Drug::Crack).price = 1234;
  market.Of(Drug::Crack).qty = 7;
  Redraw(INT_MAX, false);
  EXPECT_EQ(market.Of(Drug::Crack).price, 1234);
  EXPECT_EQ(market.Of(Drug::Crack).qty, 7);
}

// The limit is the smallest of whole units the cash can pay for, the dealer's stock and the free
// space, and never less than 0. In the first case 3,000,000,000 / 4000 = 750,000 lies below both
// other limits, and the cash itself is too large for a 32-bit int.
TEST_F(Market, LimitsPurchasesByCashStockAndSpace) {
  struct Case {
    std::int64_t cash;
    std::int64_t price;
    int stock;
    int maxSpace, usedSpace;
    int limit;
  };
  const Case cases[] = {
      {3'000'000'000, 4000, 1'000'000, 1'000'000, 0, 750'000},  // the whole 64-bit balance counts
      {3999, 4000, 10, 10, 0, 0},                             // not one unit's worth of cash
      {4000, 4000, 10, 10, 0, 1},
      {1'000'000, 400, 3, 10, 0, 3},  // the dealer's stock
      {1'000'000, 400, 30, 10, 4, 6},  // the free space
      {1'000'000, 400, 30, 10, 10, 0},  // full
      {-5000, 400, 30, 10, 0, 0},       // in debt: nothing, and never a negative figure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    h.Get<Finances>().cash = c.cash;
    market.Of(Drug::Heroin).price = c.price;
    market.Of(Drug::Heroin).qty = c.stock;
    h.Get<Inventory>().inventoryMaxSpace = c.maxSpace;
    h.Get<Inventory>().currentInventorySpace = c.usedSpace;
    // The limit is recalculated during a frame, so it would still belong to the previous case
    // without this step.
    h.Step();
    EXPECT_EQ(market.Of(Drug::Heroin).maxUnitsToBuy, c.limit);
  }
}

TEST_F(Market, KnowsWhetherThePlayerCarriesDrugs) {
  h.Step();
  EXPECT_FALSE(market.hasDrugs);
  // Only the used space changes here and no drug is given a held amount, so the flag must follow
  // the space.
  h.Get<Inventory>().currentInventorySpace = 3;
  h.Step();
  EXPECT_TRUE(market.hasDrugs);
}

TEST(MarketStart, ShowsTheHeldListEntryOfEachDrugHeld) {
  Harness h;
  DrugMarket& market = h.Get<DrugMarket>();
  market.Of(Drug::Lsd).brought = 2;
  // Called after the held amount is set, because it decides from that amount which list entries
  // are active.
  market.ButtonActivateCheck();
  h.Step();
  EXPECT_TRUE(h.Visible("lsdInventoryButton"));
  // Checks the entry's own flag. A test of visibility could also pass because something around the
  // entry is hidden.
  EXPECT_FALSE(h.Object("crackInventoryButton").activeSelf());
  // A first game opens on a drawn market: every drug has a price and some stock.
  for (const auto& d : market.drugs) {
    EXPECT_GT(d.price, 0);
    EXPECT_GT(d.qty, 0);
  }
  EXPECT_NE(h.Text("buyCrackPriceDisplay"), "$0");
}

}  // namespace
