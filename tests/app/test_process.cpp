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
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include <sqlite3.h>
#include <sys/stat.h>

#include "AppTest.h"
#include "app/Process.h"
#include "engine/Log.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

// The game binary, and the same process on the page-test scene, are built beside this test program.
std::string Binary(const char* name) { return (fs::read_symlink("/proc/self/exe").parent_path() / name).string(); }

class Process {
 public:
  // `before`: a program that starts the game, its arguments ending where the game's path goes.
  explicit Process(std::vector<std::string> args, std::vector<std::string> before = {}) {
    const bool testScene = std::find(args.begin(), args.end(), "--test-scene") != args.end();
    const std::string binary = Binary(testScene ? "kolvrane_test_scene" : "kolvrane");
    args.insert(args.begin(), binary);
    args.insert(args.begin(), before.begin(), before.end());
    if (!fs::exists(binary)) throw std::runtime_error("build the game's targets first: " + binary);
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
      // Several times the stop's own waits for its connections: a stop held up by a stream takes longer.
      EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s);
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
// memory) are printed for the record; what must hold is asserted: every tap on the player's
// kept-alive connection answered, that connection and the stream never closed, the flood's memory
// given back. A fresh connection has not been answered yet, so under the flood it may give way like
// any other: how many do depends on how fast the game reads, and they are only counted.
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
    int freshFailed = 0, keptFailed = 0;
  };
  Taps quiet, loaded;
  const auto timed = [](std::vector<double>& into, const auto& send) {
    const auto t0 = std::chrono::steady_clock::now();
    const int status = send();
    into.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    return status == 200;
  };
  const auto tapBoth = [&](Taps& into) {
    into.freshFailed += !timed(into.fresh, [&] { return app_test::RawRequest(port, tap).status; });
    into.keptFailed += !timed(into.kept, [&] {
      page.Send(host, "/api/tap", body);
      return page.Receive();
    });
  };
  for (int i = 0; i < 100; ++i) tapBoth(quiet);
  ASSERT_EQ(quiet.freshFailed + quiet.keptFailed, 0);
  const long before = RssKib(game.pid());

  // Each kind reconnects when the game drops it, for as long as the test lasts; none has the key.
  // The flood arrives while the player plays.
  std::atomic<bool> done{false};
  std::thread player([&] {
    while (!done) {
      tapBoth(loaded);
      std::this_thread::sleep_for(10ms);
    }
  });
  auto attackers = std::make_unique<app_test::HostileClients>(port, host, 200);
  long peak = before;
  // Past the deadline for headers, so the game cuts off the ones it kept.
  const auto end = std::chrono::steady_clock::now() + 7s;
  while (std::chrono::steady_clock::now() < end) {
    attackers->Pass();
    peak = std::max(peak, RssKib(game.pid()));
    std::this_thread::sleep_for(100ms);
  }
  done = true;
  player.join();
  const std::size_t connections = attackers->connections();
  attackers.reset();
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
            << "failed taps under the flood: " << loaded.freshFailed << " fresh, " << loaded.keptFailed << " kept-alive; hostile connections " << connections << "; RSS " << before
            << " KiB before, " << peak << " at most, " << after << " after" << std::endl;
  EXPECT_EQ(loaded.keptFailed, 0);
  // Taps held up behind the hostile connections would be answered one a deadline, a handful in
  // all; how fast they are answered is bench_http's BM_TapUnderHostileClients.
  EXPECT_GE(loaded.fresh.size() - static_cast<std::size_t>(loaded.freshFailed), 20u);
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

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The key is the player's on loopback too, kept beside the save so an open page plays on after a
// restart; only its owner may read it, and without it a new one is made.
TEST_F(ProcessTest, TheKeyIsKeptBesideTheSaveForItsOwnerOnly) {
  const fs::path save = dir / "own" / "save.db";
  const fs::path keyFile = dir / "own" / "save.db.key";
  const std::vector<std::string> args = {"--port", "0", "--save", save.string(), "--test-scene", app_test::TestSceneDir()};
  // Starts the game and gives its key, after checking what a client without it gets.
  const auto start = [&](std::unique_ptr<Process>& game) {
    game = std::make_unique<Process>(args);
    const std::string line = game->FirstLine();
    const int port = PortOf(line);
    EXPECT_GT(port, 0) << "printed '" << line << "'; " << game->Stderr();
    if (port <= 0) return std::string();
    const std::string host = "127.0.0.1:" + std::to_string(port);
    const std::string key = KeyOf(line);
    EXPECT_EQ(fs::status(keyFile).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(keyFile), key + "\n");
    const std::string bare = "GET / HTTP/1.1\r\nHost: " + host + "\r\nAccept: text/html\r\nConnection: close\r\n\r\n";
    const app_test::Response page = app_test::RawRequest(port, bare);
    EXPECT_EQ(page.status, 401);
    EXPECT_NE(page.body.find("Open the address the game printed"), std::string::npos) << page.body;
    const std::string plain = "GET /api/state HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n";
    EXPECT_EQ(app_test::RawRequest(port, plain).status, 401);
    EXPECT_EQ(app_test::RawRequest(port, app_test::Post(host, "/api/tap", R"({"name":"CountButton"})", "", "")).status, 401);
    EXPECT_EQ(app_test::RawRequest(port, "GET /api/timezone/UTC HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n").status, 200);
    return key;
  };
  const auto stop = [](std::unique_ptr<Process>& game) {
    kill(game->pid(), SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << game->Stderr();
  };
  // What a page holding `key` in its cookie gets from the game now running.
  const auto tapWith = [](const std::unique_ptr<Process>&, const std::string& line, const std::string& key) {
    const int port = PortOf(line);
    return app_test::RawRequest(port, app_test::Post("127.0.0.1:" + std::to_string(port), "/api/tap", R"({"name":"CountButton"})", "", key)).status;
  };

  std::unique_ptr<Process> game;
  const std::string first = start(game);
  ASSERT_EQ(first.size(), 32u);
  const std::string firstLine = game->FirstLine();
  EXPECT_EQ(tapWith(game, firstLine, first), 200);
  stop(game);

  // A restart keeps the key: the page's cookie still lets it in.
  EXPECT_EQ(start(game), first);
  EXPECT_EQ(tapWith(game, game->FirstLine(), first), 200);
  stop(game);

  // No key file, or one others could read: a new key, and the old cookie no longer lets in.
  fs::remove(keyFile);
  const std::string second = start(game);
  EXPECT_NE(second, first);
  EXPECT_EQ(tapWith(game, game->FirstLine(), first), 401);
  stop(game);
  fs::permissions(keyFile, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  const std::string third = start(game);
  EXPECT_NE(third, second);
  EXPECT_EQ(tapWith(game, game->FirstLine(), third), 200);
  stop(game);
}

// The next event of a stream other than the change events (a notice), within a while.
std::optional<app_test::SseEvent> NextNotice(app_test::SseClient& stream, const std::string& kind, std::chrono::milliseconds wait = 5s) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < deadline) {
    auto e = stream.NextEvent(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
    if (!e) return std::nullopt;
    if (e->event == kind) return e;
  }
  return std::nullopt;
}

// A save the game cannot read is kept aside, and the page says so, naming the kept file, until the
// player taps the notice away.
TEST_F(ProcessTest, ASaveThatCannotBeReadIsKeptAsideAndThePageToldUntilTappedAway) {
  // A real save to damage: a game played and stopped.
  const fs::path played = dir / "played" / "save.db";
  {
    Process game({"--port", "0", "--save", played.string(), "--test-scene", app_test::TestSceneDir()});
    const int port = PortOf(game.FirstLine());
    ASSERT_GT(port, 0) << game.Stderr();
    kill(game.pid(), SIGTERM);
    ASSERT_EQ(game.Wait(), 0);
  }
  const std::string whole = ReadFile(played);
  ASSERT_GT(whole.size(), 4096u);
  std::string random(8192, '\0');
  std::mt19937 rng(3);
  for (char& c : random) c = static_cast<char>(rng());
  const struct {
    const char* what;
    std::function<void(const fs::path&)> write;
  } cases[] = {
      {"truncated", [&](const fs::path& f) { std::ofstream(f, std::ios::binary) << whole.substr(0, whole.size() / 2 + 100); }},
      {"random bytes", [&](const fs::path& f) { std::ofstream(f, std::ios::binary) << random; }},
      {"another program's tables", [](const fs::path& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE notes (line TEXT); INSERT INTO notes VALUES ('mine');", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = dir / "damaged";
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteKey(folder / "save.db.key", app_test::kKey);
    c.write(folder / "save.db");
    Process game({"--port", "0", "--save", (folder / "save.db").string(), "--test-scene", app_test::TestSceneDir()});
    const int port = PortOf(game.FirstLine());
    ASSERT_GT(port, 0) << game.Stderr();
    const std::string host = "127.0.0.1:" + std::to_string(port);
    std::string kept;
    // The kept file, not its companions (its -wal or -shm), which share its name's start.
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("save.db.corrupt-", 0) == 0 && (kept.empty() || name.size() < kept.size())) kept = name;
    }
    ASSERT_FALSE(kept.empty());

    // Every page opened is told, until one taps it away; then every open page hides it.
    app_test::SseClient first(port, host), second(port, host);
    for (app_test::SseClient* page : {&first, &second}) {
      const auto notice = NextNotice(*page, "startnotice");
      ASSERT_TRUE(notice);
      const std::string text = json::parse(notice->data)["text"];
      EXPECT_NE(text.find(kept), std::string::npos) << text;
      EXPECT_NE(text.find("a new game was started"), std::string::npos) << text;
    }
    ASSERT_EQ(app_test::RawRequest(port, app_test::Post(host, "/api/notice", "{}")).status, 200);
    for (app_test::SseClient* page : {&first, &second}) {
      const auto gone = NextNotice(*page, "startnotice");
      ASSERT_TRUE(gone);
      EXPECT_EQ(json::parse(gone->data)["text"], "");
    }
    // A page opened later is not told again: its scene is followed by the next change, no notice.
    app_test::SseClient later(port, host);
    ASSERT_TRUE(later.NextEvent());
    ASSERT_EQ(app_test::RawRequest(port, app_test::Post(host, "/api/tap", R"({"name":"CountButton"})")).status, 200);
    const auto next = later.NextEvent();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->event, "change");
    kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Stderr();
  }
}

