#include "engine/Store.h"

#include <sqlite3.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

// ---------------------------------------------------------------------------------------------
// MemoryBackend

void MemoryBackend::Write(const std::map<std::string, StoreValue>& changed, const std::vector<std::string>& deleted) {
  for (const std::string& key : deleted) values.erase(key);
  for (const auto& [key, value] : changed) values[key] = value;
  ++writeCount;
}

// ---------------------------------------------------------------------------------------------
// SqliteBackend

namespace {

// The value's type is stored beside it so it reads back as the same type.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// Marks the file as ours ("KLVR"); user_version is the schema's version.
constexpr std::int64_t kApplicationId = 0x4B4C5652;
constexpr std::int64_t kSchemaVersion = 1;

// Opening may wait for another process a while; a write-out during play may not hold up the game
// thread: locked, it fails at once and stays pending for the next write-out.
constexpr int kOpenBusyTimeoutMs = static_cast<int>(kPatientLockWait.count());
constexpr int kWriteBusyTimeoutMs = 3;

bool IsDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}
  Statement& operator=(Statement&& other) noexcept {
    if (this != &other) {
      sqlite3_finalize(stmt_);
      stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
  }
  ~Statement() { sqlite3_finalize(stmt_); }

  // Returns the SQLite result code; the statement stays empty on failure.
  int Prepare(sqlite3* db, const char* sql, bool persistent = false) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return sqlite3_prepare_v3(db, sql, -1, persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_, nullptr);
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Runs a one-row query and gives its first column as text (empty when there is no row).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  Statement stmt;
  int rc = stmt.Prepare(db, sql);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt.get());
  out.clear();
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
    if (text != nullptr) out.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0)));
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, std::int64_t& out) {
  Statement stmt;
  int rc = stmt.Prepare(db, sql);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt.get());
  out = 0;
  if (rc == SQLITE_ROW) {
    out = sqlite3_column_int64(stmt.get(), 0);
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Every line of the integrity check but its "ok".
int IntegrityFaults(sqlite3* db, std::vector<std::string>& faults) {
  Statement stmt;
  int rc = stmt.Prepare(db, "PRAGMA integrity_check");
  if (rc != SQLITE_OK) return rc;
  faults.clear();
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
    std::string line = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    if (line != "ok") faults.push_back(std::move(line));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs a statement that returns no rows we need.
int Run(sqlite3* db, const char* sql) {
  Statement stmt;
  int rc = stmt.Prepare(db, sql);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  text += " (SQLite code " + std::to_string(rc) + ")";
  return text;
}

// Why the file could not be opened or written, as the player can act on it.
enum class Cause { Full, Unwritable, Held, Other };

Cause CauseOf(sqlite3* db, int rc, const std::string& path) {
  const int primary = rc & 0xff;
  const int err = db != nullptr ? sqlite3_system_errno(db) : 0;
  if (primary == SQLITE_FULL || err == ENOSPC || err == EDQUOT) return Cause::Full;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Cause::Held;
  if (primary == SQLITE_READONLY || err == EACCES || err == EPERM || err == EROFS) return Cause::Unwritable;
  if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) {
    const fs::path parent = fs::absolute(path).parent_path();
    if (access(parent.c_str(), W_OK) != 0 || (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0))
      return Cause::Unwritable;
  }
  return Cause::Other;
}

std::string CauseText(Cause cause, sqlite3* db, int rc, const std::string& path) {
  switch (cause) {
    case Cause::Full: return "the disk is full";
    case Cause::Unwritable: return "its folder " + fs::absolute(path).parent_path().string() + " cannot be written";
    case Cause::Held: return "another program holds the file";
    case Cause::Other: break;
  }
  return Describe(db, rc);
}

// The file may be read but not written now: the game plays on and writes once it can.
class Unwritable : public StoreOpenError {
 public:
  Unwritable(const std::string& path, const std::string& cause)
      : StoreOpenError("cannot save to " + path + ": " + cause), cause(cause) {}
  std::string cause;
};

// Throws what the open of `path` ran into while doing `what`, by its cause.
[[noreturn]] void OpenFailed(sqlite3* db, int rc, const std::string& path, const std::string& what) {
  const Cause cause = CauseOf(db, rc, path);
  const std::string text = CauseText(cause, db, rc, path);
  if (cause == Cause::Full || cause == Cause::Unwritable) throw Unwritable(path, text);
  if (cause == Cause::Held) throw StoreOpenError("cannot open save file " + path + ": " + text);
  throw StoreOpenError("cannot open save file " + path + ": " + what + ": " + text);
}

// An open connection that closes itself.
class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Close(); }
  void Close() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  sqlite3* get() const { return db_; }
  sqlite3* release() { return std::exchange(db_, nullptr); }
  sqlite3** out() { return &db_; }

 private:
  sqlite3* db_ = nullptr;
};

