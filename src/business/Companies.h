#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "business/Businesses.h"
#include "engine/Game.h"
#include "stores/PurchaseInfo.h"

namespace kolvrane {

// The businesses: a stub that grows with its own feature. It already holds what the save keeps.
class Companies : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  void UpdateLastPurchaseInfo(BusinessType type, std::int64_t cost, std::int64_t prePurchaseCash,
                              std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  // No business can be bought yet, so nothing earns.
  virtual void MonthlyIncome() {}

  // One business, rows in business-type order (kBusinesses). The game names these fields after
  // the business (ownedNightClub, saveNightclub, nightclubMonthlyEarnings: BusinessSpellings).
  struct Business {
    bool owned = false;
    std::int32_t save = 0;               // 1 once bought; stored as StoredKeysOf(row).owned
    std::int64_t monthlyEarnings = 0;    // StoredKeysOf(row).monthlyEarnings
  };
  std::array<Business, kBusinessCount> businesses = NewGameBusinesses();

  BusinessPurchaseInfo LastPurchaseInfo{};

 private:
  static constexpr std::array<Business, kBusinessCount> NewGameBusinesses() {
    std::array<Business, kBusinessCount> b{};
    for (std::size_t i = 0; i < kBusinessCount; ++i) b[i].monthlyEarnings = kBusinesses[i].newGameMonthlyEarnings;
    return b;
  }
};

}  // namespace kolvrane
