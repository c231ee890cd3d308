#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Drugs.h"
#include "engine/Game.h"

namespace kolvrane {

class Finances;
class Player;
class Inventory;
class UiAnimationManager;
class UiTextManager;
class RankSystem;
class Airport;
class DrugLabs;
class AchievementsAndLeaderboards;

// A quantity field's text: an optional sign and digits, with spaces around them. Anything else,
// a number beyond 32 bits included, is not a quantity.
std::optional<int> ParseQuantity(std::string_view text);

// The local dealer: prices and stock per drug, redrawn every month and flight, the player's
// holdings, and the buy and sell screens of each drug.
// What the held units of a drug cost in all stays within what the save keeps, so it loads back unchanged.
inline constexpr float kMaxCumulativeSpending = 1e15f;

class DrugMarket : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override;
  void Update() override;

  // One drug: the dealer's offer, the player's holding and buying record, and its screens' widgets.
  struct DrugState {
    std::int64_t price = 0;  // per unit, in the current city this month
    int qty = 0;             // the dealer's stock
    int buyInputFieldValue = 0;
    int maxUnitsToBuy = 0;
    int sellInputFieldValue = 0;
    int brought = 0;  // units held
    // The running average of what the held units cost; single precision on purpose.
    float cumulativeSpending = 0;  // held within kMaxCumulativeSpending, the bound the save keeps
    int cumulativeQuantity = 0;
    float averagePrice = 0;

    engine::GameObject* activateBuyInputField = nullptr;
    engine::InputField* buyInputField = nullptr;
    engine::GameObject* activateSellInputField = nullptr;
    engine::InputField* sellInputField = nullptr;
    engine::GameObject* activateBuyButton = nullptr;
    engine::Button* buyButton = nullptr;
    engine::GameObject* activateSellButton = nullptr;
    engine::Button* sellButton = nullptr;
    engine::GameObject* activateCloseBuyButton = nullptr;
    engine::GameObject* activateCloseSellButton = nullptr;
    engine::GameObject* inventoryButton = nullptr;  // the drug's entry in the held list
  };
  std::array<DrugState, kDrugCount> drugs{};
  DrugState& Of(Drug drug) { return drugs[static_cast<std::size_t>(drug)]; }

  // New prices and stock for the rank and the city.
  void MarketplaceChange();
  // Shows the held list's entry of every drug held, hides the others.
  void ButtonActivateCheck();
  void InitializeInputFieldListeners();
  // The per-frame buy limits.
  void UnitsCalculator();
  // The most units of a drug the cash, the dealer's stock and the free space allow now; never below 0.
  int BuyLimit(std::size_t drug) const;

  // OpenBuy<Stem>Screen ... Sell<Stem>: one operation per kind, taking the drug.
  void OpenBuyScreen(std::size_t drug);
  void CloseBuyScreen(std::size_t drug);
  void OpenSellScreen(std::size_t drug);
  void CloseSellScreen(std::size_t drug);
  void Buy(std::size_t drug);
  void Sell(std::size_t drug);
  // OnValueChanged<Stem> and OnValueChangedSell<Stem>: the quantity fields' change handlers.
  void OnValueChangedBuy(std::size_t drug, const std::string& newValue);
  void OnValueChangedSell(std::size_t drug, const std::string& newValue);
  void CheckAchievement();

  std::int64_t cashToSubtract = 0;  // the last purchase's cost
  std::int64_t cashToAdd = 0;       // the last sale's proceeds
  int availableInventorySpace = 0;
  engine::Text* totalBuyValueText = nullptr;
  engine::Text* totalSellValueText = nullptr;
  bool hasDrugs = false;

  Finances* financesScript = nullptr;
  Player* playerScript = nullptr;
  Inventory* inventoryScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  UiTextManager* uiTextManagerScript = nullptr;
  RankSystem* rankSystemScript = nullptr;
  Airport* airportScript = nullptr;
  DrugLabs* drugLabsScript = nullptr;
  AchievementsAndLeaderboards* achievementsScript = nullptr;

 private:
  void InitilaizeScripts();
  void RecordAverage(DrugState& d);
  void LogRecord(const DrugState& d);
  int Draw(int lo, int hiInclusive);
  void ShowBuyControls(std::optional<std::size_t> drug);
  void ShowSellControls(std::optional<std::size_t> drug);
};

}  // namespace kolvrane
