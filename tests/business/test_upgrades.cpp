/*
 * Plays upgrades through the owned screen and checks price, earnings, wait, stars, texts and
 * notice. The parameterised walk takes each listed business through its five levels: open the
 * screen, upgrade, close the pop-up, count the months down, close the notice. The other tests
 * cover the refusals, by button and by running the action behind it, and two waits that end on the
 * same month turn.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "BusinessFixture.h"
#include "engine/Format.h"

namespace {

using namespace business_testing;

// Cash goes back to this before every upgrade, so the expected balance is always kRich less one
// price.
constexpr std::int64_t kRich = 100'000'000;
// Months to wait after the first four upgrades; the fifth starts no wait.
constexpr std::array<int, 4> kWaits{6, 12, 18, 24};
constexpr const char* kFive[] = {" Monthly Profit (+ 5%)", " Monthly Profit (+ 10%)", " Monthly Profit (+ 15%)",
                                 " Monthly Profit (+ 20%)", " Monthly Profit (+ 25%)"};

// The prices, suffixes and earnings are written out here instead of being read from the business
// rows, so a change to a row's figures fails the walk until it is repeated here.
struct Walk {
  BusinessType type;
  const char* button;   // the widgets, as the owned screen names them
  const char* caption;
  const char* timeLine;
  const char* notice;   // the name in the upgrade-complete message
  // firstPrice is for the first upgrade and laterPrice for the four after it. The first can be the
  // dearer one: Spa asks 35,000 and then 12,000.
  std::int64_t firstPrice, laterPrice;
  std::array<const char*, 5> suffixes;
  // Each figure is the previous one raised by that level's percentage with the fraction dropped,
  // and the next level builds on the cut figure. The night club goes from 550 by 15% to 632.5,
  // kept as 632, and then by 20% to 758.4, kept as 758.
  std::array<std::int64_t, 5> earnings;  // after each upgrade in turn
};

// Named by its business in the test's messages.
void PrintTo(const Walk& w, std::ostream* os) { *os << Row(w.type).stem; }

// A std::array cannot be initialised from a built-in array, so the five pointers are listed one by
// one.
std::array<const char*, 5> Five() { return {kFive[0], kFive[1], kFive[2], kFive[3], kFive[4]}; }

// The widget spellings do not always follow the business type, as with hairSaloon for HairSalon,
// so they are spelled out in full.
const Walk kWalks[] = {
    {BusinessType::NightClub, "upgradeNightClubButton", "nightClubUpgradeButtonDisplay", "nightClubUpgradeTimeDisplay",
     "Nightclub", 10'000, 15'000,
     {" Monthly Profit (+ 10%)", " Monthly Profit (+ 15%)", " Monthly Profit (+ 20)", " Monthly Profit (+ 25)",
      " Monthly Profit (+ 30%)"},
     {550, 632, 758, 947, 1'231}},
    {BusinessType::NewspaperStand, "upgradeNewspaperStandButton", "newsPaperStandUpgradeButtonDisplay",
     "newsPaperStandUpgradeTimeDisplay", "Newspaper Stand", 500, 500, Five(), {63, 69, 79, 94, 117}},
    {BusinessType::Spa, "upgradeSpaButton", "spaUpgradeButtonDisplay", "spaUpgradeTimeDisplay", "Spa", 35'000, 12'000,
     Five(), {546, 600, 690, 828, 1'035}},
    {BusinessType::HairSalon, "upgradeHairSaloonButton", "hairSaloonUpgradeButtonDisplay",
     "hairSaloonUpgradeTimeDisplay", "Hair Salon", 7'000, 7'000, Five(), {273, 300, 345, 414, 517}},
    {BusinessType::Casino, "upgradeCasinoButton", "casinoUpgradeButtonDisplay", "casinoUpgradeTimeDisplay", "Casino",
     50'000, 50'000, Five(), {1'575, 1'732, 1'991, 2'389, 2'986}},
    {BusinessType::Zoo, "upgradeZooButton", "zooUpgradeButtonDisplay", "zooUpgradeTimeDisplay", "Zoo", 900'000,
     1'200'000, Five(), {13'650, 15'015, 17'267, 20'720, 25'900}},
    {BusinessType::AirlineCompany, "upgradeAirlineButton", "airlineUpgradeButtonDisplay",
     "airlineUpgradeTimeDisplay", "Airline", 1'200'000, 1'200'000, Five(), {15'750, 17'325, 19'923, 23'907, 29'883}},
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UpgradeWalk : public BusinessTest, public ::testing::WithParamInterface<Walk> {};

// All five upgrades of one business, each wait counted down to its notice.
TEST_P(UpgradeWalk, EveryLevelWithItsPriceWaitStarsTextsAndNotice) {
  const Walk& c = GetParam();
  const kolvrane::BusinessNames n = Names(c.type);
  const auto& b = companies.Of(c.type);
  const auto& up = upgrades.Of(c.type);
  finances.cash = kRich;
  p.Buy(c.type);
  int months = 0;

  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    const std::int64_t price = level == 0 ? c.firstPrice : c.laterPrice;
    finances.cash = kRich;
    p.OpenOwned(c.type);
    EXPECT_EQ(h.Text(c.timeLine), "Upgrade Available");
    EXPECT_EQ(h.Text(c.caption), "Upgrade Cost $" + engine::FormatN0(price) + c.suffixes[level]);
    EXPECT_EQ(p.ShownStars(n.screenStars), kStarWords[level]);
    EXPECT_EQ(p.ShownStars(n.myStars), kStarWords[level]);
    EXPECT_TRUE(h.Visible(n.upgradeStars));
    EXPECT_TRUE(p.Interactable(c.button));

    // The total must move by the gain alone. The night club's first upgrade lifts its earnings
    // from 500 to 550, so the total rises by 50 and not by 550.
    const std::int64_t earningsBefore = b.monthlyEarnings, totalBefore = finances.propertyEarnings;
    h.Press(c.button);
    // Levels count 1 to 4 and then jump to 10, which stands for maxed.
    EXPECT_EQ(up.upgradeInt, level < 4 ? level + 1 : 10);
    EXPECT_EQ(finances.cash, kRich - price);
    EXPECT_EQ(b.monthlyEarnings, c.earnings[level]);
    EXPECT_EQ(finances.propertyEarnings, totalBefore + c.earnings[level] - earningsBefore);
    // After the fifth upgrade months keeps the 0 set at the end of the round before, which is the
    // wait expected then.
    if (level < 4) months = kWaits[level];
    EXPECT_EQ(up.upgradeTime, months);
    const auto& record = companies.LastPurchaseInfo;
    EXPECT_EQ(record.businessType, c.type);
    EXPECT_EQ(record.cost, price);
    EXPECT_EQ(record.prePurchaseCash, kRich);
    EXPECT_EQ(record.postPurchaseCash, kRich - price);
    EXPECT_TRUE(h.Visible("incomeIncreaseScreen"));
    EXPECT_FALSE(p.texts.allowCashUpdateUI);
    // The stars in the player's own list change at once, while the pop-up is still open.
    EXPECT_EQ(p.ShownStars(n.myStars), kStarWords[level + 1]);
    h.StepSeconds(0.6);
    EXPECT_FALSE(h.Visible("sellCompanyScreen"));
    EXPECT_EQ(h.Text(c.timeLine), "");
    p.ClosePopUp();
    // Nothing is left to wait for at the top level, so the countdown and notice checks are
    // skipped.
    if (level == 4) break;

    p.OpenOwned(c.type);
    EXPECT_EQ(h.Text(c.timeLine), "Next Upgrade: " + std::to_string(months) + " Months");
    EXPECT_EQ(h.Text("ownedCompanyIncomeDisplay"), "Monthly Income: +$" + engine::FormatN0(c.earnings[level]));
    EXPECT_FALSE(p.Interactable(c.button));
    p.CloseOwned(c.type);

    // The wait counts from the first month turn after the upgrade, as the months line says.
    const int sounds = p.UpgradeSounds();
    // Stopping one month short pins the exact turn: of a 6 month wait, five turns leave 1 and no
    // notice, and the sixth gives it.
    p.Advance(months - 1);
    EXPECT_EQ(up.upgradeTime, 1);
    EXPECT_FALSE(h.Visible("companyUpgradeScreen"));
    p.Advance();
    EXPECT_EQ(up.upgradeTime, 0);
    EXPECT_EQ(p.UpgradeSounds(), sounds + 1);
    EXPECT_TRUE(h.Visible("companyUpgradeScreen"));
    // The icon goes by the row's stem, the message by its own wording: NightClub here, but
    // Nightclub in the text.
    EXPECT_EQ(p.ShownNoticeIcon(), Row(c.type).stem);
    EXPECT_EQ(h.Text("upgradeCompleteScreenCompanyName"), "Upgrade Complete");
    EXPECT_EQ(h.Text("upgradeCompleteScreenTextBox"), std::string("New upgrade available! You can now upgrade "
                                                                  "<color=purple>") +
                                                          c.notice + "</color> to <color=red>the next level</color>!");
    h.Press("CloseCompanyUpgradeButton");
    EXPECT_EQ(p.ShownNoticeIcon(), "");
    months = 0;
  }

  EXPECT_EQ(h.Text(c.caption), "Upgrade Maxed");
  EXPECT_EQ(up.upgradeCost, c.laterPrice);  // the last price written stays
  p.OpenOwned(c.type);
  EXPECT_EQ(h.Text(c.timeLine), "Upgrade Maxed");
  EXPECT_EQ(p.ShownStars(n.screenStars), "Five");
  EXPECT_FALSE(p.Interactable(c.button));
  // Runs the action past the shut button. The true result does not mean an upgrade was bought; the
  // unchanged cash below shows that it was refused.
  EXPECT_TRUE(h.game().actions.Run("CompanyUpgrades." + n.upgrade));
  EXPECT_EQ(finances.cash, kRich - c.laterPrice);
  // A wait that has run out goes on counting below 0 and never gives its notice again.
  p.CloseOwned(c.type);
  const int sounds = p.UpgradeSounds();
  p.Advance(3);
  EXPECT_EQ(up.upgradeTime, -3);
  EXPECT_EQ(p.UpgradeSounds(), sounds);
}

// The stem becomes part of the test's name, so it may hold only letters, digits and underscores,
// and no two entries may share one.
INSTANTIATE_TEST_SUITE_P(Businesses, UpgradeWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(Row(info.param.type).stem); });

using UpgradeRefusals = BusinessTest;

// The upgrade asks again as it runs: cash, wait, top level and ownership.
TEST_F(UpgradeRefusals, NothingIsPaidWithoutTheCashTheWaitOverAndALevelToBuy) {
  const std::string button = "upgradeNightClubButton", run = "CompanyUpgrades.UpgradeNightClub";
  const auto& up = upgrades.Of(BusinessType::NightClub);
  finances.cash = 1'000'000;
  p.Buy(BusinessType::NightClub);
  // A copy, so it keeps the figures of the purchase itself for comparison after later attempts.
  const auto record = companies.LastPurchaseInfo;
  // Holds only until the first paid upgrade, which writes a new purchase record; the cases after
  // that compare cash and level directly.
  const auto unchanged = [&](std::int64_t cash, int level) {
    EXPECT_EQ(finances.cash, cash);
    EXPECT_EQ(up.upgradeInt, level);
    EXPECT_EQ(companies.LastPurchaseInfo.postPurchaseCash, record.postPurchaseCash);
    EXPECT_FALSE(h.Visible("incomeIncreaseScreen"));
  };

  // Too little cash: no status line, a shut button, and nothing run behind it.
  finances.cash = 9'999;
  p.OpenOwned(BusinessType::NightClub);
  EXPECT_EQ(h.Text("nightClubUpgradeTimeDisplay"), "");
  EXPECT_FALSE(p.Interactable(button));
  // Tap reports 409 for a button that is on screen but shut.
  EXPECT_EQ(h.Tap(button).status, 409);
  EXPECT_TRUE(h.game().actions.Run(run));
  unchanged(9'999, 0);
  p.CloseOwned(BusinessType::NightClub);

  // The cash spent after the screen opened.
  finances.cash = 1'000'000;
  p.OpenOwned(BusinessType::NightClub);
  // Lowered behind the open screen, so the button is still enabled when pressed and the refusal
  // has to come from the upgrade itself, which then shuts the button.
  finances.cash = 9'999;
  h.Press(button);
  unchanged(9'999, 0);
  EXPECT_FALSE(p.Interactable(button));
  p.CloseOwned(BusinessType::NightClub);

  // A wait pending.
  finances.cash = 1'000'000;
  p.OpenOwned(BusinessType::NightClub);
  h.Press(button);
  p.ClosePopUp();
  ASSERT_EQ(up.upgradeTime, 6);
  const std::int64_t afterOne = finances.cash;
  EXPECT_TRUE(h.game().actions.Run(run));
  EXPECT_EQ(finances.cash, afterOne);
  EXPECT_EQ(up.upgradeInt, 1);

  // The top level, and a business not owned.
  upgrades.Of(BusinessType::NightClub).upgradeTime = 0;
  upgrades.Of(BusinessType::NightClub).upgradeInt = 10;
  EXPECT_TRUE(h.game().actions.Run(run));
  EXPECT_EQ(up.upgradeInt, 10);
  // The cash would cover Casino's first price of 50,000, so it is the missing ownership that stops
  // this one.
  EXPECT_TRUE(h.game().actions.Run("CompanyUpgrades.UpgradeCasino"));
  EXPECT_EQ(upgrades.Of(BusinessType::Casino).upgradeInt, 0);
  EXPECT_EQ(finances.cash, afterOne);
  EXPECT_FALSE(h.Visible("incomeIncreaseScreen"));
}

// Its close sets the courier company's button by the cash, but never past a pending wait.
TEST_F(UpgradeRefusals, TheCourierCompanysCloseKeepsAWaitingUpgradeShut) {
  const std::string button = "upgradeCourierCompanyButton";
  // Plenty of cash, so that only the wait can keep the button shut, both before and after the
  // close.
  finances.cash = 20'000'000;
  p.Buy(BusinessType::CourierCompany);
  p.OpenOwned(BusinessType::CourierCompany);
  h.Press(button);
  p.ClosePopUp();
  p.OpenOwned(BusinessType::CourierCompany);
  EXPECT_FALSE(p.Interactable(button));
  p.CloseOwned(BusinessType::CourierCompany);
  EXPECT_FALSE(p.Interactable(button));
  EXPECT_EQ(h.Tap(button).status, 409);
}

using UpgradeNotices = BusinessTest;

// Two waits running out in one month: both sound, the later business's notice stays.
TEST_F(UpgradeNotices, TheLaterOfTwoInOneMonthStaysOnScreen) {
  finances.cash = 10'000'000;
  // No month turns between the two upgrades, so both 6 month waits reach 0 on the same turn.
  for (BusinessType t : {BusinessType::NightClub, BusinessType::Casino}) {
    p.Buy(t);
    p.OpenOwned(t);
    p.Upgrade(t);
    p.ClosePopUp();
  }
  const int sounds = p.UpgradeSounds();
  p.Advance(6);
  EXPECT_EQ(p.UpgradeSounds(), sounds + 2);
  EXPECT_EQ(p.ShownNoticeIcon(), "Casino");
  EXPECT_EQ(h.Text("upgradeCompleteScreenTextBox"),
            "New upgrade available! You can now upgrade <color=purple>Casino</color> to <color=red>the next "
            "level</color>!");
  // A month later neither notice is given again.
  h.Press("CloseCompanyUpgradeButton");
  h.StepSeconds(1);
  // The notice must really be gone first, or its absence after the next turn would prove nothing.
  ASSERT_FALSE(h.Visible("companyUpgradeScreen"));
  p.Advance();
  EXPECT_FALSE(h.Visible("companyUpgradeScreen"));
  EXPECT_EQ(p.UpgradeSounds(), sounds + 2);
}

}  // namespace
