/*
 * Checks the wording and number formats that the text manager puts on screen. Some texts are
 * refreshed on every frame, others are set when a detail screen opens and cleared when it closes,
 * and the tests step a frame or call the matching method accordingly. Figures are written straight
 * into the game's live components, and results are read back from scene objects by name. A second
 * fixture repeats one set of checks for both platforms, taking the expected names and icons from a
 * table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/DrugMarket.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "engine/Format.h"
#include "stores/GunStore.h"
#include "support/Harness.h"
#include "ui/UiTextManager.h"

namespace {

using kolvrane::Drug;
using kolvrane::DrugLabType;

// Displays that show the bare amount and nothing else. profileCashDisplay is not among them
// because it puts "Cash: " in front and is checked separately.
const char* const kCashDisplays[] = {
    "cashHomeDisplay",        "companyCashDisplay",        "residentialCashDisplay",      "mainDrugLabCashDisplay",
    "buyDrugLabCashDisplay",  "gunstoreCashDisplay",       "micksMotorsCashDisplay",      "aircraftCashDisplay",
    "crimeScreenCashDisplay", "jewlerryStoreCashDisplay",  "buyGunCashDisplay",           "sellGunCashDisplay",
    "buyAmmoCashDisplay",     "buyCarCashDisplay",         "sellCarCashDisplay",          "buyAircraftCashDisplay",
    "sellAircraftCashDisplay", "buyCompanyCashDisplay",    "sellCompanyCashDisplay",      "buyResidentialCashDisplay",
    "sellResidentialCashDisplay", "buyJewleryCashDisplay", "sellJewleryCashDisplay",      "airportCashDisplay",
    "visitDoctorsCashDisplay", "takeDrivingTestCashDisplay", "takeAircraftTestCashDisplay", "playLottoCashDisplay",
    "bribeCopsCashDisplay",   "myJobsCashDisplay",         "availableJobsCashDisplay",    "departuresCashDisplay",
};

class Texts : public ::testing::Test {
 protected:
  explicit Texts(bool ios = false) : h(Options(ios)), texts(h.Get<kolvrane::UiTextManager>()) {}
  // Static because it is called while h is still being built, before the fixture's members are
  // ready.
  static testing_support::HarnessOptions Options(bool ios) {
    testing_support::HarnessOptions o;
    o.ios = ios;
    return o;
  }
  kolvrane::Finances& finances() { return h.Get<kolvrane::Finances>(); }
  // Returns a reference into the running game, so a test that assigns through it changes what the
  // next refresh shows.
  kolvrane::DrugMarket::DrugState& drug(Drug d) { return h.Get<kolvrane::DrugMarket>().Of(d); }

  // Must stay declared above texts: members are built in declaration order, and texts refers to an
  // object inside this harness.
  testing_support::Harness h;
  kolvrane::UiTextManager& texts;
};

TEST_F(Texts, EveryFrameShowsMoneyInN0WithTheMinusAfterTheDollar) {
  finances().cash = -1'234;
  // Too large for 32 bits on purpose. With the negative cash the net worth is 3,000,000,000 -
  // 1,234 = 2,999,998,766.
  finances().ownedCarValue = 3'000'000'000;
  h.Get<kolvrane::Player>().playerAge = 34;
  h.Get<kolvrane::GameManager>().year = 7;
  h.Get<kolvrane::GameManager>().month = 13;  // flights can push it past 12
  h.Get<kolvrane::Inventory>().currentInventorySpace = 1'500;
  h.Get<kolvrane::Inventory>().inventoryMaxSpace = 12'000;
  h.Step();
  for (const char* name : kCashDisplays) EXPECT_EQ(h.Text(name), "$-1,234") << name;
  EXPECT_EQ(h.Text("profileCashDisplay"), "Cash: $-1,234");
  EXPECT_EQ(h.Text("netWorthDisplay"), "Networth: $2,999,998,766");
  EXPECT_EQ(h.Text("ageDisplay"), "Age:34");
  EXPECT_EQ(h.Text("dateDisplay"), " Year 7 Month 13");
  // Unlike money, inventory figures carry no thousands separators.
  EXPECT_EQ(h.Text("inventorySpaceText"), "Inventory Space: 1500/12000");
}

TEST_F(Texts, AFrozenRefreshStillMovesAgeDateAndSpaceButNoMoney) {
  // One frame first, so the remembered texts are refreshed ones and not whatever the scene started
  // with.
  h.Step();
  const std::string cash = h.Text("cashHomeDisplay"), worth = h.Text("netWorthDisplay"),
                    income = h.Text("monthlyIncomeDisplay");
  // Holds back cash, net worth and monthly income together. Each of them is given a reason to
  // change below, so an unchanged text shows that the flag worked.
  texts.allowCashUpdateUI = false;
  finances().cash += 50'000;
  finances().jobEarnings = 75;
  h.Get<kolvrane::Player>().playerAge += 1;
  h.Get<kolvrane::GameManager>().month += 1;
  h.Get<kolvrane::Inventory>().currentInventorySpace += 3;
  h.Step();
  EXPECT_EQ(h.Text("cashHomeDisplay"), cash);
  EXPECT_EQ(h.Text("gunstoreCashDisplay"), cash);
  EXPECT_EQ(h.Text("netWorthDisplay"), worth);
  EXPECT_EQ(h.Text("monthlyIncomeDisplay"), income);
  // The new game starts at age 20, year 1, month 1 and 0 of 10 spaces, so the additions give 21,
  // month 2 and 3/10.
  EXPECT_EQ(h.Text("ageDisplay"), "Age:21");
  EXPECT_EQ(h.Text("dateDisplay"), " Year 1 Month 2");
  EXPECT_EQ(h.Text("inventorySpaceText"), "Inventory Space: 3/10");
  texts.allowCashUpdateUI = true;
  // No separate refresh is needed after the flag is set back: the next frame catches up with
  // everything that was held.
  h.Step();
  EXPECT_EQ(h.Text("monthlyIncomeDisplay"), "Monthly Income: $75");
  EXPECT_EQ(h.Text("cashHomeDisplay"), engine::FormatMoney(finances().cash));
}

// The page is sent only what changed, so a frame in which nothing moved must change no text.
TEST_F(Texts, AQuietFrameChangesNothingAndACashChangeOnlyTheMoney) {
  // Lets the first refreshes settle, then the call below empties the list of changes, so that only
  // the quiet frame is examined.
  h.Step(2);
  h.game().scene.TakeChanged();
  h.Step();
  // Objects without text may still change in a quiet frame; only a rewritten text counts as a
  // failure.
  for (const auto* o : h.game().scene.TakeChanged()) EXPECT_FALSE(o->text) << o->name();

  // The smallest possible change is enough to require an update of every cash display, while age
  // and drug prices must stay out of the list.
  finances().cash += 1;
  h.Step();
  std::set<std::string> changed;
  for (const auto* o : h.game().scene.TakeChanged()) changed.insert(o->name());
  for (const char* name : kCashDisplays) EXPECT_TRUE(changed.count(name)) << name;
  EXPECT_TRUE(changed.count("netWorthDisplay"));
  EXPECT_FALSE(changed.count("ageDisplay"));
  EXPECT_FALSE(changed.count("buyCrackPriceDisplay"));
}

TEST_F(Texts, MarketplaceListsShowPricesInN0AndQuantitiesPlain) {
  auto& crack = drug(Drug::Crack);
  crack.price = 12'345;
  crack.qty = 25'000;
  crack.brought = 1'500;
  // Averages are fractional but shown as whole dollars: 99.5 becomes $100, and 2,500.4 becomes
  // $2,500.
  crack.averagePrice = 99.5f;
  auto& xanax = drug(Drug::Xanax);
  xanax.averagePrice = 2'500.4f;
  h.Step();
  EXPECT_EQ(h.Text("buyCrackPriceDisplay"), "$12,345");
  EXPECT_EQ(h.Text("buyCrackQtyDisplay"), "25000");
  EXPECT_EQ(h.Text("sellCrackAveragePriceDisplay"), "$100");
  EXPECT_EQ(h.Text("sellCrackQtyDisplay"), "1500");
  // Despite its name this display shows the average price, the only Xanax figure set above.
  EXPECT_EQ(h.Text("sellXanaxPriceDisplay"), "$2,500");
}

// ---- Detail screens ----

TEST_F(Texts, ABuyScreenOffersTheMostThePlayerCanBuyAndItsCloseClearsOnlyThatDrug) {
  finances().cash = 0;  // nothing affordable: the limit is 0
  h.Step();
  // A bystander: the later clear for Cocaine must leave this typed amount alone.
  h.Get<kolvrane::DrugMarket>().Of(Drug::Heroin).buyInputField->SetText("4");
  texts.OpenBuyDrugScreenTextSet(static_cast<std::size_t>(Drug::Cocaine));
  EXPECT_EQ(h.Text("buyDrugNameDisplay"), "Cocaine");
  EXPECT_EQ(h.Text("MaxUnitsCanBuyDisplay"), "You can buy: 0 Units");
  EXPECT_EQ(h.Text("cashBuyMarketplaceDisplay"), "$0");
  EXPECT_EQ(h.Text("inventorySpaceBuyDrugScreenDisplay"), "Inventory Space: 0/10");
  // Opening fills the input field with the limit itself, here 0 because there is no cash.
  EXPECT_EQ(h.Text("buyCocaineInputField"), "0");
  EXPECT_TRUE(h.Object("buyCocaineIcon").activeSelf());

  // Closed without its clear, as the dialog's plain close does: the next drug shows its icon alone.
  texts.OpenBuyDrugScreenTextSet(static_cast<std::size_t>(Drug::Lean));
  EXPECT_FALSE(h.Object("buyCocaineIcon").activeSelf());
  EXPECT_TRUE(h.Object("buyLeanIcon").activeSelf());

  // Clears Cocaine although Lean was opened last. The shared price and name labels are reset, but
  // of the input fields only Cocaine's is emptied.
  texts.CloseBuyDrugScreenTextClear(static_cast<std::size_t>(Drug::Cocaine));
  // The buy screen's price falls back to a lone dollar sign, whereas the sell screen's price
  // becomes empty.
  EXPECT_EQ(h.Text("buyDrugPriceDisplay"), "$");
  EXPECT_EQ(h.Text("buyDrugNameDisplay"), "");
  EXPECT_EQ(h.Text("buyCocaineInputField"), "");
  EXPECT_EQ(h.Text("buyHeroinInputField"), "4");
}

TEST_F(Texts, OnlyTheCrackSellScreenLabelsItsCash) {
  finances().cash = 4'321;
  // With none held the most that can be sold is 0, and that is also what the input field is filled
  // with.
  drug(Drug::Crack).brought = 0;
  texts.OpenSellDrugScreenTextSet(static_cast<std::size_t>(Drug::Crack));
  EXPECT_EQ(h.Text("cashSellMarketplaceDisplay"), "Cash: $4,321");
  EXPECT_EQ(h.Text("MaxUnitsCanSellDisplay"), "You can sell: 0 Units");
  EXPECT_EQ(h.Text("sellCrackInputField"), "0");
  texts.CloseSellDrugScreenTextClear(static_cast<std::size_t>(Drug::Crack));
  // Closing the Crack screen leaves the inventory line standing, while closing the Lean screen
  // below empties it.
  EXPECT_EQ(h.Text("inventorySpaceSellDrugScreenDisplay"), "Inventory Space: 0/10");
  EXPECT_EQ(h.Text("sellDrugPriceDisplay"), "");

  texts.OpenSellDrugScreenTextSet(static_cast<std::size_t>(Drug::Lean));
  EXPECT_EQ(h.Text("cashSellMarketplaceDisplay"), "$4,321");
  texts.CloseSellDrugScreenTextClear(static_cast<std::size_t>(Drug::Lean));
  EXPECT_EQ(h.Text("inventorySpaceSellDrugScreenDisplay"), "");
}

TEST_F(Texts, AmmoScreensShowFiguresWithSeparatorsAndClearThem) {
  auto& ammo = h.Get<kolvrane::GunStore>().AmmoOf(kolvrane::AmmoKind::Submachinegun);
  ammo.cost = 1'250;
  ammo.held = 12'000;
  ammo.maxUnitsToBuy = 3'400;
  texts.OpenBuyAmmoScreenTextSet(kolvrane::AmmoKind::Submachinegun);
  EXPECT_EQ(h.Text("buyAmmoNameDisplay"), "Submachinegun Ammo");
  EXPECT_EQ(h.Text("buyAmmoPriceDisplay"), "$1,250");
  // The label says "Submachine Gun" where the name display says "Submachinegun"; both are compared
  // letter for letter.
  EXPECT_EQ(h.Text("currentAmmoDisplay"), "Submachine Gun Ammo: 12,000");
  EXPECT_EQ(h.Text("MaxAmmoUnitsCanBuyDisplay"), "You can buy: 3,400 Units");
  // The amount filled into the field has the separator as well, not just the label beside it.
  EXPECT_EQ(h.Text("submachinegunAmmoInputField"), "3,400");
  texts.CloseBuyAmmoScreenTextClear(kolvrane::AmmoKind::Submachinegun);
  EXPECT_EQ(h.Text("buyAmmoPriceDisplay"), "$");
  EXPECT_EQ(h.Text("submachinegunAmmoInputField"), "");
}

TEST_F(Texts, ScrollResetBringsEveryListBackToItsStart) {
  // Two lists are moved by different amounts, and a single action has to bring both back to the
  // origin.
  h.Object("crimeListPositionReset").rect.SetAnchoredPosition({0, 640});
  h.Object("buyDrugMarketplacePositionReset").rect.SetAnchoredPosition({0, 99});
  ASSERT_TRUE(h.game().actions.Run("UiTextManager.ListContentScrollReset"));
  EXPECT_EQ(h.Position("crimeListPositionReset"), (engine::Vec2{0, 0}));
  EXPECT_EQ(h.Position("buyDrugMarketplacePositionReset"), (engine::Vec2{0, 0}));
}

// ---- Both wordings ----

struct Wording {
  bool ios;
  const char* bottomBar;
  const char* crackName;
  const char* weedName;
  const char* cocaineLabList;
  const char* myWeedLab;
  const char* weedLabScreen;
  const char* weedCollect;
  const char* cocaineCollectIcon;  // the icon the cocaine lab's collect screen shows
  const char* crackBuyIcon;        // the icon Crack's buy screen shows
};

// One row per platform, compared letter for letter: the iOS row has "Afghan Kush" in some texts
// and "Afgan Kush" in others, so a change of spelling in the game has to be made here too. The iOS
// row also expects weed icons where the standard row has cocaine or crack ones.
const Wording kWordings[] = {
    {false, "Kolvrane 1.37", "Crack", "Weed", "Cocaine Lab", "My Weed Lab", "Weed Lab", "Weed",
     "collectLabCocaineIcon", "buyCrackIcon"},
    {true, "Kolvrane 1.15", "Amnesia", "Afghan Kush", "Banana OG Lab", "My Afgan Kush Lab", "Afghan Kush Lab",
     "Afgan Kush", "collectLabWeedIcon", "buyWeedIcon"},
};

class Wordings : public ::testing::TestWithParam<Wording> {
 protected:
  Wordings() : h(Options()), texts(h.Get<kolvrane::UiTextManager>()) {}
  // Runs while h is being initialised, which works because the test parameter is already set when
  // a fixture is constructed.
  static testing_support::HarnessOptions Options() {
    testing_support::HarnessOptions o;
    o.ios = GetParam().ios;
    return o;
  }
  testing_support::Harness h;
  kolvrane::UiTextManager& texts;
};

TEST_P(Wordings, NamesAndIconsFollowThePlatform) {
  const Wording w = GetParam();
  // The market and lab lists are filled by the frame refresh, so they are read after a step; the
  // detail screens below are set by direct calls.
  h.Step();
  EXPECT_EQ(h.Text("mainMenuBottomBarGameNameTextDisplay"), w.bottomBar);
  EXPECT_EQ(h.Text("buyCrackDrugNameDisplay"), w.crackName);
  EXPECT_EQ(h.Text("sellWeedDrugNameDisplay"), w.weedName);
  EXPECT_EQ(h.Visible("buyCrackMainMarketIcon"), !w.ios);
  EXPECT_EQ(h.Visible("sellWeedXanaxMainMarketIcon"), w.ios);
  EXPECT_EQ(h.Text("cocaineLabNameDisplay"), w.cocaineLabList);
  EXPECT_EQ(h.Text("myLabsWeedDisplay"), w.myWeedLab);

  texts.OpenBuyLabScreenTextSet(DrugLabType::WeedLab);
  EXPECT_EQ(h.Text("buyLabNameDisplay"), w.weedLabScreen);
  ASSERT_TRUE(h.game().actions.Run("UiTextManager.CloseBuyWeedLabScreenTextClear"));
  EXPECT_EQ(h.Text("buyLabNameDisplay"), "");

  texts.OpenCollectScreenTextSet(DrugLabType::WeedLab);
  EXPECT_EQ(h.Text("collectLabNameDisplay"), w.weedCollect);
  // Closed before the cocaine lab opens, because on iOS that lab shows the weed icon and one left
  // over from this screen could satisfy the check.
  texts.CloseCollectScreenTextClear(DrugLabType::WeedLab);
  texts.OpenCollectScreenTextSet(DrugLabType::CocaineLab);
  EXPECT_TRUE(h.Object(w.cocaineCollectIcon).activeSelf());
  texts.CloseCollectScreenTextClear(DrugLabType::CocaineLab);
  EXPECT_FALSE(h.Object(w.cocaineCollectIcon).activeSelf());

  texts.OpenBuyDrugScreenTextSet(static_cast<std::size_t>(Drug::Crack));
  EXPECT_EQ(h.Text("buyDrugNameDisplay"), w.crackName);
  EXPECT_TRUE(h.Object(w.crackBuyIcon).activeSelf());
  texts.CloseBuyDrugScreenTextClear(static_cast<std::size_t>(Drug::Crack));
  // The close has to hide the icon the platform really showed, which on iOS is buyWeedIcon and not
  // buyCrackIcon.
  EXPECT_FALSE(h.Object(w.crackBuyIcon).activeSelf());

  texts.OpenSellDrugScreenTextSet(static_cast<std::size_t>(Drug::Crack));
  // rfind with position 0 can only match at the very start, so this is a prefix test. iOS shows
  // the bare amount where the standard wording puts "Cash: " in front.
  EXPECT_EQ(h.Text("cashSellMarketplaceDisplay").rfind(w.ios ? "$" : "Cash: $", 0), 0u);
}

// The lambda gives each row a readable suffix in the test name; suffixes must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Both, Wordings, ::testing::ValuesIn(kWordings),
                         [](const auto& info) { return std::string(info.param.ios ? "Ios" : "Standard"); });

}  // namespace
