#pragma once
#include <cstdint>

#include "engine/Game.h"
#include "stores/PurchaseInfo.h"

namespace kolvrane {

// The businesses: a stub that grows with its own feature.
class Companies : public engine::Component {
 public:
  using Component::Component;

  void UpdateLastPurchaseInfo(BusinessType type, std::int64_t cost, std::int64_t prePurchaseCash,
                              std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  // No business can be bought yet, so nothing earns.
  virtual void MonthlyIncome() {}

  BusinessPurchaseInfo LastPurchaseInfo{};
};

}  // namespace kolvrane
