#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <deque>

namespace engine {
namespace {

// A long session must not grow without bound: past this many lines the oldest are dropped.
constexpr std::size_t kMaxEntries = 10000;

struct LogState {
  std::mutex mutex;
  std::deque<LogEntry> entries;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging stays safe during static teardown
  return *state;
}

std::atomic<bool> g_echo{true};

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "[?] ";
}

}  // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.entries.push_back(LogEntry{level, message});
  if (state.entries.size() > kMaxEntries) state.entries.pop_front();
  if (g_echo.load(std::memory_order_relaxed)) {
    // One write per line, under the lock, so lines from different threads never interleave.
    std::string line = Prefix(level);
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
}

std::vector<LogEntry> Log::Entries() {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return std::vector<LogEntry>(state.entries.begin(), state.entries.end());
}

bool Log::Contains(const std::string& fragment) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  for (const LogEntry& entry : state.entries) {
    if (entry.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::Clear() {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.entries.clear();
}

void Log::SetEcho(bool echo) { g_echo.store(echo, std::memory_order_relaxed); }

}  // namespace engine
