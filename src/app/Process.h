#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/Game.h"

namespace app {

struct ProcessHooks {
  // Builds and boots the game; may throw engine::SceneError (a faulty scene or content file).
  std::function<std::unique_ptr<engine::Game>(engine::GameConfig)> createGame;
  // Runs on the game thread when the process is told to stop, before the streams end.
  std::function<void(engine::Game&)> onShutdown;
};

// The whole process: opens the save, builds the game, serves it until SIGINT or SIGTERM, to the
// holder of the key kept beside the save.
// Returns the exit status: 0 after a clean stop, 1 when the port or the save file can't be
// used (or the save on shutdown failed), 2 when the scene or the content doesn't fit the game.
int RunProcess(const GameOptions& options, const ProcessHooks& hooks);

// The key file kept beside a save.
std::string KeyFileOf(const std::string& savePath);
// The player's key as kept in `file`, readable by its owner only; a new one, kept there, when the
// file is missing, holds no key or could be read by others. Kept nowhere, the key lasts one run.
std::string PlayersKey(const std::string& file);

// Starts `argv` detached, without a shell; the child's output goes nowhere.
bool Spawn(const std::vector<std::string>& argv);

}  // namespace app
