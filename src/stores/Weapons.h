#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/Game.h"
#include "stores/WeaponTypes.h"

namespace kolvrane {

class GunStore;
class Battle;
class SaveData;

// The weapon in use: exactly one of the 30 once the game has loaded, its class, and the damage
// and accuracy it hands to the fight. Damage is drawn anew at start-up and at every fight turn.
class Weapons : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override { SetWeaponDamage(); }

  // One weapon, rows in WeaponId order, which is also the stored order (kWeapons); the names carry
  // the weapon's stems, written here for the knife.
  struct Selection {
    std::int32_t saveSelected = 0;  // saveKnifeSelected, "PlayerSelectedKnife"
    bool isSelected = false;        // isKnifeSelected; the knuckle duster's is isKnuckeDusterSelected
    int attackDamage = 0;           // knifeAttackDamage
    float accuracy = 0;             // knifeAccuracy
    // The fight's weapon list: knifeSelected in its equipped look, knife in its plain one.
    engine::GameObject* selectedEntry = nullptr;
    engine::GameObject* entry = nullptr;
    // The player's own weapons: equiptedKnifeButton equipped, myKnife plain.
    engine::GameObject* equiptedButton = nullptr;
    engine::GameObject* myEntry = nullptr;
  };
  std::array<Selection, kWeaponCount> selections{};
  Selection& Of(WeaponId id) { return selections[static_cast<std::size_t>(id)]; }

  // usingMelee, usingHandgun, usingShotgun, usingMachinegun, usingSubMachinegun, usingSniperRifle.
  std::array<bool, kWeaponClasses.size()> usingClass{};
  bool Using(WeaponClass c) const { return usingClass[static_cast<std::size_t>(c)]; }

  void SetWeaponDamage();
  // SelectKnife: equips an owned weapon and lets every other go.
  void Select(WeaponId id);
  // DeselectKnife: an unowned weapon keeps its state.
  void Deselect(WeaponId id);
  // Both entries of a weapon just bought or restored, in their plain look.
  void ShowOwned(WeaponId id);
  // Neither entry nor its equipped look: a weapon not owned.
  void HideOwned(WeaponId id);
  // The one in use, if any.
  std::optional<WeaponId> InUse() const;

  GunStore* gunStoreScript = nullptr;
  Battle* battleScript = nullptr;
  SaveData* saveDataScript = nullptr;
};

}  // namespace kolvrane
