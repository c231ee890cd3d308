#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using StoreValue = std::variant<std::int64_t, float, std::string>;

// Where the store's committed values live.
// How long opening the file, or the last write at shutdown, waits for another program's lock.
inline constexpr std::chrono::milliseconds kPatientLockWait{5000};

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual std::map<std::string, StoreValue> LoadAll() = 0;
  // Writes one write-out atomically: all of it or none of it.
  virtual void Write(const std::map<std::string, StoreValue>& changed, const std::vector<std::string>& deleted) = 0;
  // How long a write may wait for another program's lock on the file.
  virtual void SetLockWait(std::chrono::milliseconds) {}
  // Why nothing can be written now (a full disk, a folder that refuses writes); empty when it can.
  virtual std::string writeProblem() const { return {}; }
};

class MemoryBackend : public StoreBackend {
 public:
  std::map<std::string, StoreValue> LoadAll() override { return values; }
  void Write(const std::map<std::string, StoreValue>& changed, const std::vector<std::string>& deleted) override;
  std::map<std::string, StoreValue> values;
  int writeCount = 0;
};

// Raised when the save file cannot be opened at all (a damaged file is moved aside instead). The
// message names the cause: the disk is full, the folder cannot be written, another program holds
// the file, or the file is damaged.
class StoreOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised when an open store fails to read or to write a write-out (the write-out is rolled back).
class StoreIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One SQLite file in WAL mode, synchronous=FULL, one transaction per write-out.
// A damaged file is renamed to PATH.corrupt-YYYYmmdd-HHMMSS and a fresh one is made. A sound file
// that cannot be written (a full disk, a folder that refuses writes) is read as it stands, and
// each write-out tries again to open it for writing.
class SqliteBackend : public StoreBackend {
 public:
  explicit SqliteBackend(const std::string& path);
  ~SqliteBackend() override;
  SqliteBackend(const SqliteBackend&) = delete;
  SqliteBackend& operator=(const SqliteBackend&) = delete;
  std::map<std::string, StoreValue> LoadAll() override;
  void Write(const std::map<std::string, StoreValue>& changed, const std::vector<std::string>& deleted) override;
  void SetLockWait(std::chrono::milliseconds wait) override;
  std::string writeProblem() const override { return writeProblem_; }
  const std::string& path() const { return path_; }
  // The name the damaged file was moved to, if it was.
  const std::optional<std::string>& movedAside() const { return movedAside_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  void Open(bool patient);
  std::string path_;
  std::optional<std::string> movedAside_;
  std::string writeProblem_;
};

// What the player is told while the game cannot be saved; empty when it can.
std::string SaveNotice(const std::string& problem);

// $XDG_DATA_HOME/kolvrane/save.db, or ~/.local/share/kolvrane/save.db.
std::string DefaultSavePath();

// The game's key/value store. Changes wait in memory until Save() writes them all at once;
// reads see them at once. A read of a missing key, or of a key of another type, gives the default.
class KeyValueStore {
 public:
  // Starts with the backend's write problem as its save problem, so the page is told at once.
  explicit KeyValueStore(std::unique_ptr<StoreBackend> backend);

  std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, std::int64_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes every pending change in one write-out. Nothing pending: nothing written.
  // If the backend throws, the changes stay pending and the exception reaches the caller.
  void Save();

  // The write-out every caller uses. Never throws: a failed write keeps its changes pending for
  // the next write-out, and play goes on. Returns whether nothing is left pending.
  // While write-outs are deferred it only asks; the owner commits with CommitAsked() once the
  // changes are on their way to the page.
  bool WriteOut();
  void DeferWriteOuts(bool defer) { defer_ = defer; }
  // Commits if a write-out was asked for since the last commit. Never throws.
  bool CommitAsked();
  bool writeOutAsked() const { return asked_; }
  // Why the last write-out failed; empty once one works again.
  const std::string& saveProblem() const { return problem_; }

  bool HasPendingChanges() const { return !changed_.empty() || !deleted_.empty(); }
  std::size_t pendingCount() const { return changed_.size() + deleted_.size(); }
  const std::map<std::string, StoreValue>& values() const { return values_; }
  StoreBackend& backend() { return *backend_; }

 private:
  void Set(const std::string& key, StoreValue value);

  std::unique_ptr<StoreBackend> backend_;
  std::map<std::string, StoreValue> values_;
  std::map<std::string, StoreValue> changed_;
  std::set<std::string> deleted_;  // never holds a key that is in values_
  bool defer_ = false;
  bool asked_ = false;
  std::string problem_;
};

}  // namespace engine
