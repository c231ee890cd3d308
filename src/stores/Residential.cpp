#include "stores/Residential.h"

#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

void Residential::Wire() {
  RegisterPurchaseRecord(game, "Residential", ScreenId::InventoryIncreaseScreen, &UiTextManager::residentialCashDisplay,
                         PopUpRemoval::AfterTheSlide, LastPurchaseInfo);
}

}  // namespace kolvrane