void PrepareDirectory(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return;
  std::error_code ec;
  if (fs::is_directory(parent, ec)) return;
  fs::create_directories(parent, ec);
  if (ec == std::errc::read_only_file_system || ec == std::errc::permission_denied || ec == std::errc::no_space_on_device)
    throw Unwritable(path, ec == std::errc::no_space_on_device ? "the disk is full" : "its folder " + parent.string() + " cannot be made");
  if (ec || !fs::is_directory(parent)) {
    throw StoreOpenError("cannot open save file " + path + ": cannot create its directory " + parent.string() + ": " +
                         (ec ? ec.message() : std::string("not a directory")));
  }
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// SQLite's companion files, which move with the database.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Moves a damaged file (and its companions) aside without overwriting anything; returns the new name.
std::string MoveAside(const std::string& path) {
  const std::string base = path + ".corrupt-" + Timestamp();
  std::string target = base;
  auto taken = [](const std::string& name) {
    std::error_code ec;
    if (fs::symlink_status(name, ec).type() != fs::file_type::not_found) return true;
    for (const char* companion : kCompanions) {
      if (fs::symlink_status(name + companion, ec).type() != fs::file_type::not_found) return true;
    }
    return false;
  };
  for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    throw StoreOpenError("save file " + path + " is damaged and cannot be moved aside to " + target + ": " + ec.message());
  }
  for (const char* companion : kCompanions) {
    const std::string from = path + companion;
    if (fs::symlink_status(from, ec).type() == fs::file_type::not_found) continue;
    fs::rename(from, target + companion, ec);
    // A stale -wal or -journal left behind would be replayed into the fresh file: refuse to go on.
    if (ec) {
      throw StoreOpenError("save file " + path + " is damaged; moved it to " + target + " but cannot move " + from +
                           ": " + ec.message());
    }
  }
  return target;
}

enum class FileState { Fresh, Good, Damaged };

// Reads the file without writing to it and tells whether it is a sound store of ours.
FileState Inspect(sqlite3* db, const std::string& path, std::string& reason) {
  auto fail = [&](int rc, const std::string& what) -> FileState {
    if (IsDamageCode(rc)) {
      reason = Describe(db, rc);
      return FileState::Damaged;
    }
    OpenFailed(db, rc, path, what);
  };

  std::vector<std::string> faults;
  int rc = IntegrityFaults(db, faults);
  if (rc != SQLITE_OK) return fail(rc, "integrity check");
  // A row whose type breaks the table's rules is one bad value: the reading drops that key alone.
  const auto rowValue = [](const std::string& fault) {
    return fault == "CHECK constraint failed in kv" || fault.rfind("NULL value in kv.", 0) == 0;
  };
  if (!std::all_of(faults.begin(), faults.end(), rowValue)) {
    reason = "integrity check failed: " + faults.front();
    return FileState::Damaged;
  }

  std::int64_t applicationId = 0;
  std::int64_t version = 0;
  std::int64_t objects = 0;
  if ((rc = QueryInt(db, "PRAGMA application_id", applicationId)) != SQLITE_OK) return fail(rc, "reading application_id");
  if ((rc = QueryInt(db, "PRAGMA user_version", version)) != SQLITE_OK) return fail(rc, "reading user_version");
  if ((rc = QueryInt(db, "SELECT count(*) FROM sqlite_master", objects)) != SQLITE_OK) return fail(rc, "reading schema");

  // An empty database: new, or its creation was cut short before the schema's transaction committed.
  if (objects == 0 && applicationId == 0 && version == 0) return FileState::Fresh;

  if (applicationId != kApplicationId) {
    reason = "wrong schema: not a Kolvrane store (application_id " + std::to_string(applicationId) + ")";
    return FileState::Damaged;
  }
  if (version > kSchemaVersion) {
    throw StoreOpenError("cannot open save file " + path + ": it was written by a newer version (schema " +
                         std::to_string(version) + ")");
  }
  if (version != kSchemaVersion) {
    reason = "wrong schema: version " + std::to_string(version);
    return FileState::Damaged;
  }
  Statement probe;
  rc = probe.Prepare(db, "SELECT key, type, value FROM kv");
  if (rc != SQLITE_OK) {
    if (IsDamageCode(rc)) return fail(rc, "reading schema");
    reason = "wrong schema: " + Describe(db, rc);
    return FileState::Damaged;
  }
  return FileState::Good;
}

}  // namespace

