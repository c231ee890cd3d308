// The per-frame text refresh on the shipped scene: budget 50 microseconds at the median.
#include <benchmark/benchmark.h>

#include "core/Finances.h"
#include "support/Harness.h"
#include "ui/UiTextManager.h"

namespace {

// A frame in which nothing moved: every text is recomputed and found unchanged.
void BM_TextRefreshQuietFrame(benchmark::State& state) {
  testing_support::Harness h;
  h.Step(2);
  auto& texts = h.Get<kolvrane::UiTextManager>();
  for (auto _ : state) texts.Update();
}
BENCHMARK(BM_TextRefreshQuietFrame)->Repetitions(10)->DisplayAggregatesOnly(true);

// A frame after the cash changed: every money text is rewritten and marked for the page.
void BM_TextRefreshCashChanged(benchmark::State& state) {
  testing_support::Harness h;
  h.Step(2);
  auto& texts = h.Get<kolvrane::UiTextManager>();
  auto& finances = h.Get<kolvrane::Finances>();
  for (auto _ : state) {
    finances.cash += 1'234'567;
    finances.CalculateNetWorth();
    texts.Update();
    state.PauseTiming();
    h.game().scene.TakeChanged();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TextRefreshCashChanged)->Repetitions(10)->DisplayAggregatesOnly(true);

}  // namespace
