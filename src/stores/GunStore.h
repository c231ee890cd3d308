#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Game.h"
#include "stores/PurchaseInfo.h"

namespace kolvrane {

enum class AmmoKind : std::size_t { Handgun, Shotgun, AssaultRifle, Submachinegun, SniperRifle };
inline constexpr std::size_t kAmmoKinds = 5;
// The weapons that can be bought; the knuckle duster is held from the start and is not among them.
inline constexpr std::size_t kBuyableWeaponCount = 29;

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

  // One buyable weapon, rows in the stored order (Knife ... Tac50): hasKnife and its stored twin
  // saveKnife ("PlayerOwnedKnife").
  struct Weapon {
    bool has = false;
    std::int32_t save = 0;
  };
  std::array<Weapon, kBuyableWeaponCount> weapons{};
  bool hasKnuckleDuster = true;

  WeaponPurchaseInfo LastPurchaseInfo{};
};

// The ammo input fields in the scene, in AmmoKind order.
inline constexpr std::array<const char*, kAmmoKinds> kAmmoInputFields{
    "handgunAmmoInputField", "shotgunAmmoInputField", "assaultRifleAmmoInputField", "submachinegunAmmoInputField",
    "sniperRifleAmmoInputField"};

}  // namespace kolvrane
