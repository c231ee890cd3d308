#pragma once
#include "engine/Game.h"

namespace kolvrane {

// What the screen switcher asks of the daily rewards; the streak itself arrives with its feature.
class DailyRewards : public engine::Component {
 public:
  using Component::Component;

  void UpdateUIAndSaveStreakData() { ++streakRedraws; }

  bool serverTimeFetchFailed = false;
  int streakRedraws = 0;  // lets the opening of the rewards screen be seen until the streak exists
};

}  // namespace kolvrane
