#include "engine/Store.h"

#include <fcntl.h>
#include <poll.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

using engine::KeyValueStore;
using engine::Log;
using engine::MemoryBackend;
using engine::SqliteBackend;
using engine::StoreOpenError;
using engine::StoreValue;

// ---------------------------------------------------------------------------------------------
// Helpers

// A fresh directory per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "kolvrane-store-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A plain SQLite connection of the test's own, to look at the file without the backend.
class RawDb {
 public:
  explicit RawDb(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
    }
  }
  ~RawDb() { sqlite3_close_v2(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  // First column of the first row as text, or "<error: ...>".
  std::string Text(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return std::string("<error: ") + sqlite3_errmsg(db_) + ">";
    std::string out;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    } else if (rc != SQLITE_DONE) {
      out = std::string("<error: ") + sqlite3_errmsg(db_) + ">";
    }
    sqlite3_finalize(stmt);
    return out;
  }
  void Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
    sqlite3_free(error);
  }
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

KeyValueStore OpenStore(const std::string& path) { return KeyValueStore(std::make_unique<SqliteBackend>(path)); }

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override { Log::SetEcho(true); }
  TempDir dir_;
};

// A backend that refuses to write.
class FailingBackend : public engine::StoreBackend {
 public:
  std::map<std::string, StoreValue> LoadAll() override { return {}; }
  void Write(const std::map<std::string, StoreValue>&, const std::vector<std::string>&) override {
    ++attempts;
    throw engine::StoreIoError("disk full");
  }
  int attempts = 0;
};

// ---------------------------------------------------------------------------------------------
// KeyValueStore with MemoryBackend

TEST_F(StoreTest, ChangesWaitInMemoryUntilSaveButReadsSeeThemAtOnce) {
  auto owned = std::make_unique<MemoryBackend>();
  MemoryBackend& backend = *owned;
  KeyValueStore store(std::move(owned));

  store.SetInt("cash", 500);
  store.SetFloat("heat", 0.5f);
  store.SetString("name", "Vic");
  EXPECT_EQ(store.GetInt("cash"), 500);
  EXPECT_EQ(store.GetFloat("heat"), 0.5f);
  EXPECT_EQ(store.GetString("name"), "Vic");
  EXPECT_TRUE(store.HasKey("cash"));
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_TRUE(backend.values.empty());
  EXPECT_EQ(backend.writeCount, 0);

  store.Save();
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_EQ(backend.writeCount, 1);  // all three in one write-out
  ASSERT_EQ(backend.values.size(), 3u);
  EXPECT_EQ(std::get<std::int64_t>(backend.values.at("cash")), 500);
  EXPECT_EQ(std::get<float>(backend.values.at("heat")), 0.5f);
  EXPECT_EQ(std::get<std::string>(backend.values.at("name")), "Vic");

  store.SetInt("cash", 600);
  EXPECT_EQ(store.GetInt("cash"), 600);
  EXPECT_EQ(std::get<std::int64_t>(backend.values.at("cash")), 500);
  store.Save();
  EXPECT_EQ(std::get<std::int64_t>(backend.values.at("cash")), 600);
  EXPECT_EQ(backend.writeCount, 2);
}

TEST_F(StoreTest, SaveWritesNothingWhenNothingIsPending) {
  auto owned = std::make_unique<MemoryBackend>();
  MemoryBackend& backend = *owned;
  KeyValueStore store(std::move(owned));
  store.Save();
  EXPECT_EQ(backend.writeCount, 0);
  store.SetInt("a", 1);
  store.Save();
  store.Save();
  EXPECT_EQ(backend.writeCount, 1);
  store.DeleteKey("missing");  // nothing to delete: nothing pending
  EXPECT_FALSE(store.HasPendingChanges());
  store.Save();
  EXPECT_EQ(backend.writeCount, 1);
}

