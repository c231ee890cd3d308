#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Game.h"
#include "stores/AircraftTypes.h"
#include "stores/Dealer.h"
#include "stores/PurchaseInfo.h"
#include "stores/RatingBars.h"

namespace kolvrane {

// One aircraft, rows in AircraftType order, which is also the stored order (kAircraftTypes). The
// per-aircraft names carry the stem, written here for the Learjet 45.
struct Plane {
  std::int64_t cost = 0;        // learjet45Cost
  float avoidance = 0;          // learjet45Avoidance
  std::int32_t lifestyle = 0;   // learjet45Lifestyle
  bool has = false;             // hasLearjet45; changes together with save
  std::int32_t save = 0;        // saveLearjet45, "PlayerOwnedLearjet45"
  std::int32_t saveAircraftSelected = 0;  // saveAircraftLearjet45Selected, "PlayerSelectedAircraftLearjet45"
  bool selected = false;        // learjet45Selected

  // The section list and the owned list.
  engine::Button* forSale = nullptr;             // learjet45ForSale
  engine::GameObject* ownedIcon = nullptr;       // ownedLearjet45Icon
  engine::GameObject* my = nullptr;              // myLearjet45: the owned entry while not chosen
  engine::GameObject* isSelected = nullptr;      // learjet45IsSelected
  engine::GameObject* equiptedButton = nullptr;  // equiptedLearjet45Button: the owned entry while chosen
  // The buy panel.
  engine::GameObject* buyIcon = nullptr;         // buyLearjet45Icon
  engine::Button* buyButton = nullptr;           // buyLearjet45Button, buyLearjet45ButtonInteractable
  engine::GameObject* closeBuyButton = nullptr;  // closeBuyLearjet45Button
  // The detail panel.
  engine::GameObject* sellIcon = nullptr;         // sellLearjet45Icon
  engine::GameObject* closeSellButton = nullptr;  // closeSellLearjet45Button
  engine::GameObject* sellButton = nullptr;       // sellLearjet45Button: holds the choose control
  engine::GameObject* selectedCar = nullptr;      // selectedLearjet45Car
};

// The aircraft dealer: 14 aircraft bought once and kept, and which of them, or on foot, is the
// choice for an escape by air. Its on foot is its own, apart from the car dealer's.
class Aircraft : public Dealer<AircraftType, Plane, AircraftRow, kAircraftCount> {
 public:
  using Plane = kolvrane::Plane;

  explicit Aircraft(engine::Game& game);
  void Wire() override;
  void Start() override;

  std::array<Plane, kAircraftCount> aircraft{};
  Plane& Of(AircraftType type) { return aircraft[static_cast<std::size_t>(type)]; }

  bool onFootSelected = false;
  std::int32_t saveAircraftOnFootSelected = 1;  // "PlayerSelectedAircraftOnFoot"
  float onFootAvoidance = kAircraftOnFoot.avoidance;
  float aircraftAvoidance = kAircraftOnFoot.avoidance;  // the escape chance by air of the choice

  engine::Text* buyAircraftNameDisplay = nullptr;
  engine::Text* buyAircraftPriceDisplay = nullptr;
  engine::Text* buyAircraftAdvoidanceDisplay = nullptr;
  engine::Text* aircraftLifestyleDisplay = nullptr;
  engine::Text* sellAircraftNameDisplay = nullptr;
  engine::Text* sellAircraftAdvoidanceisplay = nullptr;
  engine::Text* ownedAircraftLifestyleDisplay = nullptr;
  RatingBars buyEscapeBars{};   // buyEscapeBar1 to buyEscapeBar10
  RatingBars sellEscapeBars{};  // sellEscapeBar1 to sellEscapeBar10

 protected:
  void FillBuyScreen(std::size_t plane) override;
  void ClearBuyScreen(std::size_t plane) override;
  void FillSellScreen(std::size_t plane) override;
  void ClearSellScreen(std::size_t plane) override;
  void OnSelected(std::size_t plane) override;
  void ReportPurchase(std::size_t plane) override;
  void OnDefaultSelected(bool selected) override;
  void FillDefaultSellScreen() override;
  void ClearDefaultSellScreen() override;
};

}  // namespace kolvrane
