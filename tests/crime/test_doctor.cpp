#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Finances.h"
#include "core/Player.h"
#include "crime/RankSystem.h"
#include "services/AchievementsAndLeaderboards.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;

class DoctorVisit : public ::testing::Test {
 protected:
  DoctorVisit() {
    h.Press("OpenShoppingMenuButton");
    h.Step();
  }
  void OpenDoctor() {
    h.Press("OpenDoctorsButton");
    h.Step();
  }
  bool HealOffered() { return h.Object("healButton").button->interactable(); }

  Harness h;
  Finances& finances = h.Get<Finances>();
  Player& player = h.Get<Player>();
};

// Climbs rank by rank; at each the fee is refused a dollar short, even by a tap that arrives
// anyway, and taken in full once the cash is there.
TEST_F(DoctorVisit, TheFeeRisesWithTheRankAndIsPaidOnlyInFull) {
  struct Case {
    Rank rank;
    std::int64_t netWorth;
    std::int64_t fee;
    const char* text;
  };
  const std::vector<Case> cases = {
      {Rank::Nobody, 0, 1'000, "Cost to heal: $1,000"},
      {Rank::StreetRat, 50'000, 5'000, "Cost to heal: $5,000"},
      {Rank::OnTheRise, 250'000, 15'000, "Cost to heal: $15,000"},
      {Rank::Dealer, 1'000'000, 50'000, "Cost to heal: $50,000"},
      {Rank::Boss, 5'000'000, 100'000, "Cost to heal: $100,000"},
      {Rank::Kingpin, 25'000'000, 250'000, "Cost to heal: $250,000"},
  };
  AchievementsAndLeaderboards& achievements = h.Get<AchievementsAndLeaderboards>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    finances.cash = c.netWorth;
    h.Step(2);  // the rank climbs with the net worth and stays when the cash is spent
    ASSERT_TRUE(h.Get<RankSystem>().IsRank(c.rank));
    const int healed = achievements.healedTimes;

    player.playerHealth = 40;
    finances.cash = c.fee - 1;
    OpenDoctor();
    EXPECT_EQ(h.Text("healthTextDisplay"), c.text);
    EXPECT_FALSE(HealOffered());
    EXPECT_FALSE(h.Tap("healButton").ok());
    ASSERT_TRUE(h.game().actions.Run("Doctor.Heal"));
    EXPECT_EQ(player.playerHealth, 40);
    EXPECT_EQ(finances.cash, c.fee - 1);

    finances.cash = c.fee;
    OpenDoctor();
    ASSERT_TRUE(HealOffered());
    h.Press("healButton");
    EXPECT_EQ(player.playerHealth, 100);
    EXPECT_EQ(finances.cash, 0);
    EXPECT_EQ(achievements.healedTimes, healed + 1);
    // The second tap of a double tap finds the health full and charges nothing.
    finances.cash = c.fee;
    ASSERT_TRUE(h.game().actions.Run("Doctor.Heal"));
    EXPECT_EQ(finances.cash, c.fee);
    EXPECT_EQ(achievements.healedTimes, healed + 1);
    h.Step(40);
    EXPECT_FALSE(h.Visible("doctorsScreenIsActive"));
  }
}

TEST_F(DoctorVisit, FullHealthIsNotHealedWhateverTheCashAndAHealIgnoresTheMaximum) {
  finances.cash = 40'000;  // still a Nobody's net worth
  player.playerHealth = 100;
  OpenDoctor();
  EXPECT_EQ(h.Text("healthTextDisplay"), "Your health is already full!");
  EXPECT_FALSE(HealOffered());
  h.Press("CloseDoctorsButton");
  EXPECT_EQ(h.Text("healthTextDisplay"), "");
  h.Step(40);

  player.maxHealth = 150;
  player.playerHealth = 40;
  OpenDoctor();
  h.Press("healButton");
  EXPECT_EQ(player.playerHealth, 100);
  EXPECT_EQ(finances.cash, 40'000 - 1'000);
}

}  // namespace
