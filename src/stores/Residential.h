#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Game.h"
#include "stores/PurchaseInfo.h"
#include "stores/SafeHouses.h"

namespace kolvrane {

// Only the last purchase and the owned flags for now; the store itself arrives with its own feature.
class Residential : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  void UpdateLastPurchaseInfo(SafeHouseType type, std::int64_t cost, std::int64_t prePurchaseCash, std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  // OpenBuyShackScreen and its counterparts: fills the safe-house buy screen the rank gate opened.
  virtual void OpenBuyScreen(SafeHouseType) {}

  // One safe house, rows in SafeHouseType order (kSafeHouses; the save walks them in
  // kSafeHouseStoredOrder): ownedShack and its stored twin saveShack ("PlayerOwnedShack").
  struct House {
    bool owned = false;
    std::int32_t save = 0;
  };
  std::array<House, kSafeHouseCount> houses{};

  SafeHousePurchaseInfo LastPurchaseInfo{};
};

}  // namespace kolvrane
