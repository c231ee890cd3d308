#pragma once
#include "engine/Game.h"

namespace kolvrane {

// The business upgrades: a stub that grows with its own feature.
class CompanyUpgrades : public engine::Component {
 public:
  using Component::Component;

  // The monthly countdown of running upgrades; none can be started yet.
  virtual void UpgradeTime() {}
};

}  // namespace kolvrane
