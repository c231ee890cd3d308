#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the game process.
struct GameOptions {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string savePath;               // empty: engine::DefaultSavePath()
  std::optional<std::uint64_t> seed;  // empty: seeded at random
  bool ios = false;
  bool open = false;
  std::string webRoot;    // empty: the shipped page
  std::string timeService;  // empty: the game's own server
  std::string caFile;       // empty: the system's certificates
};

struct ParsedOptions {
  GameOptions options;
  bool help = false;
  std::string error;  // set when the command line is wrong
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
