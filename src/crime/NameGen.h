#pragma once
#include <cstdint>
#include <string>

#include "engine/Game.h"

namespace kolvrane {

// The character's name: a stub holding what the save keeps. The name lists and the name fields of
// the create-player screen arrive with character creation.
class NameGen : public engine::Component {
 public:
  using Component::Component;

  // No lists yet: a new character has no name rather than the last one's.
  virtual void PickRandomFromList() {
    playerFirstName.clear();
    playerLastName.clear();
    specialPlayerFirstName.clear();
    specialPlayerLastName.clear();
  }
  virtual void SubmitName() { selectedPlayer = 0; }
  virtual void SubmitSpecialName() { selectedPlayer = 1; }

  std::string playerFirstName;         // "PlayerFirstName"
  std::string playerLastName;          // "PlayerLastName"
  std::string specialPlayerFirstName;  // "PlayerSpecialFirstName"
  std::string specialPlayerLastName;   // "PlayerSpecialLastName"
  std::int32_t selectedPlayer = 0;     // "PlayerSelectedPlayer": 0 the normal name, 1 the special one
};

}  // namespace kolvrane
