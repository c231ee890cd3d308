/*
 * Sells the pilot licence and decides whether the way to the aircraft dealer opens the dealer's
 * screen or the licence warning. Wire finds the siblings and widgets and registers the three
 * operations as named actions. A purchase takes the price from the cash in Finances, swaps the
 * start panel for the passed one and records ownership in ownedAircraftLicence, from which Update
 * derives hasAircraftLicence.
 */
#include "stores/AircraftLicence.h"

#include <string>

#include "core/Finances.h"
#include "core/Siblings.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "AircraftLicence";
}

void AircraftLicence::Wire() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  engine::Scene& scene = game.scene;
  warrningDisplayText = &scene.RequireText("warrningDisplayText", kWho);
  startScreen = &scene.RequireObject("aircraftLicenceStartScreen", kWho);
  passedScreen = &scene.RequireObject("aircraftLicencePassedScreen", kWho);
  BuyAircraftLicenceButton = &scene.RequireButton("BuyAircraftLicenceButton", kWho);

  const std::string prefix = std::string(kWho) + ".";
  game.actions.Register(prefix + "AircraftLicenceCheck", [this] { AircraftLicenceCheck(); });
  game.actions.Register(prefix + "CheckAffordAircraftLicence", [this] { CheckAffordAircraftLicence(); });
  game.actions.Register(prefix + "BuyAircraftLicence", [this] { BuyAircraftLicence(); });
}

void AircraftLicence::AircraftLicenceCheck() {
  uiAnimationManagerScript->Open(hasAircraftLicence ? ScreenId::AircraftScreen : ScreenId::AircraftLicenceWarningScreen);
}

void AircraftLicence::CheckAffordAircraftLicence() {
  // Exactly the price is enough: with 100000 in cash the button is enabled and a purchase leaves
  // 0.
  BuyAircraftLicenceButton->SetInteractable(financesScript->cash >= std::int64_t{aircraftTestCost});
  if (!hasAircraftLicence) return;
  passedScreen->SetActive(true);
  startScreen->SetActive(false);
}

// Asked again as it runs: the button was set when the screen opened, and a holder pays nothing.
void AircraftLicence::BuyAircraftLicence() {
  // Both are tested because hasAircraftLicence follows the stored value only at the next Update.
  if (hasAircraftLicence || ownedAircraftLicence == 1) return;
  if (financesScript->cash < std::int64_t{aircraftTestCost}) {
    BuyAircraftLicenceButton->SetInteractable(false);
    uiAnimationManagerScript->Open(ScreenId::WarningScreen);
    warrningDisplayText->SetText("You don't have enough cash for the pilot licence!");
    return;
  }
  financesScript->cash -= aircraftTestCost;
  hasAircraftLicence = true;
  startScreen->SetActive(false);
  passedScreen->SetActive(true);
  // Must be set along with the flag: Update recomputes hasAircraftLicence from this value and
  // would otherwise turn it back to false.
  ownedAircraftLicence = 1;
  achievementsAndLeaderboardsScript->PilotProgram();
}

}  // namespace kolvrane
