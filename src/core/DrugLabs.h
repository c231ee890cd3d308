#pragma once
#include <cstdint>

#include "engine/Game.h"
#include "stores/PurchaseInfo.h"

namespace kolvrane {

// Only the last lab purchase for now; the labs themselves arrive with their own feature.
class DrugLabs : public engine::Component {
 public:
  using Component::Component;

  void UpdateLastPurchaseInfo(DrugLabType type, std::int64_t cost, std::int64_t prePurchaseCash, std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  // The labs' monthly production; no lab can be bought yet.
  virtual void AddToStorage() {}
  // OpenBuyWeedLabScreen and its three counterparts: fills the lab buy screen the rank gate opened.
  virtual void OpenBuyLabScreen(DrugLabType) {}

  DrugLabPurchaseInfo LastPurchaseInfo{};
};

}  // namespace kolvrane
