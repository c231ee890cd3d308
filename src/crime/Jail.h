#pragma once
#include "engine/Game.h"

namespace kolvrane {

// Whether the player is serving a sentence; court and jail arrive with their own feature.
class Jail : public engine::Component {
 public:
  using Component::Component;

  bool inJail = false;
};

}  // namespace kolvrane
