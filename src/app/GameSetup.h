#pragma once
#include <memory>

#include "engine/Game.h"

namespace app {

// Builds the whole game on the shipped scene: every component in its fixed order, wired,
// checked against the scene and started. Throws engine::SceneError when they don't fit.
std::unique_ptr<engine::Game> CreateGame(engine::GameConfig config);

}  // namespace app
