#include "app/GameSetup.h"

namespace app {

// The order below is the start order and the per-frame update order. Components that restore
// owned or equipped items start before the save loader, which must come after them.
static void AddComponents(engine::Game& game) {
  (void)game;
}

std::unique_ptr<engine::Game> CreateGame(engine::GameConfig config) {
  auto game = std::make_unique<engine::Game>(std::move(config));
  AddComponents(*game);
  game->Boot();
  return game;
}

}  // namespace app
