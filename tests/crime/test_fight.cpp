/*
 * Runs whole fights through the fight screen, from the encounter that opens them to the button
 * that leaves them, with hits, damage, prizes and escapes decided by queued numbers. The fixture
 * stages one of three encounters, enters the fight and plays it tap by tap; one tap of the fight
 * button is one side's turn, the player's first. Some results show at the tap itself and others
 * only after a frame, which is why there is a tap with a step and one without. Looped cases reuse
 * one game, so a case leaves the fight and resets what it changed before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DrugMarket.h"
#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "crime/Battle.h"
#include "crime/Enemy.h"
#include "crime/RankSystem.h"
#include "services/AchievementsAndLeaderboards.h"
#include "stores/Aircraft.h"
#include "stores/GunStore.h"
#include "stores/MotorCars.h"
#include "stores/Weapons.h"
#include "support/Harness.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::Scripted;


constexpr float kSure = 0.0f;   // a roll under every accuracy: a hit
constexpr float kNever = 1.0f;  // a roll at or over every accuracy: a miss

class FightTest : public ::testing::Test {
 protected:
  FightTest()
      : h(Scripted()),
        battle(h.Get<Battle>()),
        enemy(h.Get<Enemy>()),
        events(h.Get<EventManager>()),
        player(h.Get<Player>()),
        achievements(h.Get<AchievementsAndLeaderboards>()) {
    h.Step();
  }
  // The three encounters, staged as the month turn and a flight stage them.
  void StagePolice() {
    // One number is enough for the police, which scenario they come with, while a gang needs two.
    // The event number is set by hand so that the picker takes the wanted branch.
    h.random().PushInt(0);
    events.fightEvent = 1;
    events.CopsFightEventPicker();
  }
  void StageGang() {
    h.random().PushInt(0);
    h.random().PushInt(0);
    events.fightEvent = 2;
    events.GangFightEventPicker();
  }
  void StageCustoms() {
    // Drawing exactly kSearchChance gets the player caught, and only then does border control
    // stage its fight; the two calls must keep this order.
    h.random().PushInt(EventManager::kSearchChance);
    events.ChanceOfBeingCaught();
    events.BorderControl();
  }
  enum class Encounter { Police, Gang, Customs };
  void Stage(Encounter e) {
    // There is no default branch, so a compiler that checks switches can point here when an
    // encounter is added.
    switch (e) {
      case Encounter::Police: return StagePolice();
      case Encounter::Gang: return StageGang();
      case Encounter::Customs: return StageCustoms();
    }
  }
  void Police() {
    StagePolice();
    Enter();
  }
  void Gang() {
    StageGang();
    Enter();
  }
  void Customs() {
    StageCustoms();
    Enter();
  }
  // Gives up and takes the way on, to the court too, and is back outside any fight.
  void LeaveBySurrender() {
    // The queued 5 is for the respect that a surrender may cost. The waits let the closing screens
    // slide away: first the fight, then the court, which is closed directly because no sentence is
    // of interest here.
    h.random().PushInt(5);
    h.Press("surrenderButton");
    h.Press(h.Visible("courtButton") ? "courtButton" : "fightOkButton");
    h.StepSeconds(0.35);
    if (h.Visible("courtScreenIsActive")) h.Get<UiAnimationManager>().Close(ScreenId::CourtScreen);
    h.StepSeconds(0.35);
    ASSERT_FALSE(h.Visible("fightScreenIsActive"));
  }
  void Enter() {
    h.Press("startFightButton");
    h.StepSeconds(0.35);
    ASSERT_TRUE(h.Visible("fightScreenIsActive"));
  }
  // One tap of the fight button: the two rolls, every weapon's damage at its top, then the prize.
  void Tap(float playerRoll, float enemyRoll, int earnings = 500) {
    // The frame after the tap is what turns a side at zero health into a won or lost fight, so the
    // end messages can be read only after it.
    TapOnly(playerRoll, enemyRoll, earnings);
    h.Step();
  }
  // The tap alone, with no frame after it.
  void TapOnly(float playerRoll, float enemyRoll, int earnings = 500) {
    // Both rolls are queued whichever side's turn it is, and one damage number for each weapon,
    // not only for the one in hand. 1000 is above the weapons' ranges and is held to their top, so
    // the damage shown is the upper bound of the weapon's row. The prize has to come last.
    h.random().PushFloat(playerRoll);
    h.random().PushFloat(enemyRoll);
    for (std::size_t i = 0; i < kWeaponCount; ++i) h.random().PushInt(1000);
    h.random().PushInt(earnings);
    h.Press("fightButton");
  }
  std::string Log() { return h.Text("battleDisplay"); }

  // Declared before the references, which the constructor binds through it; initialisation follows
  // this order, not that of the constructor's list.
  Harness h;
  Battle& battle;
  Enemy& enemy;
  EventManager& events;
  Player& player;
  AchievementsAndLeaderboards& achievements;
};

// With each class's first weapon: the player's taps hit at the weapon's top damage, the enemy's
// miss, every shot costs a round, and the win pays its drawn prize once.
TEST_F(FightTest, AFightIsWonWithEachWeaponClassAndPaysOnce) {
  struct Case {
    WeaponId weapon;
    const char* hitText;
  };
  const Case cases[] = {
      {WeaponId::KnuckleDuster, "You punch the target in the face resulting in some damage. DAMAGE:"},
      {WeaponId::Axe, "You hit the target in the face resulting in some damage. DAMAGE:"},
      {WeaponId::Glock17, "You shoot and hit the target. Damage:"},
      {WeaponId::BerettaDT11, "You shoot and hit the target. Damage:"},
      {WeaponId::M16, "You shoot and hit the target. Damage:"},
      {WeaponId::MP5, "You shoot and hit the target. Damage:"},
      {WeaponId::Tac50, "You shoot and hit the target. Damage:"},
  };
  Weapons& weapons = h.Get<Weapons>();
  GunStore& guns = h.Get<GunStore>();
  for (const Case& c : cases) {
    const WeaponRow& row = kWeapons[static_cast<std::size_t>(c.weapon)];
    SCOPED_TRACE(row.name);
    // A hundred rounds suffice for any weapon here: the enemy has 100 health, so even 1 damage a
    // hit would end the fight with the last round.
    for (auto& a : guns.ammo) a.held = 100;
    if (row.type) guns.Of(*row.type).has = true;
    weapons.Select(c.weapon);
    Police();
    const int wanted = enemy.wantedLevel;
    const std::int64_t cash = h.Get<Finances>().cash;
    const int kills = achievements.enemiesKilled;
    int shots = 0;
    // Each round is a player's tap and, if the enemy still stands, an enemy's tap that misses. The
    // hit message can be checked only while the enemy lives, because the winning frame replaces it
    // with the prize. The second tap passes a sure roll for the player as well, to show that it
    // has no effect in the enemy's turn.
    while (enemy.enemyHealth > 0) {
      Tap(kSure, kNever, 777);
      ++shots;
      if (enemy.enemyHealth > 0) {
        EXPECT_NE(Log().find(c.hitText + std::string("</color> ") + std::to_string(row.damage.hi)), std::string::npos)
            << Log();
      }
      if (enemy.enemyHealth <= 0) break;
      Tap(kSure, kNever, 777);
      EXPECT_EQ(Log(), "<color=red>Enemy attacks but misses!</color>");
    }
    // Melee weapons use no ammunition and have no ammo kind to look up, so the count is checked
    // only for the guns, at one round a shot.
    const int rounds = row.weaponClass == WeaponClass::Melee ? 100 : 100 - shots;
    if (row.weaponClass != WeaponClass::Melee) {
      EXPECT_EQ(guns.AmmoOf(*WeaponClassOf(row.weaponClass).ammo).held, rounds);
    }
    // Rounds the division up: a top damage of 30 would take (100 + 29) / 30 = 4 shots, the last
    // one for the remaining 10 health.
    EXPECT_EQ(shots, (100 + row.damage.hi - 1) / row.damage.hi);
    EXPECT_EQ(Log(), "You have won! you gain $777");
    EXPECT_TRUE(h.Visible("winButton"));
    EXPECT_FALSE(h.Visible("fightButton"));
    EXPECT_FALSE(h.Visible("surrenderButton"));
    h.Step(30);
    EXPECT_EQ(achievements.enemiesKilled, kills + 1) << "counted once however long the win stays";

    const int respect = player.currentRespect;
    h.random().PushInt(4);
    h.Press("winButton");
    EXPECT_EQ(h.Get<Finances>().cash, cash + 777);
    EXPECT_EQ(enemy.wantedLevel, wanted + 25);
    EXPECT_EQ(player.currentRespect, respect + 4);
    EXPECT_FALSE(battle.isCops);
    // A stale second tap: the button is gone, and its action run anyway pays nothing.
    EXPECT_FALSE(h.Tap("winButton").ok());
    // The action still exists and runs, so Run returns true; what is checked is that the prize was
    // used up by the first press, also when the reward is called directly.
    EXPECT_TRUE(h.game().actions.Run("Battle.WinButton"));
    battle.FightReward();
    EXPECT_EQ(h.Get<Finances>().cash, cash + 777);
    h.StepSeconds(0.35);
    EXPECT_FALSE(h.Visible("fightScreenIsActive"));
    EXPECT_EQ(enemy.enemyHealth, 100);
    EXPECT_EQ(Log(), "Fight...");
    // The police win added 25, which is past the 20 where the first star begins. Left in place, it
    // would grow from case to case and bring a stronger enemy.
    enemy.wantedLevel = 0;
    player.playerHealth = 100;  // a fight does not heal; the next case starts fresh
  }
}

TEST_F(FightTest, AGangWinLeavesTheWantedLevel) {
  Gang();
  // One hit is then enough whatever weapon is in hand. Against the police this same win would have
  // raised the wanted level by 25.
  enemy.enemyHealth = 1;
  Tap(kSure, kNever, 100);
  h.random().PushInt(1);
  h.Press("winButton");
  EXPECT_EQ(enemy.wantedLevel, 0);
}

// The last handgun round ends its tap with "No Ammo"; a shotgun's last shot keeps its message;
// an empty gun never fires and only the enemy's taps read otherwise.
TEST_F(FightTest, AmmunitionIsSpentToNothing) {
  Weapons& weapons = h.Get<Weapons>();
  GunStore& guns = h.Get<GunStore>();
  for (auto& a : guns.ammo) a.held = 0;
  // One round each, so the first shot of either gun empties it. A miss costs the round as well,
  // and pulling the trigger of an empty gun still uses up the player's turn: a sure roll leaves
  // the enemy at 100, and the next tap is the enemy's.
  guns.AmmoOf(AmmoKind::Handgun).held = 1;
  guns.AmmoOf(AmmoKind::Shotgun).held = 1;
  guns.Of(WeaponType::Glock17).has = true;
  guns.Of(WeaponType::BerettaDT11).has = true;

  weapons.Select(WeaponId::Glock17);
  Police();
  Tap(kNever, kNever);
  EXPECT_EQ(guns.AmmoOf(AmmoKind::Handgun).held, 0);
  EXPECT_EQ(Log(), "No Ammo");
  Tap(kNever, kNever);
  EXPECT_EQ(Log(), "<color=red>Enemy attacks but misses!</color>") << "the enemy's tap shows its own message";
  Tap(kSure, kNever);
  EXPECT_EQ(Log(), "No Ammo");
  EXPECT_EQ(enemy.enemyHealth, 100);
  EXPECT_EQ(guns.AmmoOf(AmmoKind::Handgun).held, 0);
  Tap(kNever, kNever);
  EXPECT_EQ(Log(), "<color=red>Enemy attacks but misses!</color>") << "the turn passed";

  weapons.Select(WeaponId::BerettaDT11);
  Tap(kNever, kNever);
  EXPECT_EQ(guns.AmmoOf(AmmoKind::Shotgun).held, 0);
  EXPECT_EQ(Log(), "<color=#007859>You shoot at the target but MISS.</color>");
}

TEST_F(FightTest, AFightIsLost) {
  Police();
  Tap(kNever, kNever);  // the player's
  // With 1 health any hit is fatal. The damage is read after a frame because the enemy's strength
  // is set there, and the same value must then appear in the message. A new player who is not
  // wanted faces 2 to 4 damage, so the health would fall below 0 but has to read 0.
  player.playerHealth = 1;
  h.Step();
  const int damage = battle.enemysAttackDamage;
  ASSERT_GE(damage, 1);
  h.random().PushFloat(kNever);
  h.random().PushFloat(kSure);
  h.Press("fightButton");
  EXPECT_EQ(Log(), "<color=red>Enemy attacks and hits the target. Damage:</color> " + std::to_string(damage));
  h.Step();
  EXPECT_EQ(player.playerHealth, 0);
  EXPECT_EQ(Log(), "You have died! Game Over!");
  EXPECT_TRUE(h.Visible("gameOverButton"));
  for (const char* b : {"fightButton", "surrenderButton", "winButton", "fightOkButton", "courtButton"})
    EXPECT_FALSE(h.Visible(b)) << b;
  EXPECT_FALSE(h.Tap("fightButton").ok());
  h.Press("gameOverButton");
  h.StepSeconds(0.35);
  EXPECT_FALSE(h.Visible("fightScreenIsActive"));
  EXPECT_TRUE(h.Visible("gameOverScreenIsActive"));
}

TEST_F(FightTest, BothFallingInOneFrameEndsLost) {
  Police();
  const int kills = achievements.enemiesKilled;
  // Both are set by hand, as a tap strikes only one side. The kill still counts, and once over the
  // three frames, but the loss decides the screen and no prize can be claimed afterwards.
  enemy.enemyHealth = 0;
  player.playerHealth = 0;
  h.Step(3);
  EXPECT_EQ(Log(), "You have died! Game Over!");
  EXPECT_TRUE(h.Visible("gameOverButton"));
  EXPECT_FALSE(h.Visible("winButton"));
  EXPECT_EQ(achievements.enemiesKilled, kills + 1);
  const std::int64_t cash = h.Get<Finances>().cash;
  EXPECT_TRUE(h.game().actions.Run("Battle.WinButton"));
  battle.FightReward();
  EXPECT_EQ(h.Get<Finances>().cash, cash);
}

// An escape needs the vehicle's value strictly above the roll; a failure leaves the drawn turn.
TEST_F(FightTest, EscapesByRoadAndAirAtTheirEdges) {
  struct Case {
    bool byAir;
    float value, roll;
    int turn;
    bool escapes;
    const char* text;
  };
  // Equal numbers fail: 0.5 against 0.5 stays, 0.5 against 0.49 gets away. A value of 1.1 escapes
  // even the highest roll of 1.0. The message of a road escape has a different colour at 0.5 than
  // at 1.1, so the full text is compared.
  const Case cases[] = {
      {false, 0.0f, 0.0f, 0, false, "<color=red>You failed to escape!</color>"},
      {false, 0.5f, 0.5f, 1, false, "<color=red>You failed to escape!</color>"},
      {false, 0.5f, 0.49f, 0, true, "<color=#3FDE34>You have escaped!</color>"},
      {false, 1.1f, 1.0f, 1, true, "<color=#007859>You have escaped!</color>"},
      {true, 0.0f, 0.0f, 0, false, "<color=red>You failed to escape!</color>"},
      {true, 0.3f, 0.3f, 0, false, "<color=red>You failed to escape!</color>"},
      {true, 0.3f, 0.29f, 0, true, "<color=#007859>You have escaped!</color>"},
      {true, 1.1f, 1.0f, 0, true, "<color=#007859>You have escaped!</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.byAir ? "air " : "road ") + std::to_string(c.value) + " " + std::to_string(c.roll));
    const int escaped = achievements.timesEscaped;
    const char* button = c.byAir ? "aircraftRunButton" : "runButton";
    if (c.byAir) {
      Customs();
      h.Get<Aircraft>().aircraftAvoidance = c.value;
    } else {
      Police();
      h.Get<MotorCars>().carSpeed = c.value;
    }
    h.random().PushFloat(c.roll);
    // Only the road attempt draws who acts next. After a failed flight the test can merely check
    // that the screen and the turn kept by the battle agree.
    if (!c.byAir) h.random().PushInt(c.turn);
    h.Press(button);
    EXPECT_EQ(Log(), c.text);
    EXPECT_EQ(achievements.timesEscaped, escaped + (c.escapes ? 1 : 0));
    if (c.escapes) {
      EXPECT_TRUE(h.Visible("fightOkButton"));
      EXPECT_FALSE(h.Visible("fightButton"));
      h.Press("fightOkButton");
    } else {
      EXPECT_FALSE(h.Object(button).button->interactable());
      EXPECT_FALSE(h.Tap(button).ok()) << "one attempt a fight";
      // After a drawn 0 the enemy acts next; after 1, the player.
      Tap(kNever, kNever);
      // whosTurn is read after the tap, when it has already passed on: if the enemy just acted it
      // is 1, the player's turn. A drawn 0 therefore shows the enemy's miss first and leaves 1
      // behind.
      const bool enemyActed = Log() == "<color=red>Enemy attacks but misses!</color>";
      EXPECT_EQ(enemyActed, battle.whosTurn == 1);
      if (!c.byAir) {
        EXPECT_EQ(enemyActed, c.turn == 0);
      }
      h.random().PushInt(5);
      h.Press("surrenderButton");
      h.Press(h.Visible("courtButton") ? "courtButton" : "fightOkButton");
    }
    h.StepSeconds(0.35);
    EXPECT_FALSE(h.Visible("fightScreenIsActive"));
    EXPECT_TRUE(h.Object(button).button->interactable()) << "the reset enables it again";
    if (h.Visible("courtScreenIsActive")) h.Get<UiAnimationManager>().Close(ScreenId::CourtScreen);
    h.StepSeconds(0.35);
    enemy.wantedLevel = 0;
  }
}

TEST_F(FightTest, SurrenderAtEachRespectLevelAndCase) {
  // draw is the respect lost, and 0 means that no number is drawn, so none may be queued. wayOn
  // names the one button that may remain on the screen.
  struct Case {
    const char* what;
    bool police, drugs, attacked;
    int wanted, respect, draw;
    const char* text;
    const char* wayOn;
    int respectAfter;
  };
  // When several reasons apply, the drugs decide the message, ahead of the attack and the wanted
  // level. The loss is subtracted and held at 0: 50 - 11 = 39 and 100 - 11 = 89, but 3 - 5 gives
  // 0. A gang takes respect even from a player without drugs; the police take it only with them.
  const Case cases[] = {
      {"police, drugs, attacked and wanted", true, true, true, 40, 50, 11, "You have been arrested, your drugs have been seized!", "courtButton", 39},
      {"police, nothing on you", true, false, false, 0, 50, 0, "You have nothing on you. You are free to go.", "fightOkButton", 50},
      {"police after attacking", true, false, true, 0, 50, 0, "You surrender and have been arrested!", "courtButton", 50},
      {"police while wanted", true, false, false, 20, 50, 0, "You are wanted and have been arrested.", "courtButton", 50},
      {"gang, low respect", false, false, false, 30, 3, 5, "You have been robbed, your drugs have been taken!", "fightOkButton", 0},
      {"gang, no respect", false, true, true, 30, 0, 11, "You have been robbed, your drugs have been taken!", "fightOkButton", 0},
      {"gang, full respect", false, true, false, 30, 100, 11, "You have been robbed, your drugs have been taken!", "fightOkButton", 89},
  };
  DrugMarket& market = h.Get<DrugMarket>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enemy.wantedLevel = c.wanted;
    if (c.police)
      Police();
    else
      Gang();
    if (c.attacked) Tap(kNever, kNever);
    // The amount carried, the space used and the flag are kept in three places and have to agree.
    // They are set after the fight is open, so that staging it is the same in all cases.
    market.drugs[0].brought = c.drugs ? 5 : 0;
    h.Get<Inventory>().currentInventorySpace = c.drugs ? 5 : 0;
    market.hasDrugs = c.drugs;
    player.currentRespect = c.respect;
    const int surrenders = achievements.timesSurrendered;
    if (c.draw) h.random().PushInt(c.draw);
    h.Press("surrenderButton");
    EXPECT_EQ(Log(), c.text);
    EXPECT_EQ(player.currentRespect, c.respectAfter) << "at once, never below 0";
    // Giving up to the police settles the wanted level and counts as a surrender; giving up to a
    // gang does neither.
    EXPECT_EQ(enemy.wantedLevel, c.police ? 0 : c.wanted);
    EXPECT_EQ(achievements.timesSurrendered, surrenders + (c.police ? 1 : 0));
    if (c.drugs || !c.police) {
      EXPECT_EQ(market.drugs[0].brought, 0);
      EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 0);
    }
    for (const char* b : {"fightButton", "surrenderButton", "winButton", "fightOkButton", "courtButton"})
      EXPECT_EQ(h.Visible(b), std::string(b) == c.wayOn) << b;
    h.Press(c.wayOn);
    h.StepSeconds(0.35);
    EXPECT_FALSE(h.Visible("fightScreenIsActive"));
    EXPECT_EQ(h.Visible("courtScreenIsActive"), std::string(c.wayOn) == "courtButton");
    if (h.Visible("courtScreenIsActive")) h.Get<UiAnimationManager>().Close(ScreenId::CourtScreen);
    h.StepSeconds(0.35);
  }
}

// The stars follow the highest band the level reaches; the strength, the rank's cell of it.
TEST_F(FightTest, WantedBandsAndTheirEnemyStrength) {
  struct Case {
    Rank rank;
    int level, stars;
    int lo, hi;
    float accuracy;
  };
  // Levels are picked at the edges of the bands: 19 has no star and 20 one, 99 has four and 100
  // five, and 1000 still five. Strength depends on both columns, so a Nobody at 100 meets 4 to 7
  // damage and a StreetRat 5 to 8.
  const Case cases[] = {
      {Rank::Nobody, 0, 0, 2, 4, 0.4f},         {Rank::Nobody, 19, 0, 2, 4, 0.4f},
      {Rank::Nobody, 20, 1, 2, 4, 0.4f},        {Rank::Nobody, 99, 4, 3, 5, 0.5f},
      {Rank::Nobody, 100, 5, 4, 7, 0.6f},       {Rank::Nobody, 1000, 5, 4, 7, 0.6f},
      {Rank::StreetRat, 100, 5, 5, 8, 0.6f},    {Rank::OnTheRise, 0, 0, 5, 8, 0.45f},
      {Rank::Dealer, 65, 3, 7, 11, 0.55f},      {Rank::Boss, 45, 2, 10, 12, 0.5f},
      {Rank::Kingpin, 0, 0, 11, 13, 0.6f},      {Rank::Kingpin, 20, 1, 11, 13, 0.7f},
      {Rank::Kingpin, 500, 5, 11, 13, 0.7f},
  };
  const char* starObjects[] = {"noStars", "oneStars", "twoStars", "threeStars", "fourStars", "fiveStars"};
  RankSystem& ranks = h.Get<RankSystem>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.rank)) + " at " + std::to_string(c.level));
    ranks.isRank = {};
    ranks.isRank[static_cast<std::size_t>(c.rank)] = true;
    enemy.wantedLevel = c.level;
    // Every band the level passes draws, the highest last.
    const int draws = c.stars == 0 ? 1 : c.stars;
    // A level of 99 passes four bands and needs four numbers, though only the last decides the
    // damage. -1000 is held to the band's lower bound here, and 1000 to its upper bound in the
    // second round.
    for (int i = 0; i < draws; ++i) h.random().PushInt(-1000);
    enemy.WantedLevel();
    EXPECT_EQ(battle.enemysAttackDamage, c.lo);
    for (int i = 0; i < draws; ++i) h.random().PushInt(1000);
    enemy.WantedLevel();
    // An empty queue shows that as many numbers were drawn as there are bands; one left over would
    // spoil the next case.
    EXPECT_EQ(h.random().pendingInts(), 0u);
    EXPECT_EQ(battle.enemysAttackDamage, c.hi);
    EXPECT_FLOAT_EQ(battle.enemyAccuracy, c.accuracy);
    EXPECT_EQ(enemy.wantedStars, c.stars);
    EXPECT_EQ(h.Text("fightScreenWantedLevelDisplay"), std::to_string(c.stars));
    // The stars add up: at three, the objects for one, two and three are all on. The object for no
    // stars shows alone, at zero.
    for (int s = 0; s < 6; ++s)
      EXPECT_EQ(h.Object(starObjects[s]).activeSelf(), s == 0 ? c.stars == 0 : s <= c.stars) << starObjects[s];
    EXPECT_EQ(enemy.isMostWanted, c.rank == Rank::Nobody && c.stars == 5);
  }
}

// Every fight shows whom it is against as soon as its screen opens: the police of the player's rank,
// customs' border control, or a gang member; one picture at a time.
TEST_F(FightTest, EveryFightShowsItsEnemyAsItsScreenOpens) {
  struct Case {
    Rank rank;
    Encounter encounter;
    const char* name;
    const char* icon;
  };
  const Case cases[] = {
      {Rank::Nobody, Encounter::Police, "The Cops", "copIcon"},
      {Rank::StreetRat, Encounter::Police, "The Cops", "copIcon"},
      {Rank::OnTheRise, Encounter::Police, "The F.B.I", "fbiIcon"},
      {Rank::Dealer, Encounter::Police, "The F.B.I", "fbiIcon"},
      {Rank::Boss, Encounter::Police, "The C.I.A", "ciaIcon"},
      {Rank::Kingpin, Encounter::Police, "The D.E.A", "deaIcon"},
      {Rank::Kingpin, Encounter::Gang, "Gang Member", "gangMemberIcon"},
      {Rank::Kingpin, Encounter::Customs, "Border Control", "borderControlIcon"},
      {Rank::Nobody, Encounter::Gang, "Gang Member", "gangMemberIcon"},
      {Rank::Nobody, Encounter::Customs, "Border Control", "borderControlIcon"},
  };
  RankSystem& ranks = h.Get<RankSystem>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at rank " + std::to_string(static_cast<int>(c.rank)));
    ranks.isRank = {};
    ranks.isRank[static_cast<std::size_t>(c.rank)] = true;
    Stage(c.encounter);
    // No wait follows this press, unlike in Enter, so the name and the picture have to be right
    // from the moment the screen opens, not after its animation.
    h.Press("startFightButton");
    ASSERT_TRUE(h.Visible("fightScreen"));
    EXPECT_EQ(h.Text("enemyNameDisplay"), c.name);
    for (const Enemys::KindRow& k : Enemys::kKinds) EXPECT_EQ(h.Visible(k.icon), k.icon == std::string(c.icon)) << k.icon;
    LeaveBySurrender();
  }
}

// The escape's lists: on foot and every vehicle the player owns, the one in use marked, and the
// escape runs on the one marked; the street's list by road, customs' by air.
TEST_F(FightTest, TheEscapeListsShowWhatThePlayerOwnsAndUses) {
  MotorCars& cars = h.Get<MotorCars>();
  Aircraft& planes = h.Get<Aircraft>();
  // Checks a whole list, the hidden entries too, so a vehicle that is not owned may not show up.
  // Entry names are put together from the stem and the kind: on foot by road is fightOnFootCar,
  // and its mark fightOnFootCarInUse.
  const auto expectList = [&](const char* kind, const std::vector<std::string>& shown, const std::string& inUse) {
    const auto stems = [&] {
      std::vector<std::string> all{"OnFoot"};
      if (std::string(kind) == "Car")
        for (const CarRow& r : kCars) all.emplace_back(r.stem);
      else
        for (const AircraftRow& r : kAircraftTypes) all.emplace_back(r.stem);
      return all;
    }();
    for (const std::string& stem : stems) {
      const std::string entry = "fight" + stem + kind;
      EXPECT_EQ(h.Object(entry).activeSelf(), std::find(shown.begin(), shown.end(), stem) != shown.end()) << entry;
      EXPECT_EQ(h.Object(entry + "InUse").activeSelf(), stem == inUse) << entry;
    }
  };

  // A new player owns nothing and escapes on foot.
  Police();
  EXPECT_TRUE(h.Visible("selectedCarList"));
  EXPECT_FALSE(h.Visible("selectedAircraftList"));
  expectList("Car", {"OnFoot"}, "OnFoot");
  LeaveBySurrender();

  const std::string scooter = kCars[static_cast<std::size_t>(CarType::Scooter)].stem;
  const std::string golf = kCars[static_cast<std::size_t>(CarType::GolfGti)].stem;
  const std::string robinson = kAircraftTypes[static_cast<std::size_t>(AircraftType::RobinsonR22)].stem;
  h.Get<Finances>().cash = 10'000'000;
  cars.Buy(CarType::Scooter);
  cars.Buy(CarType::GolfGti);
  // The scooter is chosen after the second purchase, so the list has to follow the choice and not
  // the latest car. The aircraft is never selected by hand, yet it is expected to be marked in
  // use: buying it is enough.
  cars.Selected(CarType::Scooter);
  planes.Buy(AircraftType::RobinsonR22);
  ASSERT_TRUE(cars.vehicles[static_cast<std::size_t>(CarType::GolfGti)].has);
  ASSERT_TRUE(planes.aircraft[static_cast<std::size_t>(AircraftType::RobinsonR22)].has);
  h.StepSeconds(3);  // the bought pop-ups go

  Gang();
  expectList("Car", {"OnFoot", scooter, golf}, scooter);
  // The marked scooter is what the escape tries: a roll just under its speed gets away.
  h.random().PushFloat(kCars[static_cast<std::size_t>(CarType::Scooter)].speed - 0.01f);
  h.random().PushInt(0);
  h.Press("runButton");
  EXPECT_EQ(Log(), "<color=#3FDE34>You have escaped!</color>");
  h.Press("fightOkButton");
  h.StepSeconds(0.35);

  Customs();
  EXPECT_FALSE(h.Visible("selectedCarList"));
  EXPECT_TRUE(h.Visible("selectedAircraftList"));
  expectList("Aircraft", {"OnFoot", robinson}, robinson);
  LeaveBySurrender();

  // Back on foot, the lists say so, the one not shown too.
  cars.OnFootSelected();
  // Both are put back on foot, but only the road list is visible in a police fight. The vehicles
  // stay listed as owned; only the mark moves.
  planes.OnFootSelected();
  Police();
  expectList("Car", {"OnFoot", scooter, golf}, "OnFoot");
  expectList("Aircraft", {"OnFoot", robinson}, "OnFoot");
}

// A hit pulses the struck side's heart: at once 1.2 times its size, back to it over half a second
// of game time, and the page is sent the scale. One pulse runs at a time; a hit during it has none.
TEST_F(FightTest, AHitPulsesTheStruckHeart) {
  // The page data may leave out the scale of a heart at its normal size, so an absent field is
  // read as 1 by 1.
  const auto scaleOf = [&](const char* heart) {
    const nlohmann::json j = h.Object(heart).ToJson();
    return j.contains("scale") ? j["scale"] : nlohmann::json::array({1, 1});
  };
  h.Get<Weapons>().Select(WeaponId::KnuckleDuster);
  Police();
  // No frame may pass before the check: the heart starts to shrink with the next step, and the
  // full 1.2 would be gone.
  TapOnly(kSure, kNever);
  EXPECT_FLOAT_EQ(scaleOf("enemyHeartIcon")[0].get<float>(), 1.2f);
  EXPECT_FLOAT_EQ(scaleOf("enemyHeartIcon")[1].get<float>(), 1.2f);
  EXPECT_EQ(scaleOf("heartIcon"), nlohmann::json::array({1, 1}));

  h.StepSeconds(0.25);
  const float midway = scaleOf("enemyHeartIcon")[0].get<float>();
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 1.2f);
  // The enemy's hit comes while the pulse runs: the player's heart stays as it is.
  Tap(kNever, kSure);
  EXPECT_NE(Log().find("Enemy attacks and hits"), std::string::npos) << Log();
  EXPECT_EQ(scaleOf("heartIcon"), nlohmann::json::array({1, 1}));

  // Together with the earlier 0.25 this makes more than half a second, so the first pulse is over
  // and a new one may start.
  h.StepSeconds(0.3);
  EXPECT_EQ(scaleOf("enemyHeartIcon"), nlohmann::json::array({1, 1})) << "back to its size, and sent as such";
  Tap(kNever, kNever);  // the player misses
  TapOnly(kNever, kSure);
  EXPECT_FLOAT_EQ(scaleOf("heartIcon")[0].get<float>(), 1.2f);
}

TEST_F(FightTest, EnemyHealthIsHeldToItsRange) {
  // Stands for a hit of 7 on 3 health, which leaves -4. The frame has to bring it back to 0 before
  // the text and the bar are filled from it.
  enemy.enemyHealth = 3 - 7;
  h.Step();
  EXPECT_EQ(h.Text("enemyFightHealthDisplay"), "0%");
  EXPECT_EQ(h.Object("enemyFightHealthBarForeground").image->fillAmount(), 0);
}

}  // namespace