TEST_F(StoreTest, MissingKeysAndKeysOfAnotherTypeGiveTheDefault) {
  KeyValueStore store(std::make_unique<MemoryBackend>());
  EXPECT_EQ(store.GetInt("nope"), 0);
  EXPECT_EQ(store.GetInt("nope", -7), -7);
  EXPECT_EQ(store.GetFloat("nope"), 0.0f);
  EXPECT_EQ(store.GetFloat("nope", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("nope"), "");
  EXPECT_EQ(store.GetString("nope", "dflt"), "dflt");
  EXPECT_FALSE(store.HasKey("nope"));

  store.SetInt("i", 5);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "text");
  EXPECT_EQ(store.GetFloat("i", 9.0f), 9.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", 3), 3);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_EQ(store.GetInt("s", 4), 4);
  EXPECT_EQ(store.GetFloat("s", 8.0f), 8.0f);

  store.SetString("i", "now text");  // a key may change type
  EXPECT_EQ(store.GetInt("i", -1), -1);
  EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(StoreTest, StartsFromWhatTheBackendHolds) {
  auto owned = std::make_unique<MemoryBackend>();
  owned->values["cash"] = std::int64_t{42};
  owned->values["name"] = std::string("Rook");
  KeyValueStore store(std::move(owned));
  EXPECT_EQ(store.GetInt("cash"), 42);
  EXPECT_EQ(store.GetString("name"), "Rook");
  EXPECT_FALSE(store.HasPendingChanges());
}

TEST_F(StoreTest, DeleteKeyWaitsForSaveLikeAnyChange) {
  auto owned = std::make_unique<MemoryBackend>();
  MemoryBackend& backend = *owned;
  KeyValueStore store(std::move(owned));
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.Save();

  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", -1), -1);
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_EQ(backend.values.count("a"), 1u);
  store.Save();
  EXPECT_EQ(backend.values.count("a"), 0u);
  EXPECT_EQ(backend.values.count("b"), 1u);

  // Set after delete wins; delete after set wins.
  store.DeleteKey("b");
  store.SetInt("b", 3);
  store.SetInt("c", 4);
  store.DeleteKey("c");
  store.Save();
  EXPECT_EQ(std::get<std::int64_t>(backend.values.at("b")), 3);
  EXPECT_EQ(backend.values.count("c"), 0u);
}

TEST_F(StoreTest, DeleteAllRemovesEverythingAtTheNextSave) {
  auto owned = std::make_unique<MemoryBackend>();
  MemoryBackend& backend = *owned;
  KeyValueStore store(std::move(owned));
  store.SetInt("a", 1);
  store.SetFloat("b", 2.0f);
  store.SetString("c", "3");
  store.Save();

  store.SetInt("d", 4);  // pending, never written
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("d"));
  EXPECT_TRUE(store.values().empty());
  EXPECT_EQ(backend.values.size(), 3u);
  store.SetInt("e", 5);  // set after DeleteAll survives it
  store.Save();
  ASSERT_EQ(backend.values.size(), 1u);
  EXPECT_EQ(std::get<std::int64_t>(backend.values.at("e")), 5);
  EXPECT_EQ(backend.writeCount, 2);
}

TEST_F(StoreTest, AFailedSaveKeepsTheChangesPending) {
  auto owned = std::make_unique<FailingBackend>();
  FailingBackend& backend = *owned;
  KeyValueStore store(std::move(owned));
  store.SetInt("a", 1);
  EXPECT_THROW(store.Save(), engine::StoreIoError);
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_THROW(store.Save(), engine::StoreIoError);
  EXPECT_EQ(backend.attempts, 2);
}

// ---------------------------------------------------------------------------------------------
// SqliteBackend

TEST_F(StoreTest, SqliteRoundTripsAllThreeTypesAcrossReopen) {
  const std::string path = dir_.File("save.db");
  const std::string longText(100000, 'x');
  const std::string withNul("a\0b", 3);
  {
    KeyValueStore store = OpenStore(path);
    store.SetInt("max", INT64_MAX);
    store.SetInt("min", INT64_MIN);
    store.SetInt("zero", 0);
    store.SetInt("minus", -1);
    store.SetInt("big", std::int64_t{1} << 53 | 1);  // not exact as a double
    store.SetFloat("half", 0.5f);
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("fmax", std::numeric_limits<float>::max());
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("inf", std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("negzero", -0.0f);
    store.SetFloat("whole", 3.0f);  // must come back a float, not an int
    store.SetString("empty", "");
    store.SetString("utf8", "Kolvrane \xe2\x82\xac \xf0\x9f\x92\xb0");
    store.SetString("long", longText);
    store.SetString("nul", withNul);
    store.SetString("digits", "123");  // must come back a string
    store.SetString("'; DROP TABLE kv; --", "key is data, not SQL");
    store.Save();
  }
  KeyValueStore store = OpenStore(path);
  EXPECT_EQ(store.values().size(), 19u);
  EXPECT_EQ(store.GetInt("max"), INT64_MAX);
  EXPECT_EQ(store.GetInt("min"), INT64_MIN);
  EXPECT_EQ(store.GetInt("zero", 9), 0);
  EXPECT_EQ(store.GetInt("minus"), -1);
  EXPECT_EQ(store.GetInt("big"), std::int64_t{1} << 53 | 1);
  EXPECT_EQ(store.GetFloat("half"), 0.5f);
  EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store.GetFloat("fmax"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store.GetFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_TRUE(std::signbit(store.GetFloat("negzero", 1.0f)));
  EXPECT_EQ(store.GetFloat("whole"), 3.0f);
  EXPECT_EQ(store.GetInt("whole", -1), -1);
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "d"), "");
  EXPECT_EQ(store.GetString("utf8"), "Kolvrane \xe2\x82\xac \xf0\x9f\x92\xb0");
  EXPECT_EQ(store.GetString("long"), longText);
  EXPECT_EQ(store.GetString("nul"), withNul);
  EXPECT_EQ(store.GetString("digits"), "123");
  EXPECT_EQ(store.GetInt("digits", -1), -1);
  EXPECT_EQ(store.GetString("'; DROP TABLE kv; --"), "key is data, not SQL");
  EXPECT_EQ(store.values().at("max").index(), 0u);
  EXPECT_EQ(store.values().at("whole").index(), 1u);
  EXPECT_EQ(store.values().at("digits").index(), 2u);
  EXPECT_FALSE(Log::Contains("damaged"));
}

TEST_F(StoreTest, SqliteUnsavedChangesAreNotWritten) {
  const std::string path = dir_.File("save.db");
  {
    KeyValueStore store = OpenStore(path);
    store.SetInt("saved", 1);
    store.Save();
    store.SetInt("unsaved", 2);
    store.SetInt("saved", 3);
  }
  KeyValueStore store = OpenStore(path);
  EXPECT_EQ(store.GetInt("saved"), 1);
  EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(StoreTest, SqliteDeletesPersist) {
  const std::string path = dir_.File("save.db");
  {
    KeyValueStore store = OpenStore(path);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    store.Save();
    store.DeleteKey("a");
    store.Save();
  }
  {
    KeyValueStore store = OpenStore(path);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    store.SetString("fresh", "start");
    store.Save();
  }
  KeyValueStore store = OpenStore(path);
  ASSERT_EQ(store.values().size(), 1u);
  EXPECT_EQ(store.GetString("fresh"), "start");
}

TEST_F(StoreTest, SqliteUsesWalAndCreatesTheParentDirectory) {
  const std::string path = dir_.File("deep/er/save.db");
  {
    KeyValueStore store = OpenStore(path);
    store.SetInt("a", 1);
    store.Save();
  }
  ASSERT_TRUE(fs::is_regular_file(path));
  RawDb raw(path);
  EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = 'a'"), "1");
}

TEST_F(StoreTest, SqliteAnEmptyFileIsAFreshStoreNotDamage) {
  // What a kill during the very first open leaves behind.
  const std::string path = dir_.File("save.db");
  WriteFile(path, "");
  SqliteBackend backend(path);
  EXPECT_FALSE(backend.movedAside().has_value());
  EXPECT_TRUE(backend.LoadAll().empty());
}

void ExpectMovedAsideAndFresh(const std::string& path, const std::string& original, const SqliteBackend& backend) {
  ASSERT_TRUE(backend.movedAside().has_value());
  const std::string& moved = *backend.movedAside();
  EXPECT_EQ(moved.rfind(path + ".corrupt-", 0), 0u) << moved;
  // PATH.corrupt-YYYYmmdd-HHMMSS
  const std::string stamp = moved.substr(path.size() + 9);
  ASSERT_GE(stamp.size(), 15u) << moved;
  for (std::size_t i = 0; i < 15; ++i) {
    if (i == 8) {
      EXPECT_EQ(stamp[i], '-') << moved;
    } else {
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(stamp[i]))) << moved;
    }
  }
  EXPECT_TRUE(ReadFile(moved) == original) << "the damaged file must be kept as it was";
  EXPECT_TRUE(Log::Contains(path)) << "the log names the file";
  EXPECT_TRUE(Log::Contains(moved)) << "the log names the new name";
  bool errorLogged = false;
  for (const auto& entry : Log::Entries()) {
    errorLogged |= entry.level == engine::LogLevel::Error && entry.message.find(moved) != std::string::npos;
  }
  EXPECT_TRUE(errorLogged);
}

