#include "stores/Aircraft.h"

#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

void Aircraft::Wire() {
  RegisterPurchaseRecord(game, "Aircraft", ScreenId::AircraftBoughtInfoScreen, &UiTextManager::aircraftCashDisplay,
                         PopUpRemoval::WithTheClose, LastPurchaseInfo);
}

}  // namespace kolvrane
