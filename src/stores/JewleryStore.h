#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Game.h"
#include "stores/Jewels.h"
#include "stores/PurchaseInfo.h"
#include "stores/Store.h"

namespace kolvrane {

class Player;

// One piece, rows in JewleryType order, which is also the stored order (kJewels). The names carry
// the piece's stem, written here for the gold watch.
struct Jewel {
  std::int64_t cost = 0;       // goldWatchCost
  std::int32_t lifestyle = 0;  // goldWatchLifestyle
  bool owned = false;          // ownedGoldWatch (the dollar necklace's: ownedollarNecklace)
  std::int32_t save = 0;       // saveGoldWatch, "PlayerOwnedGoldWatch"
  engine::Button* mainButton = nullptr;       // mainGoldWatchButton: its entry in the store list
  engine::GameObject* ownedIcon = nullptr;    // ownedGoldWatchIcon
  engine::GameObject* icon = nullptr;         // goldWatchIcon
  engine::GameObject* buyButton = nullptr;    // goldWatchBuyButton
  engine::Button* buyButtonInteractable = nullptr;
  engine::GameObject* closeButton = nullptr;  // closeGoldWatchButton
  engine::GameObject* ownedButton = nullptr;  // ownedGoldWatchButton: its entry among the owned
  engine::GameObject* sellIcon = nullptr;     // goldWatchSellIcon
  engine::GameObject* closeSellButton = nullptr;  // closeSellGoldWatchButton
};

// Nineteen watches, rings and necklaces, each bought once for lifestyle and net worth: a piece is
// booked at twice its price, so the net worth stands higher by the price once it is paid.
class JewleryStore : public Store<JewleryType, Jewel, kJewelCount> {
 public:
  explicit JewleryStore(engine::Game& game);
  void Wire() override;
  void Start() override;

  std::array<Jewel, kJewelCount> jewels{};
  Jewel& Of(JewleryType type) { return jewels[static_cast<std::size_t>(type)]; }

  Player* playerScript = nullptr;
  engine::GameObject* myAssetsSection = nullptr;
  engine::Text* jewleryNameDisplay = nullptr;
  engine::Text* jewleryCostDisplay = nullptr;
  engine::Text* jewleryLifestyleDisplay = nullptr;
  engine::Text* ownedJewleryNameDisplay = nullptr;
  engine::Text* ownedJewleryLifestyleDisplay = nullptr;

 protected:
  std::string OperationItem(StoreOperation op, std::size_t piece) const override;
  std::string OperationName(StoreOperation op, std::size_t piece) const override;
  void FillBuyScreen(std::size_t piece) override;
  void ClearBuyScreen(std::size_t piece) override;
  void FillSellScreen(std::size_t piece) override;
  void ClearSellScreen(std::size_t piece) override;
  void BookOwnedValue(std::size_t piece) override;
  void OnBought(std::size_t piece) override;
  void ReportPurchase(std::size_t piece) override;
};

}  // namespace kolvrane
