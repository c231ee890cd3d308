/*
 * Runs the game process from opening the save to exit status, and holds the key file and
 * process-starting helpers it uses. RunProcess builds things in dependency order: save backend,
 * key, game, hub and loop, then the server, which is bound before any of them is started. The main
 * thread then sleeps until a stop signal. On the way out the game loop stops and saves first, so a
 * server slow to close cannot cost the player the save.
 */
#include "app/Process.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <iostream>
#include <thread>

#include "app/EventHub.h"
#include "app/GameLoop.h"
#include "app/WebServer.h"
#include "engine/Store.h"

namespace app {

namespace {

// The server closes its connections at once on a stop; only a worker stuck past that is cut short,
// and by then everything is saved and every stream has ended.
constexpr auto kStopGrace = std::chrono::milliseconds(600);

// The form NewKey writes: 16 random bytes as two lowercase hex digits each, so 32 characters.
bool IsKey(const std::string& s) {
  return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string KeyFileOf(const std::string& savePath) { return savePath + ".key"; }

std::string PlayersKey(const std::string& file) {
  // O_NOFOLLOW makes the open fail if the file itself is a symbolic link; that is then handled
  // like a missing file.
  const int in = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (in >= 0) {
    struct stat st{};
    char text[64];
    ssize_t n = -1;
    // Checked on the open descriptor, not the path, so the type and mode belong to the very file
    // that is read.
    const bool plain = fstat(in, &st) == 0 && S_ISREG(st.st_mode);
    if (plain) {
      while ((n = read(in, text, sizeof text)) < 0 && errno == EINTR) {
      }
    }
    close(in);
    std::string key = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : "";
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
    // Readable by others, it may have been read: a new key shuts out whoever did.
    if (plain && IsKey(key) && (st.st_mode & 077) == 0) return key;
    std::cerr << "kolvrane: the key in " << file
              << (plain && IsKey(key) ? " could be read by others" : " is not a key") << "; making a new one" << std::endl;
  }
  const std::string key = NewKey();
  const std::string temp = file + ".new";
  // A leftover from an interrupted run would make the O_EXCL open below fail.
  unlink(temp.c_str());
  const int out = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  const std::string line = key + "\n";
  bool kept = out >= 0 && write(out, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  // The call stands before "&& kept" so that it runs even after a failed write; the same order
  // below makes sure the descriptor is closed.
  if (out >= 0) kept = fsync(out) == 0 && kept;
  if (out >= 0) kept = close(out) == 0 && kept;
  // The rename replaces the old file in one step, so a reader finds either the old key or the
  // complete new one.
  kept = kept && rename(temp.c_str(), file.c_str()) == 0;
  if (!kept) {
    std::cerr << "kolvrane: the key cannot be kept in " << file << ": " << std::strerror(errno)
              << "; after a restart, open the printed address again" << std::endl;
    unlink(temp.c_str());
  }
  return key;
}

// Forks twice: the middle process exits at once and is reaped here, so the started program is
// never this process's child and leaves no zombie.
bool Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  // Built before the fork, since allocating memory is not async-signal-safe. The pointers borrow
  // from argv, which outlives their use.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // The grandchild reports a failed exec through this pipe; it closes unread on success.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    // Only async-signal-safe calls from here: the parent has other threads.
    if (fork() == 0) {
      // A blocked mask and an ignored SIGPIPE both survive exec, and RunProcess sets both; without
      // the reset the program would start deaf to SIGINT and SIGTERM.
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      signal(SIGPIPE, SIG_DFL);
      setsid();
      const int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
      }
      execvp(args[0], args.data());
      const int err = errno;
      if (write(report[1], &err, sizeof err) < 0) {
      }
      // _exit, so that the parent's exit handlers and copied output buffers are not run or flushed
      // a second time.
      _exit(127);
    }
    _exit(0);
  }
  // While this copy of the write end stayed open, the read below would never see the end of the
  // pipe.
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  // A successful exec closes the pipe and read gives 0; a whole int is the errno of a failed one,
  // handed on for the caller's message.
  if (n == static_cast<ssize_t>(sizeof err)) {
    errno = err;
    return false;
  }
  return true;
}

int RunProcess(const GameOptions& options, const ProcessHooks& hooks) {
  // Every thread started from here inherits the block; the signals arrive only at sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A browser that goes away mid-write must cost a failed write, not the process.
  signal(SIGPIPE, SIG_IGN);

  engine::GameConfig config;
  const std::string savePath = options.savePath.empty() ? engine::DefaultSavePath() : options.savePath;
  ServerOptions serverOptions;
  try {
    auto backend = std::make_unique<engine::SqliteBackend>(savePath);
    if (const auto& kept = backend->movedAside()) {
      serverOptions.startNotice = "Your saved game could not be read, so a new game was started. The unreadable file is kept as " +
                                  std::filesystem::path(*kept).filename().string() + ", beside the save.";
    }
    config.storeBackend = std::move(backend);
  } catch (const std::exception& e) {
    std::cerr << "kolvrane: " << e.what() << std::endl;
    return 1;
  }
  serverOptions.key = PlayersKey(KeyFileOf(savePath));
  config.ios = options.ios;
  config.random = options.seed ? std::make_unique<engine::SeededRandom>(*options.seed)
                               : std::make_unique<engine::SeededRandom>();
  config.timeService = options.timeService;
  config.caFile = options.caFile;

  // Declared before the hub, loop and server that depend on it, so it is destroyed after them.
  std::unique_ptr<engine::Game> game;
  try {
    game = hooks.createGame(std::move(config));
  } catch (const engine::SceneError& e) {
    std::cerr << "kolvrane: " << e.what() << std::endl;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "kolvrane: the game could not start: " << e.what() << std::endl;
    return 1;
  }

  EventHub hub;
  GameLoop loop(*game, hub);
  serverOptions.host = options.host;
  serverOptions.port = options.port;
  serverOptions.webRoot = options.webRoot.empty() ? std::string(KOLVRANE_ASSETS_DIR) + "/web" : options.webRoot;
  WebServer server(loop, hub, serverOptions);
  std::string error;
  if (!server.Bind(error)) {
    std::cerr << "kolvrane: " << error << std::endl;
    return 1;
  }
  // By default the daily rewards ask this very server for the time, known once it is bound.
  if (options.timeService.empty()) game->timeService = server.origin();
  // Comes after timeService is set, so the game thread never runs alongside that write.
  loop.Start();
  server.Start();
  const std::vector<std::string> urls = server.urls();
  for (const std::string& url : urls) std::cout << "Kolvrane is running at " << url << "\n";
  // Output to a pipe is buffered, so without the flush a reader might not see the address while
  // the game runs.
  std::cout.flush();
  if (options.open && !Spawn({"xdg-open", urls.front()}))
    std::cerr << "kolvrane: could not open the browser: " << std::strerror(errno) << std::endl;

  int signalNumber = 0;
  // A stop signal that came during startup is still pending because of the block, and is picked up
  // here at once.
  while (sigwait(&stopSignals, &signalNumber) != 0) {
  }

  const std::string saveError = loop.Stop(hooks.onShutdown);
  if (!saveError.empty()) std::cerr << "kolvrane: the game could not be saved: " << saveError << std::endl;
  const int status = saveError.empty() ? 0 : 1;

  auto stopped = std::make_shared<std::promise<void>>();
  auto done = stopped->get_future();
  // Stop joins the server's threads with no time limit, so it runs on a thread of its own while
  // this one waits at most kStopGrace.
  std::thread stopper([&server, stopped] {
    server.Stop();
    stopped->set_value();
  });
  if (done.wait_for(kStopGrace) != std::future_status::ready) {
    std::cerr << "kolvrane: the server did not stop in time; leaving without tidying up" << std::endl;
    std::cout.flush();
    std::cerr.flush();
    // Skips destructors: the server's would wait on the same unfinished Stop, and destroying the
    // unjoined stopper would terminate the process.
    std::_Exit(status);
  }
  stopper.join();
  return status;
}

}  // namespace app
