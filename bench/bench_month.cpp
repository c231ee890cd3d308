// The month turn and one frame of the whole game, on the game thread.
#include <benchmark/benchmark.h>

#include "app/EventHub.h"
#include "app/GameLoop.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "support/Harness.h"

namespace {

// Past the title and the new character, where the player turns months.
void Play(testing_support::Harness& h) {
  h.Tap("CloseTitleButton");
  h.Tap("CloseCreatePlayerButton");
  h.Step(120);
}

// The whole turn with its save writer; only the file is left out (the store is kept in memory).
void BM_MonthTurn(benchmark::State& state) {
  testing_support::Harness h;
  Play(h);
  auto& player = h.Get<kolvrane::Player>();
  for (auto _ : state) {
    // Kept young, so no turn opens the retirement screens and every turn does the same work.
    player.playerAge = 20;
    if (!h.game().Tap("AdvanceButton").ok()) state.SkipWithError("the month turn was refused");
    state.PauseTiming();
    testing_support::PutAwayWhatCovers(h.game(), "AdvanceButton");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MonthTurn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The same turn with the frame that follows it.
void BM_MonthTurnAndFrame(benchmark::State& state) {
  testing_support::Harness h;
  Play(h);
  auto& player = h.Get<kolvrane::Player>();
  for (auto _ : state) {
    player.playerAge = 20;
    if (!h.game().Tap("AdvanceButton").ok()) state.SkipWithError("the month turn was refused");
    h.Step();
    state.PauseTiming();
    testing_support::PutAwayWhatCovers(h.game(), "AdvanceButton");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MonthTurnAndFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_Frame(benchmark::State& state) {
  testing_support::Harness h;
  h.Step(120);  // the start's slides and pop-ups have settled
  for (auto _ : state) h.Step();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// One frame and what the game loop pushes for it to the page's open stream.
void BM_FrameWithFlush(benchmark::State& state) {
  testing_support::Harness h;
  app::EventHub hub;
  app::GameLoop loop(h.game(), hub);
  auto opened = hub.SubscribeToCopy();
  std::vector<app::Message> messages;
  for (int i = 0; i < 120; ++i) loop.Step(h.frameTime);  // the start's slides and pop-ups have settled
  std::size_t bytes = 0;
  for (auto _ : state) {
    loop.Step(h.frameTime);
    // The page's connection takes the messages on a thread of its own.
    state.PauseTiming();
    messages.clear();
    opened.stream->Next(messages, std::chrono::milliseconds(0));
    for (const auto& m : messages) bytes += m->size();
    state.ResumeTiming();
  }
  state.counters["event_bytes"] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
  hub.Close();
}
BENCHMARK(BM_FrameWithFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
