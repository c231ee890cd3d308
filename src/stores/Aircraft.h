#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Game.h"
#include "stores/AircraftTypes.h"
#include "stores/PurchaseInfo.h"

namespace kolvrane {

// Only the last purchase and what the save keeps for now; the dealer itself arrives with its own
// feature. The player starts on foot.
class Aircraft : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  void UpdateLastPurchaseInfo(AircraftType type, std::int64_t cost, std::int64_t prePurchaseCash, std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  // One aircraft, rows in AircraftType order, which is also the stored order (kAircraftTypes):
  // hasLearjet45, saveLearjet45 ("PlayerOwnedLearjet45"), saveAircraftLearjet45Selected
  // ("PlayerSelectedAircraftLearjet45"), learjet45Selected.
  struct Plane {
    bool has = false;
    std::int32_t save = 0;
    std::int32_t saveAircraftSelected = 0;
    bool selected = false;
  };
  std::array<Plane, kAircraftCount> aircraft{};

  bool hasOnFoot = true;
  std::int32_t saveAircraftOnFootSelected = 1;  // "PlayerSelectedAircraftOnFoot"
  bool onFootSelected = true;

  AircraftPurchaseInfo LastPurchaseInfo{};
};

}  // namespace kolvrane
