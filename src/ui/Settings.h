#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

// The four on/off switches of the settings screen, each kept under its own key outside the saved
// game. Despite the names, 1 means the feature is on, in the fields and in the store alike.
class Settings : public engine::Component {
 public:
  static constexpr const char* kSoundKey = "isSoundMutedKey";
  static constexpr const char* kHapticKey = "isHapticMutedKey";
  static constexpr const char* kDrugLabsKey = "isDrugLabsMutedKey";
  static constexpr const char* kDrugRumoursKey = "isDrugRumoursMutedKey";

  using Component::Component;
  void Wire() override;
  // Restores the switches; writes nothing.
  void Start() override;

  void ToggleSoundButton();
  void ToggleHapticsButton();
  void ToggleDrugLabsButton();
  void ToggleDrugRumoursButton();

  // Two-position switches: the rest of the game treats a feature as on only at exactly 1.
  engine::Slider* soundToggle = nullptr;
  engine::Slider* hapticToggle = nullptr;
  engine::Slider* drugLabsToggle = nullptr;
  engine::Slider* drugRumoursToggle = nullptr;
  // Active while sound is on: the sound effects' sources hang from it.
  engine::GameObject* soundManager = nullptr;
  // Active while haptics are on: the page vibrates on taps while it is shown.
  engine::GameObject* hapticFeedbackManager = nullptr;
  std::int32_t isSoundMuted = 1;
  std::int32_t isHapticMuted = 1;
  std::int32_t isDrugLabsMuted = 1;
  std::int32_t isDrugRumoursMuted = 1;

 private:
  // By the switch's row in the restoring order: sound, haptics, drug labs, rumours.
  void Restore(std::size_t row);
  void Toggle(std::size_t row);
};

}  // namespace kolvrane
