#include <iostream>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/Process.h"
#include "save/SaveData.h"

int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "kolvrane: " << parsed.error << "\n\n" << app::Usage();
    return 2;
  }
  if (parsed.help) {
    std::cout << app::Usage();
    return 0;
  }

  app::ProcessHooks hooks;
  hooks.createGame = app::CreateGame;
  hooks.onShutdown = [](engine::Game& game) {
    // The whole game, so nothing done since the last month turn is lost; then whatever else is pending.
    if (auto* save = game.Find<kolvrane::SaveData>()) save->SaveOnShutdown();
    game.store->WriteOut();
  };
  return app::RunProcess(parsed.options, hooks);
}
