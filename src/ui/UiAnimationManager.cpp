/*
 * Opens and closes the game's screens by sliding their panels and switching their containers on or
 * off. Wire ties each row of the screen table to its scene objects and registers the actions that
 * lead into Open, Close and the removal methods. Closing takes two steps: the panel slides out,
 * and a delayed coroutine hides the container unless the screen has been opened again, which a
 * count of openings reveals. For purchase pop-ups the same coroutine then starts the cash
 * animation and lets the money texts update again.
 */
#include "ui/UiAnimationManager.h"

#include "business/Businesses.h"

#include <utility>

#include "business/CompanyUpgrades.h"
#include "core/Siblings.h"
#include "crime/GameOverManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "services/DailyRewards.h"
#include "ui/SoundManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kScreensComponent;

// Pop-ups that sound the alert as they open.
constexpr std::array<ScreenId, 4> kAlertScreens{ScreenId::DrugRumourScreen, ScreenId::DrugLabPopUpScreen,
                                                ScreenId::CollectDrugScreen, ScreenId::RankUpScreen};

// What a new game closes, in this order.
constexpr std::array<ScreenId, 24> kNewGameCloses{
    ScreenId::ShoppingMenuScreen,      ScreenId::BusinessMenuScreen,      ScreenId::MyBusinessMenuScreen,
    ScreenId::ResidentialMenuScreen,   ScreenId::MyResidentialMenuScreen, ScreenId::GunStoreScreen,
    ScreenId::MyGunsScreen,            ScreenId::MeleeWeaponsScreen,      ScreenId::HandgunWeaponsScreen,
    ScreenId::ShotgunWeaponsScreen,    ScreenId::SubmachinegunWeaponsScreen, ScreenId::SniperRifleWeaponsScreen,
    ScreenId::MicksMotorsScreen,       ScreenId::MyCarsScreen,            ScreenId::AircraftScreen,
    ScreenId::MyAircraftScreen,        ScreenId::JewleryMenuScreen,       ScreenId::MyJewleryMenuScreen,
    ScreenId::MoreMenuScreen,          ScreenId::AirportScreen,           ScreenId::CrimeScreen,
    ScreenId::DoCrimeScreen,           ScreenId::LabMenuScreen,           ScreenId::MyLabMenuScreen,
};


}  // namespace

// The first record for a screen stays in force; a later one is reported as a scene problem and
// dropped.
void UiAnimationManager::RegisterPurchasePopUp(PurchasePopUp popUp) {
  auto& slot = purchasePopUps_[Index(popUp.screen)];
  // Two stores rolling on one pop-up would each show the other's purchase.
  if (slot) {
    game.scene.AddProblem(std::string(kWho) + ": a second purchase record for " + ScreenInfo(popUp.screen).open);
    return;
  }
  slot = std::move(popUp);
}

void UiAnimationManager::Wire() {
  FindSibling(game, soundManagerScript, "SoundManager", kWho);
  FindSibling(game, companyUpgradesScript, "CompanyUpgrades", kWho);
  FindSibling(game, dailyRewardsScript, "DailyRewards", kWho);
  FindSibling(game, uiTextManagerScript, "UiTextManager", kWho);
  FindSibling(game, gameOverManagerScript, "GameOverManager", kWho);

  for (const ScreenRow& row : kScreens) {
    ScreenState& s = screens_[Index(row.id)];
    s.container = &game.scene.RequireObject(row.container, kWho);
    s.panel = &game.scene.RequireRect(row.panel, kWho);
    // The lambdas capture this copy, so each action stays tied to its own screen. The removal and
    // hideOnly actions end in the same call: both hide after kRemovalDelay without sliding the
    // panel.
    const ScreenId id = row.id;
    const std::string prefix = std::string(kWho) + ".";
    game.actions.Register(prefix + row.open, [this, id] { Open(id); });
    game.actions.Register(prefix + row.close, [this, id] { Close(id); });
    game.actions.Register(prefix + row.removal, [this, id] { RemoveAfterSeconds(id, kRemovalDelay, &Container(id)); });
    game.actions.Register(prefix + row.hideOnly, [this, id] { ActivateDeactivate(id); });
  }
  game.actions.Register(std::string(kWho) + ".ScreenCloseNewGame", [this] { ScreenCloseNewGame(); });

  // Icon i belongs to kBusinesses[i], so the order of that table decides which scene object each
  // slot holds.
  for (std::size_t i = 0; i < kUpgradeCompleteIcons; ++i)
    upgradeCompleteIcons[i] = &game.scene.RequireObject(NamesOf(kBusinesses[i]).upgradeCompleteIcon, kWho);
}

// Counting the opening is what cancels a removal still waiting from an earlier close. The
// container is activated before the tween starts, so the panel is already visible while it slides
// in.
void UiAnimationManager::Show(ScreenId id) {
  ScreenState& s = screens_[Index(id)];
  ++s.openings;
  s.container->SetActive(true);
  game.tweens.MoveAnchored(*s.panel, kOnScreen, kSlideSeconds);
}

