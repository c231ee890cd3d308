#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Game.h"
#include "ui/Screens.h"

namespace kolvrane {

class SoundManager;
class CompanyUpgrades;
class DailyRewards;
class Companies;
class Residential;
class GunStore;
class UiTextManager;
class DrugLabs;
class MotorCars;
class Aircraft;
class JewleryStore;
class GameOverManager;

// The seven pop-ups that roll a store's cash display from before to after a purchase once closed.
enum class PurchasePopUp : std::size_t { Residential, Company, DrugLab, Weapon, MotorCar, Aircraft, Jewlery };
inline constexpr std::size_t kPurchasePopUps = 7;

// Shows and hides every screen: slides panels in and out and hides containers after their close.
class UiAnimationManager : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kRemovalDelay = 0.3f;
  static constexpr engine::Vec2 kOnScreen{0, 0};
  static constexpr engine::Vec2 kUpwardExit{0, 1500};
  static constexpr engine::Vec2 kRightwardExit{700, 0};

  using Component::Component;
  void Wire() override;

  // Open<Screen> and Close<Screen>, hooks included.
  void Open(ScreenId id);
  void Close(ScreenId id);
  // RemoveAfterSeconds<Screen>: hides `container` after `delay` seconds of frame time, unless the
  // screen was opened again meanwhile; a purchase pop-up then rolls its cash either way.
  void RemoveAfterSeconds(ScreenId id, float delay, engine::GameObject* container);
  // <Screen>ActivateDeactivate: the timed removal alone, leaving the panel where it is.
  void ActivateDeactivate(ScreenId id);
  // Closes the menus and stores a new game must not find open.
  void ScreenCloseNewGame();
  // Trigger<Store>CashAnimationBasedOnLastPurchase.
  void TriggerCashAnimationBasedOnLastPurchase(PurchasePopUp popUp);

  engine::GameObject& Container(ScreenId id) const { return *screens_[Index(id)].container; }
  engine::RectTransform& Panel(ScreenId id) const { return *screens_[Index(id)].panel; }
  static engine::Vec2 ExitPosition(ScreenId id) {
    return ScreenInfo(id).exit == ScreenExit::Up ? kUpwardExit : kRightwardExit;
  }
  static std::optional<PurchasePopUp> PurchasePopUpOf(ScreenId id);

  SoundManager* soundManagerScript = nullptr;
  CompanyUpgrades* companyUpgradesScript = nullptr;
  DailyRewards* dailyRewardsScript = nullptr;
  Companies* companiesScript = nullptr;
  Residential* residentialScript = nullptr;
  GunStore* gunstoreScript = nullptr;
  UiTextManager* uiTextManagerScript = nullptr;
  DrugLabs* drugLabsScript = nullptr;
  MotorCars* motorCarsScript = nullptr;
  Aircraft* aircraftScript = nullptr;
  JewleryStore* jewleryStoreScript = nullptr;
  GameOverManager* gameOverManagerScript = nullptr;

  // The company upgrade screen's completion marks, one per business type.
  static constexpr std::size_t kUpgradeCompleteIcons = 42;
  std::array<engine::GameObject*, kUpgradeCompleteIcons> upgradeCompleteIcons{};

 private:
  struct ScreenState {
    engine::GameObject* container = nullptr;
    engine::RectTransform* panel = nullptr;
    // Counts opens, so a removal can tell the screen came back after its close began.
    std::uint64_t openings = 0;
  };
  static std::size_t Index(ScreenId id) { return static_cast<std::size_t>(id); }
  void Show(ScreenId id);
  void SlideOut(ScreenId id, std::function<void()> onComplete = {});
  void StartRemoval(ScreenId id, float delay, engine::GameObject* container, std::uint64_t openingAtClose);
  engine::Routine Removal(ScreenId id, float delay, engine::GameObject* container, std::uint64_t openingAtClose);

  std::array<ScreenState, kScreenCount> screens_{};
};

}  // namespace kolvrane
