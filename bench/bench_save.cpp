// The save slot on a real save file (SQLite, WAL, synchronous=FULL): a whole save and a whole
// load, each within 3 ms at the median.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Finances.h"
#include "core/Player.h"
#include "engine/Store.h"
#include "save/SaveData.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

// A save file of its own beside the others' temporary files, gone when the benchmark ends.
class SaveFile {
 public:
  SaveFile() : dir_(fs::temp_directory_path() / ("kolvrane-bench-save-" + std::to_string(getpid()))) {
    fs::create_directories(dir_);
  }
  ~SaveFile() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string path() const { return (dir_ / "save.db").string(); }

 private:
  fs::path dir_;
};

std::unique_ptr<testing_support::Harness> GameOn(const SaveFile& file) {
  testing_support::HarnessOptions o;
  o.store = std::make_unique<engine::SqliteBackend>(file.path());
  return std::make_unique<testing_support::Harness>(std::move(o));
}

// Every game key and counter written and committed, as at the end of each month.
void BM_SaveGameData(benchmark::State& state) {
  SaveFile file;
  auto h = GameOn(file);
  auto& save = h->Get<kolvrane::SaveData>();
  auto& finances = h->Get<kolvrane::Finances>();
  for (auto _ : state) {
    ++finances.cash;
    save.SaveGameData();
  }
  state.counters["keys"] = static_cast<double>(h->store().values().size());
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The writer's own share of a save: the same keys into a store kept in memory.
void BM_SaveGameDataInMemory(benchmark::State& state) {
  testing_support::Harness h;
  auto& save = h.Get<kolvrane::SaveData>();
  for (auto _ : state) save.SaveGameData();
}
BENCHMARK(BM_SaveGameDataInMemory)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The store opened from the file and every loader run over the stored game, as at start-up.
void BM_LoadGameData(benchmark::State& state) {
  SaveFile file;
  auto h = GameOn(file);
  auto& save = h->Get<kolvrane::SaveData>();
  save.SaveGameData();
  for (auto _ : state) {
    h->game().store = std::make_unique<engine::KeyValueStore>(std::make_unique<engine::SqliteBackend>(file.path()));
    save.LoadGameData();
  }
  if (save.hasSaved != 1) state.SkipWithError("the stored game was not loaded");
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// One month turn's changes made durable: only what the turn changed is written.
void BM_SaveOneMonth(benchmark::State& state) {
  SaveFile file;
  auto h = GameOn(file);
  h->Tap("CloseTitleButton");
  h->Tap("CloseCreatePlayerButton");
  h->Step(120);
  auto& player = h->Get<kolvrane::Player>();
  engine::KeyValueStore& store = h->store();
  store.DeferWriteOuts(true);  // as the game loop does: the turn asks, the commit comes after
  std::size_t keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    player.playerAge = 20;
    h->Tap("AdvanceButton");
    keys += store.pendingCount();
    state.ResumeTiming();
    if (!store.CommitAsked()) state.SkipWithError(store.saveProblem().c_str());
  }
  state.counters["keys"] = benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveOneMonth)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// A new game's first write-out onto an empty save file: every key it holds.
void BM_SaveNewGame(benchmark::State& state) {
  testing_support::Harness h;
  h.Tap("CloseTitleButton");
  h.Tap("CloseCreatePlayerButton");
  h.Tap("AdvanceButton");  // the first month turn stores the whole game
  const std::map<std::string, engine::StoreValue> values = h.store().values();
  SaveFile file;
  std::unique_ptr<engine::KeyValueStore> store;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store.reset();
    store = std::make_unique<engine::KeyValueStore>(
        std::make_unique<engine::SqliteBackend>(file.path() + "." + std::to_string(n++)));
    for (const auto& [key, value] : values) {
      if (const auto* i = std::get_if<std::int64_t>(&value)) store->SetInt(key, *i);
      else if (const auto* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
      else store->SetString(key, std::get<std::string>(value));
    }
    state.ResumeTiming();
    if (!store->WriteOut()) state.SkipWithError(store->saveProblem().c_str());
  }
  store.reset();
  state.counters["keys"] = static_cast<double>(values.size());
}
BENCHMARK(BM_SaveNewGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
