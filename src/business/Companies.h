#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Game.h"
#include "stores/PurchaseInfo.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

inline constexpr std::size_t kBusinessCount = 42;

// The businesses: a stub that grows with its own feature. It already holds what the save keeps.
class Companies : public engine::Component {
 public:
  using Component::Component;
  void Wire() override {
    RegisterPurchaseRecord(game, "Companies", ScreenId::IncomeIncreaseScreen, &UiTextManager::companyCashDisplay,
                           PopUpRemoval::AfterTheSlide, LastPurchaseInfo);
  }

  void UpdateLastPurchaseInfo(BusinessType type, std::int64_t cost, std::int64_t prePurchaseCash,
                              std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  // No business can be bought yet, so nothing earns.
  virtual void MonthlyIncome() {}

  // One business, rows in business-type order (NightClub ... FightClub). The names carry the
  // business's stem: ownedNightClub, saveNightclub, nightclubMonthlyEarnings.
  struct Business {
    bool owned = false;
    std::int32_t save = 0;               // 1 once bought; "PlayerOwned" + business
    std::int64_t monthlyEarnings = 0;    // "Player" + business + "MonthlyEarnings"
  };
  std::array<Business, kBusinessCount> businesses = NewGameBusinesses();

  BusinessPurchaseInfo LastPurchaseInfo{};

  // What a business earns before its buy screen first shows its base earnings.
  static constexpr std::array<std::int64_t, kBusinessCount> kNewGameMonthlyEarnings{
      500,  700,  200,  300,   180,  1500, 120,   2000, 100,  50,    1800, 40,   60,   120,
      260,  800,  6000, 280,   180,  50,   1600,  1000, 100,  120,   130,  2400, 1200, 240,
      120,  260,  240,  120,   420,  4000, 10000, 6000, 11000, 4000, 900,  13000, 5000, 700};

 private:
  static constexpr std::array<Business, kBusinessCount> NewGameBusinesses() {
    std::array<Business, kBusinessCount> b{};
    for (std::size_t i = 0; i < kBusinessCount; ++i) b[i].monthlyEarnings = kNewGameMonthlyEarnings[i];
    return b;
  }
};

}  // namespace kolvrane
