#pragma once
#include <array>
#include <cstdint>

#include "business/Companies.h"
#include "engine/Game.h"

namespace kolvrane {

// The business upgrades: a stub that grows with its own feature. It already holds what the save keeps.
class CompanyUpgrades : public engine::Component {
 public:
  using Component::Component;

  // The monthly countdown of running upgrades; none can be started yet.
  virtual void UpgradeTime() {}

  // One business's upgrade state, rows in business-type order: upgradeNightClubInt,
  // nightClubUpgradeTime, nightClubUpgradeCost, isNightClubUpgrading.
  struct Upgrade {
    int upgradeInt = 0;             // "PlayerUpgrade" + business + "Int"
    int upgradeTime = 0;            // "Player" + business + "UpgradeTime"
    std::int64_t upgradeCost = 0;   // "Player" + business + "UpgradeCost"
    bool isUpgrading = false;       // not stored
  };
  std::array<Upgrade, kBusinessCount> upgrades{};
};

}  // namespace kolvrane
