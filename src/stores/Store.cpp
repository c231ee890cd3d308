#include "stores/Store.h"

#include "core/Siblings.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

std::string StoreOperationName(StoreOperation op, const std::string& item) {
  switch (op) {
    case StoreOperation::Buy:
      return "Buy" + item;
    case StoreOperation::OpenBuyScreen:
      return "OpenBuy" + item + "Screen";
    case StoreOperation::CloseBuyScreen:
      return "CloseBuy" + item + "Screen";
    case StoreOperation::OpenSellScreen:
      return "OpenSell" + item + "Screen";
    case StoreOperation::CloseSellScreen:
      return "CloseSell" + item + "Screen";
    case StoreOperation::Selected:
      return item + "Selected";
    case StoreOperation::DeSelected:
      return item + "DeSelected";
  }
  return item;
}

void StoreBase::WireSiblings(const char* who) {
  FindSibling(game, financesScript, "Finances", who);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", who);
  FindSibling(game, uiTextManagerScript, "UiTextManager", who);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", who);
}

void StoreBase::BindOperation(const char* who, StoreOperation op, const std::string& item,
                              engine::Actions::Action action) {
  game.actions.Register(std::string(who) + "." + StoreOperationName(op, item), std::move(action));
}

void StoreBase::HoldCashTexts() { uiTextManagerScript->allowCashUpdateUI = false; }

void StoreBase::WritePendingChanges() { game.store->Save(); }

}  // namespace kolvrane
