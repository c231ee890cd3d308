#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Game.h"
#include "stores/GunStore.h"
#include "stores/WeaponTypes.h"

namespace kolvrane {

// The weapon in use: a stub that holds what the save keeps; equipping arrives with its own feature.
// A new player fights with the knuckle duster.
class Weapons : public engine::Component {
 public:
  using Component::Component;

  // One weapon (kWeaponCount: the knuckle duster and the 29 of the gun store), rows in WeaponId
  // order, which is also the stored order (kWeapons): saveKnifeSelected ("PlayerSelectedKnife")
  // and isKnifeSelected; the knuckle duster's flag is isKnuckeDusterSelected.
  struct Selection {
    std::int32_t saveSelected = 0;
    bool isSelected = false;
  };
  std::array<Selection, kWeaponCount> selections = [] {
    std::array<Selection, kWeaponCount> s{};
    s[static_cast<std::size_t>(WeaponId::KnuckleDuster)] = {1, true};
    return s;
  }();
};

}  // namespace kolvrane
