#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Game.h"
#include "stores/PurchaseInfo.h"
#include "stores/WeaponTypes.h"

namespace kolvrane {

inline constexpr std::size_t kAmmoKinds = kAmmoClasses.size();

// The last weapon purchase and the ammunition figures the ammo screen shows; the store itself
// arrives with its own feature.
class GunStore : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  void UpdateLastPurchaseInfo(WeaponType type, std::int64_t cost, std::int64_t prePurchaseCash,
                              std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }

  struct Ammo {
    std::int64_t cost = 0;              // per unit
    std::int64_t held = 0;              // units the player has: myHandgunAmmo ... mySniperRifleAmmo
    std::int64_t maxUnitsToBuy = 0;     // what the cash allows
    engine::InputField* inputField = nullptr;
  };
  std::array<Ammo, kAmmoKinds> ammo{};
  Ammo& AmmoOf(AmmoKind kind) { return ammo[static_cast<std::size_t>(kind)]; }

  // One buyable weapon (kBuyableWeaponCount: the knuckle duster is held from the start and is not
  // among them), rows in WeaponType order, which is also the stored order: hasKnife and its stored
  // twin saveKnife ("PlayerOwnedKnife").
  struct Weapon {
    bool has = false;
    std::int32_t save = 0;
  };
  std::array<Weapon, kBuyableWeaponCount> weapons{};
  bool hasKnuckleDuster = true;

  WeaponPurchaseInfo LastPurchaseInfo{};
};

// The ammo input fields in the scene, in AmmoKind order.
inline const std::array<std::string, kAmmoKinds> kAmmoInputFields = [] {
  std::array<std::string, kAmmoKinds> fields;
  for (std::size_t i = 0; i < kAmmoKinds; ++i) fields[i] = AmmoInputFieldOf(kAmmoClasses[i]);
  return fields;
}();

}  // namespace kolvrane