// Runs `script` in a mount namespace of its own (as its own root, so no privilege is needed), then
// the game with `args`; the mounts are seen by the game alone. Empty when this system allows none.
std::vector<std::string> InOwnMounts(const std::string& script) {
  if (std::system("unshare -rm true >/dev/null 2>&1") != 0) return {};
  return {"unshare", "-rm", "sh", "-c", "set -e; " + script + "; exec \"$0\" \"$@\""};
}

// A sound save on a full disk, or in a folder that refuses writes, starts and plays on with the
// page's save notice naming the cause, and is written once it can be (here at the stop, the one
// write-out of the page-test scene).
TEST_F(ProcessTest, ASaveThatCannotBeWrittenPlaysOnAndSaysWhy) {
  const fs::path source = dir / "played";
  fs::create_directories(source);
  WriteKey(source / "save.db.key", app_test::kKey);
  {
    Process game({"--port", "0", "--save", (source / "save.db").string(), "--test-scene", app_test::TestSceneDir()});
    const int port = PortOf(game.FirstLine());
    ASSERT_GT(port, 0) << game.Stderr();
    ASSERT_EQ(app_test::RawRequest(port, app_test::Post("127.0.0.1:" + std::to_string(port), "/api/tap", R"({"name":"CountButton"})")).status, 200);
    kill(game.pid(), SIGTERM);
    ASSERT_EQ(game.Wait(), 0);
  }
  const fs::path full = dir / "full", locked = dir / "locked";
  fs::create_directories(full);
  fs::create_directories(locked);
  fs::copy(source, locked, fs::copy_options::recursive);
  const std::string quoted = " '" + source.string() + "'/save.db '" + source.string() + "'/save.db.key ";
  const struct {
    const char* what;
    fs::path folder;
    std::string script;
    std::string cause;
    fs::path filler;  // what to delete for room, or nothing: the folder stays closed
  } cases[] = {
      {"full disk", full,
       "mount -t tmpfs -o size=256k tmpfs '" + full.string() + "'; cp" + quoted + "'" + full.string() + "'; dd if=/dev/zero of='" +
           (full / "filler").string() + "' bs=4k 2>/dev/null || true",
       "the disk is full", full / "filler"},
      {"folder that refuses writes", locked,
       "mount --bind '" + locked.string() + "' '" + locked.string() + "'; mount -o remount,bind,ro '" + locked.string() + "'",
       "cannot be written", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> before = InOwnMounts(c.script);
    if (before.empty()) GTEST_SKIP() << "this system lets no test make a mount namespace of its own";
    Process game({"--port", "0", "--save", (c.folder / "save.db").string(), "--test-scene", app_test::TestSceneDir()}, before);
    const int port = PortOf(game.FirstLine());
    ASSERT_GT(port, 0) << game.Stderr();
    const std::string host = "127.0.0.1:" + std::to_string(port);
    app_test::SseClient page(port, host);
    const auto notice = NextNotice(page, "savenotice");
    ASSERT_TRUE(notice);
    const std::string text = json::parse(notice->data)["text"];
    EXPECT_NE(text.find(c.cause), std::string::npos) << text;
    EXPECT_EQ(text.find("integrity"), std::string::npos) << text;
    // The saved game was read: the tap made before counts on.
    const json state = json::parse(app_test::RawRequest(port, app_test::Get(host, "/api/state")).body);
    for (const auto& o : state["objects"])
      if (o["name"] == "countDisplay") {
        EXPECT_EQ(o["text"], "<b>Taps:</b> 1");
      }
    ASSERT_EQ(app_test::RawRequest(port, app_test::Post(host, "/api/tap", R"({"name":"CountButton"})")).status, 200);
    if (c.filler.empty()) {
      kill(game.pid(), SIGTERM);
      EXPECT_EQ(game.Wait(), 1);
      EXPECT_NE(game.Stderr().find(c.cause), std::string::npos) << game.Stderr();
      continue;
    }
    // Room again: the game's last write, at its stop, goes through.
    ASSERT_TRUE(fs::remove(fs::path("/proc/" + std::to_string(game.pid()) + "/root") / c.filler.relative_path()));
    kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Stderr();
  }
}

// Bound to every address, the game prints each address of this machine that opens it, never
// 0.0.0.0, which no other device can open.
TEST_F(ProcessTest, OffLoopbackThePrintedAddressesAreThisMachinesOwn) {
  Process game({"--host", "0.0.0.0", "--port", "0", "--save", (dir / "save.db").string(), "--test-scene", app_test::TestSceneDir()});
  ASSERT_NE(game.FirstLine(), "") << game.Stderr();
  std::this_thread::sleep_for(200ms);
  std::istringstream out(game.Stdout());
  static const std::regex kAny(R"(Kolvrane is running at http://(\d+\.\d+\.\d+\.\d+):(\d+)/\?key=([0-9a-f]{32}))");
  int lines = 0;
  bool loopback = false;
  for (std::string line; std::getline(out, line);) {
    SCOPED_TRACE(line);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, kAny));
    ++lines;
    const std::string address = m[1];
    EXPECT_NE(address, "0.0.0.0");
    EXPECT_EQ(std::string(m[3]), app_test::kKey);
    loopback = loopback || address == "127.0.0.1";
    // Each opens the game, key and all.
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(std::stoi(m[2])));
    ASSERT_EQ(inet_pton(AF_INET, address.c_str(), &a.sin_addr), 1);
    ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    app_test::SendAll(s, "GET /?key=" + std::string(m[3]) + " HTTP/1.1\r\nHost: " + address + ":" + std::string(m[2]) + "\r\nConnection: close\r\n\r\n");
    char head[13] = {};
    std::size_t got = 0;
    pollfd p{s, POLLIN, 0};
    while (got < 12 && poll(&p, 1, 5000) == 1) {
      const ssize_t n = recv(s, head + got, 12 - got, 0);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    close(s);
    EXPECT_EQ(std::string(head), "HTTP/1.1 303");
  }
  EXPECT_GE(lines, 1);
  EXPECT_TRUE(loopback) << "this machine's loopback address is one of its own";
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
      {"save held by another program", {"--port", "0", "--save", (dir / "held.db").string(), "--test-scene", app_test::TestSceneDir()}, 1, "another program holds the file"},
  };
  // Another program holds the save in the rollback journal's mode, in the midst of a write.
  {
    Process first({"--port", "0", "--save", (dir / "held.db").string(), "--test-scene", app_test::TestSceneDir()});
    ASSERT_GT(PortOf(first.FirstLine()), 0) << first.Stderr();
    kill(first.pid(), SIGTERM);
    ASSERT_EQ(first.Wait(), 0);
  }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "held.db").c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; INSERT OR REPLACE INTO kv VALUES ('x', 0, 1);", nullptr, nullptr, nullptr), SQLITE_OK);
  for (const auto& c : cases) {
    Process p(c.args);
    EXPECT_EQ(p.Wait(), c.status) << c.what << ": " << p.Stderr();
    EXPECT_NE(p.Stderr().find(c.says), std::string::npos) << c.what << ": " << p.Stderr();
    // Only a damaged file is ever said to be one.
    EXPECT_EQ(p.Stderr().find("integrity"), std::string::npos) << c.what << ": " << p.Stderr();
    EXPECT_EQ(p.Stdout(), "") << c.what;
  }
  sqlite3_close(holder);
}

TEST_F(ProcessTest, HelpListsTheOptions) {
  Process p({"--help"});
  EXPECT_EQ(p.Wait(), 0);
  const std::string out = p.Stdout();
  for (const char* option : {"--host", "--port", "--save", "--seed", "--ios", "--open", "--web-root"})
    EXPECT_NE(out.find(option), std::string::npos) << option;
  EXPECT_NE(out.find("the game lets in only the page\nopened at the address it prints"), std::string::npos) << out;
}

TEST_F(ProcessTest, SpawnPassesItsArgumentsWithoutAShellAndReportsAFailedStart) {
  // A shell would split this name and run the second command.
  const fs::path odd = dir / "page; touch injected";
  ASSERT_TRUE(app::Spawn({"touch", odd.string()}));
  for (int i = 0; i < 5000 && !fs::exists(odd); ++i) std::this_thread::sleep_for(2ms);
  EXPECT_TRUE(fs::exists(odd));
  EXPECT_FALSE(fs::exists("injected"));
  EXPECT_FALSE(app::Spawn({(dir / "no-such-program").string()}));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
