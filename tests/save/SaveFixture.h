#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Store.h"
#include "support/Harness.h"

namespace save_testing {

using Disk = std::map<std::string, engine::StoreValue>;

// One phone's store, kept across launches of the game as a player's is.
class SaveTest : public ::testing::Test {
 protected:
  std::unique_ptr<testing_support::Harness> Launch(std::uint64_t seed = 1) {
    testing_support::HarnessOptions o;
    o.seed = seed;
    return Launch(std::move(o));
  }
  // The same phone, with the game's draws scripted.
  std::unique_ptr<testing_support::Harness> LaunchScripted() { return Launch(testing_support::Scripted()); }
  std::unique_ptr<testing_support::Harness> Launch(testing_support::HarnessOptions o) {
    o.store = std::make_unique<testing_support::SharedMemoryBackend>(disk);
    return std::make_unique<testing_support::Harness>(std::move(o));
  }

  // A game stored by its first month turn, on a fresh store.
  void StoreAFirstMonth() {
    auto h = Launch();
    h->Press("CloseTitleButton");
    h->Press("CloseCreatePlayerButton");
    h->Press("AdvanceButton");
  }

  std::int64_t StoredInt(const std::string& key) const { return std::get<std::int64_t>(disk->values.at(key)); }

  // The lines the loaders wrote about what they replaced.
  static std::vector<std::string> Replacements() {
    std::vector<std::string> lines;
    for (const engine::LogEntry& e : engine::Log::Entries())
      if (e.level == engine::LogLevel::Warning && e.message.rfind("Stored game: ", 0) == 0) lines.push_back(e.message);
    return lines;
  }

  std::shared_ptr<engine::MemoryBackend> disk = std::make_shared<engine::MemoryBackend>();
};

}  // namespace save_testing
