#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "business/Businesses.h"
#include "engine/Game.h"
#include "stores/PurchaseInfo.h"
#include "stores/Store.h"

namespace kolvrane {

class SaveData;
class CompanyUpgrades;

// One business, rows in business-type order (kBusinesses). The game names these fields after the
// business (casinoCost, ownedCasino, saveCasino, casinoMonthlyEarnings, casinoIcon ...: NamesOf
// and BusinessSpellings give every name).
struct BusinessState {
  std::int64_t cost = 0;             // the catalogue's price; never stored
  std::int64_t monthlyEarnings = 0;  // StoredKeysOf(row).monthlyEarnings
  bool owned = false;                // changes together with save
  std::int32_t save = 0;             // 1 once bought; stored as StoredKeysOf(row).owned
  std::int64_t value = 0;            // what the business is worth: its cost

  // The buy screen.
  engine::GameObject* icon = nullptr;
  engine::Button* buyButton = nullptr;  // clickable exactly when the purchase would go through
  engine::GameObject* closeButton = nullptr;
  // The business list and the my-assets list.
  engine::Button* mainButton = nullptr;  // the list entry, shut once the business is owned
  engine::GameObject* ownedIcon = nullptr;
  engine::GameObject* ownedButton = nullptr;  // the my-assets entry, which opens the owned screen
  // The owned-business screen.
  engine::GameObject* sellIcon = nullptr;
  engine::GameObject* closeSellButton = nullptr;
  engine::GameObject* upgradeBtnActive = nullptr;
  engine::GameObject* upgradeStars = nullptr;
};

// The businesses: bought once from the business list, never sold, each paying its monthly
// earnings at every month turn. A store whose owned screen leads to the upgrades.
class Companies : public Store<BusinessType, BusinessState, kBusinessCount> {
 public:
  using Business = BusinessState;

  explicit Companies(engine::Game& game);
  void Wire() override;

  // Every owned business pays its earnings into the cash, once per month turn.
  virtual void MonthlyIncome();

  // After the save loader has walked the businesses: a new game's list, or the stored game's
  // owned businesses marked in it. A business a stored game does not own keeps the scene's state.
  void Restored(bool saved);

  std::array<Business, kBusinessCount> businesses{};
  Business& Of(BusinessType type) { return businesses[static_cast<std::size_t>(type)]; }
  const Business& Of(BusinessType type) const { return businesses[static_cast<std::size_t>(type)]; }

  engine::GameObject* myAssetsSection = nullptr;
  engine::Text* companyNameDisplay = nullptr;
  engine::Text* companyCostDisplay = nullptr;
  engine::Text* companyIncomeDisplay = nullptr;
  engine::Text* ownedCompanyNameDisplay = nullptr;
  engine::Text* ownedCompanyIncomeDisplay = nullptr;

  SaveData* saveDataScript = nullptr;
  CompanyUpgrades* companyUpgradesScript = nullptr;

 protected:
  std::string OperationItem(StoreOperation op, std::size_t business) const override;
  void FillBuyScreen(std::size_t business) override;
  void ClearBuyScreen(std::size_t business) override;
  void FillSellScreen(std::size_t business) override;
  void ClearSellScreen(std::size_t business) override;
  void OnBought(std::size_t business) override;
  void ReportPurchase(std::size_t business) override;
};

}  // namespace kolvrane
