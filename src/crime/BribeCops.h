#pragma once
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

class UiAnimationManager;
class Finances;
class RankSystem;
class Enemy;
class AchievementsAndLeaderboards;

// Paying the police to wipe the wanted level, at a price set by the empire rank.
class BribeCops : public engine::Component {
 public:
  // Below this the player has no star to pay off.
  static constexpr int kWantedFloor = 19;

  using Component::Component;
  void Wire() override;

  void OpenBribeScreen();
  void CostToBribe();
  void AffordBribe();
  // Pays the price the screen offered, only while it still stands: wanted, and the cash to hand.
  void Bribe();
  void CloseBribeCopsScreen();

  UiAnimationManager* uiAnimationManagerScript = nullptr;
  Finances* financesScript = nullptr;
  RankSystem* rankSystemScript = nullptr;
  Enemy* enemyScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;

  std::int64_t costToBribe = 0;
  engine::Button* bribeButton = nullptr;
  engine::Text* bribeTextDisplay = nullptr;
};

}  // namespace kolvrane