TEST_F(StoreTest, SqliteGarbageFileIsMovedAsideAndAFreshStoreWorks) {
  const std::string path = dir_.File("save.db");
  std::string garbage;
  std::mt19937 bytes(1);
  for (int i = 0; i < 8192; ++i) garbage += static_cast<char>(bytes() & 0xff);
  WriteFile(path, garbage);
  WriteFile(path + "-wal", "stale wal");
  WriteFile(path + "-shm", "stale shm");
  {
    auto owned = std::make_unique<SqliteBackend>(path);
    ExpectMovedAsideAndFresh(path, garbage, *owned);
    const std::string moved = *owned->movedAside();
    EXPECT_EQ(ReadFile(moved + "-wal"), "stale wal");
    // The -shm is SQLite's scratch index, rebuilt on every open: it moves along, its bytes don't matter.
    EXPECT_TRUE(fs::exists(moved + "-shm"));
    EXPECT_FALSE(fs::exists(path + "-wal") && ReadFile(path + "-wal") == "stale wal");
    KeyValueStore store(std::move(owned));
    EXPECT_TRUE(store.values().empty());
    store.SetInt("after", 7);
    store.Save();
  }
  SqliteBackend again(path);
  EXPECT_FALSE(again.movedAside().has_value());
  KeyValueStore store(std::make_unique<SqliteBackend>(path));
  EXPECT_EQ(store.GetInt("after"), 7);
}

