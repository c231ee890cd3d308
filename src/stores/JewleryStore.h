#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Game.h"
#include "stores/Jewels.h"
#include "stores/PurchaseInfo.h"

namespace kolvrane {

// Only the last purchase and the owned flags for now; the store itself arrives with its own feature.
class JewleryStore : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  void UpdateLastPurchaseInfo(JewleryType type, std::int64_t cost, std::int64_t prePurchaseCash, std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  // One piece, rows in JewleryType order, which is also the stored order (kJewels): ownedGoldWatch
  // and its stored twin saveGoldWatch ("PlayerOwnedGoldWatch"); the dollar necklace's flag is
  // ownedollarNecklace.
  struct Jewel {
    bool owned = false;
    std::int32_t save = 0;
  };
  std::array<Jewel, kJewelCount> jewels{};

  JewleryPurchaseInfo LastPurchaseInfo{};
};

}  // namespace kolvrane
