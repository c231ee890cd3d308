/*
 * Buys businesses in a running game, by tapping as a player would and by running the game's named
 * operations directly, then checks that cash, earnings, owned value, the last purchase record and
 * the screen all agree. Both suites are aliases of one fixture, so each test starts with its own
 * game at the business menu. Tests set the cash directly before a purchase, and what one test buys
 * never reaches the next. Tap is used where a refusal is expected, because its status can then be
 * compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "BusinessFixture.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"

namespace {

using namespace business_testing;
using kolvrane::kBusinesses;

using Buying = BusinessTest;

// Every business of the list, with just its price in hand: first a cent short, then exactly.
TEST_F(Buying, EveryBusinessForExactlyItsPrice) {
  // All passes share one game: businesses bought earlier stay owned, while the cash is set afresh
  // twice in each pass.
  for (const kolvrane::BusinessRow& row : kBusinesses) {
    SCOPED_TRACE(row.stem);
    const kolvrane::BusinessNames n = kolvrane::NamesOf(row);
    const BusinessType type = row.id;
    const std::string cost = "Cost: $" + engine::FormatN0(row.cost);
    const std::string income = "Monthly Income: +$" + engine::FormatN0(row.monthlyEarnings);

    finances.cash = row.cost - 1;
    h.Press(n.mainButton);
    EXPECT_TRUE(h.Visible("buyCompanyScreen"));
    EXPECT_TRUE(h.Visible(n.icon));
    EXPECT_EQ(h.Text("companyNameDisplay"), row.buyName);
    EXPECT_EQ(h.Text("companyCostDisplay"), cost);
    EXPECT_EQ(h.Text("companyIncomeDisplay"), income);
    EXPECT_FALSE(p.Interactable(n.buyButton));
    EXPECT_EQ(h.Tap(n.buyButton).status, 409);
    h.Press(n.closeButton);
    EXPECT_EQ(h.Text("companyNameDisplay"), "");
    EXPECT_FALSE(h.Visible(n.icon));
    h.StepSeconds(0.6);

    finances.cash = row.cost;
    // Taken before the purchase because both totals already hold the businesses of earlier passes;
    // only the growth by this row's amounts can be checked.
    const std::int64_t earnings = finances.propertyEarnings, value = finances.ownedPropertyValue;
    h.Press(n.mainButton);
    EXPECT_TRUE(p.Interactable(n.buyButton));
    h.Press(n.buyButton);
    const auto& b = companies.Of(type);
    EXPECT_TRUE(b.owned);
    EXPECT_EQ(b.save, 1);
    EXPECT_EQ(b.monthlyEarnings, row.monthlyEarnings);
    EXPECT_EQ(b.value, row.cost);
    EXPECT_EQ(finances.cash, 0);
    EXPECT_EQ(finances.propertyEarnings, earnings + row.monthlyEarnings);
    EXPECT_EQ(finances.ownedPropertyValue, value + row.cost);
    const auto& record = companies.LastPurchaseInfo;
    EXPECT_EQ(record.businessType, type);
    EXPECT_EQ(record.cost, row.cost);
    EXPECT_EQ(record.prePurchaseCash, row.cost);
    EXPECT_EQ(record.postPurchaseCash, 0);
    EXPECT_FALSE(p.Interactable(n.buyButton));
    EXPECT_FALSE(p.Interactable(n.mainButton));
    EXPECT_TRUE(h.Visible(n.ownedIcon));
    EXPECT_TRUE(h.Object(n.ownedButton).activeSelf());
    EXPECT_TRUE(h.Visible("myBusinessAssetsSection"));
    EXPECT_TRUE(h.Visible("incomeIncreaseScreen"));
    // The cash label is held back while the pop-up is open, though finances.cash is already 0.
    // Closing the pop-up lifts the hold, and the label is read only after the roll has had its 2.5
    // seconds.
    EXPECT_FALSE(p.texts.allowCashUpdateUI);

    p.ClosePopUp();
    EXPECT_FALSE(h.Visible("incomeIncreaseScreen"));
    EXPECT_TRUE(p.texts.allowCashUpdateUI);
    EXPECT_EQ(h.Text("companyCashDisplay"), "$0");
    h.Press(n.closeButton);
    h.StepSeconds(0.6);
    // An owned business is not offered again.
    EXPECT_EQ(h.Tap(n.mainButton).status, 409);
  }
  // One purchase for each row of kBusinesses, so adding or removing a row means changing this
  // number.
  EXPECT_EQ(h.Get<kolvrane::AchievementsAndLeaderboards>().ownedCompanies, 42);
}

// A second tap, or one after the cash has gone, buys nothing; neither does the operation run alone.
TEST_F(Buying, AStaleTapBuysNothing) {
  const kolvrane::BusinessNames n = Names(BusinessType::Casino);
  finances.cash = 3'000'000;
  h.Press(n.mainButton);
  finances.cash = 999'999;  // spent elsewhere while the screen was open
  // Run goes to the operation without passing through the button, so the operation's own cash
  // check is what refuses here. Its true result says that the operation ran, not that anything was
  // bought.
  EXPECT_TRUE(h.game().actions.Run("Companies." + n.buy));
  EXPECT_FALSE(companies.Of(BusinessType::Casino).owned);
  EXPECT_EQ(finances.cash, 999'999);
  EXPECT_FALSE(p.Interactable(n.buyButton));
  EXPECT_FALSE(h.Visible("incomeIncreaseScreen"));
  h.Press(n.closeButton);
  h.StepSeconds(0.6);

  finances.cash = 3'000'000;
  h.Press(n.mainButton);
  h.Press(n.buyButton);
  EXPECT_EQ(h.Tap(n.buyButton).status, 409);
  // The button already refuses the tap, so this reaches the operation's own check for an owned
  // business. A second sale would leave 1,000,000 in cash and double the earnings to 3,000.
  EXPECT_TRUE(h.game().actions.Run("Companies." + n.buy));
  EXPECT_EQ(finances.cash, 2'000'000);
  EXPECT_EQ(finances.propertyEarnings, 1'500);
  EXPECT_EQ(finances.ownedPropertyValue, 1'000'000);
  // Still the cash before the first purchase; a repeat that rewrote the record would show
  // 2,000,000.
  EXPECT_EQ(companies.LastPurchaseInfo.prePurchaseCash, 3'000'000);
  EXPECT_EQ(h.Get<kolvrane::AchievementsAndLeaderboards>().ownedCompanies, 1);
}

// Past the 32-bit range the record and the business menu's roll keep the exact amounts.
TEST_F(Buying, ARichPlayersRollEndsOnTheTrueCash) {
  const kolvrane::BusinessNames n = Names(BusinessType::AirlineCompany);
  EXPECT_EQ(n.buy, "BuyAirlineCompanyScreen");
  // The price is 60,000,000, which leaves 4,940,000,007. Cut to 32 bits that would be 645,032,711,
  // and a float, which moves in steps of 512 at this size, could not hold the final 7.
  finances.cash = 5'000'000'007;
  h.Press(n.mainButton);
  h.Press(n.buyButton);
  EXPECT_EQ(companies.LastPurchaseInfo.prePurchaseCash, 5'000'000'007);
  EXPECT_EQ(companies.LastPurchaseInfo.postPurchaseCash, 4'940'000'007);
  // Pressed directly because ClosePopUp also steps 2.5 seconds, which would skip the middle of the
  // roll.
  h.Press("CloseIncomeIncreaseButton");
  h.StepSeconds(0.6);
  // Partway through, the exact figure depends on timing, so only the prefix is compared: it turns
  // from "$5," to "$4," once the roll drops below five billion.
  EXPECT_EQ(h.Text("companyCashDisplay").substr(0, 3), "$4,");
  h.StepSeconds(2);
  EXPECT_EQ(h.Text("companyCashDisplay"), "$4,940,000,007");
}

// The operations whose names depart from their pattern answer to those names.
TEST_F(Buying, TheIrregularlyNamedOperationsRunUnderTheirOwnNames) {
  // Operation names without their "Companies." prefix, written out rather than taken from NamesOf
  // so that a changed name there cannot change the expectation with it.
  struct Case {
    BusinessType type;
    const char* openBuy;
    const char* closeBuy;
    const char* buy;
    const char* openSell;
    const char* closeSell;
  };
  // The spellings must stay exactly as they are; tidying one up here would ask for a different
  // operation.
  const Case cases[] = {
      {BusinessType::SnookerClub, "OpenBuySnookerClubScreen", "CloseBuySnookerClubyScreen", "BuySnookerClub",
       "OpenSellSnookerClubScreen", "CloseSellSnookerClubScreen"},
      {BusinessType::ConstructionCompany, "OpenBuyConnstructionCompanyScreen", "CloseBuyConstructionCompanyScreen",
       "BuyConstructionCompany", "OpenSellConstructionCompanyScreen", "CloseSellConstructionCompanyScreen"},
      {BusinessType::AirlineCompany, "OpenBuyAirlineScreen", "CloseBuyAirlineScreen", "BuyAirlineCompanyScreen",
       "OpenSellAirlineScreen", "CloseSellAirlineScreen"},
      {BusinessType::OilCompany, "OpenBuyOilCompanyScreen", "CloseBuyOilCompanyScreen", "BuyOilCompany",
       "OpenSellOilFactoryScreen", "CloseSellOilFactoryScreen"},
      {BusinessType::MotorCarCompany, "OpenBuyMotorCarCompanyScreen", "CloseBuyMotorCarCompanyScreen",
       "BuyMotorCarCompanyn", "OpenSellMotorCarCompanyScreen", "CloseSellMotorCarCompanyScreen"},
      {BusinessType::LawFirm, "OpenBuyLawFirmCompanyScreen", "CloseBuyLawFirmScreen", "BuyLawFirm",
       "OpenSellLawFirmScreen", "CloseSellLawFirmScreen"},
      {BusinessType::ArtMueseum, "OpenBuyArtMuseumScreen", "CloseBuyArtMuseumoScreen", "BuyArtMuseum",
       "OpenSellArtMuseumScreen", "CloseSellArtMuseumScreen"},
  };
  const auto run = [&](const char* op) { EXPECT_TRUE(h.game().actions.Run(std::string("Companies.") + op)) << op; };
  // Set once, so it has to cover all the purchases of the loop together.
  finances.cash = 1'000'000'000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buy);
    run(c.openBuy);
    EXPECT_EQ(h.Text("companyNameDisplay"), Row(c.type).buyName);
    run(c.closeBuy);
    EXPECT_EQ(h.Text("companyNameDisplay"), "");
    // The buy screen was closed just above, so this also shows that the purchase does not depend
    // on it being open.
    run(c.buy);
    EXPECT_TRUE(companies.Of(c.type).owned);
    run(c.openSell);
    // The owned screen uses ownedName where the buy screen used buyName: the oil business opens as
    // "Oil Company" and is now "Oil Factory".
    EXPECT_EQ(h.Text("ownedCompanyNameDisplay"), Row(c.type).ownedName);
    run(c.closeSell);
    EXPECT_EQ(h.Text("ownedCompanyNameDisplay"), "");
  }
}

// Both names of the five businesses that are named differently once owned.
TEST_F(Buying, TheOwnedScreenNamesTheBusinessItsOwnWay) {
  const struct {
    BusinessType type;
    const char* buyName;
    const char* ownedName;
  } cases[] = {{BusinessType::CoffeeShop, "Coffee Shop", "CoffeeShop"},
               {BusinessType::CornerStore, "CornerStore", "Corner Store"},
               {BusinessType::RumFactory, "Rum Factory", "RumFactory"},
               {BusinessType::OilCompany, "Oil Company", "Oil Factory"},
               {BusinessType::FightClub, "FightClub", "Fight Club"}};
  finances.cash = 100'000'000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ownedName);
    // The steps of Player::Buy are spelled out here because the name has to be read while the buy
    // screen is still open.
    h.Press(Names(c.type).mainButton);
    EXPECT_EQ(h.Text("companyNameDisplay"), c.buyName);
    h.Press(Names(c.type).buyButton);
    p.ClosePopUp();
    h.Press(Names(c.type).closeButton);
    p.OpenOwned(c.type);
    EXPECT_EQ(h.Text("ownedCompanyNameDisplay"), c.ownedName);
    EXPECT_EQ(h.Text("ownedCompanyIncomeDisplay"),
              "Monthly Income: +$" + engine::FormatN0(Row(c.type).monthlyEarnings));
    p.CloseOwned(c.type);
    EXPECT_EQ(h.Text("ownedCompanyNameDisplay"), "");
    EXPECT_EQ(h.Text("ownedCompanyIncomeDisplay"), "");
  }
}

using MonthlyIncome = BusinessTest;

// Compares cash across months: first with nothing owned, then with three businesses, one of them
// upgraded, so that a payout taken from the starting earnings would show.
TEST_F(MonthlyIncome, EachOwnedBusinessPaysItsCurrentEarningsOncePerMonth) {
  finances.cash = 1'000'000;
  p.Advance();
  EXPECT_EQ(finances.cash, 1'000'000);  // nothing owned, nothing paid

  finances.cash = 100'000'000;
  for (BusinessType t : {BusinessType::NightClub, BusinessType::Casino, BusinessType::Zoo}) p.Buy(t);
  p.OpenOwned(BusinessType::NightClub);
  p.Upgrade(BusinessType::NightClub);
  p.ClosePopUp();
  // An assertion rather than an expectation, since the monthly sums below are built on this
  // figure.
  ASSERT_EQ(companies.Of(BusinessType::NightClub).monthlyEarnings, 550);

  // Opening a buy screen sets that business's earnings field, but only owned ones are paid.
  h.Press(Names(BusinessType::Hotel).mainButton);
  h.Press(Names(BusinessType::Hotel).closeButton);
  EXPECT_EQ(companies.Of(BusinessType::Hotel).monthlyEarnings, 3'000);

  // Read after the purchases and the upgrade, so their costs stay out of the comparison.
  const std::int64_t before = finances.cash;
  p.Advance();
  // The three add up to 15,050; paying the unowned hotel as well would make it 18,050.
  EXPECT_EQ(finances.cash, before + 550 + 1'500 + 13'000);
  p.Advance();
  // Two months give 30,100 over the same starting point, so a month that paid twice or not at all
  // would show.
  EXPECT_EQ(finances.cash, before + 2 * (550 + 1'500 + 13'000));
}

}  // namespace