TEST_F(StoreTest, SqliteTwoDamagedFilesInOneSecondKeepBoth) {
  const std::string path = dir_.File("save.db");
  WriteFile(path, std::string(4096, 'A'));
  std::optional<std::string> first;
  {
    SqliteBackend backend(path);
    first = backend.movedAside();
  }
  WriteFile(path, std::string(4096, 'B'));
  SqliteBackend backend(path);
  ASSERT_TRUE(first && backend.movedAside());
  EXPECT_NE(*first, *backend.movedAside());
  EXPECT_TRUE(ReadFile(*first) == std::string(4096, 'A'));
  EXPECT_TRUE(ReadFile(*backend.movedAside()) == std::string(4096, 'B'));
}

TEST_F(StoreTest, SqliteDamagedPagesFailTheIntegrityCheckAndAreMovedAside) {
  const std::string path = dir_.File("save.db");
  {
    KeyValueStore store = OpenStore(path);
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(50, 'v'));
    store.Save();
  }
  // Keep the header (a real database) but scribble over the pages after the first.
  std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 20000u);
  for (std::size_t i = 4096 + 100; i < 4096 * 4; i += 7) bytes[i] = static_cast<char>(0x5a);
  WriteFile(path, bytes);
  SqliteBackend backend(path);
  ExpectMovedAsideAndFresh(path, bytes, backend);
  EXPECT_TRUE(backend.LoadAll().empty());
}

