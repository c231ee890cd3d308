#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Game.h"
#include "stores/Cars.h"
#include "stores/Dealer.h"
#include "stores/PurchaseInfo.h"
#include "stores/RatingBars.h"

namespace kolvrane {

inline constexpr std::size_t kVehicleCount = kCars.size();

// One vehicle, rows in CarType order, which is also the stored order (kCars). The per-vehicle
// names carry the stem, written here for the scooter.
struct Vehicle {
  std::int64_t cost = 0;        // scooterCost
  float speed = 0;              // scooterSpeed
  std::int32_t lifestyle = 0;   // scooterLifestyle
  bool has = false;             // hasScooter; changes together with save
  std::int32_t save = 0;        // saveScooter, "PlayerOwnedScooter"
  std::int32_t saveSelected = 0;  // saveScooterSelected, "PlayerSelectedScooter"
  bool isSelected = false;      // isScooterSelected

  // The dealer's list and the owned list.
  engine::Button* forSale = nullptr;             // scooterForSale
  engine::GameObject* ownedIcon = nullptr;       // scooterOwnedIcon
  engine::GameObject* my = nullptr;              // myScooter: the owned entry while not in use
  engine::GameObject* selected = nullptr;        // scooterSelected
  engine::GameObject* equiptedButton = nullptr;  // equiptedScooterButton: the owned entry while in use
  // The buy screen.
  engine::GameObject* buyIcon = nullptr;          // buyScooterIcon
  engine::Button* buyButton = nullptr;            // buyScooterButton, buyScooterButtonInteractable
  engine::GameObject* closeBuyButton = nullptr;   // closeBuyScooterButton
  // The sell screen, which sells nothing.
  engine::GameObject* sellIcon = nullptr;         // sellScooterIcon
  engine::GameObject* selectedCar = nullptr;      // selectedScooterCar
  engine::GameObject* closeSellButton = nullptr;  // closeSellScooterButton
};

// Mick's Motors: 27 vehicles bought once and kept, and which of them, or on foot, is in use. The
// vehicle in use is the fight's escape chance by road (carSpeed) and decides whether the police
// pull the player over (inCar).
class MotorCars : public Dealer<CarType, Vehicle, CarRow, kVehicleCount> {
 public:
  using Vehicle = kolvrane::Vehicle;

  explicit MotorCars(engine::Game& game);
  void Wire() override;
  void Start() override;

  std::array<Vehicle, kVehicleCount> vehicles{};
  Vehicle& Of(CarType type) { return vehicles[static_cast<std::size_t>(type)]; }

  bool isOnFootSelected = false;
  std::int32_t saveOnFootSelected = 1;  // "PlayerSelectedOnFoot"
  float onFootSpeed = kCarOnFoot.speed;
  bool inCar = false;
  float carSpeed = kCarOnFoot.speed;  // the escape chance of what is in use

  engine::Text* buyCarNameDisplay = nullptr;
  engine::Text* buyCarPriceDisplay = nullptr;
  engine::Text* buyCarSpeedDisplay = nullptr;
  engine::Text* carLifestyleDisplay = nullptr;
  engine::Text* sellCarNameDisplay = nullptr;
  engine::Text* sellCarSpeedDisplay = nullptr;
  engine::Text* ownedCarLifestyleDisplay = nullptr;
  RatingBars buySpeedBars{};   // buySpeedBar1 to buySpeedBar10
  RatingBars sellSpeedBars{};  // sellSpeedBar1 to sellSpeedBar10


 protected:
  void FillBuyScreen(std::size_t vehicle) override;
  void ClearBuyScreen(std::size_t vehicle) override;
  void FillSellScreen(std::size_t vehicle) override;
  void ClearSellScreen(std::size_t vehicle) override;
  void OnSelected(std::size_t vehicle) override;
  void ReportPurchase(std::size_t vehicle) override;
  void OnDefaultSelected(bool selected) override;
  void FillDefaultSellScreen() override;
  void ClearDefaultSellScreen() override;
};

}  // namespace kolvrane
