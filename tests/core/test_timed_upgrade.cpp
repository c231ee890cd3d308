#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Finances.h"
#include "core/TimedUpgrade.h"
#include "engine/Format.h"
#include "support/Harness.h"

namespace {

using kolvrane::TimedUpgradeItem;
using testing_support::Harness;

// A family written on the pattern as the business upgrades will be: the first upgrade is priced
// apart from the later ones, the caption names the price, and every month without a notice is
// heard. The labs' price is the same at every level, so their tests cannot tell the levels apart.
enum class StallType : std::int32_t { Kiosk, Cart };
constexpr std::array<const char*, 2> kStalls{"Kiosk", "Cart"};

class StallUpgrades : public kolvrane::TimedUpgrades<StallType, TimedUpgradeItem, 2> {
 public:
  explicit StallUpgrades(engine::Game& game) : TimedUpgrades(game, stalls) {}
  void Wire() override {
    financesScript = game.Find<kolvrane::Finances>();
    for (std::size_t i = 0; i < kStalls.size(); ++i)
      WireUpgradeWidgets(i, kolvrane::UpgradeWidgetNamesOf(kStalls[i]), "StallUpgrades");
  }

  std::array<TimedUpgradeItem, 2> stalls{};
  std::vector<std::string> notices;
  int quietMonths = 0;

 protected:
  std::int64_t PriceAt(std::size_t, int level) const override { return level == 0 ? 1'000 : 2'500; }
  int TopLevel(std::size_t) const override { return 10; }
  void LevelReached(std::size_t, int) override {}
  void UpgradeAvailableNotice(std::size_t stall) override { notices.push_back(kStalls[stall]); }
  void NoNotice(std::size_t) override { ++quietMonths; }
  std::string UpgradeCaption(std::size_t stall) const override {
    return "Upgrade Cost " + engine::FormatMoney(stalls[stall].upgradeCost);
  }
};

void AddStallsToScene(engine::Scene& scene) {
  for (const char* stall : kStalls) {
    const kolvrane::UpgradeWidgetNames names = kolvrane::UpgradeWidgetNamesOf(stall);
    for (const char* word : kolvrane::kStarWords) {
      scene.Create(names.screenStars + word + "Star", nullptr);
      scene.Create(names.myStars + word + "Star", nullptr);
    }
    for (const std::string& text : {names.buttonDisplay, names.timeDisplay}) {
      engine::GameObject& o = scene.Create(text, nullptr);
      o.text = std::make_unique<engine::Text>(o);
    }
    engine::GameObject& button = scene.Create(names.button, nullptr);
    button.button = std::make_unique<engine::Button>(button);
  }
}

class TimedUpgrade : public ::testing::Test {
 protected:
  TimedUpgrade() {
    AddStallsToScene(h.game().scene);
    family.Wire();
    family.UpgradeStarsCheck();
  }
  Harness h;
  StallUpgrades family{h.game()};
  TimedUpgradeItem& kiosk = family.stalls[0];
  kolvrane::Finances& finances = h.Get<kolvrane::Finances>();
};

// Each upgrade pays the price its level shows, starts its level's wait and raises the stars; the
// fifth stores the top level and leaves the wait as it was.
TEST_F(TimedUpgrade, EachLevelChargesThePriceItsLevelShows) {
  struct Case {
    std::int64_t charged;
    const char* captionAfter;
    int wait;
    const char* stars;
  };
  const Case cases[] = {{1'000, "Upgrade Cost $2,500", 6, "One"},
                        {2'500, "Upgrade Cost $2,500", 12, "Two"},
                        {2'500, "Upgrade Cost $2,500", 18, "Three"},
                        {2'500, "Upgrade Cost $2,500", 24, "Four"},
                        {2'500, "Upgrade Maxed", -3, "Five"}};
  EXPECT_EQ(h.Text("kioskUpgradeButtonDisplay"), "Upgrade Cost $1,000");
  finances.cash = 100'000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    kiosk.upgradeTime = -3;  // a wait run out long ago
    const std::int64_t cash = finances.cash;
    family.Upgrade(StallType::Kiosk);
    EXPECT_EQ(finances.cash, cash - c.charged);
    EXPECT_EQ(kiosk.upgradeTime, c.wait);
    EXPECT_EQ(h.Text("kioskUpgradeButtonDisplay"), c.captionAfter);
    EXPECT_TRUE(h.Visible(std::string("kioskScreen") + c.stars + "Star"));
    EXPECT_TRUE(h.Visible(std::string("myKiosk") + c.stars + "Star"));
  }
  EXPECT_EQ(kiosk.upgradeInt, 10);
  EXPECT_EQ(family.StatusOf(StallType::Kiosk).text, "Upgrade Maxed");
  const std::int64_t cash = finances.cash;
  family.Upgrade(StallType::Kiosk);
  EXPECT_EQ(finances.cash, cash);
}

// A wait started with the flag down counts from the second month; the notice comes once, on the
// month that reaches 0, and every other month of every item is a quiet one.
TEST_F(TimedUpgrade, TheNoticeComesOnceOnTheMonthTheWaitRunsOut) {
  finances.cash = 100'000;
  family.Upgrade(StallType::Cart);
  ASSERT_EQ(family.stalls[1].upgradeTime, 6);
  for (int month = 0; month < 6; ++month) family.CountDownWaits();
  EXPECT_EQ(family.stalls[1].upgradeTime, 1);
  EXPECT_TRUE(family.notices.empty());
  family.CountDownWaits();
  EXPECT_EQ(family.notices, std::vector<std::string>{"Cart"});
  family.CountDownWaits();
  EXPECT_EQ(family.stalls[1].upgradeTime, -1);
  EXPECT_EQ(family.notices.size(), 1u);
  EXPECT_EQ(family.quietMonths, 2 * 8 - 1);
  EXPECT_EQ(family.StatusOf(StallType::Cart).text, "Upgrade Available");
}

}  // namespace
