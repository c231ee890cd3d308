// The event stream of the shipped game left alone on its home screen: a minute of frames driven at
// 60 a second without waiting for the clock; budget: at most 1 KB a second on the stream. (Its
// CPU time is bench_http's idle_cpu.)
#include <benchmark/benchmark.h>

#include "app/EventHub.h"
#include "app/GameLoop.h"
#include "app/GameSetup.h"
#include "engine/Log.h"

namespace {

using namespace std::chrono_literals;

std::unique_ptr<engine::Game> HomeScreenGame() {
  engine::GameConfig config;
  config.random = std::make_unique<engine::SeededRandom>(1);
  auto game = app::CreateGame(std::move(config));
  game->Tap("CloseTitleButton");
  game->Tap("CloseCreatePlayerButton");
  return game;
}

void BM_IdleStreamBytes_HomeScreen(benchmark::State& state) {
  engine::Log::SetEcho(false);
  auto game = HomeScreenGame();
  app::EventHub hub;
  app::GameLoop loop(*game, hub);
  auto stream = hub.Subscribe(app::SseMessage("scene", app::SceneEventData(*game)));
  std::vector<std::string> messages;
  for (int i = 0; i < 120; ++i) loop.Step(1.0 / 60);  // the start's slides come to rest
  stream->Next(messages, 0ms);
  for (auto _ : state) {
    std::size_t bytes = 0, count = 0;
    for (int i = 0; i < 3600; ++i) {
      loop.Step(1.0 / 60);
      messages.clear();
      stream->Next(messages, 0ms);
      for (const auto& m : messages) bytes += m.size();
      count += messages.size();
    }
    state.counters["bytes_per_s"] = static_cast<double>(bytes) / 60.0;
    state.counters["messages_per_min"] = static_cast<double>(count);
  }
  hub.Close();
}
BENCHMARK(BM_IdleStreamBytes_HomeScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
