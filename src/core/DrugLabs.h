#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DrugMarket.h"
#include "core/Labs.h"
#include "engine/Game.h"
#include "stores/PurchaseInfo.h"
#include "stores/Store.h"

namespace kolvrane {

class Inventory;
class GameManager;
class Settings;
class DrugLabUpgrades;

using DrugLabPurchaseInfo = PurchaseInfo<DrugLabType>;

// One lab. Rows are in DrugLabType order; the per-lab names carry the lab's word, written here
// for the weed lab.
struct DrugLab {
  std::int64_t cost = 0;            // weedLabCost
  bool owned = false;               // ownedWeedLab; changes together with save
  std::int32_t save = 0;            // saveWeedLab, "PlayerOwnedWeedLab": 1 once bought
  int storageAmount = 0;            // weedLabStorageAmount, "PlayerOwnedWeedLabStorage"
  int producedDrugs = 0;            // producedWeedDrugs, "PlayerProducedWeedAmount": added once a year
  int maxUnitsToCollectAmount = 0;  // maxWeedUnitsToCollectAmount
  int ownedInputFieldValue = 0;     // weedOwnedInputFieldValue: the amount the collect field holds
  int unitsToAdd = 0;               // weedUnitsToAdd: the last collection

  // The buy screen.
  engine::GameObject* labIcon = nullptr;        // weedLabIcon
  engine::GameObject* labBuyButton = nullptr;   // weedLabBuyButton
  engine::Button* labBuyButtonInteractable = nullptr;
  engine::GameObject* closeLabButton = nullptr;  // closeWeedLabButton
  // The owned-lab screen.
  engine::GameObject* sellLabIcon = nullptr;        // sellWeedLabIcon
  engine::GameObject* labSellButton = nullptr;      // weedLabSellButton: the lab's controls there
  engine::GameObject* closeSellLabButton = nullptr;  // closeSellWeedLabButton
  engine::GameObject* labUpgradeBtnActive = nullptr;  // weedLabUpgradeBtnActive
  engine::GameObject* labUpgradeStars = nullptr;      // weedLabUpgradeStars
  // The collect screen.
  engine::InputField* collectInputField = nullptr;           // weedCollectInputField
  engine::GameObject* activateCollectInputField = nullptr;   // activateCollectWeedInputField
  engine::GameObject* closeCollectButton = nullptr;          // closeCollectWeedButton
  engine::GameObject* collectButton = nullptr;               // collectWeedButton
  engine::Button* collectButtonInteractable = nullptr;       // weedCollectButton
  // The menus.
  engine::Button* mainLabButton = nullptr;     // mainWeedLabButton: the labs menu entry
  engine::GameObject* labOwnedIcon = nullptr;  // weedLabOwnedIcon
  engine::GameObject* ownedLabButton = nullptr;  // ownedWeedLabButton: the my-labs entry
  engine::Text* labStorageDisplay = nullptr;     // weedLabStorageDisplay
};

// The four drug labs: bought once, they fill their storage once every twelve months outside jail
// and the player carries the output away, as far as his free space allows. A store whose owned
// screen leads to collecting and upgrading.
class DrugLabs : public Store<DrugLabType, DrugLab, kDrugLabCount> {
 public:
  static constexpr int kMonthsPerYield = 12;
  static constexpr int kFirstOutput = 5;
  static constexpr int kFirstStorage = 10;

  using Lab = DrugLab;

  explicit DrugLabs(engine::Game& game);
  void Wire() override;
  void Start() override;
  void Update() override;

  std::array<Lab, kDrugLabCount> labs{};
  Lab& Of(DrugLabType lab) { return labs[LabIndex(lab)]; }
  const Lab& Of(DrugLabType lab) const { return labs[LabIndex(lab)]; }

  // Called by the month turn outside jail: every twelfth counted month the owned labs produce.
  virtual void AddToStorage();
  // The store's per-lab operations are BuyWeedLab, OpenBuyWeedLabScreen, CloseBuyWeedLabScreen,
  // OpenSellWeedLabScreen and CloseSellWeedLabScreen (Buy, OpenBuyScreen ...). The rank gates
  // open the buy screen and then fill it with this.
  void OpenBuyLabScreen(DrugLabType lab) { OpenBuyScreen(lab); }
  // The collect screen's: OpenCollectWeedLabScreen, CloseCollectWeedLabScreen, CollectWeed,
  // OnValueChangedCollectWeed.
  void OpenCollectLabScreen(DrugLabType lab);
  void CloseCollectLabScreen(DrugLabType lab);
  void Collect(DrugLabType lab);
  void OnValueChangedCollect(DrugLabType lab, const std::string& newValue);
  void InitializeInputFieldListeners();

  // What can be collected now: the storage, as far as the free carrying space takes it.
  int CollectLimit(DrugLabType lab) const;
  std::string LabName(DrugLabType lab) const;

  // Counted months since the labs last produced, "PlayerOwnedDrugLabTime".
  int drugLabTime = 0;

  engine::GameObject* myAssetsSection = nullptr;
  engine::Text* labCashDisplayPanel = nullptr;
  engine::Text* labCostDisplay = nullptr;
  engine::Text* sellDrugLabInventoryDisplay = nullptr;
  engine::Text* sellDrugLabCashDisplay = nullptr;
  engine::Text* sellLabStorageDisplay = nullptr;
  engine::Text* sellLabProducedDrugsDisplay = nullptr;
  // The collect screen's one carrying-space line and one cash line.
  engine::Text* collectDrugLabInventoryDisplay = nullptr;
  engine::Text* collectDrugLabCashDisplay = nullptr;
  engine::Text* maxUnitsCanCollectDisplay = nullptr;
  engine::Text* drugLabMainMenuDisplay = nullptr;

  DrugMarket* drugMarketScript = nullptr;
  Inventory* inventoryScript = nullptr;
  GameManager* gameManagerScript = nullptr;
  Settings* settingsScript = nullptr;
  DrugLabUpgrades* drugLabsUpgradesScript = nullptr;

 protected:
  std::string OperationItem(StoreOperation op, std::size_t lab) const override;
  std::size_t PictureOf(std::size_t lab) const override;
  void FillBuyScreen(std::size_t lab) override;
  void ClearBuyScreen(std::size_t lab) override;
  void FillSellScreen(std::size_t lab) override;
  void ClearSellScreen(std::size_t lab) override;
  void OnBought(std::size_t lab) override;
  void ReportPurchase(std::size_t lab) override;

 private:
  bool Ios() const;
  std::string InventorySpaceLine() const;
  std::string StorageLine(std::size_t lab) const;
  void RefreshScreenLines();
  void UnitsCalculator();
  void CheckDrugLabStorage();
};

}  // namespace kolvrane
