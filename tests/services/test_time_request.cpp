// The daily rewards' time request over the real HTTP client, against time services the tests run.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Finances.h"
#include "services/DailyRewards.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using namespace kolvrane;
using namespace std::chrono_literals;
using testing_support::Harness;
using testing_support::HarnessOptions;

const fs::path kTimeServer = fs::path(__FILE__).parent_path() / "time_server.py";

// The script above as a child process: its port, and what it was asked.
class TimeServer {
 public:
  explicit TimeServer(const std::string& mode, const std::vector<std::string>& tls = {}) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<std::string> args = {"python3", kTimeServer.string(), mode};
      args.insert(args.end(), tls.begin(), tls.end());
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp("python3", argv.data());
      _exit(127);
    }
    close(out[1]);
    output_ = fdopen(out[0], "r");
    char line[64] = {};
    if (pid_ < 0 || !output_ || !fgets(line, sizeof line, output_) || std::atoi(line) <= 0)
      throw std::runtime_error("the time server did not start");
    port_ = std::atoi(line);
  }
  ~TimeServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    if (output_) fclose(output_);
  }
  int port() const { return port_; }
  // The first request it logged; the server has ended by then only if the test ended it.
  std::string FirstRequest() {
    char line[256] = {};
    return fgets(line, sizeof line, output_) ? std::string(line) : "";
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  int port_ = 0;
};

// A port of 127.0.0.1 nobody listens on.
int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("no free port");
  close(fd);
  return ntohs(address.sin_port);
}

// A certificate for 127.0.0.1 made for this run, trusted only where the game is told to.
struct TestCertificate {
  TestCertificate() {
    dir = fs::temp_directory_path() / ("kolvrane-tls-" + std::to_string(getpid()));
    fs::create_directories(dir);
    cert = (dir / "cert.pem").string();
    key = (dir / "key.pem").string();
    const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
                                " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                key + "' -out '" + cert + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
  }
  ~TestCertificate() { fs::remove_all(dir); }
  fs::path dir;
  std::string cert, key;
};

// A whole game asking `url` with the real client, stepped until the time request has ended.
std::unique_ptr<Harness> Start(const std::string& url, const std::string& caFile = {}, double timeout = 10.0) {
  HarnessOptions o;
  o.configure = [&](engine::GameConfig& config) {
    config.http = nullptr;  // the game's own libcurl client
    config.timeService = url;
    config.caFile = caFile;
  };
  auto h = std::make_unique<Harness>(std::move(o));
  h->Get<DailyRewards>().timeRequestSeconds = timeout;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!h->Get<DailyRewards>().startUpFinished() && std::chrono::steady_clock::now() < deadline) {
    h->Step();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_TRUE(h->Get<DailyRewards>().startUpFinished()) << "the request never ended";
  return h;
}

// The player's side: with the time known, the screen opens and the reward is claimed once;
// without, the warning opens instead and nothing is paid.
void ExpectClaimable(Harness& h, bool claimable) {
  ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.OpenDailyRewardsScreen"));
  h.StepSeconds(1.0);
  EXPECT_EQ(h.Visible("dailyRewardsScreen"), claimable);
  EXPECT_EQ(h.Visible("dailyRewardsLogInFailedWarningScreen"), !claimable);
  const std::int64_t before = h.Get<Finances>().cash;
  ASSERT_TRUE(h.game().actions.Run("ClaimButton.OnClaimButtonClicked"));
  EXPECT_EQ(h.Get<Finances>().cash - before, claimable ? 1000 : 0);
}

void ExpectFailed(Harness& h, const std::string& why) {
  EXPECT_TRUE(h.Get<DailyRewards>().serverTimeFetchFailed);
  EXPECT_TRUE(h.Logged("Error fetching server time: " + why)) << why;
  EXPECT_TRUE(h.Logged("Fetched Server Time: 0001-01-01 00:00:00"));
  ExpectClaimable(h, false);
}

std::string Base(int port, const char* scheme = "http") {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
}

TEST(TimeRequest, AServiceThatFailsOrAnswersNonsense) {
  struct Case {
    const char* mode;  // null: nobody listens
    const char* why;   // the start of the logged reason
  };
  const std::vector<Case> cases = {
      {nullptr, "Couldn't connect"},
      {"status500", "HTTP 500"},
      {"malformed", "[json.exception.parse_error"},
      {"missing", "the answer holds no utc_datetime"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode ? c.mode : "refused");
    std::unique_ptr<TimeServer> server;
    if (c.mode) server = std::make_unique<TimeServer>(c.mode);
    auto h = Start(Base(server ? server->port() : ClosedPort()));
    if (server) {
      EXPECT_EQ(server->FirstRequest(), "GET /api/timezone/UTC\n");
    }
    ExpectFailed(*h, c.why);
  }
}

TEST(TimeRequest, AServiceThatNeverAnswersTimesOut) {
  TimeServer server("silent");
  const auto started = std::chrono::steady_clock::now();
  auto h = Start(Base(server.port()), {}, 0.5);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_GE(took, 450ms);
  EXPECT_LT(took, 8s);
  ExpectFailed(*h, "Timeout was reached");
}

TEST(TimeRequest, HttpsWithTheTrustedTestCertificate) {
  TestCertificate certificate;
  TimeServer server("ok", {certificate.cert, certificate.key});
  {
    SCOPED_TRACE("trusted through the setting");
    auto h = Start(Base(server.port(), "https"), certificate.cert);
    EXPECT_FALSE(h->Get<DailyRewards>().serverTimeFetchFailed);
    EXPECT_TRUE(h->Logged("Fetched Server Time: 2026-12-30 12:00:00"));
    ExpectClaimable(*h, true);
  }
  {
    // Verification stays on: the system's authorities do not know the test's certificate.
    SCOPED_TRACE("not trusted");
    auto h = Start(Base(server.port(), "https"));
    ExpectFailed(*h, "SSL peer certificate or SSH remote key was not OK");
  }
}

}  // namespace
