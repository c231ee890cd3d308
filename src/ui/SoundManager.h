#pragma once
#include <cstddef>

#include "engine/Game.h"

namespace kolvrane {

// One per audio source, in the order the sources are declared.
enum class SoundEffect : std::size_t {
  Advance, DiceRoll, NoAmmo, Punch, Handgun, Shotgun, Ak47, Raygun, SubmachineGun, SniperRifle, Buy, ButtonClick,
  PopUp, Plane, CarSelect, BeginGame, CopsSiren, PopUpAlert, Heal, CarRun, ChangeWeapon, MenuTransition, Upgrade,
  JailDoor, Correct, Wrong,
};
inline constexpr std::size_t kSoundEffectCount = 26;

// The short sound effects. Sound is switched off by deactivating the object the sources hang
// from, so callers never test the switch: a source on an inactive object stays silent.
class SoundManager : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  // Starts the effect's source from the beginning of its clip, cutting itself off if still playing.
  void Play(SoundEffect effect);
  engine::AudioSource& Source(SoundEffect effect) const;

  // The effects other features play from code; the rest are bound to widgets in the scene.
  void BeginGameSound() { Play(SoundEffect::BeginGame); }
  void PlayNoAmmoSound() { Play(SoundEffect::NoAmmo); }
  void PlayPunchSound() { Play(SoundEffect::Punch); }
  void PlayHandgunSound() { Play(SoundEffect::Handgun); }
  void PlayShotgunSound() { Play(SoundEffect::Shotgun); }
  void PlayAk47Sound() { Play(SoundEffect::Ak47); }
  void PlaySubmachinegunSound() { Play(SoundEffect::SubmachineGun); }
  void PlaySniperRifleSound() { Play(SoundEffect::SniperRifle); }
  void UpgradeSound() { Play(SoundEffect::Upgrade); }
  void CopSirenSound() { Play(SoundEffect::CopsSiren); }
  void PlayCorrectSound() { Play(SoundEffect::Correct); }
  void PlayWrongSound() { Play(SoundEffect::Wrong); }

  engine::AudioSource* advanceSound = nullptr;
  engine::AudioSource* diceRollSound = nullptr;
  engine::AudioSource* noAmmoSound = nullptr;
  engine::AudioSource* punchSound = nullptr;
  engine::AudioSource* handgunSound = nullptr;
  engine::AudioSource* shotgunSound = nullptr;
  engine::AudioSource* ak47Sound = nullptr;
  engine::AudioSource* raygunSound = nullptr;
  engine::AudioSource* submachineGunSound = nullptr;
  engine::AudioSource* sniperRifleSound = nullptr;
  engine::AudioSource* buySound = nullptr;
  engine::AudioSource* buttonClick = nullptr;
  engine::AudioSource* popUpSound = nullptr;
  engine::AudioSource* planeSound = nullptr;
  engine::AudioSource* carSelectSound = nullptr;
  engine::AudioSource* beginGameSound = nullptr;
  engine::AudioSource* copsSirenSound = nullptr;
  // The screen switcher plays this one directly as its alert pop-ups open.
  engine::AudioSource* popUpAlertSound = nullptr;
  engine::AudioSource* healSound = nullptr;
  engine::AudioSource* carRunSound = nullptr;
  engine::AudioSource* changeWeaponSound = nullptr;
  engine::AudioSource* menuTransitionSound = nullptr;
  engine::AudioSource* upgradeSound = nullptr;
  engine::AudioSource* jailDoorSound = nullptr;
  engine::AudioSource* correctSound = nullptr;
  engine::AudioSource* wrongSound = nullptr;
};

}  // namespace kolvrane
