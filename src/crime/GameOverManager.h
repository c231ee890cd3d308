#pragma once
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

class AchievementsAndLeaderboards;
class Finances;

// The game-over screen's lifetime statistics and final score, filled every time it opens.
class GameOverManager : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  void DisplayGameOverStats();

  // The final score as a 32-bit figure: the net worth, held at the 32-bit bounds rather than
  // wrapped. The screen shows the exact net worth.
  std::int32_t score = 0;

  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
  Finances* financesScript = nullptr;

  engine::Text* drugsSoldDisplay = nullptr;
  engine::Text* crimesCommittedDisplay = nullptr;
  engine::Text* enimiesDeafeatedDisplay = nullptr;
  engine::Text* rankDisplay = nullptr;  // the empire rank line, written by the rank
  engine::Text* finalEmpireValueDisplay = nullptr;
};

}  // namespace kolvrane
