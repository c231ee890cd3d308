#pragma once
#include "engine/Game.h"

namespace kolvrane {

class UiAnimationManager;
class AchievementsAndLeaderboards;

// Age, health, respect and lifestyle, with their bars and texts.
class Player : public engine::Component {
 public:
  static constexpr int kLifestyleCeiling = 1500;

  using Component::Component;
  void Wire() override;
  void Start() override;
  void Update() override;

  UiAnimationManager* uiAnimationManagerScript = nullptr;
  AchievementsAndLeaderboards* achievementsScript = nullptr;

  // A fresh game's figures; a stored game replaces them as it loads.
  int playerAge = 20;
  engine::Image* heartIcon = nullptr;
  engine::Image* healthBarForeground = nullptr;
  engine::Image* fightHealthBarForeground = nullptr;
  float playerHealth = 100;
  float currentHealth = 100;
  float maxHealth = 100;
  int currentRespect = 0;
  int maxRespect = 100;
  bool isFearedAndRespected = false;  // at the respect ceiling as of the last frame
  int currentLifestyle = 0;
  int maxLifestyle = 100;
  engine::Text* healthDisplay = nullptr;
  engine::Text* fightHealthDisplay = nullptr;
  engine::Text* respectDisplay = nullptr;
  engine::Text* lifestyleDisplay = nullptr;
};

}  // namespace kolvrane
