/*
 * Keeps which weapon the player has equipped and hands its figures to the fight. Wire looks up the
 * sibling components and each weapon's widgets and registers a select and a deselect action per
 * weapon; it has to run before the other methods, which use those pointers unchecked. Select
 * pushes damage and accuracy into Battle and clears the other weapons through Deselect, while
 * GunStore decides which weapons count as owned.
 */
#include "stores/Weapons.h"

#include <string>

#include "core/Siblings.h"
#include "crime/Battle.h"
#include "save/SaveData.h"
#include "stores/GunStore.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kWeaponsComponent;

// The draws go class by class with the submachine guns before the assault rifles.
constexpr std::array<WeaponClass, 6> kDrawOrder{WeaponClass::Melee,         WeaponClass::Handgun,
                                                WeaponClass::Shotgun,       WeaponClass::Submachinegun,
                                                WeaponClass::AssaultRifle,  WeaponClass::SniperRifle};

}  // namespace

void Weapons::Wire() {
  FindSibling(game, gunStoreScript, "GunStore", kWho);
  FindSibling(game, battleScript, "Battle", kWho);
  FindSibling(game, saveDataScript, "SaveData", kWho);
  engine::Scene& scene = game.scene;
  const std::string prefix = std::string(kWho) + ".";
  for (const WeaponRow& row : kWeapons) {
    const WeaponWidgets w = WidgetsOf(row);
    Selection& x = Of(row.id);
    x.selectedEntry = &scene.RequireObject(w.fightSelected, kWho);
    x.entry = &scene.RequireButton(w.fightEntry, kWho).gameObject();
    x.equiptedButton = &scene.RequireButton(w.equiptedButton, kWho).gameObject();
    x.myEntry = &scene.RequireButton(w.myEntry, kWho).gameObject();
    const WeaponOperations ops = OperationsOf(row);
    // Captured by value, so each action keeps its own weapon after the loop moves on.
    const WeaponId id = row.id;
    game.actions.Register(prefix + ops.select, [this, id] { Select(id); });
    game.actions.Register(prefix + ops.deselect, [this, id] { Deselect(id); });
  }
  game.actions.Register(prefix + "SetWeaponDamage", [this] { SetWeaponDamage(); });
}

void Weapons::SetWeaponDamage() {
  // Changing the class order, or the row order within a class, gives weapons different numbers
  // from the same random sequence.
  for (WeaponClass c : kDrawOrder)
    for (const WeaponRow& row : kWeapons)
      if (row.weaponClass == c) Of(row.id).attackDamage = game.random->Range(row.damage.lo, row.damage.hi + 1);
}

void Weapons::Select(WeaponId id) {
  // Only an owned weapon offers its equip control; a tap on a stale one equips nothing.
  if (!gunStoreScript->Has(id)) return;
  const WeaponRow& row = WeaponOf(id);
  Selection& x = Of(id);
  battleScript->battleDisplay->SetText(std::string(engine::Spelled(row.equipName, row.name)) + " Selected");
  x.selectedEntry->SetActive(true);
  x.entry->SetActive(false);
  x.isSelected = true;
  // Deselect skips unowned weapons and writes the store for each owned one, so with three others
  // owned this makes three writes before the final one.
  for (const WeaponRow& other : kWeapons)
    if (other.id != id) Deselect(other.id);
  x.equiptedButton->SetActive(true);
  x.myEntry->SetActive(false);
  // Using indexes this array by the enum value, so kWeaponClasses has to list its classes in enum
  // order.
  for (std::size_t c = 0; c < usingClass.size(); ++c) usingClass[c] = kWeaponClasses[c].id == row.weaponClass;
  x.accuracy = row.accuracy;
  battleScript->playersAccuracy = x.accuracy;
  battleScript->playersAttackDamage = x.attackDamage;
  x.saveSelected = 1;
  gunStoreScript->HideEquipControl(id);
  // Comes last, so the write follows the new saveSelected value.
  game.store->WriteOut();
}

void Weapons::Deselect(WeaponId id) {
  if (!gunStoreScript->Has(id)) return;
  Selection& x = Of(id);
  x.selectedEntry->SetActive(false);
  x.entry->SetActive(true);
  x.isSelected = false;
  x.equiptedButton->SetActive(false);
  x.myEntry->SetActive(true);
  x.saveSelected = 0;
  game.store->WriteOut();
}

void Weapons::ShowOwned(WeaponId id) {
  Selection& x = Of(id);
  x.entry->SetActive(true);
  x.myEntry->SetActive(true);
}

void Weapons::HideOwned(WeaponId id) {
  Selection& x = Of(id);
  // Makes no ownership test, unlike Deselect, so it also works for a weapon the store no longer
  // counts as owned.
  for (engine::GameObject* o : {x.entry, x.myEntry, x.selectedEntry, x.equiptedButton}) o->SetActive(false);
  x.isSelected = false;
  x.saveSelected = 0;
}

std::optional<WeaponId> Weapons::InUse() const {
  for (const WeaponRow& row : kWeapons)
    if (selections[static_cast<std::size_t>(row.id)].isSelected) return row.id;
  return std::nullopt;
}

}  // namespace kolvrane
