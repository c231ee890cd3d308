#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "business/Businesses.h"
#include "engine/Game.h"
#include "ui/Screens.h"

namespace kolvrane {

class SoundManager;
class CompanyUpgrades;
class DailyRewards;
class UiTextManager;
class GameOverManager;

// When a purchase pop-up's removal starts: with its close, or once its slide out has ended.
enum class PopUpRemoval { WithTheClose, AfterTheSlide };

// What a purchase pop-up rolls once it has gone.
struct PurchaseCash {
  std::int64_t before = 0;
  std::int64_t after = 0;
};

// A store's bought pop-up. Each store registers its own, so the switcher knows no store.
struct PurchasePopUp {
  ScreenId screen;
  engine::Text* UiTextManager::*cashDisplay;  // the store's cash line, rolled from before to after
  PopUpRemoval removal;
  // Read when the roll runs, not at the purchase: a later purchase in the same store wins.
  std::function<PurchaseCash()> record;
};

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
  // Trigger<Store>CashAnimationBasedOnLastPurchase: rolls the registered pop-up's store cash.
  void TriggerCashAnimationBasedOnLastPurchase(ScreenId popUp);
  // Makes `popUp.screen` a purchase pop-up; called by the store from its Wire.
  void RegisterPurchasePopUp(PurchasePopUp popUp);

  engine::GameObject& Container(ScreenId id) const { return *screens_[Index(id)].container; }
  engine::RectTransform& Panel(ScreenId id) const { return *screens_[Index(id)].panel; }
  // How often the screen has been opened: a button's operation tells a new showing from its last.
  std::uint64_t Openings(ScreenId id) const { return screens_[Index(id)].openings; }
  static engine::Vec2 ExitPosition(ScreenId id) {
    return ScreenInfo(id).exit == ScreenExit::Up ? kUpwardExit : kRightwardExit;
  }

  SoundManager* soundManagerScript = nullptr;
  CompanyUpgrades* companyUpgradesScript = nullptr;
  DailyRewards* dailyRewardsScript = nullptr;
  UiTextManager* uiTextManagerScript = nullptr;
  GameOverManager* gameOverManagerScript = nullptr;

  // The company upgrade screen's completion marks, one per business type.
  static constexpr std::size_t kUpgradeCompleteIcons = kBusinessCount;
  std::array<engine::GameObject*, kUpgradeCompleteIcons> upgradeCompleteIcons{};

 private:
  struct ScreenState {
    engine::GameObject* container = nullptr;
    engine::RectTransform* panel = nullptr;
    // Counts opens, so a removal can tell the screen came back after its close began.
    std::uint64_t openings = 0;
  };
  static std::size_t Index(ScreenId id) { return static_cast<std::size_t>(id); }
  const PurchasePopUp* PopUpOf(ScreenId id) const {
    const auto& p = purchasePopUps_[Index(id)];
    return p ? &*p : nullptr;
  }
  void Show(ScreenId id);
  void SlideOut(ScreenId id, std::function<void()> onComplete = {});
  void StartRemoval(ScreenId id, float delay, engine::GameObject* container, std::uint64_t openingAtClose);
  engine::Routine Removal(ScreenId id, float delay, engine::GameObject* container, std::uint64_t openingAtClose);

  std::array<ScreenState, kScreenCount> screens_{};
  // Filled while the stores are wired, which may come before this component's own wiring.
  std::array<std::optional<PurchasePopUp>, kScreenCount> purchasePopUps_{};
};

// A store's registration of its bought pop-up and purchase record, made from its Wire. The record
// is any with the cash before and after the purchase, and must live as long as the store.
template <class Record>
void RegisterPurchaseRecord(engine::Game& game, const char* store, ScreenId popUp,
                            engine::Text* UiTextManager::*cashDisplay, PopUpRemoval removal, const Record& record) {
  UiAnimationManager* screens = game.Find<UiAnimationManager>();
  if (!screens) {
    game.scene.AddProblem(std::string(store) + " needs the component UiAnimationManager");
    return;
  }
  const auto read = [&record] { return PurchaseCash{record.prePurchaseCash, record.postPurchaseCash}; };
  screens->RegisterPurchasePopUp({popUp, cashDisplay, removal, read});
}

}  // namespace kolvrane
