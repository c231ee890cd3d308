// Tap-to-event latency over loopback, and the cost of an idle game.
//   tap_to_event: a POST /api/tap on a kept-alive connection, until its change event arrives on
//                 an open event stream; budget: median <= 2 ms, p99 <= 5 ms.
//   tap_readers:  a tap's answer while N readers poll /api/state as fast as they can; budget: the
//                 median with 8 readers at most twice the median with none.
//   idle_cpu:     the game process's CPU time while nothing happens, with a stream open;
//                 budget: under 0.5% of one core.
//   slide_after_quiet: the positions a 0.25 s slide sends when a tap ends a quiet spell; budget:
//                 the full rate, at least 8 (the quiet rate would give 3).
//   The events' own slide (a busy loop) gets the same budget: at least 8 positions.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "app/AppTest.h"
#include "app/GameSetup.h"
#include "core/EventManager.h"
#include "core/Player.h"
#include "engine/Log.h"
#include "support/Harness.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using app_test::KeepAlive;

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

void BM_TapToEvent(benchmark::State& state) {
  engine::Log::SetEcho(false);
  app_test::TestServer server;
  app_test::SseClient stream(server.port(), server.host());
  if (!stream.NextEvent()) {
    state.SkipWithError("no scene event");
    return;
  }
  KeepAlive client(server.port());
  std::vector<double> micros;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    client.Send(server.host(), "/api/tap", R"({"name":"CountButton"})");
    auto event = stream.NextEvent(2s);
    const auto t1 = Clock::now();
    if (!event || client.Receive() != 200) {
      state.SkipWithError("the tap got no event");
      return;
    }
    const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
    micros.push_back(us);
    state.SetIterationTime(us / 1e6);
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["max_us"] = Percentile(micros, 1.0);
}
BENCHMARK(BM_TapToEvent)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// A tap on its own connection while 600 hostile ones (headers a byte at a time, half a body,
// silence) hold the server's room and reconnect whenever it drops them. Budget: median under
// 20 ms, p99 under 100 ms.
void BM_TapUnderHostileClients(benchmark::State& state) {
  engine::Log::SetEcho(false);
  app_test::TestServer server;
  const std::string host = server.host();
  const std::string tap = app_test::Post(host, "/api/tap", R"({"name":"CountButton"})");
  app_test::HostileClients attackers(server.port(), host, 200);
  std::atomic<bool> done{false};
  std::thread attack([&] {
    while (!done) {
      attackers.Pass();
      std::this_thread::sleep_for(100ms);
    }
  });
  std::vector<double> millis;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const int status = app_test::RawRequest(server.port(), tap).status;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (status != 200) {
      state.SkipWithError("a tap was refused");
      break;
    }
    millis.push_back(ms);
    state.SetIterationTime(ms / 1e3);
    std::this_thread::sleep_for(10ms);
  }
  done = true;
  attack.join();
  if (millis.empty()) return;
  state.counters["median_ms"] = Percentile(millis, 0.5);
  state.counters["p99_ms"] = Percentile(millis, 0.99);
  state.counters["max_ms"] = Percentile(millis, 1.0);
}
BENCHMARK(BM_TapUnderHostileClients)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

