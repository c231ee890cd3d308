/*
 * Sets fields on Player, Finances and Inventory, runs frames through Harness and checks what a
 * frame derives, displays and clamps. Stats are displayed before they are clamped, so one out of
 * bounds is seen for a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Finances.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "services/AchievementsAndLeaderboards.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;

TEST(PlayerState, DerivesNetWorthAndIncomeInSixtyFourBits) {
  Harness h;
  Finances& f = h.Get<Finances>();
  f.cash = 3'000'000'000;
  f.ownedPropertyValue = 2'000'000'000;
  f.ownedCarValue = 1;
  f.ownedGunValue = 2;
  f.ownedJewleryValue = 3;
  f.ownedAircraftValue = 4;
  // Both earnings fit a signed 32-bit integer, but their sum of 2,500,000,000 is past its limit of
  // 2,147,483,647.
  f.propertyEarnings = 2'000'000'000;
  f.jobEarnings = 500'000'000;
  h.Step();
  EXPECT_EQ(f.netWorth, 5'000'000'010);
  EXPECT_EQ(f.monthlyEarnings, 2'500'000'000);
  EXPECT_EQ(h.Text("netWorthDisplay"), "Networth: $5,000,000,010");
}

// Put behind Player's achievements pointer to count how often full respect is reported.
struct RespectCount : AchievementsAndLeaderboards {
  using AchievementsAndLeaderboards::AchievementsAndLeaderboards;
  void FearedAndRespected() override { ++calls; }
  int calls = 0;
};

TEST(PlayerState, ShowsThenClampsTheStats) {
  Harness h;
  Player& p = h.Get<Player>();
  RespectCount achievements(h.game());
  p.achievementsScript = &achievements;
  p.playerHealth = 50;
  p.currentRespect = -4;
  p.currentLifestyle = 1600;
  h.Step();
  EXPECT_EQ(h.Text("healthDisplay"), "50%");
  EXPECT_EQ(h.Text("fightHealthDisplay"), "50%");
  EXPECT_EQ(h.Object("healthBarForeground").image->fillAmount(), 0.5f);
  EXPECT_EQ(h.Object("fightHealthBarForeground").image->fillAmount(), 0.5f);
  // Shown as they were for one frame, then brought back within bounds.
  EXPECT_EQ(h.Text("respectDisplay"), "Respect: -4/100");
  EXPECT_EQ(h.Text("lifestyleDisplay"), "Lifestyle: 1600/1500");
  EXPECT_EQ(p.currentRespect, 0);
  EXPECT_EQ(p.currentLifestyle, Player::kLifestyleCeiling);

  p.currentRespect = 130;
  // The first frame clamps 130 to 100 and reports it; the other two find respect already at the
  // ceiling and must stay silent.
  h.Step(3);
  EXPECT_EQ(p.currentRespect, 100);
  EXPECT_EQ(achievements.calls, 1);  // once on reaching the ceiling, not every frame there
  p.currentRespect = 90;
  h.Step();
  p.currentRespect = 100;
  h.Step(2);
  EXPECT_EQ(achievements.calls, 2);  // and again after falling below it
  p.playerHealth = 72.5f;
  h.Step();
  EXPECT_EQ(h.Text("healthDisplay"), "72.5%");
}

TEST(PlayerState, UsedSpaceNeverStaysBelowZero) {
  Harness h;
  // A negative amount is raised to 0 within one frame.
  h.Get<Inventory>().currentInventorySpace = -3;
  h.Step();
  EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 0);
}

}  // namespace
