#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Game.h"
#include "stores/GunStore.h"

namespace kolvrane {

// The knuckle duster and the 29 weapons of the gun store.
inline constexpr std::size_t kWeaponCount = kBuyableWeaponCount + 1;

// The weapon in use: a stub that holds what the save keeps; equipping arrives with its own feature.
// A new player fights with the knuckle duster.
class Weapons : public engine::Component {
 public:
  using Component::Component;

  // One weapon, rows in the stored order (KnuckleDuster, then Knife ... Tac50):
  // saveKnifeSelected ("PlayerSelectedKnife") and isKnifeSelected; the knuckle duster's flag is
  // isKnuckeDusterSelected.
  struct Selection {
    std::int32_t saveSelected = 0;
    bool isSelected = false;
  };
  std::array<Selection, kWeaponCount> selections = [] {
    std::array<Selection, kWeaponCount> s{};
    s[0] = {1, true};
    return s;
  }();
};

}  // namespace kolvrane