void BM_TapReaders(benchmark::State& state) {
  engine::Log::SetEcho(false);
  app_test::TestServer server;
  std::atomic<bool> stop{false};
  std::atomic<std::uint64_t> reads{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < state.range(0); ++i)
    readers.emplace_back([&] {
      KeepAlive reader(server.port());
      while (!stop) {
        reader.SendGet(server.host(), "/api/state");
        if (reader.Receive() == 200) ++reads;
      }
    });
  KeepAlive client(server.port());
  std::vector<double> micros;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    client.Send(server.host(), "/api/tap", R"({"name":"CountButton"})");
    const int status = client.Receive();
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    if (status != 200) {
      state.SkipWithError("the tap was not answered");
      break;
    }
    micros.push_back(us);
    state.SetIterationTime(us / 1e6);
  }
  stop = true;
  for (auto& t : readers) t.join();
  if (micros.empty()) return;
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["reads"] = static_cast<double>(reads);
}
BENCHMARK(BM_TapReaders)->Arg(0)->Arg(8)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Everything in this process but the sleeping benchmark thread is the game process's work.
void MeasureIdle(benchmark::State& state, int port, const std::string& host, app::GameLoop& loop) {
  app_test::SseClient stream(port, host);
  if (!stream.NextEvent()) {
    state.SkipWithError("no scene event");
    return;
  }
  std::this_thread::sleep_for(500ms);
  for (auto _ : state) {
    const std::uint64_t frames = loop.frames();
    const double cpu0 = CpuSeconds();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(3s);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = CpuSeconds() - cpu0;
    state.SetIterationTime(wall);
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["frames_per_s"] = static_cast<double>(loop.frames() - frames) / wall;
  }
  // Changes it sent while idle (the shipped game's decorations move).
  int events = 0;
  while (auto e = stream.Next(5ms))
    if (!e->event.empty()) ++events;
  state.counters["events"] = events;
}

