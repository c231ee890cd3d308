#pragma once
#include "engine/Game.h"

namespace kolvrane {

// Random encounters: only the monthly step and the cool-down a fight reset sets. The encounters
// themselves arrive with their own feature.
class EventManager : public engine::Component {
 public:
  static constexpr int kCoolDownMonths = 13;

  using Component::Component;

  virtual void FightEventPicker() {}
  void ResetCoolDown() { fightEventCoolDown = kCoolDownMonths; }

  int fightEventCoolDown = 0;
};

}  // namespace kolvrane
