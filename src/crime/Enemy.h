#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "engine/Game.h"

namespace kolvrane {

class Weapons;
class Battle;
class RankSystem;
class AchievementsAndLeaderboards;

// The opponent's health on the fight screen and the player's wanted level, whose stars and the
// player's rank decide how hard the enemy hits.
class Enemy : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override;
  void Update() override;

  void WantedLevel();
  void EnemyDead();

  // The fight screen's wanted-level picture of none to five stars: "noStars", "oneStars" ...
  static std::string WantedStarsOf(std::size_t stars);

  Weapons* weaponsScript = nullptr;
  Battle* battleScript = nullptr;
  RankSystem* rankSystemScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
  engine::Image* heartIcon = nullptr;
  engine::Text* enemyFightHealthDisplay = nullptr;
  engine::Image* enemyFightHealthBarForeground = nullptr;
  float currentEnemyHealth = 100;
  float enemyHealth = 100;
  float maxEnemyHealth = 100;
  int wantedLevel = 0;
  int wantedStars = 0;
  // WantedStarsOf(0) ... WantedStarsOf(5).
  std::array<engine::GameObject*, 6> stars{};
  engine::Text* fightScreenWantedLevelDisplay = nullptr;
  // Most wanted is submitted as the state is entered, not on every frame it lasts.
  bool isMostWanted = false;
};

// Labels the fight screen with one of eight enemy kinds.
class Enemys : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  enum class Kind { Cops, Fbi, Dea, CIA, BorderControl, LocalGangMember, GangMember, GangBoss };
  struct KindRow {
    Kind kind;
    const char* operation;  // "Enemys.Cops"
    const char* name;
    const char* icon;
    const char* sprite;  // the icon's picture on the page
    bool isCops;
  };
  static const std::array<KindRow, 8> kKinds;
  void Show(Kind kind);

  engine::Text* enemyNameDisplay = nullptr;
  // copIcon, fbiIcon, deaIcon, ciaIcon, borderControlIcon, localGangMemberIcon, gangMemberIcon, bossIcon.
  std::array<engine::GameObject*, 8> icons{};
  bool isCops = false;
  bool isEnemy = false;
};

}  // namespace kolvrane
