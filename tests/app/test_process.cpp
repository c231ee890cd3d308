// The kolvrane process itself, started as a player would start it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "AppTest.h"
#include "app/Process.h"
#include "engine/Log.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

// The game binary is built beside this test program.
std::string Binary() { return (fs::read_symlink("/proc/self/exe").parent_path() / "kolvrane").string(); }

class Process {
 public:
  // `before`: a program that starts the game, its arguments ending where the game's path goes.
  explicit Process(std::vector<std::string> args, std::vector<std::string> before = {}) {
    args.insert(args.begin(), Binary());
    args.insert(args.begin(), before.begin(), before.end());
    if (!fs::exists(Binary())) throw std::runtime_error("build the kolvrane target first: " + Binary());
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) throw std::runtime_error("spawn failed");
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  ~Process() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
    close(err_);
  }

  // The first line on standard output, or "" if none comes in time.
  std::string FirstLine(std::chrono::milliseconds timeout = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (stdout_.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      if (!ReadSome(out_, stdout_, 50ms) && Exited(0ms)) break;
    }
    const auto nl = stdout_.find('\n');
    return nl == std::string::npos ? "" : stdout_.substr(0, nl);
  }

  // Waits for the exit; -1 if it did not come in time, else the status (128 + signal if killed).
  int Wait(std::chrono::milliseconds timeout = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!Exited(0ms)) {
      if (std::chrono::steady_clock::now() >= deadline) return -1;
      std::this_thread::sleep_for(2ms);
    }
    return status_;
  }

  std::string Stdout() {
    while (ReadSome(out_, stdout_, 0ms)) {
    }
    return stdout_;
  }
  std::string Stderr() {
    while (ReadSome(err_, stderr_, 0ms)) {
    }
    return stderr_;
  }
  pid_t pid() const { return pid_; }

 private:
  static bool ReadSome(int fd, std::string& into, std::chrono::milliseconds timeout) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    into.append(buf, static_cast<std::size_t>(n));
    return true;
  }
  bool Exited(std::chrono::milliseconds) {
    if (exited_) return true;
    int st = 0;
    if (waitpid(pid_, &st, WNOHANG) != pid_) return false;
    exited_ = true;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  bool exited_ = false;
  int status_ = -1;
  std::string stdout_, stderr_;
};

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    dir = fs::temp_directory_path() /
          ("kolvrane-process-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The player's key as the test clients send it, kept where the game looks for it.
    WriteKey(dir / "save.db.key", app_test::kKey);
  }
  static void WriteKey(const fs::path& file, const std::string& key) {
    std::ofstream(file) << key << "\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::vector<std::string> TestGame() const {
    return {"--port", "0", "--save", (dir / "save.db").string(), "--test-scene", app_test::TestSceneDir()};
  }
  static int PortOf(const std::string& line) {
    std::smatch m;
    return std::regex_match(line, m, kLine) ? std::stoi(m[1]) : -1;
  }
  static std::string KeyOf(const std::string& line) {
    std::smatch m;
    return std::regex_match(line, m, kLine) ? std::string(m[2]) : "";
  }
  static inline const std::regex kLine{R"(Kolvrane is running at http://127\.0\.0\.1:(\d+)/\?key=([0-9a-f]{32}))"};

  fs::path dir;
};

TEST_F(ProcessTest, ASignalSavesEndsTheStreamsAndExitsCleanly) {
  for (const int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    int taps = 0;
    {
      Process game(TestGame());
      const std::string line = game.FirstLine();
      const int port = PortOf(line);
      ASSERT_GT(port, 0) << "printed '" << line << "'; stderr: " << game.Stderr();
      const std::string host = "127.0.0.1:" + std::to_string(port);
      const json before = json::parse(app_test::RawRequest(port, app_test::Post(host, "/api/tap", R"({"name":"CountButton"})")).body);
      ASSERT_TRUE(before.contains("version"));

      app_test::SseClient stream(port, host);
      ASSERT_TRUE(stream.NextEvent());
      const auto t0 = std::chrono::steady_clock::now();
      kill(game.pid(), sig);
      EXPECT_EQ(game.Wait(), 0) << game.Stderr();
      EXPECT_LT(std::chrono::steady_clock::now() - t0, 2s);
      stream.Next(1s);
      EXPECT_TRUE(stream.ended());
      EXPECT_EQ(game.Stdout(), line + "\n") << "one line, and only that";
    }
    // The tap was saved on the way out.
    Process again(TestGame());
    const int port = PortOf(again.FirstLine());
    ASSERT_GT(port, 0) << again.Stderr();
    const json state = json::parse(app_test::RawRequest(port, app_test::Get("127.0.0.1:" + std::to_string(port), "/api/state")).body);
    for (const auto& o : state["objects"])
      if (o["name"] == "countDisplay") taps = std::stoi(o["text"].get<std::string>().substr(std::string("<b>Taps:</b> ").size()));
    EXPECT_EQ(taps, sig == SIGTERM ? 1 : 2);
    kill(again.pid(), SIGTERM);
    EXPECT_EQ(again.Wait(), 0);
  }
}