void BM_IdleCpu_TestScene(benchmark::State& state) {
  engine::Log::SetEcho(false);
  app_test::TestServer server;
  MeasureIdle(state, server.port(), server.host(), server.loop());
}
BENCHMARK(BM_IdleCpu_TestScene)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_SlideAfterQuiet_TestScene(benchmark::State& state) {
  engine::Log::SetEcho(false);
  for (auto _ : state) {
    // A new game each time: the slide does not come back.
    app_test::TestServer server;
    app_test::SseClient sse(server.port(), server.host());
    if (!sse.NextEvent()) {
      state.SkipWithError("no scene event");
      return;
    }
    // Long enough for the loop to fall to its quiet rate.
    std::this_thread::sleep_for(1500ms);
    const std::string tap = app_test::Post(server.host(), "/api/tap", R"({"name":"SlideButton"})");
    const auto t0 = Clock::now();
    if (const auto r = app_test::RawRequest(server.port(), tap); r.status != 200) {
      state.SkipWithError(("the tap failed: " + r.body).c_str());
      return;
    }
    int positions = 0;
    for (float x = 700; x != 0;) {
      auto ev = sse.NextEvent(2s);
      if (!ev) {
        state.SkipWithError(("the slide stopped after " + std::to_string(positions)).c_str());
        return;
      }
      const nlohmann::json change = nlohmann::json::parse(ev->data);
      for (const auto& o : change["objects"])
        if (o.value("name", "") == "sidePanel") {
          x = o["x"];
          ++positions;
        }
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    state.counters["positions"] = positions;
  }
}
BENCHMARK(BM_SlideAfterQuiet_TestScene)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_IdleCpu_ShippedGame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  std::unique_ptr<engine::Game> game;
  try {
    engine::GameConfig config;
    config.random = std::make_unique<engine::SeededRandom>(1);
    game = app::CreateGame(std::move(config));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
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
  MeasureIdle(state, server.port(), "127.0.0.1:" + std::to_string(server.port()), loop);
  loop.Stop();
  server.Stop();
}
BENCHMARK(BM_IdleCpu_ShippedGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The shipped game served on a real save file (WAL, synchronous=FULL), past its title screens.
class ShippedServer {
 public:
  ShippedServer()
      : dir_(std::filesystem::temp_directory_path() / ("kolvrane-bench-http-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
    engine::GameConfig config;
    config.random = std::make_unique<engine::SeededRandom>(1);
    config.storeBackend = std::make_unique<engine::SqliteBackend>((dir_ / "save.db").string());
    game_ = app::CreateGame(std::move(config));
    // A first start announces the update over the title.
    game_->Tap("CloseAnnouncementButton");
    game_->Tap("CloseTitleButton");
    game_->Tap("CloseCreatePlayerButton");
    loop_ = std::make_unique<app::GameLoop>(*game_, hub_);
    app::ServerOptions options;
    options.port = 0;
    options.webRoot = app_test::WebRoot();
    options.key = app_test::kKey;
    server_ = std::make_unique<app::WebServer>(*loop_, hub_, options);
    std::string error;
    if (!server_->Bind(error)) throw std::runtime_error(error);
    loop_->Start();
    server_->Start();
    std::this_thread::sleep_for(1s);  // the slides of the start have settled
  }
  ~ShippedServer() {
    loop_->Stop();
    server_->Stop();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  int port() const { return server_->port(); }
  std::string host() const { return "127.0.0.1:" + std::to_string(port()); }
  app::GameLoop& loop() { return *loop_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;
  app::EventHub hub_;
  std::unique_ptr<app::GameLoop> loop_;
  std::unique_ptr<app::WebServer> server_;
};

// A tap on the shipped game at a random point in the frame: the time to the first change event,
// and to the event that carries `marker` (the tap's own result).
void TapOnShippedGame(benchmark::State& state, const std::string& button, const std::string& marker,
                      const std::function<void(engine::Game&)>& reset) {
  engine::Log::SetEcho(false);
  std::unique_ptr<ShippedServer> server;
  try {
    server = std::make_unique<ShippedServer>();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  app_test::SseClient stream(server->port(), server->host());
  if (!stream.NextEvent()) {
    state.SkipWithError("no scene event");
    return;
  }
  KeepAlive client(server->port());
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> withinFrame(0, 16'666);
  const std::string body = R"({"name":")" + button + R"("})";
  std::vector<double> first, result;
  for (auto _ : state) {
    server->loop().Call([&](engine::Game& g) { reset(g); });
    std::this_thread::sleep_for(std::chrono::microseconds(withinFrame(rng)));
    while (stream.Next(0ms)) {
    }
    const auto t0 = Clock::now();
    client.Send(server->host(), "/api/tap", body);
    double firstUs = -1, resultUs = -1;
    while (resultUs < 0) {
      auto event = stream.NextEvent(2s);
      if (!event) break;
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
      if (firstUs < 0) firstUs = us;
      if (event->data.find(marker) != std::string::npos) resultUs = us;
    }
    if (resultUs < 0 || client.Receive() != 200) {
      state.SkipWithError("the tap got no answer or no event with its result");
      return;
    }
    first.push_back(firstUs);
    result.push_back(resultUs);
    state.SetIterationTime(resultUs / 1e6);
  }
  state.counters["first_median_us"] = Percentile(first, 0.5);
  state.counters["first_p99_us"] = Percentile(first, 0.99);
  state.counters["result_median_us"] = Percentile(result, 0.5);
  state.counters["result_p99_us"] = Percentile(result, 0.99);
}

void BM_NextMonthTapToEvent_ShippedGame(benchmark::State& state) {
  TapOnShippedGame(state, "AdvanceButton", R"("name":"dateDisplay")", [](engine::Game& g) {
    // Kept young, so no turn opens the retirement screens.
    if (auto* p = g.Find<kolvrane::Player>()) p->playerAge = 20;
    if (auto* e = g.Find<kolvrane::EventManager>()) e->ResetCoolDown();
    testing_support::PutAwayWhatCovers(g, "AdvanceButton");
    g.Frame(1.0);
  });
}
BENCHMARK(BM_NextMonthTapToEvent_ShippedGame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_OpenMenuTapToEvent_ShippedGame(benchmark::State& state) {
  TapOnShippedGame(state, "OpenMoreMenuButton", R"("name":")", [](engine::Game& g) {
    g.Tap("CloseMoreMenuButton");
    g.Frame(1.0);  // the close's slide and hide are over before the next open
  });
}
BENCHMARK(BM_OpenMenuTapToEvent_ShippedGame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
