/*
 * Backs every store with the steps that don't depend on its item type: finding sibling components,
 * registering button actions by name, and the cash-text and warning side of a purchase.
 * WireSiblings must run first, because the later helpers dereference the pointers it fills.
 */
#include "stores/Store.h"

#include "core/Siblings.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

void StoreBase::WireSiblings(const char* who) {
  FindSibling(game, financesScript, "Finances", who);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", who);
  FindSibling(game, uiTextManagerScript, "UiTextManager", who);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", who);
}

void StoreBase::BindOperation(const char* who, StoreOperation op, const std::string& item,
                              engine::Actions::Action action) {
  // No spelling overrides are passed, so names follow the pattern: "GunStore", Buy and "Uzi"
  // register "GunStore.BuyUzi". Irregular names need BindNamed.
  game.actions.Register(ActionName(who, StoreOperationName(op, item)), std::move(action));
}

void StoreBase::BindNamed(const char* who, const std::string& operation, engine::Actions::Action action) {
  game.actions.Register(ActionName(who, operation), std::move(action));
}

// Buy calls this before deducting the cost, so the flag is already down when cash changes.
void StoreBase::HoldCashTexts() { uiTextManagerScript->allowCashUpdateUI = false; }

void StoreBase::WarnNotEnoughCash(engine::Text& warning) {
  uiAnimationManagerScript->Open(ScreenId::WarningScreen);
  warning.SetText("You don't have enough cash to buy this!");
}

// One equip can write several times: DeSelected writes for each item let go, then PutInUse writes
// last, after setting the new saveSelected.
void StoreBase::WritePendingChanges() { game.store->WriteOut(); }

}  // namespace kolvrane
