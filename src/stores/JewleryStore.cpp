#include "stores/JewleryStore.h"

#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

void JewleryStore::Wire() {
  RegisterPurchaseRecord(game, "JewleryStore", ScreenId::JewleryBoughtInfoScreen,
                         &UiTextManager::jewlerryStoreCashDisplay, PopUpRemoval::WithTheClose, LastPurchaseInfo);
}

}  // namespace kolvrane
