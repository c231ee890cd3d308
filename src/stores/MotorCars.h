#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Game.h"
#include "stores/Cars.h"
#include "stores/PurchaseInfo.h"

namespace kolvrane {

inline constexpr std::size_t kVehicleCount = kCars.size();

// Only the last purchase and what the save keeps for now; the dealer itself arrives with its own
// feature. The player starts on foot.
class MotorCars : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  void UpdateLastPurchaseInfo(CarType type, std::int64_t cost, std::int64_t prePurchaseCash, std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  // One vehicle, rows in CarType order, which is also the stored order (kCars): hasScooter,
  // saveScooter ("PlayerOwnedScooter"), saveScooterSelected ("PlayerSelectedScooter"),
  // isScooterSelected.
  struct Vehicle {
    bool has = false;
    std::int32_t save = 0;
    std::int32_t saveSelected = 0;
    bool isSelected = false;
  };
  std::array<Vehicle, kVehicleCount> vehicles{};

  bool hasOnFoot = true;
  std::int32_t saveOnFootSelected = 1;  // "PlayerSelectedOnFoot"
  bool isOnFootSelected = true;
  bool inCar = false;

  CarPurchaseInfo LastPurchaseInfo{};
};

}  // namespace kolvrane
