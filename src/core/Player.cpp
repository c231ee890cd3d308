/*
 * Shows health, respect and lifestyle on screen every frame, then pulls respect and lifestyle back
 * within bounds. Wire has to run first, since Update uses the widgets and the achievements
 * component it looks up without null checks. Changes made to the plain fields elsewhere appear at
 * the next Update.
 */
#include "core/Player.h"

#include <string>

#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "Player";
}  // namespace

void Player::Wire() {
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, achievementsScript, "AchievementsAndLeaderboards", kWho);
  engine::Scene& scene = game.scene;
  heartIcon = &scene.RequireImage("heartIcon", kWho);
  healthBarForeground = &scene.RequireImage("healthBarForeground", kWho);
  fightHealthBarForeground = &scene.RequireImage("fightHealthBarForeground", kWho);
  healthDisplay = &scene.RequireText("healthDisplay", kWho);
  fightHealthDisplay = &scene.RequireText("fightHealthDisplay", kWho);
  respectDisplay = &scene.RequireText("respectDisplay", kWho);
  lifestyleDisplay = &scene.RequireText("lifestyleDisplay", kWho);
}

// Replaces the declared 100, so Update clamps lifestyle at 1500.
void Player::Start() { maxLifestyle = kLifestyleCeiling; }

void Player::Update() {
  // Change playerHealth, not currentHealth, which is overwritten here.
  currentHealth = playerHealth;
  const std::string health = engine::FormatGeneral(currentHealth) + "%";
  healthDisplay->SetText(health);
  fightHealthDisplay->SetText(health);
  // 45 of 100 fills 0.45; a maximum of 0 gives an empty bar instead of a division by zero.
  const float fill = maxHealth > 0 ? currentHealth / maxHealth : 0.0f;
  healthBarForeground->SetFillAmount(fill);
  fightHealthBarForeground->SetFillAmount(fill);
  // Written before the clamps below: a value past its bound shows for one frame.
  respectDisplay->SetText("Respect: " + std::to_string(currentRespect) + "/" + std::to_string(maxRespect));
  lifestyleDisplay->SetText("Lifestyle: " + std::to_string(currentLifestyle) + "/" + std::to_string(maxLifestyle));
  if (currentLifestyle > maxLifestyle) currentLifestyle = maxLifestyle;
  if (currentRespect <= 0) currentRespect = 0;
  // Submitted as the ceiling is reached, not on every frame spent there.
  const bool atCeiling = currentRespect >= maxRespect;
  if (atCeiling) currentRespect = maxRespect;
  if (atCeiling && !isFearedAndRespected) achievementsScript->FearedAndRespected();
  // Set after the test above, which needs last frame's value; dropping below the ceiling clears
  // it, so the next arrival submits again.
  isFearedAndRespected = atCeiling;
}

}  // namespace kolvrane
