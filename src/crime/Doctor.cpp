/*
 * Sells a full heal at a fee set by the player's rank. Opening the screen works out the fee and
 * sets the button; Heal then charges that stored fee, so after a change of rank OpenDoctorsScreen
 * has to run before the new fee applies. Heal checks cash and health again before it changes
 * either.
 */
#include "crime/Doctor.h"

#include <string>

#include "core/Finances.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "crime/RankSystem.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "Doctor";
constexpr const char* kHealthFullText = "Your health is already full!";
}  // namespace

void Doctor::Wire() {
  FindSibling(game, playerScript, "Player", kWho);
  FindSibling(game, financeScript, "Finances", kWho);
  FindSibling(game, rankSystemScript, "RankSystem", kWho);
  FindSibling(game, uiAnimationManager, "UiAnimationManager", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  healButton = &game.scene.RequireButton("healButton", kWho);
  healthTextDisplay = &game.scene.RequireText("healthTextDisplay", kWho);

  const std::string prefix = std::string(kWho) + ".";
  game.actions.Register(prefix + "OpenDoctorsScreen", [this] { OpenDoctorsScreen(); });
  game.actions.Register(prefix + "Heal", [this] { Heal(); });
  game.actions.Register(prefix + "CloseDoctorsScreen", [this] { CloseDoctorsScreen(); });
}

bool Doctor::HealthFull() const { return playerScript->playerHealth >= kFullHealth; }

void Doctor::OpenDoctorsScreen() {
  CostToHeal();
  healthTextDisplay->SetText("Cost to heal: " + engine::FormatMoney(costToHeal));
  // AffordHeal looks at cash alone and may enable the button, so the full-health check has to come
  // after it to win.
  AffordHeal();
  if (HealthFull()) {
    healthTextDisplay->SetText(kHealthFullText);
    healButton->SetInteractable(false);
  }
}

void Doctor::CostToHeal() {
  // There is no early exit because a later match must overwrite an earlier one: with StreetRat and
  // Dealer both set, 5,000 is replaced by 50,000.
  for (const HealFeeRow& r : kHealFees)
    if (rankSystemScript->IsRank(r.id)) costToHeal = r.fee;
}

// Cash equal to the fee is enough; paying 1,000 out of 1,000 leaves 0.
void Doctor::AffordHeal() { healButton->SetInteractable(financeScript->cash >= costToHeal); }

void Doctor::Heal() {
  // A tap that arrives after the cash went or the health came back heals nothing.
  if (financeScript->cash < costToHeal || HealthFull()) {
    AffordHeal();
    if (HealthFull()) healButton->SetInteractable(false);
    return;
  }
  playerScript->playerHealth = kFullHealth;
  financeScript->cash -= costToHeal;
  uiAnimationManager->Close(ScreenId::DoctorsScreen);
  achievementsAndLeaderboardsScript->TheMobDoctor();
}

void Doctor::CloseDoctorsScreen() { healthTextDisplay->SetText(""); }

}  // namespace kolvrane
