// The month turn and one frame of the whole game, on the game thread.
#include <benchmark/benchmark.h>

#include "core/GameManager.h"
#include "core/Player.h"
#include "save/SaveData.h"
#include "support/Harness.h"

namespace {

// The month turn's own work: the store's write-out is the save's budget, not the turn's.
class NoWriteOut : public kolvrane::SaveData {
 public:
  using SaveData::SaveData;
  void SaveGameData() override {}
};

void BM_MonthTurn(benchmark::State& state) {
  testing_support::Harness h;
  NoWriteOut save(h.game());
  auto& gm = h.Get<kolvrane::GameManager>();
  auto& player = h.Get<kolvrane::Player>();
  gm.saveDataScript = &save;
  h.Step();
  for (auto _ : state) {
    // Kept young, so no turn opens the retirement screens and every turn does the same work.
    player.playerAge = 20;
    benchmark::DoNotOptimize(h.game().Tap("AdvanceButton"));
  }
}
BENCHMARK(BM_MonthTurn)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
  testing_support::Harness h;
  h.Step(120);  // the start's slides and pop-ups have settled
  for (auto _ : state) h.Step();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
