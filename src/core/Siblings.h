#pragma once
#include <string>

#include "engine/Game.h"

namespace kolvrane {

// Takes the one component of type T into `field`; a missing one is listed with the scene's faults
// at boot, like a missing widget.
template <class T>
void FindSibling(engine::Game& game, T*& field, const char* type, const char* who) {
  field = game.Find<T>();
  if (!field) game.scene.AddProblem(std::string(who) + " needs the component " + type);
}

}  // namespace kolvrane
