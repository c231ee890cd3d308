/*
 * Drives buying and selling through the same buttons and text fields a player uses, and reads the
 * result back from the cash, the stock, the inventory space and the texts. The typed quantity goes
 * through ParseQuantity first, whose accepted forms have a table of their own. The trading tests
 * share one harness and its DrugMarket, Finances and Inventory. A trade must open its panel, set
 * the quantity and confirm, and the helpers then wait half a second so that the panel has gone
 * before the next trade. Some tests step out of that order on purpose, to catch a trade confirmed
 * twice or at stale figures.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DrugMarket.h"
#include "core/Finances.h"
#include "core/Inventory.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "support/Harness.h"
#include "ui/UiTextManager.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;

// The whole text must be one number that fits an int: 2147483647 passes and 2147483648 gives
// nullopt instead of wrapping or being cut to the limit. Tabs and newlines count as space around
// the number, but a space inside it, as in "1 2", refuses it. Zero and negatives are not refused
// here; the buy panel turns those down itself.
TEST(ParseQuantity, TakesASignedWholeNumberWithSpacesAround) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {
      {"12", 12},        {"  12 ", 12},     {"+7", 7},        {"-3", -3},          {"007", 7},
      {"2147483647", 2147483647},           {"2147483648", std::nullopt},        {"-2147483649", std::nullopt},
      {"", std::nullopt}, {" ", std::nullopt}, {"+", std::nullopt}, {"+-1", std::nullopt}, {"1 2", std::nullopt},
      {"12a", std::nullopt}, {"1.5", std::nullopt}, {"abc", std::nullopt}, {"\t9\n", 9},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseQuantity(c.text), c.value) << '"' << c.text << '"';
}

// A player at the marketplace with plenty of cash and space.
class Trade : public ::testing::Test {
 protected:
  // Cash, space and stock are set far above what most tests trade, so that a test lowers just the
  // limit it is about. The closing step runs a frame with these values before the first press.
  Trade() {
    finances.cash = 1'000'000;
    h.Get<Inventory>().inventoryMaxSpace = 1000;
    for (auto& d : market.drugs) d.qty = 500;
    h.Step();
  }

  DrugMarket::DrugState& Drug(kolvrane::Drug d) { return market.Of(d); }

  // Sets the price before opening the panel, because the total is worked out as the panel opens. A
  // failed ASSERT_TRUE here leaves this helper but not the test that called it.
  void BuyCrack(int units, std::int64_t price) {
    Drug(Drug::Crack).price = price;
    h.Press("openBuyCrackScreenButton");
    ASSERT_TRUE(h.Type("buyCrackInputField", std::to_string(units)).ok());
    h.Press("crackBuyButton");
    h.StepSeconds(0.5);
  }
  // Sells at whatever price the drug has now; a test that wants another price sets it beforehand.
  void SellCrack(int units) {
    h.Press("crackInventoryButton");
    ASSERT_TRUE(h.Type("sellCrackInputField", std::to_string(units)).ok());
    h.Press("crackSellButton");
    h.StepSeconds(0.5);
  }

  // The harness must stay declared above the references, since members are initialised in
  // declaration order and those below are fetched from it.
  Harness h;
  DrugMarket& market = h.Get<DrugMarket>();
  Finances& finances = h.Get<Finances>();
};

// The offered quantity is the smallest of three limits: 1,000,000 of cash at 4,000 covers 250
// units, the space holds 1,000, and the stock of 9 decides. The field opens already filled with
// it, so the total reads 9 x 4,000 = 36,000.
TEST_F(Trade, OpensTheBuyScreenAtTheLimit) {
  Drug(Drug::Crack).price = 4000;
  Drug(Drug::Crack).qty = 9;
  h.Press("openBuyCrackScreenButton");
  EXPECT_TRUE(h.Visible("buyMarketplaceScreen"));
  EXPECT_EQ(h.Text("buyCrackInputField"), "9");
  EXPECT_EQ(h.Text("totalBuyValueText"), "Total Cost: $36,000");
  EXPECT_TRUE(h.Object("crackBuyButton").button->interactable());
  EXPECT_FALSE(h.Visible("buyCocaineInputField"));

  struct Case {
    const char* typed;
    bool enabled;
    const char* total;
  };
  // An amount outside 1 to 9 is not pulled back to the limit: the button goes dead and the total
  // reads $0. The last row does not fit an int, so it counts as no quantity at all.
  const Case cases[] = {
      {"10", false, "Total Cost: $0"},  // one above the limit
      {"9", true, "Total Cost: $36,000"},
      {"1", true, "Total Cost: $4,000"},
      {"0", false, "Total Cost: $0"},
      {"-4", false, "Total Cost: $0"},
      {"", false, "Total Cost: $0"},
      {"99999999999", false, "Total Cost: $0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    h.Type("buyCrackInputField", c.typed);
    EXPECT_EQ(h.Object("crackBuyButton").button->interactable(), c.enabled);
    EXPECT_EQ(h.Text("totalBuyValueText"), c.total);
  }
  // Crack's own close button also empties the field and switches off its buy control, unlike the
  // close of the shared panel.
  h.Press("closeCrackBuyButton");
  h.StepSeconds(0.5);
  EXPECT_FALSE(h.Visible("buyMarketplaceScreen"));
  EXPECT_EQ(h.Text("buyCrackInputField"), "");
  EXPECT_FALSE(h.Object("activateCrackBuyButton").activeSelf());
}

TEST_F(Trade, BuyingMovesCashStockAndSpaceAndAveragesThePrice) {
  Drug(Drug::Crack).qty = 100;
  BuyCrack(10, 400);
  EXPECT_EQ(finances.cash, 1'000'000 - 4000);
  EXPECT_EQ(market.cashToSubtract, 4000);
  EXPECT_EQ(Drug(Drug::Crack).brought, 10);
  EXPECT_EQ(Drug(Drug::Crack).qty, 90);
  EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 10);
  EXPECT_TRUE(h.Visible("crackInventoryButton"));
  EXPECT_FALSE(h.Visible("buyMarketplaceScreen"));
  // A second price makes the average a weighted one: 4,000 + 5,000 spent on 20 units gives 450.
  BuyCrack(10, 500);
  EXPECT_EQ(Drug(Drug::Crack).cumulativeQuantity, 20);
  EXPECT_EQ(Drug(Drug::Crack).cumulativeSpending, 9000.0f);
  EXPECT_EQ(Drug(Drug::Crack).averagePrice, 450.0f);
  EXPECT_TRUE(h.Logged("Cumulative Spending: 9000, Cumulative Quantity: 20, Average Price: 450"));
  // The sell panel's figures are read after one more frame.
  h.Step();
  EXPECT_EQ(h.Text("sellCrackAveragePriceDisplay"), "$450");
  EXPECT_EQ(h.Text("sellCrackQtyDisplay"), "20");
}

TEST_F(Trade, RoundsTheAverageToWholeCentsHalfToEven) {
  // 300.125 is exact in binary, so this is a true tie and not a float that happens to lie near
  // one; rounding half up would give 300.13.
  BuyCrack(7, 300);
  BuyCrack(1, 301);  // 2,401 / 8 = 300.125: half a cent, to the even 300.12
  EXPECT_EQ(Drug(Drug::Crack).averagePrice, 300.12f);
}

TEST_F(Trade, SellingPaysExactlyAndUnwindsTheRecord) {
  BuyCrack(7, 300);
  BuyCrack(1, 301);  // average 300.12 of 2,401 spent
  Drug(Drug::Crack).price = 500;
  const std::int64_t before = finances.cash;
  SellCrack(3);
  EXPECT_EQ(finances.cash, before + 1500);
  EXPECT_EQ(market.cashToAdd, 1500);
  EXPECT_EQ(Drug(Drug::Crack).brought, 5);
  EXPECT_EQ(Drug(Drug::Crack).qty, 500 - 8 + 3);
  EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 5);
  EXPECT_EQ(Drug(Drug::Crack).cumulativeQuantity, 5);
  // The spending falls by the average of the units sold; the average is worked out again from
  // what is left: 1,500.64 / 5 = 300.128.
  EXPECT_FLOAT_EQ(Drug(Drug::Crack).cumulativeSpending, 2401.0f - 300.12f * 3);
  EXPECT_EQ(Drug(Drug::Crack).averagePrice, 300.13f);
  // Counts sales, not units: three units sold together add one.
  EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().drugSales, 1);

  // Emptying the holding sets the average to 0, with no division by zero units. Five units at the
  // rounded 300.13 come to 1,500.65, a cent more than the 1,500.64 still on record, so the
  // spending has to be held at zero or it would end at -0.01.
  SellCrack(5);
  EXPECT_EQ(Drug(Drug::Crack).brought, 0);
  EXPECT_EQ(Drug(Drug::Crack).averagePrice, 0.0f);
  EXPECT_EQ(Drug(Drug::Crack).cumulativeQuantity, 0);
  EXPECT_GE(Drug(Drug::Crack).cumulativeSpending, 0.0f);
  EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().drugSales, 2);
  h.Step();
  EXPECT_FALSE(h.Visible("crackInventoryButton"));
}

TEST_F(Trade, ASaleBeyondSinglePrecisionPaysToTheDollar) {
  // The holding is written straight into the state, so the space used is set to match and
  // ButtonActivateCheck is called to bring up the inventory button that a purchase would have
  // shown.
  DrugMarket::DrugState& morphine = Drug(Drug::Morphine);
  morphine.price = 8897;
  morphine.brought = 1999;
  h.Get<Inventory>().currentInventorySpace = 1999;
  market.ButtonActivateCheck();
  h.Step();
  h.Press("morphineInventoryButton");
  // Nothing is typed: the sell panel opens on the whole holding, 1,999 x 8,897.
  EXPECT_EQ(h.Text("totalSellValueText"), "Total Sell Value: $17,785,103");
  const std::int64_t before = finances.cash;
  h.Press("morphineSellButton");
  EXPECT_EQ(finances.cash - before, 17'785'103);  // odd, above 2^24: a float would have rounded it
}

TEST_F(Trade, ASecondTapAfterAConfirmedPurchaseChangesNothing) {
  Drug(Drug::Crack).price = 400;
  h.Press("openBuyCrackScreenButton");
  h.Type("buyCrackInputField", "2");
  h.Press("crackBuyButton");
  const std::int64_t cash = finances.cash;
  // The panel is still sliding out: the button can still be reached.
  EXPECT_TRUE(h.Visible("crackBuyButton"));
  EXPECT_FALSE(h.Tap("crackBuyButton").ok());
  // Running the action by name goes round the dead button and shows that the purchase itself
  // refuses to run again.
  h.game().actions.Run("DrugMarket.BuyCrack");
  EXPECT_EQ(finances.cash, cash);
  EXPECT_EQ(Drug(Drug::Crack).brought, 2);
  EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 2);

  h.StepSeconds(0.5);
  h.Press("crackInventoryButton");
  // The field opened on both units held, so this sells them for 2 x 400 = 800; the repeated action
  // then finds nothing to sell.
  h.Press("crackSellButton");
  h.game().actions.Run("DrugMarket.SellCrack");
  EXPECT_EQ(Drug(Drug::Crack).brought, 0);
  EXPECT_EQ(finances.cash, cash + 800);
  EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().drugSales, 1);
}

TEST_F(Trade, APurchaseNoLongerCoveredIsRefused) {
  Drug(Drug::Crack).price = 400;
  h.Press("openBuyCrackScreenButton");
  h.Type("buyCrackInputField", "5");
  ASSERT_TRUE(h.Object("crackBuyButton").button->interactable());
  finances.cash = 1000;  // spent elsewhere since the field enabled the button
  h.Press("crackBuyButton");
  // The 1,000 left would still pay for two units, but the order for five is refused whole, not cut
  // down.
  EXPECT_EQ(finances.cash, 1000);
  EXPECT_EQ(Drug(Drug::Crack).brought, 0);
  EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 0);
}

TEST_F(Trade, TheSharedPanelShowsOnlyTheOpenDrug) {
  h.Press("openBuyCrackScreenButton");
  h.Press("CloseBuyMarketplaceButton");  // the panel's own close leaves Crack's controls behind
  h.StepSeconds(0.5);
  h.Press("openBuyWeedScreenButton");
  EXPECT_TRUE(h.Visible("buyWeedInputField"));
  EXPECT_FALSE(h.Visible("buyCrackInputField"));
  EXPECT_FALSE(h.Visible("crackBuyButton"));
}

// The panel's own close leaves the quantity in the field; reopened with the same quantity after the
// price has moved, the total is the new price's.
TEST_F(Trade, AReopenedPanelTotalsAtTheCurrentPrice) {
  struct Case {
    const char* opener;
    const char* field;
    const char* button;
    const char* close;
    const char* total;
  };
  const Case cases[] = {
      {"openBuyCrackScreenButton", "buyCrackInputField", "crackBuyButton", "CloseBuyMarketplaceButton",
       "totalBuyValueText"},
      {"crackInventoryButton", "sellCrackInputField", "crackSellButton", "CloseSellMarketplaceButton",
       "totalSellValueText"},
  };
  const std::string totals[] = {"Total Cost: $", "Total Sell Value: $"};
  // Holding 9 and stocking 9 makes both panels open on the same quantity, so one table serves
  // buying and selling.
  BuyCrack(9, 100);
  Drug(Drug::Crack).qty = 9;
  for (std::size_t i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.field);
    Drug(Drug::Crack).price = 7531;
    h.Press(c.opener);
    EXPECT_EQ(h.Text(c.field), "9");
    EXPECT_EQ(h.Text(c.total), totals[i] + "67,779");
    h.Press(c.close);
    h.StepSeconds(0.5);
    // The field's text is 9 both times. A total refreshed just when that text changes would stay
    // at 67,779 instead of 9 x 7,420 = 66,780.
    Drug(Drug::Crack).price = 7420;
    h.Press(c.opener);
    EXPECT_EQ(h.Text(c.field), "9");
    EXPECT_EQ(h.Text(c.total), totals[i] + "66,780");
    EXPECT_TRUE(h.Object(c.button).button->interactable());
    h.Press(c.close);
    h.StepSeconds(0.5);
  }
}

TEST_F(Trade, TheLogWritesTheRecordWithoutAnExponent) {
  // 100,000 is picked because the shortest form std::to_chars gives for that float is 1e+05.
  BuyCrack(100, 1000);
  EXPECT_TRUE(h.Logged("Cumulative Spending: 100000, Cumulative Quantity: 100, Average Price: 1000"));
}

TEST_F(Trade, CountsTheHomeCashDownAfterAPurchase) {
  const std::int64_t before = finances.cash;
  Drug(Drug::Crack).price = 1000;
  h.Press("openBuyCrackScreenButton");
  h.Type("buyCrackInputField", "3");
  h.Press("crackBuyButton");
  // The count starts with the purchase itself, before another frame has run; 1.6 s later the
  // display must stand on the exact final figure, $997,000.
  EXPECT_TRUE(h.Get<UiTextManager>().isAnimating);
  h.StepSeconds(1.6);
  EXPECT_EQ(h.Text("cashHomeDisplay"), engine::FormatMoney(before - 3000));
}

}  // namespace
