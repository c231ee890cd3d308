/*
 * Keeps the opponent's health and the effects of the wanted level current, and labels the opponent
 * on the fight screen. On each update Enemy clamps and redraws the health, then WantedLevel
 * combines the player's rank flags with the wanted level to pick a cell of kStrength and writes
 * its damage and accuracy into Battle. Enemys stands apart from that loop: its registered
 * operations call Show, which sets the name, the icon and the cop flag.
 */
#include "crime/Enemy.h"

#include <algorithm>
#include <string>

#include "core/Siblings.h"
#include "core/UpgradeStars.h"
#include "engine/Catalogue.h"
#include "crime/Battle.h"
#include "crime/RankSystem.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "services/AchievementsAndLeaderboards.h"
#include "stores/Weapons.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "Enemy";
constexpr float kMaxEnemyHealth = 100;

// The lowest wanted level of each star band.
constexpr std::array<int, 6> kBandFloor{0, 20, 40, 60, 80, 100};

struct Strength {
  engine::IntRange damage;
  float accuracy;
};
// Per rank (Rank order), per star count.
constexpr std::array<std::array<Strength, 6>, kRankCount> kStrength{{
    {{{{2, 4}, 0.4f}, {{2, 4}, 0.4f}, {{3, 5}, 0.5f}, {{3, 5}, 0.5f}, {{3, 5}, 0.5f}, {{4, 7}, 0.6f}}},
    {{{{4, 7}, 0.5f}, {{4, 7}, 0.5f}, {{4, 7}, 0.5f}, {{5, 7}, 0.55f}, {{5, 7}, 0.55f}, {{5, 8}, 0.6f}}},
    {{{{5, 8}, 0.45f}, {{5, 8}, 0.55f}, {{5, 9}, 0.55f}, {{5, 9}, 0.6f}, {{5, 9}, 0.6f}, {{6, 9}, 0.65f}}},
    {{{{6, 9}, 0.5f}, {{6, 10}, 0.5f}, {{6, 10}, 0.55f}, {{7, 11}, 0.55f}, {{7, 11}, 0.6f}, {{7, 11}, 0.65f}}},
    {{{{8, 11}, 0.5f}, {{8, 11}, 0.5f}, {{10, 12}, 0.5f}, {{10, 12}, 0.5f}, {{10, 12}, 0.6f}, {{11, 13}, 0.6f}}},
    {{{{11, 13}, 0.6f}, {{11, 13}, 0.7f}, {{11, 13}, 0.7f}, {{11, 13}, 0.7f}, {{11, 13}, 0.7f}, {{11, 13}, 0.7f}}},
}};

}  // namespace

std::string Enemy::WantedStarsOf(std::size_t stars) { return engine::LowerFirst(kStarWords[stars]) + "Stars"; }

void Enemy::Wire() {
  FindSibling(game, weaponsScript, "Weapons", kWho);
  FindSibling(game, battleScript, "Battle", kWho);
  FindSibling(game, rankSystemScript, "RankSystem", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  engine::Scene& scene = game.scene;
  heartIcon = &scene.RequireImage("enemyHeartIcon", kWho);
  enemyFightHealthDisplay = &scene.RequireText("enemyFightHealthDisplay", kWho);
  enemyFightHealthBarForeground = &scene.RequireImage("enemyFightHealthBarForeground", kWho);
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i] = &scene.RequireObject(WantedStarsOf(i), kWho);
  fightScreenWantedLevelDisplay = &scene.RequireText("fightScreenWantedLevelDisplay", kWho);
}

void Enemy::Start() {
  maxEnemyHealth = kMaxEnemyHealth;
  currentEnemyHealth = kMaxEnemyHealth;
  enemyHealth = kMaxEnemyHealth;
}

void Enemy::Update() {
  // The clamped value is written back to enemyHealth on the next line so that an excess is not
  // carried over: -15 becomes 0 and 130 becomes 100. maxEnemyHealth must not be negative, as
  // std::clamp needs its bounds in order.
  currentEnemyHealth = std::clamp(enemyHealth, 0.0f, maxEnemyHealth);
  enemyHealth = currentEnemyHealth;
  enemyFightHealthDisplay->SetText(engine::FormatGeneral(currentEnemyHealth) + "%");
  enemyFightHealthBarForeground->SetFillAmount(maxEnemyHealth > 0 ? currentEnemyHealth / maxEnemyHealth : 0.0f);
  WantedLevel();
}

