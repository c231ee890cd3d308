#include "stores/MotorCars.h"

#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

void MotorCars::Wire() {
  RegisterPurchaseRecord(game, "MotorCars", ScreenId::VehicleBoughtInfoScreen, &UiTextManager::micksMotorsCashDisplay,
                         PopUpRemoval::WithTheClose, LastPurchaseInfo);
}

}  // namespace kolvrane
