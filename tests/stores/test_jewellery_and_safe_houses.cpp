/*
 * Buys jewellery and safe houses through their shop screens and checks the effects on cash, owned
 * value, lifestyle and inventory space, with names and numbers taken from the row tables. The two
 * purchase loops share one pattern: open the offer a dollar short and see its button off, close
 * it, then buy with enough cash and compare with values read beforehand. A separate game covers
 * the rank needed for the island, and the names test pins the exact spelling under which some
 * operations are registered.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShopsFixture.h"
#include "engine/Format.h"

namespace {

using namespace shops_testing;

using JewelleryTest = ShopsTest;
using SafeHouseTest = ShopsTest;

TEST_F(JewelleryTest, EveryPieceIsBoughtOnceAtTwiceItsPriceInValue) {
  // Taken before the first purchase, because the loop overwrites the cash and the net worth is
  // compared with this at the end.
  const std::int64_t worthBefore = finances.netWorth;
  for (const JewelRow& j : kJewels) {
    SCOPED_TRACE(j.stem);
    const std::string s = j.stem;
    const std::string buy = engine::LowerFirst(s) + "BuyButton";

    finances.cash = j.cost - 1;
    h.Press("OpenJewleryMenuButton");
    h.Press("main" + s + "Button");
    EXPECT_EQ(h.Text("jewleryNameDisplay"), j.name);
    EXPECT_EQ(h.Text("jewleryCostDisplay"), "Cost: " + engine::FormatMoney(j.cost));
    EXPECT_EQ(h.Text("jewleryLifestyleDisplay"), "Lifestyle: +" + std::to_string(j.lifestyle));
    EXPECT_FALSE(Interactable(buy));
    h.Press("close" + s + "Button");
    EXPECT_EQ(h.Text("jewleryNameDisplay"), "");

    // Exactly the price, so a purchase that demands more than the cost fails, and the balance must
    // end at 0.
    finances.cash = j.cost;
    const std::int64_t value = finances.ownedJewleryValue;
    const int lifestyle = player.currentLifestyle;
    h.Press("main" + s + "Button");
    h.Press(buy);
    EXPECT_EQ(finances.cash, 0);
    // A piece is booked at twice its cost: one bought for 500 raises the owned value by 1,000,
    // while the cash falls by 500.
    EXPECT_EQ(finances.ownedJewleryValue, value + 2 * j.cost);
    EXPECT_EQ(player.currentLifestyle, lifestyle + j.lifestyle);
    EXPECT_TRUE(jewellery.Of(j.id).owned);
    EXPECT_EQ(jewellery.Of(j.id).save, 1);
    EXPECT_FALSE(Interactable("main" + s + "Button"));
    EXPECT_TRUE(h.Object("owned" + s + "Icon").activeSelf());
    EXPECT_TRUE(h.Object("owned" + s + "Button").activeSelf());
    EXPECT_TRUE(h.Object("myAssetsSection").activeSelf());
    EXPECT_EQ(jewellery.LastPurchaseInfo.businessType, j.id);
    EXPECT_EQ(jewellery.LastPurchaseInfo.prePurchaseCash, j.cost);
    EXPECT_EQ(jewellery.LastPurchaseInfo.postPurchaseCash, 0);
    // Only the Blue Watch clears its offer from the panel.
    const bool cleared = j.id == JewleryType::BlueWatch;
    EXPECT_EQ(h.Text("jewleryNameDisplay"), cleared ? "" : j.name);
    EXPECT_EQ(h.Visible(engine::LowerFirst(s) + "Icon"), !cleared);
    EXPECT_FALSE(Interactable(buy));
    h.Press("CloseJewleryBoughtInfoButton");
    h.StepSeconds(2.5);
    EXPECT_EQ(h.Text("jewlerryStoreCashDisplay"), "$0");
  }
  // All nineteen: 3,004,000,000 booked, and the net worth higher by what was paid.
  finances.cash = 0;
  h.Step();
  // A signed 32-bit total would overflow here, as 3,004,000,000 is above 2,147,483,647.
  EXPECT_EQ(finances.ownedJewleryValue, 3'004'000'000LL);
  EXPECT_EQ(finances.netWorth - worthBefore, 3'004'000'000LL - kKingpinWorth);
}

TEST_F(JewelleryTest, TheDetailPanelShowsTheNameAsItIsSpelled) {
  // Two pieces are owned so that the panel can be seen to show the icon of the chosen one and not
  // the other; the spellings also differ, GoldRing without a space and Smart Watch with one.
  for (JewleryType type : {JewleryType::GoldRing, JewleryType::SmartWatch}) BuyJewel(JewelOf(type));
  h.Press("OpenMyJewleryMenuButton");
  h.Press("ownedGoldRingButton");
  EXPECT_EQ(h.Text("ownedJewleryNameDisplay"), "GoldRing");
  EXPECT_EQ(h.Text("ownedJewleryLifestyleDisplay"), "Lifestyle: +12");
  EXPECT_TRUE(h.Visible("goldRingSellIcon"));
  EXPECT_FALSE(h.Visible("smartWatchSellIcon"));
  h.Press("closeSellGoldRingButton");
  EXPECT_EQ(h.Text("ownedJewleryNameDisplay"), "");
  h.Press("ownedSmartWatchButton");
  EXPECT_EQ(h.Text("ownedJewleryNameDisplay"), "Smart Watch");
}

TEST_F(SafeHouseTest, EveryHouseIsBoughtOnceForSpaceAndLifestyle) {
  const int space = inventory.inventoryMaxSpace;
  const int lifestyle = player.currentLifestyle;
  // Running totals of what the rows promise; after each house the game's own figures must be above
  // their starting values by exactly these.
  int spaceAdded = 0, lifestyleAdded = 0;
  for (SafeHouseType type : kSafeHouseStoredOrder) {
    const SafeHouseRow& row = SafeHouseOf(type);
    SCOPED_TRACE(row.stem);
    const std::string s = row.stem;
    const std::string buy = engine::LowerFirst(s) + "BuyButton";

    finances.cash = row.cost - 1;
    h.Press("OpenResidentialMenuButton");
    h.Press("main" + s + "Button");
    EXPECT_TRUE(h.Visible("buyResidentialScreen"));
    EXPECT_EQ(h.Text("residentialNameDisplay"), row.name);
    EXPECT_EQ(h.Text("residentialCostDisplay"), "Cost: " + engine::FormatMoney(row.cost));
    EXPECT_EQ(h.Text("residentialInventoryDisplay"), "Inventory Space: +" + std::to_string(row.inventorySpace));
    EXPECT_EQ(h.Text("residentialLifestyleDisplay"), "Lifestyle: +" + std::to_string(row.lifestyle));
    EXPECT_FALSE(Interactable(buy));
    h.Press("close" + s + "Button");

    // The 80,000 left over gives a known balance that does not depend on the price.
    const std::int64_t before = row.cost + 80'000;
    const std::int64_t property = finances.ownedPropertyValue;
    finances.cash = before;
    h.Press("main" + s + "Button");
    h.Press(buy);
    EXPECT_EQ(finances.cash, 80'000);
    EXPECT_EQ(finances.ownedPropertyValue, property + row.cost);
    spaceAdded += row.inventorySpace;
    lifestyleAdded += row.lifestyle;
    EXPECT_EQ(inventory.inventoryMaxSpace, space + spaceAdded);
    EXPECT_EQ(player.currentLifestyle, lifestyle + lifestyleAdded);
    EXPECT_EQ(residential.Of(type).save, 1);
    EXPECT_FALSE(Interactable("main" + s + "Button"));
    EXPECT_TRUE(h.Object(engine::LowerFirst(s) + "OwnedIcon").activeSelf());
    EXPECT_TRUE(h.Object("owned" + s + "Button").activeSelf());
    EXPECT_TRUE(h.Object("myAssetsSection").activeSelf());
    EXPECT_EQ(residential.LastPurchaseInfo.businessType, type);
    EXPECT_EQ(residential.LastPurchaseInfo.cost, row.cost);
    EXPECT_EQ(residential.LastPurchaseInfo.prePurchaseCash, before);
    EXPECT_TRUE(h.Visible("inventoryIncreaseScreen"));

    // The second tap while the pop-up slides in adds no space again.
    EXPECT_FALSE(h.Tap(buy).ok());
    // With the full amount back in hand, a shortage can't be what stops the second purchase.
    finances.cash = before;
    EXPECT_TRUE(Run("Residential.Buy" + s));
    EXPECT_EQ(inventory.inventoryMaxSpace, space + spaceAdded);
    EXPECT_EQ(finances.cash, before);
    finances.cash = 80'000;
    h.Press("CloseInventoryIncreaseButton");
    h.StepSeconds(2.5);
    EXPECT_EQ(h.Text("residentialCashDisplay"), "$80,000");
  }
  // Fixed totals, since the sums above come from the same rows the game is compared with and would
  // follow a change in them.
  EXPECT_EQ(spaceAdded, 16'340);
  EXPECT_EQ(lifestyleAdded, 663);
  // The record holds the latest purchase, so island must stand last in kSafeHouseStoredOrder.
  EXPECT_EQ(residential.LastPurchaseInfo.businessType, SafeHouseType::island);
}

TEST_F(SafeHouseTest, TheApartmentRecordsItsOwnNumberAndTheOwnedScreenShowsOneHouse) {
  BuyHouse(SafeHouseOf(SafeHouseType::Apartment));
  // The number itself is compared, so giving Apartment another value in the enum fails here even
  // though the name still matches.
  EXPECT_EQ(static_cast<int>(residential.LastPurchaseInfo.businessType), 9);
  // A second house, so that the checks on the icons can tell the chosen one from another that is
  // owned.
  BuyHouse(SafeHouseOf(SafeHouseType::Cottage));
  h.Press("OpenMyResidentialMenuButton");
  h.Press("ownedApartmentButton");
  EXPECT_TRUE(h.Visible("apartmentSellIcon"));
  EXPECT_FALSE(h.Visible("cottageSellIcon"));
  EXPECT_EQ(h.Text("ownedResidentialNameDisplay"), "Apartment");
  EXPECT_EQ(h.Text("ownedResidentalInventory"), "Inventory Space: 0/" + std::to_string(inventory.inventoryMaxSpace));
  EXPECT_EQ(h.Text("ownedResidentialSpaceToAdd"), "Inventory Space: +150");
  h.Press("closeSellApartmentButton");
  EXPECT_FALSE(h.Visible("apartmentSellIcon"));
  EXPECT_FALSE(h.Visible("closeSellApartmentButton"));
  EXPECT_EQ(h.Text("ownedResidentialNameDisplay"), "");
}

TEST_F(SafeHouseTest, TheHostelOpensAtAnyRankTheIslandOnlyAtKingpin) {
  // A new player: nobody.
  testing_support::Harness fresh;
  // The fixture's own game is left alone; this one starts with default options and goes through
  // the shopping menu first.
  fresh.Press("OpenShoppingMenuButton");
  fresh.Press("OpenResidentialMenuButton");
  fresh.Press("mainIslandButton");
  // Press passes only when the tap is accepted, so the island's button does respond, but no offer
  // opens for this player.
  EXPECT_FALSE(fresh.Visible("islandBuyButton"));
  fresh.Press("mainHostelButton");
  EXPECT_TRUE(fresh.Visible("hostelBuyButton"));
  EXPECT_EQ(fresh.Text("residentialNameDisplay"), "Hostel");
}

}  // namespace

namespace {

using NamesTest = shops_testing::ShopsTest;

// The operations spelled as the stores have always spelled them are the ones bound.
TEST_F(NamesTest, TheIrregularOperationNamesAreTheBoundOnes) {
  // Names are looked up letter for letter, odd spellings included, so respelling one where it is
  // registered makes this loop fail and print that name.
  for (const char* name : {"GunStore.CloseBuyHKUspScreen", "GunStore.OpenSellAk47creen", "GunStore.BuyUmp",
                           "GunStore.OpenBuyUmpScreen", "GunStore.CloseBuyUmpScreen", "GunStore.OpenSellUMPScreen",
                           "GunStore.CloseSellUmpScreen", "GunStore.OpenSellKnuckleDusterScreen",
                           "JewleryStore.OpenBuyRedScreen", "JewleryStore.CloseBuyMedallionNecklaceNecklaceScreen",
                           "JewleryStore.CloseSellDollarNecklacecreen", "JewleryStore.CloseSellGoldNecklacecreen",
                           "JewleryStore.CloseSelPearlNecklaceScreen", "Residential.OpenBuyBoatHouseScreen",
                           "Weapons.SelectKnuckleDuster", "Weapons.DeselectTac50"})
    EXPECT_TRUE(h.game().actions.Has(name)) << name;
  // The regular spellings must stay unregistered: BuyUmp exists, BuyUMP does not.
  EXPECT_FALSE(h.game().actions.Has("GunStore.BuyUMP"));
  EXPECT_FALSE(h.game().actions.Has("JewleryStore.OpenBuyRedWatchScreen"));
}

}  // namespace
