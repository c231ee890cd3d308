// The heir: however the game ended, Inherit starts a new life on the old fortune.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/DrugMarket.h"
#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "crime/Enemy.h"
#include "crime/LegalJobs.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::Scripted;

constexpr float kNever = 1.0f;  // a roll at or over every accuracy: a miss
constexpr float kSure = 0.0f;   // a roll under every accuracy: a hit

class Heir : public ::testing::Test {
 protected:
  Heir() : h(Scripted()), player(h.Get<Player>()), gm(h.Get<GameManager>()) {
    h.Press("CloseTitleButton");
    h.Press("CloseCreatePlayerButton");
    h.StepSeconds(0.5);
  }

  // The police stop the player and the fight opens.
  void PoliceStop() {
    h.random().PushInt(0);
    h.Get<EventManager>().fightEvent = 1;
    h.Get<EventManager>().CopsFightEventPicker();
    h.Press("startFightButton");
    h.StepSeconds(0.35);
    ASSERT_TRUE(h.Visible("fightScreenIsActive"));
  }
  // Unarmed and at the last of the health: the player's turn passes, the police's shot kills.
  void DieInAFight() {
    PoliceStop();
    player.playerHealth = 1;
    h.random().PushFloat(kNever);
    h.random().PushFloat(kNever);
    h.Press("fightButton");
    h.random().PushFloat(kNever);
    h.random().PushFloat(kSure);
    h.Press("fightButton");
    h.Step();
    ASSERT_EQ(h.Text("battleDisplay"), "You have died! Game Over!");
    h.Press("gameOverButton");
    h.StepSeconds(0.35);
  }
  void Retire() {
    player.playerAge = 69;
    gm.month = 12;
    h.Press("AdvanceButton");
    h.StepSeconds(0.5);
    // The retirement's own warning sits above the game-over screen.
    if (h.Visible("warningScreenIsActive")) h.Press("CloseWarningButton");
    h.StepSeconds(0.5);
  }

  Harness h;
  Player& player;
  GameManager& gm;
};

// A death before 70 passes on exactly what retirement does: the fortune stays, the life and its
// load start again, and the heir plays on with full health.
TEST_F(Heir, ADeathAtAnyAgeOrRetirementPassesTheFortuneOn) {
  struct Case {
    const char* how;
    int age;
    bool dies;
  };
  DrugMarket::DrugState& crack = h.Get<DrugMarket>().Of(Drug::Crack);
  Finances& finances = h.Get<Finances>();
  Enemy& enemy = h.Get<Enemy>();
  LegalJobs& jobs = h.Get<LegalJobs>();
  for (const Case& c : {Case{"dies at 23", 23, true}, Case{"dies at 69", 69, true}, Case{"retires", 69, false}}) {
    SCOPED_TRACE(c.how);
    player.playerAge = c.age;
    gm.year = 7;
    gm.month = 5;
    finances.cash = 1'234'567;
    crack.brought = 4;
    h.Get<Inventory>().currentInventorySpace = 4;
    enemy.wantedLevel = 30;
    jobs.hasJob = true;
    if (c.dies)
      DieInAFight();
    else
      Retire();
    ASSERT_TRUE(h.Visible("gameOverScreenIsActive"));

    h.Press("InheritButton");
    EXPECT_EQ(player.playerAge, 20);
    EXPECT_EQ(player.playerHealth, 100);
    EXPECT_EQ(gm.year, 1);
    EXPECT_EQ(gm.month, 1);
    EXPECT_EQ(enemy.wantedLevel, 0);
    EXPECT_EQ(crack.brought, 0);
    EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 0);
    EXPECT_FALSE(jobs.hasJob);
    EXPECT_EQ(finances.cash, 1'234'567);
    // A second tap while the game-over screen slides away leaves the heir alone.
    crack.brought = 2;
    h.Press("InheritButton");
    EXPECT_EQ(crack.brought, 2);
    crack.brought = 0;
    h.StepSeconds(0.5);
    EXPECT_TRUE(h.Visible("createPlayerScreenIsActive"));
    EXPECT_FALSE(h.Visible("gameOverScreenIsActive"));
    EXPECT_FALSE(h.Visible("fightScreenIsActive"));

    // The heir makes a character and plays on: months turn, and the next stop is a fight again.
    ASSERT_TRUE(h.Type("firstNameInputField", "Heir").ok());
    h.Press("CloseCreatePlayerButton");
    h.StepSeconds(0.5);
    EXPECT_TRUE(h.Visible("gameScreenIsActive"));
    for (int m = 0; m < 3; ++m) {
      h.Press("AdvanceButton");
      h.StepSeconds(0.5);
    }
    EXPECT_EQ(gm.month, 4);
    EXPECT_FALSE(h.Visible("gameOverScreenIsActive"));
    PoliceStop();
    EXPECT_TRUE(h.Visible("fightButton"));
    EXPECT_FALSE(h.Visible("gameOverButton"));
    EXPECT_EQ(player.playerHealth, 100);
    // Nothing on the heir and nothing wanted: the police let them go.
    h.Press("surrenderButton");
    EXPECT_EQ(h.Text("battleDisplay"), "You have nothing on you. You are free to go.");
    h.Press("fightOkButton");
    h.StepSeconds(0.35);
    ASSERT_FALSE(h.Visible("fightScreenIsActive"));
  }
}

}  // namespace
