#include "stores/GunStore.h"

namespace kolvrane {

void GunStore::Wire() {
  for (std::size_t i = 0; i < kAmmoKinds; ++i) ammo[i].inputField = &game.scene.RequireInput(kAmmoInputFields[i], "GunStore");
}

}  // namespace kolvrane