// A row that breaks the table's rules, or holds a value of another type than its own, is one bad
// value: its key alone is dropped, with a warning naming it, and the file stays in use.
TEST_F(StoreTest, SqliteABadRowCostsItsKeyOnly) {
  struct Case {
    const char* row;  // the bad row's type and value
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"7, 1", "(type 7)"},            // no type of ours: fails the table's CHECK
      {"'int', 1", "(type int)"},      // a type that is no number at all
      {"-1, 'x'", "(type -1)"},
      {"0, 'twelve'", "(type 0)"},     // a whole number that holds a text
      {"2, 5", "(type 2)"},            // a text that holds a number
      {"0, x'00ff'", "(type 0)"},      // bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Log::Clear();
    const std::string path = dir_.File(std::string("save-") + std::to_string(&c - cases.data()) + ".db");
    {
      KeyValueStore store = OpenStore(path);
      store.SetInt("cash", 5);
      store.SetString("name", "Vic");
      store.SetInt("bad", 1);
      store.Save();
    }
    {
      RawDb raw(path);
      raw.Exec("PRAGMA ignore_check_constraints = ON");
      raw.Exec(("UPDATE kv SET (type, value) = (" + std::string(c.row) + ") WHERE key = 'bad'").c_str());
    }
    auto backend = std::make_unique<SqliteBackend>(path);
    EXPECT_FALSE(backend->movedAside().has_value());
    KeyValueStore store(std::move(backend));
    EXPECT_EQ(store.values().size(), 2u);
    EXPECT_EQ(store.GetInt("cash"), 5);
    EXPECT_EQ(store.GetString("name"), "Vic");
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_TRUE(Log::Contains("key \"bad\" has an unreadable value " + std::string(c.shown) + "; ignored"));
    // The key written again replaces the bad row, and the file is sound once more.
    store.SetInt("bad", 2);
    store.Save();
    RawDb raw(path);
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(raw.Text("SELECT type || ':' || value FROM kv WHERE key = 'bad'"), "0:2");
  }
}

// Another process holding the write lock costs a write-out a few milliseconds, not the busy wait of
// an open: the changes stay pending and go out with the first write-out after the lock is gone.
TEST_F(StoreTest, SqliteALockedFileFailsAWriteOutAtOnceAndTheNextWritesEverything) {
  const std::string path = dir_.File("save.db");
  KeyValueStore store = OpenStore(path);
  store.SetInt("month", 1);
  ASSERT_TRUE(store.WriteOut());
  for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
    SCOPED_TRACE(lock);
    Log::Clear();
    RawDb other(path);
    other.Exec(lock);
    store.SetInt("month", store.GetInt("month") + 1);
    store.SetString(lock, "written");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.WriteOut());
    // Well within the patient wait of an open, which a write-out must not make.
    EXPECT_LT(std::chrono::steady_clock::now() - started, engine::kPatientLockWait / 2);
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_NE(store.saveProblem().find("database is locked"), std::string::npos) << store.saveProblem();
    EXPECT_TRUE(Log::Contains("The game could not be saved: "));
    other.Exec("ROLLBACK");
    EXPECT_TRUE(store.WriteOut());
    EXPECT_EQ(store.saveProblem(), "");
    EXPECT_TRUE(Log::Contains("The game is saved again."));
    KeyValueStore reread = OpenStore(path);
    EXPECT_EQ(reread.values(), store.values());
  }
}

// The last write at shutdown may wait for a lock another program lets go of soon.
TEST_F(StoreTest, SqliteAPatientWriteOutWaitsForALockThatIsLetGo) {
  const std::string path = dir_.File("save.db");
  KeyValueStore store = OpenStore(path);
  store.SetInt("month", 1);
  ASSERT_TRUE(store.WriteOut());
  RawDb other(path);
  other.Exec("BEGIN EXCLUSIVE");
  std::thread release([&other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Exec("ROLLBACK");
  });
  store.backend().SetLockWait(engine::kPatientLockWait);
  store.SetInt("month", 2);
  const bool written = store.WriteOut();
  release.join();
  EXPECT_TRUE(written) << store.saveProblem();
  EXPECT_EQ(OpenStore(path).GetInt("month"), 2);
}