TEST_F(ProcessTest, AStopWithIdleKeptAliveConnectionsTakesTheNormalPath) {
  Process game(TestGame());
  const int port = PortOf(game.FirstLine());
  ASSERT_GT(port, 0) << game.Stderr();
  const std::string host = "127.0.0.1:" + std::to_string(port);
  // Answered, then left open and idle as a browser leaves its connections.
  std::vector<int> idle;
  for (int i = 0; i < 3; ++i) {
    idle.push_back(app_test::Connect(port));
    app_test::SendAll(idle.back(), app_test::WithKey("GET /api/state HTTP/1.1\r\nHost: " + host + "\r\n\r\n"));
    pollfd p{idle.back(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1);
  }
  kill(game.pid(), SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(game.Stderr(), "") << "the stop was cut short";
  for (int s : idle) close(s);
}

// The process's resident memory, in KiB.
long RssKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The figures (taps on fresh and on kept-alive connections, quiet and under the flood, and the
// memory) are printed for the record; what must hold is asserted: every tap answered, the player's
// kept-alive connection and stream never closed, the flood's memory given back.
TEST_F(ProcessTest, HostileClientsNeitherHoldUpThePlayersTapsNorKeepTheirMemory) {
  // A sanitizer build holds freed memory back for its checks; let it hand it back as soon as it can.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string kept = asan ? asan : "";
  setenv("ASAN_OPTIONS", (kept + (kept.empty() ? "" : ":") + "quarantine_size_mb=1:allocator_release_to_os_interval_ms=10").c_str(), 1);
  Process game(TestGame());
  if (asan) setenv("ASAN_OPTIONS", kept.c_str(), 1);
  else unsetenv("ASAN_OPTIONS");
  const int port = PortOf(game.FirstLine());
  ASSERT_GT(port, 0) << game.Stderr();
  const std::string host = "127.0.0.1:" + std::to_string(port);
  const std::string body = R"({"name":"CountButton"})";
  const std::string tap = app_test::Post(host, "/api/tap", body);
  // The player's page: a stream, and taps on fresh connections and on one kept alive.
  app_test::SseClient stream(port, host);
  ASSERT_TRUE(stream.NextEvent());
  app_test::KeepAlive page(port);
  struct Taps {
    std::vector<double> fresh, kept;
    int failed = 0;
  };
  Taps quiet, loaded;
  const auto timed = [](std::vector<double>& into, const auto& send) {
    const auto t0 = std::chrono::steady_clock::now();
    const int status = send();
    into.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    return status == 200;
  };
  const auto tapBoth = [&](Taps& into) {
    into.failed += !timed(into.fresh, [&] { return app_test::RawRequest(port, tap).status; });
    into.failed += !timed(into.kept, [&] {
      page.Send(host, "/api/tap", body);
      return page.Receive();
    });
  };
  for (int i = 0; i < 100; ++i) tapBoth(quiet);
  ASSERT_EQ(quiet.failed, 0);
  const long before = RssKib(game.pid());

  // Each kind reconnects when the game drops it, for as long as the test lasts; none has the key.
  enum Kind { Trickle, HalfBody, Silent, Stream };
  const std::string slowHead = "GET /api/state HTTP/1.1\r\nHost: " + host + "\r\nX-Pad: " + std::string(4000, 'p');
  const std::string halfBody = "POST /api/tap HTTP/1.1\r\nHost: " + host +
                               "\r\nContent-Type: application/json\r\nContent-Length: 8000\r\n\r\n" + std::string(4000, ' ');
  const std::string keylessStream = "GET /api/events HTTP/1.1\r\nHost: " + host + "\r\nAccept: text/event-stream\r\n\r\n";
  struct Attacker {
    Kind kind;
    int socket = -1;
    std::size_t sent = 0;
  };
  std::vector<Attacker> attackers;
  for (Kind k : {Trickle, HalfBody, Silent, Stream})
    for (int i = 0; i < 200; ++i) attackers.push_back({k});
  std::size_t connections = 0;
  const auto open = [&](Attacker& a) {
    a.socket = app_test::Connect(port);
    a.sent = 0;
    ++connections;
    if (a.kind == HalfBody) send(a.socket, halfBody.data(), halfBody.size(), MSG_NOSIGNAL);
    if (a.kind == Stream) send(a.socket, keylessStream.data(), keylessStream.size(), MSG_NOSIGNAL);
  };
  // The flood arrives while the player plays.
  std::atomic<bool> done{false};
  std::thread player([&] {
    while (!done) {
      tapBoth(loaded);
      std::this_thread::sleep_for(10ms);
    }
  });
  for (auto& a : attackers) open(a);
  long peak = before;
  // Past the deadline for headers, so the game cuts off the ones it kept.
  const auto end = std::chrono::steady_clock::now() + 7s;
  while (std::chrono::steady_clock::now() < end) {
    std::vector<pollfd> polls;
    for (const auto& a : attackers) polls.push_back({a.socket, POLLIN, 0});
    poll(polls.data(), polls.size(), 0);
    for (std::size_t i = 0; i < attackers.size(); ++i) {
      Attacker& a = attackers[i];
      if (polls[i].revents) {
        close(a.socket);
        open(a);
      } else if (a.kind == Trickle && a.sent < slowHead.size()) {
        a.sent += static_cast<std::size_t>(std::max<ssize_t>(0, send(a.socket, &slowHead[a.sent], 1, MSG_NOSIGNAL)));
      }
    }
    peak = std::max(peak, RssKib(game.pid()));
    std::this_thread::sleep_for(100ms);
  }
  done = true;
  player.join();
  for (auto& a : attackers) close(a.socket);
  std::this_thread::sleep_for(1s);
  const long after = RssKib(game.pid());

  const auto figures = [](const char* what, const std::vector<double>& v) {
    std::ostringstream out;
    out << what << " " << v.size() << " taps, median " << Percentile(v, 0.5) << " ms, p99 " << Percentile(v, 0.99) << " ms, max "
        << Percentile(v, 1.0) << " ms";
    return out.str();
  };
  std::cout << figures("quiet, fresh connections:", quiet.fresh) << "\n"
            << figures("quiet, kept-alive connection:", quiet.kept) << "\n"
            << figures("flood, fresh connections:", loaded.fresh) << "\n"
            << figures("flood, kept-alive connection:", loaded.kept) << "\n"
            << "failed taps under the flood: " << loaded.failed << "; hostile connections " << connections << "; RSS " << before
            << " KiB before, " << peak << " at most, " << after << " after" << std::endl;
  EXPECT_EQ(loaded.failed, 0);
  EXPECT_GE(loaded.fresh.size(), 100u);
  EXPECT_EQ(page.connections(), 1) << "the player's kept-alive connection was closed";
  // The page's stream lived through it all, and still hears the next tap.
  while (stream.Next(0ms)) {
  }
  EXPECT_FALSE(stream.ended());
  ASSERT_EQ(app_test::RawRequest(port, tap).status, 200);
  const auto change = stream.NextEvent();
  EXPECT_TRUE(change && change->event == "change");
  EXPECT_LT(peak - before, 64 * 1024);
  EXPECT_LT(after - before, 16 * 1024);
  kill(game.pid(), SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Stderr();
}

TEST_F(ProcessTest, ThingsItCannotUseAreClearErrors) {
  app_test::TestServer occupant;  // holds a port
  fs::create_directories(dir / "not-a-file.db");
  fs::create_directories(dir / "empty-scene");
  const struct {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string says;
  } cases[] = {
      {"port in use", {"--port", std::to_string(occupant.port()), "--save", (dir / "a.db").string(), "--test-scene", app_test::TestSceneDir()}, 1, "already in use"},
      {"save file is a folder", {"--port", "0", "--save", (dir / "not-a-file.db").string(), "--test-scene", app_test::TestSceneDir()}, 1, "cannot open save file"},
      {"scene does not fit", {"--port", "0", "--save", (dir / "b.db").string(), "--test-scene", (dir / "empty-scene").string()}, 2, "no scene files"},
      {"unknown option", {"--colour"}, 2, "unknown option '--colour'"},
  };
  for (const auto& c : cases) {
    Process p(c.args);
    EXPECT_EQ(p.Wait(), c.status) << c.what << ": " << p.Stderr();
    EXPECT_NE(p.Stderr().find(c.says), std::string::npos) << c.what << ": " << p.Stderr();
    EXPECT_EQ(p.Stdout(), "") << c.what;
  }
}

TEST_F(ProcessTest, HelpListsTheOptions) {
  Process p({"--help"});
  EXPECT_EQ(p.Wait(), 0);
  const std::string out = p.Stdout();
  for (const char* option : {"--host", "--port", "--save", "--seed", "--ios", "--open", "--web-root", "--test-scene"})
    EXPECT_NE(out.find(option), std::string::npos) << option;
  EXPECT_NE(out.find("off loopback the game\n                     lets in only the page opened at the address it prints"),
            std::string::npos);
}

TEST_F(ProcessTest, SpawnPassesItsArgumentsWithoutAShellAndReportsAFailedStart) {
  // A shell would split this name and run the second command.
  const fs::path odd = dir / "page; touch injected";
  ASSERT_TRUE(app::Spawn({"touch", odd.string()}));
  for (int i = 0; i < 500 && !fs::exists(odd); ++i) std::this_thread::sleep_for(2ms);
  EXPECT_TRUE(fs::exists(odd));
  EXPECT_FALSE(fs::exists("injected"));
  EXPECT_FALSE(app::Spawn({(dir / "no-such-program").string()}));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
