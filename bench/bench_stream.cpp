// The shipped game left alone on its home screen with the page's event stream open.
//   idle_stream_bytes: a minute of frames driven at 60 a second without waiting for the clock;
//                      budget: at most 1 KB a second on the stream.
//   idle_home_cpu:     the game process's CPU time over 10 s of real idling, served over loopback;
//                      budget: under 0.5 % of one core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <thread>

#include "app/AppTest.h"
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

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_IdleCpu_HomeScreen(benchmark::State& state) {
  engine::Log::SetEcho(false);
  auto game = HomeScreenGame();
  app::EventHub hub;
  app::GameLoop loop(*game, hub);
  app::ServerOptions options;
  options.port = 0;
  options.webRoot = app_test::WebRoot();
  app::WebServer server(loop, hub, options);
  std::string error;
  if (!server.Bind(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  loop.Start();
  server.Start();
  const std::string host = "127.0.0.1:" + std::to_string(server.port());
  {
    app_test::SseClient stream(server.port(), host);
    if (!stream.NextEvent()) {
      state.SkipWithError("no scene event");
    } else {
      std::this_thread::sleep_for(2s);  // the start's slides come to rest
      while (stream.Next(5ms)) {
      }
      for (auto _ : state) {
        const std::uint64_t frames = loop.frames();
        const double cpu0 = CpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(10s);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpu0) / wall;
        state.counters["frames_per_s"] = static_cast<double>(loop.frames() - frames) / wall;
      }
      int events = 0;
      while (auto e = stream.Next(5ms))
        if (!e->event.empty()) ++events;
      state.counters["events"] = events;
    }
  }
  loop.Stop();
  server.Stop();
}
BENCHMARK(BM_IdleCpu_HomeScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
