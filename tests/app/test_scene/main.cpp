// The game process on the page-test scene, for the tests of the page and of the process:
// `kolvrane_test_scene --test-scene DIR` with the game's own options.
#include <iostream>

#include "app/Options.h"
#include "app/Process.h"
#include "support/PageTest.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string sceneDir;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--test-scene" && i + 1 < args.size()) {
      sceneDir = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      break;
    }
  }
  if (sceneDir.empty()) {
    std::cerr << "kolvrane_test_scene: --test-scene DIR is missing\n";
    return 2;
  }
  const app::ParsedOptions parsed = app::ParseOptions(args);
  if (!parsed.error.empty() || parsed.help) {
    std::cerr << "kolvrane_test_scene: " << (parsed.help ? "the game's options follow --test-scene DIR" : parsed.error) << "\n";
    return 2;
  }
  app::ProcessHooks hooks;
  hooks.createGame = [sceneDir](engine::GameConfig config) {
    config.sceneDir = sceneDir;
    return testing_support::CreatePageTestGame(std::move(config));
  };
  hooks.onShutdown = [](engine::Game& game) { game.store->WriteOut(); };
  return app::RunProcess(parsed.options, hooks);
}
