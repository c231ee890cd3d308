#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The game's log: every line goes to stderr ("[info] ", "[warning] " or "[error] " first) and is
// kept so tests can read it back (the newest 10,000 lines). Thread-safe.
class Log {
 public:
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Write(LogLevel level, const std::string& message);

  static std::vector<LogEntry> Entries();
  static bool Contains(const std::string& fragment);
  static void Clear();
  // Tests turn stderr off so their output stays readable; entries are still kept.
  static void SetEcho(bool echo);
};

}  // namespace engine