struct SqliteBackend::Impl {
  sqlite3* db = nullptr;
  Statement begin;
  Statement commit;
  Statement rollback;
  Statement upsert;
  Statement erase;
  Statement selectAll;

  ~Impl() { Close(); }
  void Close() {
    // Statements first, then the connection (which checkpoints the WAL into the file).
    begin = {};
    commit = {};
    rollback = {};
    upsert = {};
    erase = {};
    selectAll = {};
    if (db != nullptr) sqlite3_close_v2(db);
    db = nullptr;
  }

  // Steps a statement to completion and resets it.
  int Step(const Statement& stmt) {
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt.get());
    sqlite3_clear_bindings(stmt.get());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }
};

namespace {

// A path as an SQLite URI's path: what would end it or be read as an escape is escaped.
std::string UriPath(const std::string& path) {
  std::string out;
  for (const unsigned char c : fs::absolute(path).string()) {
    if (c == '?' || c == '#' || c == '%' || c < 0x20) {
      static const char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

SqliteBackend::SqliteBackend(const std::string& path) : impl_(std::make_unique<Impl>()), path_(path) {
  if (path.empty()) throw StoreOpenError("cannot open save file: the path is empty");
  try {
    Open(true);
    return;
  } catch (const Unwritable& e) {
    writeProblem_ = e.what();
    Log::Error("Save file " + path + " cannot be written now (" + e.cause + "); the game plays on and saves as soon as it can");
  }
  // Read what the file holds without writing a byte to it, nor to its folder. Only a file known
  // to be missing starts a new game: one that cannot be looked at or read is refused.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return;
  if (ec) throw StoreOpenError("cannot open save file " + path + ": " + ec.message());
  if (access(path.c_str(), R_OK) != 0)
    throw StoreOpenError("cannot open save file " + path + ": it cannot be read: " + std::strerror(errno));
  Connection conn;
  int rc = sqlite3_open_v2(("file:" + UriPath(path) + "?immutable=1").c_str(), conn.out(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) throw StoreOpenError("cannot open save file " + path + ": " + Describe(conn.get(), rc));
  sqlite3_extended_result_codes(conn.get(), 1);
  std::string reason;
  const FileState state = Inspect(conn.get(), path, reason);
  if (state == FileState::Damaged)
    throw StoreOpenError("save file " + path + " is damaged (" + reason + ") and cannot be moved aside: " + writeProblem_);
  if (state == FileState::Fresh) return;
  rc = impl_->selectAll.Prepare(conn.get(), "SELECT key, type, value FROM kv", true);
  if (rc != SQLITE_OK) throw StoreOpenError("cannot read save file " + path + ": " + Describe(conn.get(), rc));
  impl_->db = conn.release();
}

void SqliteBackend::Open(bool patient) {
  const std::string& path = path_;
  PrepareDirectory(path);

  for (int attempt = 0;; ++attempt) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) throw StoreOpenError("cannot open save file " + path + ": it is a directory");
    if (fs::exists(status) && !fs::is_regular_file(status)) {
      throw StoreOpenError("cannot open save file " + path + ": it is not a regular file");
    }

    Connection conn;
    int rc = sqlite3_open_v2(path.c_str(), conn.out(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) OpenFailed(conn.get(), rc, path, "open");
    sqlite3* db = conn.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, patient ? kOpenBusyTimeoutMs : kWriteBusyTimeoutMs);
    // While the file is being inspected, closing must not checkpoint the WAL into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string reason;
    const FileState state = Inspect(db, path, reason);
    if (state == FileState::Damaged) {
      conn.Close();
      if (attempt > 0) throw StoreOpenError("cannot open save file " + path + ": a fresh file is damaged: " + reason);
      const std::string target = MoveAside(path);
      movedAside_ = target;
      Log::Error("Save file " + path + " is damaged (" + reason + "); moved it to " + target +
                 " and started a fresh store");
      continue;
    }
    if (sqlite3_db_readonly(db, "main") == 1) throw Unwritable(path, "the file is read-only");
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::string mode;
    rc = QueryText(db, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) OpenFailed(db, rc, path, "journal_mode");
    std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (mode != "wal") Log::Warning("Save file " + path + " is not in WAL mode (journal_mode is " + mode + ")");
    rc = Run(db, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) OpenFailed(db, rc, path, "synchronous");

    if (state == FileState::Fresh) {
      // The schema and the marks that make it ours commit together, or not at all.
      const char* steps[] = {
          "BEGIN IMMEDIATE",
          "CREATE TABLE IF NOT EXISTS kv ("
          " key TEXT PRIMARY KEY NOT NULL,"
          // A range, not an IN list: the list is built again for every row written, which
          // doubled the cost of writing a whole game.
          " type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 2),"
          " value)",
          "PRAGMA application_id = 1263294034",  // kApplicationId
          "PRAGMA user_version = 1",             // kSchemaVersion
          "COMMIT",
      };
      static_assert(kApplicationId == 1263294034 && kSchemaVersion == 1);
      for (const char* sql : steps) {
        rc = Run(db, sql);
        if (rc != SQLITE_OK) {
          try {
            OpenFailed(db, rc, path, "creating it");
          } catch (...) {
            if (!sqlite3_get_autocommit(db)) Run(db, "ROLLBACK");
            throw;
          }
        }
      }
    }

    struct {
      Statement* stmt;
      const char* sql;
    } const prepared[] = {
        {&impl_->begin, "BEGIN IMMEDIATE"},
        {&impl_->commit, "COMMIT"},
        {&impl_->rollback, "ROLLBACK"},
        {&impl_->upsert, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)"},
        {&impl_->erase, "DELETE FROM kv WHERE key = ?1"},
        {&impl_->selectAll, "SELECT key, type, value FROM kv"},
    };
    for (const auto& [stmt, sql] : prepared) {
      rc = stmt->Prepare(db, sql, true);
      if (rc != SQLITE_OK) OpenFailed(db, rc, path, "preparing");
    }
    sqlite3_busy_timeout(db, kWriteBusyTimeoutMs);
    impl_->db = conn.release();
    return;
  }
}

SqliteBackend::~SqliteBackend() = default;

void SqliteBackend::SetLockWait(std::chrono::milliseconds wait) {
  if (impl_->db) sqlite3_busy_timeout(impl_->db, static_cast<int>(std::min<std::int64_t>(wait.count(), 60'000)));
}

std::map<std::string, StoreValue> SqliteBackend::LoadAll() {
  std::map<std::string, StoreValue> values;
  if (!impl_->selectAll.get()) return values;  // nothing could be read: no file yet
  sqlite3_stmt* stmt = impl_->selectAll.get();
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(keyText != nullptr ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    // A type that is no whole number matches none of ours, and its value is dropped below.
    const int type = sqlite3_column_type(stmt, 1) == SQLITE_INTEGER ? sqlite3_column_int(stmt, 1) : -1;
    const int stored = sqlite3_column_type(stmt, 2);
    if (keyText == nullptr) {
      Log::Warning("Save file " + path_ + ": a value without a key; ignored");
    } else if (type == kTypeInt && stored == SQLITE_INTEGER) {
      values[key] = static_cast<std::int64_t>(sqlite3_column_int64(stmt, 2));
    } else if (type == kTypeFloat && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
      values[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
    } else if (type == kTypeFloat && stored == SQLITE_NULL) {
      values[key] = std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL
    } else if (type == kTypeString && stored == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      values[key] = std::string(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
    } else {
      const unsigned char* typeText = sqlite3_column_text(stmt, 1);
      Log::Warning("Save file " + path_ + ": key \"" + key + "\" has an unreadable value (type " +
                   (typeText != nullptr ? reinterpret_cast<const char*>(typeText) : "NULL") + "); ignored");
    }
  }
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) {
    const std::string what = Describe(impl_->db, rc);
    Log::Error("Cannot read save file " + path_ + ": " + what);
    throw StoreIoError("cannot read save file " + path_ + ": " + what);
  }
  return values;
}

void SqliteBackend::Write(const std::map<std::string, StoreValue>& changed, const std::vector<std::string>& deleted) {
  if (!writeProblem_.empty()) {
    // Not writable at the start: try again, without waiting, each time something is to be saved.
    impl_->Close();
    try {
      Open(false);
    } catch (const Unwritable& e) {
      writeProblem_ = e.what();
      throw StoreIoError(e.what());
    } catch (const StoreOpenError& e) {
      throw StoreIoError(e.what());
    }
    writeProblem_.clear();
    Log::Info("Save file " + path_ + " can be written again");
  }
  if (changed.empty() && deleted.empty()) return;
  sqlite3* db = impl_->db;
  auto failed = [&](int rc, const char* what) {
    std::string text = Describe(db, rc);
    if ((rc & 0xff) == SQLITE_BUSY) text = "another program is using the save file: " + text;
    if (!sqlite3_get_autocommit(db)) impl_->Step(impl_->rollback);
    throw StoreIoError("cannot save to " + path_ + " (" + what + "): " + text);
  };

  int rc = impl_->Step(impl_->begin);
  if (rc != SQLITE_OK) failed(rc, "begin");

  sqlite3_stmt* erase = impl_->erase.get();
  for (const std::string& key : deleted) {
    sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if ((rc = impl_->Step(impl_->erase)) != SQLITE_OK) failed(rc, "delete");
  }

  sqlite3_stmt* upsert = impl_->upsert.get();
  for (const auto& [key, value] : changed) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int(upsert, 2, kTypeInt);
      sqlite3_bind_int64(upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(upsert, 2, kTypeFloat);
      sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_int(upsert, 2, kTypeString);
      sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    if ((rc = impl_->Step(impl_->upsert)) != SQLITE_OK) failed(rc, "write");
  }

  if ((rc = impl_->Step(impl_->commit)) != SQLITE_OK) failed(rc, "commit");
}

std::string DefaultSavePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG spec says a relative value is to be ignored.
  if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "kolvrane" / "save.db").string();
  std::string home;
  if (const char* env = std::getenv("HOME"); env != nullptr && env[0] != '\0') {
    home = env;
  } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    home = pw->pw_dir;
  } else {
    home = ".";
  }
  return (fs::path(home) / ".local" / "share" / "kolvrane" / "save.db").string();
}

// ---------------------------------------------------------------------------------------------
// KeyValueStore

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
  values_ = backend_->LoadAll();
  problem_ = backend_->writeProblem();
}

std::int64_t KeyValueStore::GetInt(const std::string& key, std::int64_t defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* value = std::get_if<std::int64_t>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

namespace {

// Floats compare by their bits: 0 and -0 are different stored values, and a NaN is its own.
bool SameValue(const StoreValue& a, const StoreValue& b) {
  if (const float* fa = std::get_if<float>(&a)) {
    const float* fb = std::get_if<float>(&b);
    return fb && std::memcmp(fa, fb, sizeof(float)) == 0;
  }
  return a == b;
}

}  // namespace

void KeyValueStore::Set(const std::string& key, StoreValue value) {
  // A key set to what it already holds has nothing to write.
  if (const auto it = values_.find(key); it != values_.end() && SameValue(it->second, value)) return;
  values_[key] = value;
  changed_[key] = std::move(value);
  deleted_.erase(key);
}

void KeyValueStore::SetInt(const std::string& key, std::int64_t value) { Set(key, value); }

void KeyValueStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void KeyValueStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void KeyValueStore::DeleteKey(const std::string& key) {
  // values_ holds every key the backend has, so a key not there has nothing to delete.
  if (values_.erase(key) == 0) return;
  changed_.erase(key);
  deleted_.insert(key);
}

void KeyValueStore::DeleteAll() {
  for (const auto& entry : values_) deleted_.insert(entry.first);
  values_.clear();
  changed_.clear();
}

void KeyValueStore::Save() {
  if (!HasPendingChanges()) return;
  const std::vector<std::string> deleted(deleted_.begin(), deleted_.end());
  backend_->Write(changed_, deleted);  // throws: the changes stay pending
  changed_.clear();
  deleted_.clear();
}

bool KeyValueStore::WriteOut() {
  asked_ = true;
  if (defer_) return !HasPendingChanges();
  return CommitAsked();
}

bool KeyValueStore::CommitAsked() {
  if (!std::exchange(asked_, false)) return !HasPendingChanges();
  try {
    // Nothing pending but the file not yet writable: try it, so the notice goes once it is.
    if (!HasPendingChanges() && !problem_.empty()) backend_->Write({}, {});
    Save();
  } catch (const std::exception& e) {
    // Logged when saving starts failing, or fails for another reason; not at every retry.
    if (problem_ != e.what()) {
      problem_ = e.what();
      Log::Error(SaveNotice(problem_));
    }
    return false;
  }
  if (!problem_.empty()) {
    problem_.clear();
    Log::Info("The game is saved again.");
  }
  return true;
}

std::string SaveNotice(const std::string& problem) {
  if (problem.empty()) return {};
  return "The game could not be saved: " + problem + ". It will be saved again at the next chance.";
}

}  // namespace engine