TEST_F(StoreTest, SqliteAnotherProgramsDatabaseIsWrongSchemaAndMovedAside) {
  const std::string path = dir_.File("save.db");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE other(x); INSERT INTO other VALUES (1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  const std::string original = ReadFile(path);
  SqliteBackend backend(path);
  ExpectMovedAsideAndFresh(path, original, backend);
  EXPECT_TRUE(Log::Contains("wrong schema"));
}

TEST_F(StoreTest, SqliteANewerSchemaIsNotTreatedAsDamage) {
  const std::string path = dir_.File("save.db");
  { SqliteBackend backend(path); }
  {
    RawDb raw(path);
    raw.Exec("PRAGMA user_version = 2");
  }
  EXPECT_THROW(SqliteBackend backend(path), StoreOpenError);
  EXPECT_TRUE(fs::exists(path));
  for (const auto& entry : fs::directory_iterator(dir_.path())) {
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

void ExpectOpenErrorNaming(const std::string& path) {
  try {
    SqliteBackend backend(path);
    ADD_FAILURE() << "opened " << path;
  } catch (const StoreOpenError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
}

TEST_F(StoreTest, SqliteUnopenablePathsThrowStoreOpenError) {
  // Its directory cannot be made: a file stands where the directory should be.
  WriteFile(dir_.File("blocker"), "not a directory");
  ExpectOpenErrorNaming(dir_.File("blocker/save.db"));
  ExpectOpenErrorNaming(dir_.File("blocker/deeper/save.db"));
  // The path is a directory.
  fs::create_directories(dir_.File("a-directory"));
  ExpectOpenErrorNaming(dir_.File("a-directory"));
  ExpectOpenErrorNaming("");
  EXPECT_EQ(ReadFile(dir_.File("blocker")), "not a directory");
}

// Tries to open `path`; gives "" when StoreOpenError names the path, or what went wrong.
std::string OpenErrorProblem(const std::string& path) {
  try {
    SqliteBackend backend(path);
    return "opened " + path;
  } catch (const StoreOpenError& error) {
    if (std::string(error.what()).find(path) == std::string::npos) return std::string("message lacks the path: ") + error.what();
    return "";
  } catch (const std::exception& error) {
    return std::string("wrong exception: ") + error.what();
  }
}

// Opens `path`, which can be read but not written; gives "" when it reads `cash` as `cash` and says
// why it cannot write, or what went wrong.
std::string UnwritableProblem(const std::string& path, std::int64_t cash) {
  try {
    KeyValueStore store(std::make_unique<SqliteBackend>(path));
    if (store.GetInt("cash", 0) != cash) return "read cash " + std::to_string(store.GetInt("cash", 0));
    if (store.saveProblem().find("cannot be") == std::string::npos) return "no write problem: '" + store.saveProblem() + "'";
    store.SetInt("cash", cash + 1);
    if (store.WriteOut()) return "wrote";
    return "";
  } catch (const std::exception& error) {
    return std::string("refused: ") + error.what();
  }
}

TEST_F(StoreTest, SqliteAnUnreachableSaveIsRefusedAndAnUnwritableOneReadAsItStands) {
  // Root ignores file permissions, so the attempts run in a child that has become "nobody".
  const std::string locked = dir_.File("locked");  // only its owner may enter
  const std::string readable = dir_.File("readable");  // anyone may read, only its owner write
  fs::create_directories(locked);
  fs::create_directories(readable);
  { SqliteBackend backend(locked + "/save.db"); }
  {
    KeyValueStore store = OpenStore(readable + "/save.db");
    store.SetInt("cash", 5);
    store.Save();
  }
  fs::permissions(locked, fs::perms::owner_all, fs::perm_options::replace);
  fs::permissions(readable, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::replace);
  fs::permissions(readable + "/save.db", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                             fs::perms::others_read,
                  fs::perm_options::replace);
  fs::permissions(dir_.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  const bool root = geteuid() == 0;
  if (!root) {
    // Not root: the child keeps this user, so take the rights away from the owner too.
    fs::permissions(locked, fs::perms::none, fs::perm_options::replace);
    fs::permissions(readable + "/save.db", fs::perms::owner_read, fs::perm_options::replace);
    fs::permissions(readable, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  }

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    std::string problems;
    if (root && (setgid(65534) != 0 || setuid(65534) != 0)) problems = "cannot drop root; ";
    if (geteuid() == 0) problems += "still root; ";
    // Where the save cannot even be looked at, nothing starts; where it can be read but not
    // written, the game plays on what it read and says why nothing is saved.
    for (const std::string& path : {locked + "/save.db", locked + "/sub/save.db"}) {
      const std::string problem = OpenErrorProblem(path);
      if (!problem.empty()) problems += path + ": " + problem + "; ";
    }
    for (const auto& [path, cash] : {std::pair{readable + "/save.db", 5}, std::pair{readable + "/new/save.db", 0}}) {
      const std::string problem = UnwritableProblem(path, cash);
      if (!problem.empty()) problems += path + ": " + problem + "; ";
    }
    if (write(fds[1], problems.data(), problems.size()) < 0) _exit(3);
    _exit(0);
  }
  close(fds[1]);
  std::string problems;
  char buf[512];
  ssize_t got;
  while ((got = read(fds[0], buf, sizeof buf)) > 0) problems.append(buf, static_cast<std::size_t>(got));
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(problems, "");
  if (!root) {
    fs::permissions(locked, fs::perms::owner_all, fs::perm_options::replace);
    fs::permissions(readable, fs::perms::owner_all, fs::perm_options::replace);
    fs::permissions(readable + "/save.db", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  }
  // Refused, never taken for damage: the files are where they were.
  EXPECT_TRUE(fs::exists(readable + "/save.db"));
  for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
  KeyValueStore store = OpenStore(readable + "/save.db");
  EXPECT_EQ(store.GetInt("cash"), 5);
}

TEST(DefaultSavePath, UsesXdgDataHomeThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  const std::string savedHome = oldHome ? oldHome : "";

  setenv("XDG_DATA_HOME", "/data/here", 1);
  EXPECT_EQ(engine::DefaultSavePath(), "/data/here/kolvrane/save.db");
  setenv("HOME", "/home/player", 1);
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(engine::DefaultSavePath(), "/home/player/.local/share/kolvrane/save.db");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(engine::DefaultSavePath(), "/home/player/.local/share/kolvrane/save.db");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(engine::DefaultSavePath(), "/home/player/.local/share/kolvrane/save.db");

  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  if (oldHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
}

// ---------------------------------------------------------------------------------------------
// The kill test: a child saves in a loop and is killed with SIGKILL at random moments.

constexpr int kKeys = 100;
constexpr std::int64_t kReady = -1;  // sent once the child has opened the store

std::string IntKey(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "k%03d", i);
  return name;
}

// The child: continues from the stored n and saves n+1, n+2, ... until killed. Never returns.
[[noreturn]] void SaveForever(const std::string& path, int reportFd) {
  try {
    KeyValueStore store(std::make_unique<SqliteBackend>(path));
    std::int64_t n = store.GetInt(IntKey(0), 0);
    const std::int64_t ready = kReady;
    if (write(reportFd, &ready, sizeof ready) != static_cast<ssize_t>(sizeof ready)) _exit(3);
    for (;;) {
      ++n;
      for (int i = 0; i < kKeys; ++i) store.SetInt(IntKey(i), n);
      store.SetString("s", std::to_string(n));
      store.SetFloat("f", static_cast<float>(n));
      store.Save();
      // Only now is n done: report it.
      if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
}

struct Checked {
  std::int64_t n = 0;  // the one write-out every key holds (0: none yet)
  bool consistent = false;
  std::string problem;
};

// Opens the file with a plain connection of the test's own and checks it holds one complete write-out.
Checked CheckFile(const std::string& path) {
  Checked result;
  if (!fs::exists(path)) {
    result.consistent = true;
    return result;
  }
  RawDb raw(path);
  const std::string integrity = raw.Text("PRAGMA integrity_check");
  if (integrity != "ok") {
    result.problem = "integrity_check: " + integrity;
    return result;
  }
  const std::string tables = raw.Text("SELECT count(*) FROM sqlite_master WHERE name = 'kv'");
  if (tables == "0") {  // killed before the schema was made
    result.consistent = true;
    return result;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(raw.get(), "SELECT key, type, value FROM kv", -1, &stmt, nullptr) != SQLITE_OK) {
    result.problem = std::string("select: ") + sqlite3_errmsg(raw.get());
    return result;
  }
  std::map<std::string, std::int64_t> seen;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const int type = sqlite3_column_int(stmt, 1);
    std::int64_t value = 0;
    if (key == "s") {
      if (type != 2) result.problem += "s has type " + std::to_string(type) + "; ";
      value = std::stoll(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
    } else if (key == "f") {
      if (type != 1) result.problem += "f has type " + std::to_string(type) + "; ";
      value = static_cast<std::int64_t>(sqlite3_column_double(stmt, 2));
    } else {
      if (type != 0) result.problem += key + " has type " + std::to_string(type) + "; ";
      value = sqlite3_column_int64(stmt, 2);
    }
    seen[key] = value;
  }
  if (rc != SQLITE_DONE) result.problem += std::string("step: ") + sqlite3_errmsg(raw.get()) + "; ";
  sqlite3_finalize(stmt);
  if (!result.problem.empty()) return result;
  if (seen.empty()) {
    result.consistent = true;
    return result;
  }
  if (seen.size() != kKeys + 2) {
    result.problem = "holds " + std::to_string(seen.size()) + " keys, not " + std::to_string(kKeys + 2);
    return result;
  }
  const std::int64_t n = seen.begin()->second;
  for (const auto& [key, value] : seen) {
    if (value != n) {
      result.problem = "mixed write-outs: " + key + " = " + std::to_string(value) + " but another key = " + std::to_string(n);
      return result;
    }
  }
  result.n = n;
  result.consistent = true;
  return result;
}

TEST_F(StoreTest, KillTestEveryKillLeavesOneCompleteWriteOutAndLosesNothingReportedDone) {
  const std::string path = dir_.File("kill/save.db");
  constexpr int kKills = 120;
  std::mt19937 rng(20240607);
  std::uniform_int_distribution<int> delayUs(0, 30000);

  std::int64_t stored = 0;        // n on file after the last kill
  std::int64_t lastReported = 0;  // highest n the child said was done
  int killsMidRun = 0;
  const auto started = std::chrono::steady_clock::now();

  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The parent holds no connection to the file here: each check's connection closed before this fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(path, fds[1]);
    }
    close(fds[1]);

    // Kills are timed from the fork (every eighth, so some land while the file is opened or
    // created), from the moment the child has the store open, or from its first reported
    // write-out, so that on a loaded machine some kills still come after a report.
    std::int64_t n = 0;
    std::int64_t reported = 0;
    int reports = 0;
    const int mode = kill % 8;
    if (mode != 0) {
      pollfd ready{fds[0], POLLIN, 0};
      ASSERT_EQ(poll(&ready, 1, 20000), 1) << "the child did not open the store";
      ASSERT_EQ(read(fds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
      ASSERT_EQ(n, kReady);
    }
    if (mode >= 4) {
      pollfd done{fds[0], POLLIN, 0};
      ASSERT_EQ(poll(&done, 1, 20000), 1) << "the child reported no write-out";
      ASSERT_EQ(read(fds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
      EXPECT_GT(n, stored) << "reports go up from the stored n";
      reported = n;
      ++reports;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended on its own (exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

    while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
      if (n == kReady) continue;
      EXPECT_GT(n, std::max(reported, stored)) << "reports go up from the stored n";
      reported = n;
      ++reports;
    }
    close(fds[0]);
    if (reports > 0) {
      lastReported = reported;
      ++killsMidRun;
    }

    const Checked checked = CheckFile(path);
    ASSERT_TRUE(checked.consistent) << "after kill " << kill << ": " << checked.problem;
    ASSERT_GE(checked.n, lastReported) << "after kill " << kill << ": a write-out reported done was lost";
    ASSERT_GE(checked.n, stored) << "after kill " << kill << ": the stored n went back";
    // This child started from `stored`; at most one write-out can be past its last report: the one
    // whose report the kill cut off.
    const std::int64_t known = reports > 0 ? reported : stored;
    ASSERT_LE(checked.n, known + 1) << "after kill " << kill;
    stored = checked.n;
  }

  // Write-outs must have completed and been reported, or the test proved nothing. (Under ASan a
  // write-out takes ~20 ms, so most kills land inside the first one: few reports, but that is the
  // hardest place to be killed.)
  EXPECT_GE(stored, 5) << "almost no write-out ever completed";
  EXPECT_GE(killsMidRun, 5) << "almost no kill came after a reported write-out";
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << "a kill left a damaged file: " << entry.path();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  RecordProperty("kills", kKills);
  RecordProperty("final_n", std::to_string(stored));
  std::printf("[kill test] %d kills in %.1f s, %d mid-run, final n = %lld\n", kKills, seconds, killsMidRun,
              static_cast<long long>(stored));
}

}  // namespace
