#pragma once
#include "engine/Game.h"

namespace kolvrane {

// The wanted level an heir starts without; enemies arrive with the fights.
class Enemy : public engine::Component {
 public:
  using Component::Component;

  int wantedLevel = 0;
};

}  // namespace kolvrane
