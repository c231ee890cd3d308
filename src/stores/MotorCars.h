#pragma once
#include <cstdint>

#include "engine/Game.h"
#include "stores/PurchaseInfo.h"

namespace kolvrane {

// Only the last purchase for now; the store itself arrives with its own feature.
class MotorCars : public engine::Component {
 public:
  using Component::Component;

  void UpdateLastPurchaseInfo(CarType type, std::int64_t cost, std::int64_t prePurchaseCash, std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  CarPurchaseInfo LastPurchaseInfo{};
};

}  // namespace kolvrane
