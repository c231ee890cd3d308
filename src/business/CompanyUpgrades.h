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

  // One business's upgrade state, rows in business-type order (kBusinesses). The game names these
  // fields after the business (upgradeNightClubInt, nightClubUpgradeTime, nightClubUpgradeCost,
  // isNightClubUpgrading: BusinessSpellings).
  struct Upgrade {
    int upgradeInt = 0;             // StoredKeysOf(row).upgradeInt
    int upgradeTime = 0;            // StoredKeysOf(row).upgradeTime
    std::int64_t upgradeCost = 0;   // StoredKeysOf(row).upgradeCost
    bool isUpgrading = false;       // not stored
  };
  std::array<Upgrade, kBusinessCount> upgrades{};
};

}  // namespace kolvrane
