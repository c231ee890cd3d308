#pragma once
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

class Finances;
class UiAnimationManager;
class AchievementsAndLeaderboards;

// The pilot licence: bought once, paying is passing; the aircraft dealer opens only for a holder.
class AircraftLicence : public engine::Component {
 public:
  static constexpr std::int32_t kCost = 100000;

  using Component::Component;
  void Wire() override;
  void Start() override { aircraftTestCost = kCost; }
  void Update() override { hasAircraftLicence = ownedAircraftLicence == 1; }

  // The way to the dealer: its screen for a holder, else the licence warning.
  void AircraftLicenceCheck();
  // As the licence screen opens.
  void CheckAffordAircraftLicence();
  void BuyAircraftLicence();

  std::int32_t aircraftTestCost = kCost;
  bool hasAircraftLicence = false;
  std::int32_t ownedAircraftLicence = 0;  // "PlayerHasAircraftLicence"

  engine::GameObject* startScreen = nullptr;
  engine::GameObject* passedScreen = nullptr;
  engine::Button* BuyAircraftLicenceButton = nullptr;

  engine::Text* warrningDisplayText = nullptr;

  Finances* financesScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
};

}  // namespace kolvrane
