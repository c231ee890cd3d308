/*
 * Checks what businesses and their upgrades come back as when the game starts from a store, and
 * what a confirmed new game leaves of them. The store outlives each launched harness, so a test
 * can play, drop the harness, launch again and compare. Some tests get their stored state by
 * playing, others write the keys directly before the launch. Values that had to be replaced on
 * load are read back as log lines through Replacements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "save/SaveFixture.h"

namespace {

using namespace business_testing;
using kolvrane::kBusinesses;
using save_testing::SaveTest;

class BusinessRestore : public SaveTest {
 protected:
  // Every business not owned, as a first start shows the list.
  static void ExpectNoneOwned(testing_support::Harness& h) {
    // The Player only wraps the harness passed in, so the checks read the running game and start
    // nothing new.
    Player p(h);
    for (const kolvrane::BusinessRow& row : kBusinesses) {
      SCOPED_TRACE(row.stem);
      const kolvrane::BusinessNames n = kolvrane::NamesOf(row);
      const auto& b = p.companies.Of(row.id);
      EXPECT_FALSE(b.owned);
      EXPECT_EQ(b.save, 0);
      EXPECT_EQ(b.cost, row.cost);
      EXPECT_TRUE(p.Interactable(n.mainButton));
      EXPECT_FALSE(h.Object(n.ownedIcon).activeSelf());
      EXPECT_FALSE(h.Object(n.ownedButton).activeSelf());
      const auto& up = p.upgrades.Of(row.id);
      EXPECT_EQ(up.upgradeInt, 0);
      EXPECT_EQ(up.upgradeTime, 0);
      EXPECT_FALSE(up.isUpgrading);
      EXPECT_EQ(up.upgradeCost, row.firstUpgradeCost);
      // The caption is put together from the row's first price and its level 0 suffix, so a price
      // or suffix left from a higher level shows up here.
      EXPECT_EQ(h.Text(n.upgradeButtonDisplay), "Upgrade Cost $" + engine::FormatN0(row.firstUpgradeCost) +
                                                    kolvrane::UpgradeSuffixOf(row, 0));
      EXPECT_EQ(p.ShownStars(n.screenStars), "No");
      EXPECT_EQ(p.ShownStars(n.myStars), "No");
    }
  }
  // Follows the menus down to the confirm button, as each press opens the screen that holds the
  // next one. The caller still has to close the create-player screen before it can go on playing.
  static void ConfirmNewGame(testing_support::Harness& h) {
    h.Press("OpenMoreMenuButton");
    h.Press("OpenSettingsButton");
    h.Press("OpenConfirmNewGameButton");
    h.Press("ConfirmNewGameButton");
    h.StepSeconds(1);
  }
};

// A restart in the middle of a wait: everything comes back, the wait goes on where it stood, and
// the income is paid from the first month turn.
TEST_F(BusinessRestore, ARestartInTheMiddleOfAWaitLosesNothing) {
  {
    // The block ends the first game before the second launch, so what is checked afterwards can
    // only have come through the store.
    auto h = Launch();
    AtTheBusinessMenu(*h);
    Player p(*h);
    p.finances.cash = 1'000'000;
    p.Buy(BusinessType::NightClub);
    p.OpenOwned(BusinessType::NightClub);
    p.Upgrade(BusinessType::NightClub);
    p.ClosePopUp();
    // The first upgrade starts a wait of 6 months, and two month turns leave the 4 that is stored.
    p.Advance(2);
  }
  EXPECT_EQ(StoredInt("PlayerOwnedNightClub"), 1);
  EXPECT_EQ(StoredInt("PlayerNightClubUpgradeTime"), 4);

  auto h = Launch();
  Player p(*h);
  const kolvrane::BusinessNames n = Names(BusinessType::NightClub);
  const auto& b = p.companies.Of(BusinessType::NightClub);
  const auto& up = p.upgrades.Of(BusinessType::NightClub);
  EXPECT_TRUE(b.owned);
  EXPECT_EQ(b.cost, 200'000);
  EXPECT_EQ(b.value, 200'000);
  EXPECT_EQ(b.monthlyEarnings, 550);
  EXPECT_EQ(up.upgradeInt, 1);
  EXPECT_EQ(up.upgradeTime, 4);
  // The price of the second upgrade; the first one cost 10,000.
  EXPECT_EQ(up.upgradeCost, 15'000);
  EXPECT_FALSE(p.Interactable(n.mainButton));
  EXPECT_TRUE(h->Object(n.ownedIcon).activeSelf());
  EXPECT_TRUE(h->Object(n.ownedButton).activeSelf());
  EXPECT_TRUE(h->Object("myBusinessAssetsSection").activeSelf());
  EXPECT_EQ(h->Text(n.upgradeButtonDisplay), "Upgrade Cost $15,000 Monthly Profit (+ 15%)");
  EXPECT_EQ(h->Text(n.upgradeTimeDisplay), "Next Upgrade: 4 Months");
  EXPECT_EQ(p.ShownStars(n.screenStars), "One");
  EXPECT_EQ(p.ShownStars(n.myStars), "One");
  // The text after the check is evaluated only when the check fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(Replacements().empty()) << Replacements().front();

  AtTheBusinessMenu(*h);
  // Taken after the way to the menu, so the difference measures the one month turn alone.
  const std::int64_t cash = p.finances.cash;
  p.Advance();
  EXPECT_EQ(p.finances.cash, cash + 550);
  EXPECT_EQ(up.upgradeTime, 3);
  // The restored 4 went to 3 on the turn above. Two more turns leave 1 without a notice, and the
  // next reaches 0 and shows it.
  p.Advance(2);
  EXPECT_FALSE(h->Visible("companyUpgradeScreen"));
  p.Advance();
  EXPECT_EQ(up.upgradeTime, 0);
  EXPECT_TRUE(h->Visible("companyUpgradeScreen"));
  EXPECT_EQ(p.ShownNoticeIcon(), "NightClub");
  h->Press("CloseCompanyUpgradeButton");

  // A wait run out below 0 is the game's own figure: it comes back as it is, and says nothing.
  p.Advance(3);
  // The old game has to be gone before the new one starts; assigning straight away would run
  // Launch while the old one still existed. From here on p, b and up refer to a destroyed game, so
  // the values are fetched anew, while n is a copy and stays usable.
  h.reset();
  h = Launch();
  EXPECT_EQ(h->Get<kolvrane::CompanyUpgrades>().Of(BusinessType::NightClub).upgradeTime, -3);
  EXPECT_TRUE(Replacements().empty()) << Replacements().front();
  AtTheBusinessMenu(*h);
  Player again(*h);
  again.OpenOwned(BusinessType::NightClub);
  EXPECT_EQ(h->Text(n.upgradeTimeDisplay), "Upgrade Available");
}

// A stored game without a business leaves the menu as the scene starts it.
TEST_F(BusinessRestore, AStoredGameWithoutABusinessLeavesTheMenuAsItStarts) {
  StoreAFirstMonth();
  auto h = Launch();
  ExpectNoneOwned(*h);
  EXPECT_FALSE(h->Object("myBusinessAssetsSection").activeSelf());
  // The earnings are checked apart from ExpectNoneOwned, against the row's own new-game figure.
  for (const kolvrane::BusinessRow& row : kBusinesses)
    EXPECT_EQ(h->Get<kolvrane::Companies>().Of(row.id).monthlyEarnings, row.newGameMonthlyEarnings) << row.stem;
}

// A new game after a business was maxed: nothing owned, every wait stopped, and every upgrade back
// at its first price.
TEST_F(BusinessRestore, ANewGameAfterMaxingABusinessStartsItsUpgradesOver) {
  auto h = Launch();
  AtTheBusinessMenu(*h);
  Player p(*h);
  p.finances.cash = 10'000'000;
  p.Buy(BusinessType::NightClub);
  p.Buy(BusinessType::Casino);
  // Set by hand to skip four upgrades and their waits. The next upgrade is then the fifth, which
  // takes the level from 4 to 10, the value for maxed.
  p.upgrades.Of(BusinessType::NightClub).upgradeInt = 4;
  p.OpenOwned(BusinessType::NightClub);
  p.Upgrade(BusinessType::NightClub);
  p.ClosePopUp();
  p.OpenOwned(BusinessType::Casino);
  p.Upgrade(BusinessType::Casino);
  p.ClosePopUp();
  // These three must hold first, or the reset below would have nothing to undo: one business is
  // maxed and the other is in the middle of a wait.
  ASSERT_EQ(p.upgrades.Of(BusinessType::NightClub).upgradeInt, 10);
  ASSERT_EQ(h->Text("nightClubUpgradeButtonDisplay"), "Upgrade Maxed");
  ASSERT_TRUE(p.upgrades.Of(BusinessType::Casino).isUpgrading);

  ConfirmNewGame(*h);
  ExpectNoneOwned(*h);
  EXPECT_EQ(p.companies.Of(BusinessType::Casino).monthlyEarnings, 700);
  h->Press("CloseCreatePlayerButton");
  AtTheBusinessMenu(*h);
  // Opening the buy screen alone moves Casino's earnings from the new-game 700 to 1,500, before
  // anything is bought.
  h->Press(Names(BusinessType::Casino).mainButton);
  EXPECT_EQ(p.companies.Of(BusinessType::Casino).monthlyEarnings, 1'500);
  h->Press(Names(BusinessType::Casino).closeButton);
  h->StepSeconds(0.6);

  // The first upgrade of the new game is charged at the first price, and its wait runs as any.
  p.finances.cash = 1'000'000;
  p.Buy(BusinessType::NightClub);
  p.OpenOwned(BusinessType::NightClub);
  EXPECT_EQ(h->Text("nightClubUpgradeTimeDisplay"), "Upgrade Available");
  p.Upgrade(BusinessType::NightClub);
  // This leaves 790,000. Had the price of 15,000 from the maxed game been kept, it would be
  // 785,000.
  EXPECT_EQ(p.finances.cash, 1'000'000 - 200'000 - 10'000);
  EXPECT_EQ(p.companies.Of(BusinessType::NightClub).monthlyEarnings, 550);
  p.ClosePopUp();
  // Six months is the whole first wait, so the notice shows that the countdown runs again after
  // the reset.
  p.Advance(6);
  EXPECT_TRUE(h->Visible("companyUpgradeScreen"));
}

// Damaged business keys: each is replaced by a valid value and named in the log.
TEST_F(BusinessRestore, DamagedValuesLoadAsValidOnes) {
  StoreAFirstMonth();
  struct Case {
    const char* key;
    std::int64_t stored;
    const char* logged;  // "" when the value is the game's own
  };
  // Negative earnings and a negative level are replaced by 0 and logged. A negative wait is kept,
  // an owned flag of 7 reads as not owned, and a level of 25 stays and reads as maxed.
  const Case cases[] = {
      {"PlayerOwnedNightClub", 1, ""},
      {"PlayerNightClubMonthlyEarnings", -5, "PlayerNightClubMonthlyEarnings"},
      {"PlayerUpgradeNightClubInt", -2, "PlayerUpgradeNightClubInt"},
      {"PlayerNightClubUpgradeTime", -7, ""},
      {"PlayerOwnedCasino", 7, ""},
      {"PlayerOwnedZoo", 1, ""},
      {"PlayerUpgradeZooInt", 25, ""},
  };
  for (const Case& c : cases) disk->values[c.key] = c.stored;
  // An owned business whose earnings the store lacks earns nothing.
  disk->values["PlayerOwnedTattooStudio"] = std::int64_t{1};
  // Only the owned flag is left for this business, so its earnings have to come from the fallback
  // for a missing key.
  disk->values.erase("PlayerTattooStudioMonthlyEarnings");
  auto h = Launch();
  const std::vector<std::string> lines = Replacements();
  // The whole line is compared here, while the replaced values below are only searched for by key.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l == "Stored game: \"PlayerTattooStudioMonthlyEarnings\" is missing; using 0";
  }));
  for (const Case& c : cases) {
    // Entries with an empty name have no line to look for; the checks further down cover what they
    // load as.
    if (!*c.logged) continue;
    bool named = false;
    for (const std::string& line : Replacements()) named = named || line.find(c.logged) != std::string::npos;
    EXPECT_TRUE(named) << c.key;
  }
  Player p(*h);
  EXPECT_TRUE(p.companies.Of(BusinessType::NightClub).owned);
  EXPECT_EQ(p.companies.Of(BusinessType::NightClub).monthlyEarnings, 0);
  EXPECT_TRUE(p.companies.Of(BusinessType::TattooStudio).owned);
  EXPECT_EQ(p.companies.Of(BusinessType::TattooStudio).monthlyEarnings, 0);
  EXPECT_EQ(p.upgrades.Of(BusinessType::NightClub).upgradeInt, 0);
  EXPECT_EQ(p.upgrades.Of(BusinessType::NightClub).upgradeTime, -7);
  EXPECT_FALSE(p.companies.Of(BusinessType::Casino).owned);
  EXPECT_TRUE(p.Interactable(Names(BusinessType::Casino).mainButton));
  // Any level above the last timed one reads as maxed.
  EXPECT_EQ(h->Text("zooUpgradeButtonDisplay"), "Upgrade Maxed");
  EXPECT_EQ(p.ShownStars(Names(BusinessType::Zoo).myStars), "Five");

  AtTheBusinessMenu(*h);
  // With 50,000 in hand the upgrade leaves 40,000, so the stored level of -2 is charged as level 0
  // at 10,000. The second price of 15,000 would leave 35,000.
  p.finances.cash = 50'000;
  p.OpenOwned(BusinessType::NightClub);
  EXPECT_EQ(h->Text("nightClubUpgradeTimeDisplay"), "Upgrade Available");
  p.Upgrade(BusinessType::NightClub);
  EXPECT_EQ(p.finances.cash, 40'000);
  p.ClosePopUp();
  p.OpenOwned(BusinessType::Zoo);
  EXPECT_EQ(h->Text("zooUpgradeTimeDisplay"), "Upgrade Maxed");
  EXPECT_FALSE(p.Interactable("upgradeZooButton"));
}

}  // namespace
