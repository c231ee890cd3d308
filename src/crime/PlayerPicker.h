#pragma once
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

// The character's portrait: a stub holding what the save keeps. The portraits, arrows and dice of
// the create-player screen arrive with character creation.
class PlayerPicker : public engine::Component {
 public:
  static constexpr int kNormalPortraits = 20;
  static constexpr int kSpecialPortraits = 9;

  using Component::Component;

  // No portraits yet: a new character shows the first of each set.
  virtual void RandomSprite() { counter = 0; }
  virtual void RandomSpecialSprite() { specialCharacterCounter = 0; }
  virtual void ChoosenPlayerImage() {}
  virtual void ChoosenSpecialPlayerImage() {}

  std::int32_t counter = 0;                  // "PlayerImage": 0 to 19
  std::int32_t specialCharacterCounter = 0;  // "SpecialPlayerImage": 0 to 8
  std::int32_t characterPickerSelect = 0;    // "PlayerCharacterPicker": 0 normal, 1 special
};

}  // namespace kolvrane
