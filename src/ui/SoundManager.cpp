/*
 * Plays short sound effects by using the effect's number as an index into a table of audio
 * sources. Wire resolves each row's scene object into its member pointer and registers an action
 * that calls Play, so actions and callers of Play reach a source by the same path. It has to run
 * before Play or Source, which dereference those pointers without a check.
 */
#include "ui/SoundManager.h"

#include <array>
#include <string>

namespace kolvrane {

namespace {

struct SoundRow {
  SoundEffect effect;
  engine::AudioSource* SoundManager::*source;
  const char* object;     // the audio source's object in the scene
  const char* operation;  // the action widgets bind to, after "SoundManager."
};

// A new effect needs its enumerator, a higher kSoundEffectCount, a member pointer and a row here
// at the matching position. A row too few leaves the last entry zeroed, which the order check
// below rejects because effect 0 belongs at index 0.
constexpr std::array<SoundRow, kSoundEffectCount> kSounds{{
    {SoundEffect::Advance, &SoundManager::advanceSound, "advanceSound", "AdvanceSound"},
    {SoundEffect::DiceRoll, &SoundManager::diceRollSound, "diceRollSound", "DiceRollSound"},
    {SoundEffect::NoAmmo, &SoundManager::noAmmoSound, "noAmmoSound", "PlayNoAmmoSound"},
    {SoundEffect::Punch, &SoundManager::punchSound, "punchSound", "PlayPunchSound"},
    {SoundEffect::Handgun, &SoundManager::handgunSound, "handgunSound", "PlayHandgunSound"},
    {SoundEffect::Shotgun, &SoundManager::shotgunSound, "shotgunSound", "PlayShotgunSound"},
    {SoundEffect::Ak47, &SoundManager::ak47Sound, "ak47Sound", "PlayAk47Sound"},
    {SoundEffect::Raygun, &SoundManager::raygunSound, "raygunSound", "PlayRaygunSound"},
    {SoundEffect::SubmachineGun, &SoundManager::submachineGunSound, "submachineGunSound", "PlaySubmachinegunSound"},
    {SoundEffect::SniperRifle, &SoundManager::sniperRifleSound, "sniperRifleSound", "PlaySniperRifleSound"},
    {SoundEffect::Buy, &SoundManager::buySound, "buySound", "BuySound"},
    {SoundEffect::ButtonClick, &SoundManager::buttonClick, "buttonClick", "ButtonClickSound"},
    {SoundEffect::PopUp, &SoundManager::popUpSound, "popUpSound", "PopUpSound"},
    {SoundEffect::Plane, &SoundManager::planeSound, "planeSound", "PlaneSound"},
    {SoundEffect::CarSelect, &SoundManager::carSelectSound, "carSelectSound", "CarSelectSound"},
    {SoundEffect::BeginGame, &SoundManager::beginGameSound, "beginGameSound", "BeginGameSound"},
    {SoundEffect::CopsSiren, &SoundManager::copsSirenSound, "copsSirenSound", "CopSirenSound"},
    {SoundEffect::PopUpAlert, &SoundManager::popUpAlertSound, "popUpAlertSound", "PlayPopUpAlertSound"},
    {SoundEffect::Heal, &SoundManager::healSound, "healSound", "HealSound"},
    {SoundEffect::CarRun, &SoundManager::carRunSound, "carRunSound", "CarRunSound"},
    {SoundEffect::ChangeWeapon, &SoundManager::changeWeaponSound, "changeWeaponSound", "ChangeWeaponSound"},
    {SoundEffect::MenuTransition, &SoundManager::menuTransitionSound, "menuTransitionSound", "MenuTransitionSound"},
    {SoundEffect::Upgrade, &SoundManager::upgradeSound, "upgradeSound", "UpgradeSound"},
    {SoundEffect::JailDoor, &SoundManager::jailDoorSound, "jailDoorSound", "PlayJailDoorSound"},
    {SoundEffect::Correct, &SoundManager::correctSound, "correctSound", "PlayCorrectSound"},
    {SoundEffect::Wrong, &SoundManager::wrongSound, "wrongSound", "PlayWrongSound"},
}};

// Row i must hold the effect numbered i, since Source indexes without searching. With the DiceRoll
// and NoAmmo rows swapped, index 1 would hold effect 2 and the result would be false.
constexpr bool RowsInEffectOrder() {
  for (std::size_t i = 0; i < kSoundEffectCount; ++i)
    if (static_cast<std::size_t>(kSounds[i].effect) != i) return false;
  return true;
}

}  // namespace

void SoundManager::Wire() {
  // Evaluated while compiling, so a misordered table stops the build instead of playing the wrong
  // sound.
  static_assert(RowsInEffectOrder());
  for (const SoundRow& row : kSounds) {
    this->*row.source = &game.scene.RequireAudio(row.object, "SoundManager");
    const SoundEffect effect = row.effect;
    // The action takes its name from the operation column, not the object:
    // "SoundManager.PlayNoAmmoSound" plays the source found on "noAmmoSound". Changing that text
    // breaks whatever is bound to it.
    game.actions.Register(std::string("SoundManager.") + row.operation, [this, effect] { Play(effect); });
  }
}

// Handgun is 4, so it picks row 4 and follows handgunSound. The index is not range-checked, so
// only declared enumerators may be passed.
engine::AudioSource& SoundManager::Source(SoundEffect effect) const {
  return *(this->*kSounds[static_cast<std::size_t>(effect)].source);
}

void SoundManager::Play(SoundEffect effect) { Source(effect).Play(); }

}  // namespace kolvrane
