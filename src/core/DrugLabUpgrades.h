#pragma once
#include "engine/Game.h"

namespace kolvrane {

// The lab upgrades' monthly countdown; the upgrades arrive with the labs.
class DrugLabUpgrades : public engine::Component {
 public:
  using Component::Component;

  virtual void DrugLabUpgradeTime() {}
};

}  // namespace kolvrane
