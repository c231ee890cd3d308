// The save slot on a real save file (SQLite, WAL, synchronous=FULL): a whole save and a whole
// load, each within 3 ms at the median.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Finances.h"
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

}  // namespace
