/*
 * Turns the argument list into a ParsedOptions and supplies the help text. The loop goes left to
 * right, splits an inline value off a long option, then matches the name in one chain of
 * comparisons. Parsing ends at the first mistake with error set, while options read before it stay
 * in the result, so a caller has to look at error before using them. A repeated option overwrites
 * its earlier value.
 */
#include "app/Options.h"

#include <charconv>

namespace app {

namespace {

// The whole string has to be the number: from_chars skips no blanks and takes no plus sign, and
// the ptr test refuses leftovers, so "80x" stops at the x and fails. A number too big for T gives
// an error code instead of wrapping.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return !s.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
  return "Usage: kolvrane [options]\n"
         "Runs the game and serves it to a browser page. On any address the game lets in only the page\n"
         "opened at the address it prints, key and all; the key is kept in SAVE.key beside the save.\n"
         "\n"
         "  --host HOST        address to listen on (default 127.0.0.1; 0.0.0.0 for every address of\n"
         "                     this machine, each printed)\n"
         "  --port N           port to listen on, 0 for any free one (default 8080)\n"
         "  --save PATH        save file (default $XDG_DATA_HOME/kolvrane/save.db)\n"
         "  --seed N           seed for the game's random draws (default: random)\n"
         "  --ios              use the iOS wording\n"
         "  --open             open the page in the desktop browser\n"
         "  --web-root DIR     serve the page from DIR (default: the shipped page)\n"
         "  --time-service URL base address of the UTC time service (default: this game's server)\n"
         "  --ca-file FILE     trust the certificates in FILE for HTTPS requests (default: the system's)\n"
         "  -h, --help         show this help\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  GameOptions& o = parsed.options;
  auto fail = [&](const std::string& message) {
    parsed.error = message;
    return parsed;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    if (arg.rfind("--", 0) == 0) {
      // The first '=' splits, so --save=a=b gives --save the value a=b.
      if (const auto eq = arg.find('='); eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    // An inline value wins; otherwise ++i consumes the next argument, so the outer loop does not
    // read it again as an option.
    auto value = [&](std::string& out) {
      if (inlineValue) {
        out = *inlineValue;
      } else if (i + 1 < args.size()) {
        out = args[++i];
      } else {
        return false;
      }
      return true;
    };
    auto flag = [&] { return !inlineValue.has_value(); };

    std::string v;
    if (arg == "-h" || arg == "--help") {
      parsed.help = true;
    } else if (arg == "--ios") {
      if (!flag()) return fail("--ios takes no value");
      o.ios = true;
    } else if (arg == "--open") {
      if (!flag()) return fail("--open takes no value");
      o.open = true;
    } else if (arg == "--host") {
      if (!value(v) || v.empty()) return fail("--host needs an address");
      o.host = v;
    } else if (arg == "--port") {
      // A minus sign parses for an int, so it is the range test that refuses -1; 65535 passes and
      // 65536 fails.
      int port = -1;
      if (!value(v) || !ParseNumber(v, port) || port < 0 || port > 65535)
        return fail("--port needs a number from 0 to 65535");
      o.port = port;
    } else if (arg == "--save") {
      if (!value(v) || v.empty()) return fail("--save needs a file path");
      o.savePath = v;
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number");
      o.seed = seed;
    } else if (arg == "--web-root") {
      if (!value(v) || v.empty()) return fail("--web-root needs a folder");
      o.webRoot = v;
    } else if (arg == "--time-service") {
      if (!value(v) || v.empty()) return fail("--time-service needs a URL");
      o.timeService = v;
    } else if (arg == "--ca-file") {
      if (!value(v) || v.empty()) return fail("--ca-file needs a file path");
      o.caFile = v;
    } else {
      // Taken from args[i] because arg has already lost any =value.
      return fail("unknown option '" + args[i] + "'");
    }
  }
  return parsed;
}

}  // namespace app
