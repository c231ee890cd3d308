#pragma once
#include "engine/Game.h"

namespace kolvrane {

// What the game-over screen asks for as it opens; the statistics arrive with their feature.
class GameOverManager : public engine::Component {
 public:
  using Component::Component;
  void Wire() override { rankDisplay = &game.scene.RequireText("rankDisplay", "GameOverManager"); }

  void DisplayGameOverStats() { ++statsShown; }

  int statsShown = 0;
  engine::Text* rankDisplay = nullptr;  // the empire rank line, written by the rank
};

}  // namespace kolvrane
