#include "app/Process.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

}  // namespace

bool Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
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
      _exit(127);
    }
    _exit(0);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(report[0]);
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
  try {
    config.storeBackend = std::make_unique<engine::SqliteBackend>(savePath);
  } catch (const std::exception& e) {
    std::cerr << "kolvrane: " << e.what() << std::endl;
    return 1;
  }
  config.ios = options.ios;
  config.random = options.seed ? std::make_unique<engine::SeededRandom>(*options.seed)
                               : std::make_unique<engine::SeededRandom>();
  config.timeService = options.timeService;
  config.caFile = options.caFile;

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
  ServerOptions serverOptions;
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
  if (options.timeService.empty()) {
    game->timeService = server.url();
    if (!game->timeService.empty() && game->timeService.back() == '/') game->timeService.pop_back();
  }
  loop.Start();
  server.Start();
  std::cout << "Kolvrane is running at " << server.url() << std::endl;
  if (options.open && !Spawn({"xdg-open", server.url()}))
    std::cerr << "kolvrane: could not open the browser: " << std::strerror(errno) << std::endl;

  int signalNumber = 0;
  while (sigwait(&stopSignals, &signalNumber) != 0) {
  }

  const std::string saveError = loop.Stop(hooks.onShutdown);
  if (!saveError.empty()) std::cerr << "kolvrane: the game could not be saved: " << saveError << std::endl;
  const int status = saveError.empty() ? 0 : 1;

  auto stopped = std::make_shared<std::promise<void>>();
  auto done = stopped->get_future();
  std::thread stopper([&server, stopped] {
    server.Stop();
    stopped->set_value();
  });
  if (done.wait_for(kStopGrace) != std::future_status::ready) {
    std::cerr << "kolvrane: the server did not stop in time; leaving without tidying up" << std::endl;
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(status);
  }
  stopper.join();
  return status;
}

}  // namespace app