void Enemy::WantedLevel() {
  // The cells are walked rank by rank, band by band; the last cell that applies stands.
  bool mostWanted = false;
  bool any = false;
  for (std::size_t rank = 0; rank < kRankCount; ++rank) {
    if (!rankSystemScript->isRank[rank]) continue;
    for (std::size_t band = 0; band < kBandFloor.size(); ++band) {
      // Band 0 has an upper limit while the others have only a floor, so several can pass and the
      // highest stands. A level of 45 fails band 0, passes bands 1 and 2 and ends at two stars.
      const bool passes = band == 0 ? wantedLevel <= 19 : wantedLevel >= kBandFloor[band];
      if (!passes) continue;
      any = true;
      const Strength& s = kStrength[rank][band];
      // Drawn again for each passing cell on each update, so the damage Battle holds can change
      // while the wanted level stays the same.
      battleScript->enemysAttackDamage = game.random->Range(s.damage.lo, s.damage.hi + 1);
      battleScript->enemyAccuracy = s.accuracy;
      // Picture 0 stands for no stars and is shown alone; the others add up, so band 2 shows
      // pictures 1 and 2.
      for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->SetActive(i == 0 ? band == 0 : (i <= band));
      wantedStars = static_cast<int>(band);
      fightScreenWantedLevelDisplay->SetText(std::to_string(band));
      if (rank == static_cast<std::size_t>(Rank::Nobody) && band == 5) mostWanted = true;
    }
  }
  // An integer level passes either band 0 or band 1, so this returns only when no rank flag is
  // set; the last strength and stars then stay.
  if (!any) return;
  // Compared with the state of the previous update: ten updates at level 100 with the Nobody flag
  // set submit once, and a drop to 99 lets a later climb submit again.
  if (mostWanted && !isMostWanted) achievementsAndLeaderboardsScript->MostWanted();
  isMostWanted = mostWanted;
}

void Enemy::EnemyDead() {
  if (currentEnemyHealth <= 0) engine::Log::Info("EnemyDead");
}

// Rows must stay in the order of Kind, since Show uses the kind's value as the index into both
// this table and icons: Dea is 2 and picks the third row.
const std::array<Enemys::KindRow, 8> Enemys::kKinds{{
    {Kind::Cops, "Enemys.Cops", "The Cops", "copIcon", "police", true},
    {Kind::Fbi, "Enemys.Fbi", "The F.B.I", "fbiIcon", "fbi", true},
    {Kind::Dea, "Enemys.Dea", "The D.E.A", "deaIcon", "dea", true},
    {Kind::CIA, "Enemys.CIA", "The C.I.A", "ciaIcon", "cia", true},
    {Kind::BorderControl, "Enemys.BorderControl", "Border Control", "borderControlIcon", "border", true},
    {Kind::LocalGangMember, "Enemys.LocalGangMember", "Local Gang Member", "localGangMemberIcon", "gang-member-1", false},
    {Kind::GangMember, "Enemys.GangMember", "Gang Member", "gangMemberIcon", "gang-member-2", false},
    {Kind::GangBoss, "Enemys.GangBoss", "Gang Boss", "bossIcon", "gang-member-3", false},
}};

void Enemys::Wire() {
  engine::Scene& scene = game.scene;
  enemyNameDisplay = &scene.RequireText("enemyNameDisplay", "Enemys");
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    icons[i] = &scene.RequireObject(kKinds[i].icon, "Enemys");
    const Kind kind = kKinds[i].kind;
    game.actions.Register(kKinds[i].operation, [this, kind] { Show(kind); });
  }
}

void Enemys::Show(Kind kind) {
  const KindRow& row = kKinds[static_cast<std::size_t>(kind)];
  enemyNameDisplay->SetText(row.name);
  for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->SetActive(i == static_cast<std::size_t>(kind));
  isCops = row.isCops;
  isEnemy = !row.isCops;
}

}  // namespace kolvrane
