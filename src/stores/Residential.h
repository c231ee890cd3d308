#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Game.h"
#include "stores/PurchaseInfo.h"
#include "stores/SafeHouses.h"
#include "stores/Store.h"

namespace kolvrane {

class Inventory;
class Player;

// One safe house, rows in SafeHouseType order (kSafeHouses; the save walks them in
// kSafeHouseStoredOrder). The names carry the house's word, written here for the shack.
struct SafeHouse {
  std::int64_t cost = 0;       // shackCost
  std::int32_t lifestyle = 0;  // shackLifestyle
  std::int32_t inventorySpace = 0;  // shackInventorySpace
  bool owned = false;          // ownedShack; changes together with save
  std::int32_t save = 0;       // saveShack, "PlayerOwnedShack"
  engine::GameObject* icon = nullptr;       // shackIcon
  engine::GameObject* buyButton = nullptr;  // shackBuyButton
  engine::Button* buyButtonInteractable = nullptr;
  engine::GameObject* closeButton = nullptr;  // closeShackButton
  engine::Button* mainButton = nullptr;       // mainShackButton: its entry in the safe-house menu
  engine::GameObject* ownedIcon = nullptr;    // shackOwnedIcon
  engine::GameObject* ownedButton = nullptr;  // ownedShackButton: its entry among the owned
  engine::GameObject* sellIcon = nullptr;     // shackSellIcon
  engine::GameObject* closeSellButton = nullptr;  // closeSellShackButton
};

// The safe houses: bought once, each adds carrying space and lifestyle and is booked as owned
// property. All but the hostel open their buy screen through a rank gate.
class Residential : public Store<SafeHouseType, SafeHouse, kSafeHouseCount> {
 public:
  using House = SafeHouse;

  explicit Residential(engine::Game& game);
  void Wire() override;
  void Start() override;

  std::array<House, kSafeHouseCount> houses{};
  House& Of(SafeHouseType type) { return houses[static_cast<std::size_t>(type)]; }

  Inventory* inventoryScript = nullptr;
  Player* playerScript = nullptr;
  engine::GameObject* myAssetsSection = nullptr;

  engine::Text* residentialNameDisplay = nullptr;
  engine::Text* residentialCostDisplay = nullptr;
  engine::Text* residentialInventoryDisplay = nullptr;
  engine::Text* residentialLifestyleDisplay = nullptr;
  engine::Text* ownedResidentialNameDisplay = nullptr;
  engine::Text* ownedResidentalInventory = nullptr;
  engine::Text* ownedResidentialSpaceToAdd = nullptr;
  engine::Text* ownedResidentialLifestyleDisplay = nullptr;

 protected:
  std::string OperationItem(StoreOperation op, std::size_t house) const override;
  void FillBuyScreen(std::size_t house) override;
  void ClearBuyScreen(std::size_t house) override;
  void FillSellScreen(std::size_t house) override;
  void ClearSellScreen(std::size_t house) override;
  void OnBought(std::size_t house) override;
  void ReportPurchase(std::size_t house) override;
};

}  // namespace kolvrane