// Moves the panel only; the container stays active until a removal hides it.
void UiAnimationManager::SlideOut(ScreenId id, std::function<void()> onComplete) {
  game.tweens.MoveAnchored(Panel(id), ExitPosition(id), kSlideSeconds, std::move(onComplete));
}

void UiAnimationManager::Open(ScreenId id) {
  for (ScreenId alert : kAlertScreens)
    if (alert == id) soundManagerScript->popUpAlertSound->Play();

  switch (id) {
    case ScreenId::GameOverScreen:
      gameOverManagerScript->DisplayGameOverStats();
      Show(id);
      break;
    case ScreenId::DailyRewardsScreen:
      if (dailyRewardsScript->serverTimeFetchFailed) {
        // The warning screen takes the default branch, so this nested call goes no deeper. The
        // rewards screen itself is not shown, and the streak update below is skipped.
        Open(ScreenId::DailyRewardsLogInFailedWarningScreen);
        engine::Log::Error("Please reconnect to the internet and restart the app to claim your daily reward.");
      } else {
        Show(id);
        dailyRewardsScript->UpdateUIAndSaveStreakData();
      }
      break;
    default:
      Show(id);
  }
}

void UiAnimationManager::Close(ScreenId id) {
  // Read now rather than when the slide ends, so that reopening the screen during the slide
  // already makes the pending removal out of date.
  const std::uint64_t opening = screens_[Index(id)].openings;
  if (const PurchasePopUp* popUp = PopUpOf(id); popUp && popUp->removal == PopUpRemoval::AfterTheSlide) {
    // Here the delay starts only once the slide is complete, so hiding takes the slide time plus
    // kRemovalDelay. In the ordinary path below, slide and delay start together.
    SlideOut(id, [this, id, opening] { StartRemoval(id, kRemovalDelay, &Container(id), opening); });
    return;
  }
  SlideOut(id);
  // The icons go off at once, without waiting for the delayed removal of the screen.
  if (id == ScreenId::CompanyUpgradeScreen)
    for (engine::GameObject* icon : upgradeCompleteIcons) icon->SetActive(false);
  StartRemoval(id, kRemovalDelay, &Container(id), opening);
}

// Takes the current opening count, so the removal applies to the screen as it stands at this call
// and lapses if Show runs before the delay is over.
void UiAnimationManager::RemoveAfterSeconds(ScreenId id, float delay, engine::GameObject* container) {
  StartRemoval(id, delay, container, screens_[Index(id)].openings);
}

void UiAnimationManager::ActivateDeactivate(ScreenId id) { RemoveAfterSeconds(id, kRemovalDelay, &Container(id)); }

void UiAnimationManager::StartRemoval(ScreenId id, float delay, engine::GameObject* container,
                                      std::uint64_t openingAtClose) {
  // Only the purchase pop-ups hide what they are given; every other screen hides its own.
  if (!PopUpOf(id) || !container) container = &Container(id);
  StartRoutine(Removal(id, delay, container, openingAtClose));
}

engine::Routine UiAnimationManager::Removal(ScreenId id, float delay, engine::GameObject* container,
                                            std::uint64_t openingAtClose) {
  co_await engine::WaitForSeconds{delay};
  // If a screen is closed at opening 3 and shown again during the delay, the count is 4 and the
  // container stays active. The cash animation below does not depend on this test, so a reopened
  // purchase pop-up still triggers it.
  if (screens_[Index(id)].openings == openingAtClose) container->SetActive(false);
  if (PopUpOf(id)) TriggerCashAnimationBasedOnLastPurchase(id);
}

void UiAnimationManager::TriggerCashAnimationBasedOnLastPurchase(ScreenId popUp) {
  const PurchasePopUp* p = PopUpOf(popUp);
  if (!p) return;
  // The record is fetched at this moment, not at registration, so it gives the store's figures as
  // they are when the removal runs.
  const PurchaseCash cash = p->record();
  engine::Text& display = *(uiTextManagerScript->*p->cashDisplay);
  // The text is set to the old amount first, so the animation starts from it: a purchase taking
  // cash from 500 to 300 shows 500, then runs to 300. Ordinary updates are allowed again only
  // after the animation has been started.
  display.SetText(engine::FormatMoney(cash.before));
  uiTextManagerScript->AnimateCashDisplay(display, cash.before, cash.after);
  uiTextManagerScript->allowCashUpdateUI = true;
}

// Each listed screen is closed without testing whether it is open, so closed ones also get a slide
// and a removal; hiding a container that is already inactive changes nothing.
void UiAnimationManager::ScreenCloseNewGame() {
  for (ScreenId id : kNewGameCloses) Close(id);
  // A purchase pop-up left open would otherwise keep the money texts frozen into the new game.
  uiTextManagerScript->allowCashUpdateUI = true;
}

}  // namespace kolvrane
