/*
 * Keeps four on/off features in step across a slider, an integer field and the game's store, plus
 * a scene object for the rows that name one. A single table describes the features, and wiring,
 * restoring and toggling all work from a row index into it. Wire has to run first, because it
 * fills the slider and object pointers that the other steps dereference. Start then carries stored
 * values to the screen, while a toggle carries the slider's position back to the store.
 */
#include "ui/Settings.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <variant>

#include "engine/Log.h"

namespace kolvrane {

namespace {

struct Switch {
  engine::Slider* Settings::*slider;
  engine::GameObject* Settings::*object;  // null: read where it matters, switches no object
  std::int32_t Settings::*field;
  const char* key;
  const char* sliderName;
  const char* operation;
};

// These are indexes into kSwitches, so both orders must match; swapping two table rows alone would
// make ToggleSoundButton flip another switch.
enum Row : std::size_t { kSound, kHaptic, kDrugLabs, kDrugRumours };

constexpr const char* kWho = "Settings";

// The sound effects' parent and the haptics facility.
constexpr const char* kSoundObject = "Sounds";
constexpr const char* kHapticObject = "HapticsObject";

// In Row order, which is the restoring order.
constexpr std::array<Switch, 4> kSwitches{{
    {&Settings::soundToggle, &Settings::soundManager, &Settings::isSoundMuted, Settings::kSoundKey, "soundToggle",
     "ToggleSoundButton"},
    {&Settings::hapticToggle, &Settings::hapticFeedbackManager, &Settings::isHapticMuted, Settings::kHapticKey,
     "hapticToggle", "ToggleHapticsButton"},
    {&Settings::drugLabsToggle, nullptr, &Settings::isDrugLabsMuted, Settings::kDrugLabsKey, "drugLabsToggle",
     "ToggleDrugLabsButton"},
    {&Settings::drugRumoursToggle, nullptr, &Settings::isDrugRumoursMuted, Settings::kDrugRumoursKey,
     "drugRumoursToggle", "ToggleDrugRumoursButton"},
}};

}  // namespace

void Settings::Wire() {
  soundManager = &game.scene.RequireObject(kSoundObject, kWho);
  hapticFeedbackManager = &game.scene.RequireObject(kHapticObject, kWho);
  for (std::size_t row = 0; row < kSwitches.size(); ++row) {
    const Switch& s = kSwitches[row];
    this->*s.slider = &game.scene.RequireSlider(s.sliderName, kWho);
    // The row is captured by value, so each action keeps its own index after the loop has moved
    // on.
    game.actions.Register(std::string(kWho) + "." + s.operation, [this, row] { Toggle(row); });
  }
}

void Settings::Start() {
  for (std::size_t row = 0; row < kSwitches.size(); ++row) Restore(row);
}

void Settings::Restore(std::size_t row) {
  const Switch& s = kSwitches[row];
  std::int32_t& field = this->*s.field;
  const auto& stored = game.store->values();
  const auto it = stored.find(s.key);
  // A key that was never stored counts as on.
  if (it == stored.end()) {
    field = 1;
  } else if (const auto* v = std::get_if<std::int64_t>(&it->second)) {
    // Clamping before narrowing stops a large number from wrapping: 4294967297 would truncate to 1
    // and read as on, but here it becomes 2147483647 and reads as off.
    field = static_cast<std::int32_t>(std::clamp<std::int64_t>(*v, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    // The odd number stays in the field (a stored 7 leaves 7 there), and the store keeps it until
    // the next toggle.
    if (*v != 0 && *v != 1)
      engine::Log::Warning(std::string("Settings: ") + s.key + " holds " + std::to_string(*v) + "; switched off");
  } else {
    field = 0;
    engine::Log::Warning(std::string("Settings: ") + s.key + " is not a whole number; switched off");
  }
  const bool on = field == 1;
  if (s.object) (this->*s.object)->SetActive(on);
  (this->*s.slider)->SetValue(on ? 1.0f : 0.0f);
}

// The slider's position, not the field, decides the new state: 1 becomes 0 and 0 becomes 1, while
// 0.5 returns before anything is changed or saved. Exact float comparison works because both end
// values are represented exactly.
void Settings::Toggle(std::size_t row) {
  const Switch& s = kSwitches[row];
  engine::Slider& slider = *(this->*s.slider);
  std::int32_t state;
  if (slider.value() == 1.0f)
    state = 0;
  else if (slider.value() == 0.0f)
    state = 1;
  else
    return;
  slider.SetValue(static_cast<float>(state));
  if (s.object) (this->*s.object)->SetActive(state == 1);
  this->*s.field = state;
  game.store->SetInt(s.key, state);
  game.store->WriteOut();
}

void Settings::ToggleSoundButton() { Toggle(kSound); }
void Settings::ToggleHapticsButton() { Toggle(kHaptic); }
void Settings::ToggleDrugLabsButton() { Toggle(kDrugLabs); }
void Settings::ToggleDrugRumoursButton() { Toggle(kDrugRumours); }

}  // namespace kolvrane
