#include "stores/GunStore.h"

#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

void GunStore::Wire() {
  for (std::size_t i = 0; i < kAmmoKinds; ++i) ammo[i].inputField = &game.scene.RequireInput(kAmmoInputFields[i], "GunStore");
  RegisterPurchaseRecord(game, "GunStore", ScreenId::WeaponBoughtInfoScreen, &UiTextManager::gunstoreCashDisplay,
                         PopUpRemoval::AfterTheSlide, LastPurchaseInfo);
}

}  // namespace kolvrane
