#include "business/Companies.h"

#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

void Companies::Wire() {
  RegisterPurchaseRecord(game, "Companies", ScreenId::IncomeIncreaseScreen, &UiTextManager::companyCashDisplay,
                         PopUpRemoval::AfterTheSlide, LastPurchaseInfo);
}

}  // namespace kolvrane
