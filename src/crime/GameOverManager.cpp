/*
 * Looks up the game-over texts in Wire and, on each call of DisplayGameOverStats, fills all but
 * the rank line from the counts in AchievementsAndLeaderboards and the net worth in Finances.
 */
#include "crime/GameOverManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "GameOverManager";
}

void GameOverManager::Wire() {
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  engine::Scene& scene = game.scene;
  drugsSoldDisplay = &scene.RequireText("drugsSoldDisplay", kWho);
  crimesCommittedDisplay = &scene.RequireText("crimesCommittedDisplay", kWho);
  enimiesDeafeatedDisplay = &scene.RequireText("enimiesDeafeatedDisplay", kWho);
  rankDisplay = &scene.RequireText("rankDisplay", kWho);
  finalEmpireValueDisplay = &scene.RequireText("finalEmpireValueDisplay", kWho);
}

void GameOverManager::DisplayGameOverStats() {
  using Limits = std::numeric_limits<std::int32_t>;
  const std::int64_t worth = financesScript->netWorth;
  // Clamped in 64 bits before the cast, since a cast alone would not keep a value outside the
  // 32-bit range: a net worth of 3,000,000,000 gives a score of 2,147,483,647, while the text
  // below still shows the full amount.
  score = static_cast<std::int32_t>(std::clamp<std::int64_t>(worth, Limits::min(), Limits::max()));
  const AchievementsAndLeaderboards& counts = *achievementsAndLeaderboardsScript;
  drugsSoldDisplay->SetText("<b>Drug Deals:</b> " + std::to_string(counts.drugSales));
  crimesCommittedDisplay->SetText("<b>Crimes Committed:</b> " + std::to_string(counts.crimeTimes));
  enimiesDeafeatedDisplay->SetText("<b>Enemies Defeated:</b> " + std::to_string(counts.enemiesKilled));
  finalEmpireValueDisplay->SetText("<b>Final Empire Value:</b> $" + engine::FormatN0(worth));
}

}  // namespace kolvrane
