#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Airport.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "save/SaveData.h"
#include "save/SaveFixture.h"
#include "ui/Settings.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace kolvrane;
using save_testing::SaveTest;

// The phone's store behind a disk that can fill up and come back.
class FlakyDisk : public engine::StoreBackend {
 public:
  FlakyDisk(std::shared_ptr<engine::MemoryBackend> disk, std::shared_ptr<bool> full)
      : disk_(std::move(disk)), full_(std::move(full)) {}
  std::map<std::string, engine::StoreValue> LoadAll() override { return disk_->LoadAll(); }
  void Write(const std::map<std::string, engine::StoreValue>& changed, const std::vector<std::string>& deleted) override {
    if (*full_) throw engine::StoreIoError("disk full");
    disk_->Write(changed, deleted);
  }

 private:
  std::shared_ptr<engine::MemoryBackend> disk_;
  std::shared_ptr<bool> full_;
};

class SaveFailure : public SaveTest {
 protected:
  std::unique_ptr<testing_support::Harness> LaunchOnFlakyDisk() {
    testing_support::HarnessOptions o;
    o.store = std::make_unique<FlakyDisk>(disk, full);
    return std::make_unique<testing_support::Harness>(std::move(o));
  }
  static int Notices() {
    int n = 0;
    for (const engine::LogEntry& e : engine::Log::Entries())
      n += e.message.find("The game could not be saved: disk full. It will be saved again at the next chance.") !=
           std::string::npos;
    return n;
  }

  std::shared_ptr<bool> full = std::make_shared<bool>(true);
};

TEST_F(SaveFailure, EveryMoveFinishesInFullWhileTheDiskIsFullAndAllOfItIsWrittenWhenItComesBack) {
  // A first start writes the city at once: a full disk must not stop the game.
  auto h = LaunchOnFlakyDisk();
  EXPECT_EQ(h->store().saveProblem(), "disk full");
  auto& gm = h->Get<GameManager>();
  auto& finances = h->Get<Finances>();
  auto& airport = h->Get<Airport>();
  h->Press("CloseTitleButton");
  h->Press("CloseCreatePlayerButton");
  h->Step(40);

  // A month turn.
  const int month = gm.month;
  h->Press("AdvanceButton");
  EXPECT_EQ(gm.month, month + 1);
  h->Step(40);

  // A flight: the fare, the city and the month, not the first of them only.
  airport.travelCost[static_cast<std::size_t>(City::London)] = 100;
  finances.cash = 10'000;
  h->Press("OpenAirportButton");
  h->Press("openLondonDeparturesButton");
  h->Press("travelToLondonDisableButton");
  EXPECT_EQ(finances.cash, 10'000 - 100);
  EXPECT_TRUE(airport.IsAt(City::London));
  EXPECT_EQ(gm.month, month + 2);
  h->Step(40);

  // A settings switch.
  ASSERT_TRUE(h->game().actions.Run("UiAnimationManager.OpenSettingsScreen"));
  const std::int64_t sound = h->Get<Settings>().isSoundMuted;
  h->Press("ToggleSoundButton");
  EXPECT_NE(h->Get<Settings>().isSoundMuted, sound);
  EXPECT_TRUE(h->store().HasPendingChanges());
  h->Step(40);

  // A new game goes all the way to the create-player screen.
  h->Press("OpenMoreMenuButton");
  h->Press("OpenSettingsButton");
  h->Press("OpenConfirmNewGameButton");
  h->Press("ConfirmNewGameButton");
  EXPECT_EQ(finances.cash, 2000);
  EXPECT_EQ(gm.month, 1);
  EXPECT_TRUE(h->Get<UiAnimationManager>().Container(ScreenId::CreatePlayerScreen).activeSelf());
  h->Step(40);
  h->Press("CloseCreatePlayerButton");

  EXPECT_TRUE(disk->values.empty()) << "a failed write-out reached the disk";
  EXPECT_EQ(Notices(), 1) << "the failure is told once, not at every attempt";

  // The disk comes back: the next write-out takes everything pending, the old and the new.
  *full = false;
  h->Press("AdvanceButton");
  EXPECT_TRUE(h->store().saveProblem().empty());
  EXPECT_FALSE(h->store().HasPendingChanges());
  EXPECT_TRUE(disk->values == h->store().values());
  EXPECT_TRUE(h->Logged("The game is saved again."));
}

// Another program holds the save file's write lock: the month turn still ends at once, with the
// notice, and the first write-out after the lock is gone writes all that waited.
TEST(LockedSave, AMonthTurnIsNotHeldUpAndTheNextWriteOutWritesEverything) {
  namespace fs = std::filesystem;
  std::string dir = (fs::temp_directory_path() / "kolvrane-locked-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(dir.data()));
  const std::string path = dir + "/save.db";
  testing_support::HarnessOptions o;
  o.store = std::make_unique<engine::SqliteBackend>(path);
  auto h = std::make_unique<testing_support::Harness>(std::move(o));
  h->Press("CloseTitleButton");
  h->Press("CloseCreatePlayerButton");
  h->Press("AdvanceButton");
  ASSERT_FALSE(h->store().HasPendingChanges());

  auto monthTurn = [&h] {
    const auto started = std::chrono::steady_clock::now();
    h->Press("AdvanceButton");
    return std::chrono::steady_clock::now() - started;
  };
  const auto unlocked = monthTurn();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto locked = monthTurn();
  using Us = std::chrono::microseconds;
  testing::Test::RecordProperty("month_turn_unlocked_us", std::to_string(std::chrono::duration_cast<Us>(unlocked).count()));
  testing::Test::RecordProperty("month_turn_locked_us", std::to_string(std::chrono::duration_cast<Us>(locked).count()));
  // The lock costs a few milliseconds of waiting at most, not the patient wait of an open.
  EXPECT_LT(locked, unlocked + engine::kPatientLockWait / 2);
  EXPECT_TRUE(h->store().HasPendingChanges());
  EXPECT_TRUE(h->Logged("The game could not be saved: "));
  EXPECT_NE(h->store().saveProblem().find("database is locked"), std::string::npos) << h->store().saveProblem();
  monthTurn();  // still locked: still waiting
  const std::int64_t month = h->Get<GameManager>().month;

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  h->Get<SaveData>().SaveGameData();
  EXPECT_TRUE(h->store().saveProblem().empty());
  EXPECT_TRUE(h->Logged("The game is saved again."));
  const auto values = h->store().values();
  h.reset();
  EXPECT_EQ(engine::SqliteBackend(path).LoadAll(), values);
  EXPECT_EQ(std::get<std::int64_t>(values.at("Month")), month);
  fs::remove_all(dir);
}

}  // namespace
