#pragma once
#include <array>
#include <cstdint>

#include "crime/Ranks.h"
#include "engine/Catalogue.h"
#include "engine/Game.h"

namespace kolvrane {

class Player;
class Finances;
class RankSystem;
class UiAnimationManager;
class AchievementsAndLeaderboards;

// The doctor's fee at each empire rank.
struct HealFeeRow {
  Rank id;
  std::int64_t fee;
};

inline constexpr std::array<HealFeeRow, kRankCount> kHealFees{{
    {Rank::Nobody, 1'000},
    {Rank::StreetRat, 5'000},
    {Rank::OnTheRise, 15'000},
    {Rank::Dealer, 50'000},
    {Rank::Boss, 100'000},
    {Rank::Kingpin, 250'000},
}};
static_assert(engine::RowsInOrder(kHealFees));

// A full heal for a fee that rises with the rank. Nothing of it is stored.
class Doctor : public engine::Component {
 public:
  static constexpr float kFullHealth = 100;

  using Component::Component;
  void Wire() override;

  void OpenDoctorsScreen();
  // The highest rank whose flag is set decides; with none set the last fee stays.
  void CostToHeal();
  void AffordHeal();
  void Heal();
  void CloseDoctorsScreen();

  Player* playerScript = nullptr;
  Finances* financeScript = nullptr;
  RankSystem* rankSystemScript = nullptr;
  UiAnimationManager* uiAnimationManager = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;

  // Set when the screen opens; the lowest fee until then, so no heal is ever free.
  std::int64_t costToHeal = kHealFees[0].fee;
  engine::Button* healButton = nullptr;
  engine::Text* healthTextDisplay = nullptr;

 private:
  bool HealthFull() const;
};

}  // namespace kolvrane
