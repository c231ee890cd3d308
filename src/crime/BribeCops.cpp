/*
 * Sells the player a clean record. Opening the screen works out the price from the rank, stores it
 * in costToBribe and sets the text and button to match; Bribe then checks the conditions again and
 * charges that stored price. OpenBribeScreen therefore has to run before Bribe, as the price
 * starts at 0.
 */
#include "crime/BribeCops.h"

#include "core/Finances.h"
#include "core/Siblings.h"
#include "crime/Enemy.h"
#include "crime/LawByRank.h"
#include "crime/RankSystem.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "BribeCops";
constexpr const char* kNotWanted = "You are not wanted, stay out of trouble!";
}  // namespace

void BribeCops::Wire() {
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, rankSystemScript, "RankSystem", kWho);
  FindSibling(game, enemyScript, "Enemy", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  bribeButton = &game.scene.RequireButton("bribeButton", kWho);
  bribeTextDisplay = &game.scene.RequireText("bribeTextDisplay", kWho);
  game.actions.Register("BribeCops.OpenBribeScreen", [this] { OpenBribeScreen(); });
  game.actions.Register("BribeCops.Bribe", [this] { Bribe(); });
  game.actions.Register("BribeCops.CloseBribeCopsScreen", [this] { CloseBribeCopsScreen(); });
}

void BribeCops::OpenBribeScreen() {
  enemyScript->WantedLevel();
  CostToBribe();
  bribeTextDisplay->SetText("Pay the cops off and remove wanted level. Cost: $" + engine::FormatN0(costToBribe));
  AffordBribe();
  // Comes last so that it overrides the price text and whatever AffordBribe decided. A level of 18
  // counts as not wanted, 19 can be paid off.
  if (enemyScript->wantedLevel < kWantedFloor) {
    bribeTextDisplay->SetText(kNotWanted);
    bribeButton->SetInteractable(false);
  }
}

// The loop does not stop at a match, so a later row replaces an earlier one; kRankLaw must
// therefore run from lowest to highest rank.
void BribeCops::CostToBribe() {
  // The highest rank whose flag is set decides; with none set the old price stays.
  for (const RankLawRow& r : kRankLaw)
    if (rankSystemScript->IsRank(r.id)) costToBribe = r.bribe;
}

// Cash equal to the price is enough and leaves 0.
void BribeCops::AffordBribe() { bribeButton->SetInteractable(financesScript->cash >= costToBribe); }

void BribeCops::Bribe() {
  if (!uiAnimationManagerScript->Container(ScreenId::BribeCopsScreen).activeInHierarchy()) return;
  // The level and the cash can change while the screen is open, so the button's state alone is not
  // relied on.
  if (enemyScript->wantedLevel < kWantedFloor) {
    bribeTextDisplay->SetText(kNotWanted);
    bribeButton->SetInteractable(false);
    return;
  }
  if (financesScript->cash < costToBribe) {
    bribeButton->SetInteractable(false);
    return;
  }
  financesScript->cash -= costToBribe;
  // Must precede the WantedLevel call below, which would otherwise run with the old level.
  enemyScript->wantedLevel = 0;
  bribeButton->SetInteractable(false);
  uiAnimationManagerScript->Close(ScreenId::BribeCopsScreen);
  enemyScript->WantedLevel();
  achievementsAndLeaderboardsScript->InThePocket();
}

void BribeCops::CloseBribeCopsScreen() {
  bribeTextDisplay->SetText("");
  enemyScript->WantedLevel();
}

}  // namespace kolvrane
