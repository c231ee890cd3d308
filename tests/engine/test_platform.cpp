#include "engine/Platform.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace {

using engine::HttpResponse;
using engine::MainThreadQueue;
using nlohmann::json;
using namespace std::chrono_literals;

// ---------------------------------------------------------------------------------------------
// Log

using engine::Log;
using engine::LogLevel;

TEST(Log, KeepsEveryLineWithItsLevel) {
  Log::SetEcho(false);
  Log::Clear();
  Log::Info("an info line");
  Log::Warning("a warning line");
  Log::Error("an error line");
  Log::Write(LogLevel::Info, "written");
  const auto entries = Log::Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].level, LogLevel::Info);
  EXPECT_EQ(entries[1].level, LogLevel::Warning);
  EXPECT_EQ(entries[2].level, LogLevel::Error);
  EXPECT_EQ(entries[2].message, "an error line");
  EXPECT_TRUE(Log::Contains("warning li"));
  EXPECT_FALSE(Log::Contains("not there"));
  Log::Clear();
  EXPECT_TRUE(Log::Entries().empty());
  // Echo is global, so it is switched back on for the tests that follow.
  Log::SetEcho(true);
}

TEST(Log, EchoesToStderrWithAPrefixUnlessSilenced) {
  Log::Clear();
  Log::SetEcho(true);
  // Capturing starts after the setup, so only the three lines below are compared.
  testing::internal::CaptureStderr();
  Log::Warning("heat is rising");
  Log::Error("vault is open");
  Log::Info("all quiet");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] heat is rising\n[error] vault is open\n[info] all quiet\n");

  Log::SetEcho(false);
  testing::internal::CaptureStderr();
  Log::Warning("silenced");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(Log::Contains("silenced"));  // still kept
  Log::SetEcho(true);
  Log::Clear();
}

// The 8 x 500 = 4000 threaded lines fit under the cap of 10000, so a lost one would show in the
// count. With 12000 more, the oldest go first: all the threaded lines and fillers 0 to 1999,
// leaving 2000 to 11999.
TEST(Log, IsSafeFromManyThreadsAndKeepsOnlyTheNewestLines) {
  Log::SetEcho(false);
  Log::Clear();
  std::vector<std::thread> writers;
  for (int t = 0; t < 8; ++t) {
    writers.emplace_back([t] {
      for (int i = 0; i < 500; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  }
  // Joined before counting, so every writer has finished.
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(Log::Entries().size(), 4000u);

  for (int i = 0; i < 12000; ++i) Log::Info("filler " + std::to_string(i));
  const auto entries = Log::Entries();
  EXPECT_EQ(entries.size(), 10000u);
  EXPECT_EQ(entries.back().message, "filler 11999");
  EXPECT_EQ(entries.front().message, "filler 2000");
  Log::Clear();
  Log::SetEcho(true);
}

// ---------------------------------------------------------------------------------------------
// MainThreadQueue

TEST(MainThreadQueue, DrainRunsPostedWorkOnTheCallerInOrder) {
  MainThreadQueue queue;
  EXPECT_TRUE(queue.Empty());
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  std::thread poster([&] {
    for (int i = 0; i < 3; ++i) {
      // i is captured by value, because the loop variable is gone by the time Drain runs the item.
      queue.Post([&, i] {
        // No lock is needed on these vectors: the items run on the draining thread, and the poster
        // only queues them.
        ran.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  poster.join();
  EXPECT_FALSE(queue.Empty());
  EXPECT_TRUE(ran.empty()) << "nothing runs before Drain";
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_TRUE(queue.Empty());
  queue.Drain();  // nothing left: nothing happens
  EXPECT_EQ(ran.size(), 3u);
}

// A Drain takes only what was queued when it began. Otherwise an item that posts itself again
// could keep one Drain from ever returning.
TEST(MainThreadQueue, WorkPostedDuringDrainWaitsForTheNextDrain) {
  MainThreadQueue queue;
  int runs = 0;
  queue.Post([&] {
    ++runs;
    queue.Post([&] { ++runs; });
  });
  queue.Drain();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(queue.Empty());
  queue.Drain();
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, WakeIsCalledAfterEachPostWithTheWorkAlreadyQueued) {
  MainThreadQueue queue;
  // Atomic, because four posters may cause wakes at the same time.
  std::atomic<int> wakes{0};
  std::atomic<bool> sawEmpty{false};
  queue.SetWake([&] {
    ++wakes;
    // Nothing drains the queue here, so finding it empty would mean that the wake came before the
    // item was stored.
    if (queue.Empty()) sawEmpty = true;  // would deadlock if called under the queue's lock
  });
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&] {
      for (int i = 0; i < 100; ++i) queue.Post([] {});
    });
  }
  for (auto& poster : posters) poster.join();
  // 4 threads x 100 posts, with no wakes merged.
  EXPECT_EQ(wakes.load(), 400);
  EXPECT_FALSE(sawEmpty.load());
}

// The throwing item counts as used up: the second Drain goes on with the third item and does not
// throw again.
TEST(MainThreadQueue, AThrowingItemKeepsTheRestForTheNextDrain) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] { ran.push_back(1); });
  queue.Post([] { throw std::runtime_error("boom"); });
  queue.Post([&] { ran.push_back(3); });
  EXPECT_THROW(queue.Drain(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

// ---------------------------------------------------------------------------------------------
// Stand-ins

TEST(PageUrlOpener, AddsAUrlEffect) {
  engine::Effects effects;
  engine::PageUrlOpener opener(effects);
  opener.OpenUrl("https://example.invalid/store?id=1");
  const auto taken = effects.Take();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0], (json{{"type", "url"}, {"url", "https://example.invalid/store?id=1"}}));
  // Take hands the effects over and leaves the list empty, so an effect is delivered once.
  EXPECT_TRUE(effects.Take().empty());
}

TEST(FakeHttpClient, KeepsRequestsUntilAnswered) {
  engine::FakeHttpClient http;
  std::vector<std::string> answers;
  http.Get("https://a.invalid/1", 5.0, [&](const HttpResponse& r) { answers.push_back("1:" + r.body); });
  http.Get("https://a.invalid/2", 7.0, [&](const HttpResponse& r) { answers.push_back("2:" + r.body); });
  ASSERT_EQ(http.requests.size(), 2u);
  EXPECT_EQ(http.requests[1].timeoutSeconds, 7.0);
  EXPECT_TRUE(answers.empty());
  HttpResponse response;
  response.ok = true;
  response.status = 200;
  response.body = "x";
  // Answers go to the oldest open request first, so "x" reaches the first callback. Respond
  // returns false once no request is left.
  EXPECT_TRUE(http.Respond(response));
  EXPECT_EQ(answers, (std::vector<std::string>{"1:x"}));
  response.body = "y";
  EXPECT_TRUE(http.Respond(response));
  EXPECT_FALSE(http.Respond(response));
  EXPECT_EQ(answers, (std::vector<std::string>{"1:x", "2:y"}));
  // The list of addresses stays after the requests have been answered.
  EXPECT_EQ(http.urls, (std::vector<std::string>{"https://a.invalid/1", "https://a.invalid/2"}));
}

TEST(GameServices, SignInAndReports) {
  engine::GameServices services;
  std::vector<bool> results;
  auto record = [&](bool ok) { results.push_back(ok); };

  // Fails but is still recorded, which is why scoreReports holds two entries below and the 42 is
  // at index 1.
  services.ReportScore(10, "board", record);  // not signed in yet
  EXPECT_FALSE(services.IsAuthenticated());
  services.Authenticate(record);
  EXPECT_TRUE(services.IsAuthenticated());
  services.ReportProgress("ach", 100.0, record);
  services.ReportScore(42, "board", record);
  // In call order: the early score, the sign-in, the progress and the second score.
  EXPECT_EQ(results, (std::vector<bool>{false, true, true, true}));
  ASSERT_EQ(services.progressReports.size(), 1u);
  EXPECT_EQ(services.progressReports[0], (std::pair<std::string, double>{"ach", 100.0}));
  ASSERT_EQ(services.scoreReports.size(), 2u);
  EXPECT_EQ(services.scoreReports[1], (std::pair<std::string, std::int64_t>{"board", 42}));
  services.ReportScore(1, "board", nullptr);  // no callback is fine
  services.ShowAchievementsUI();
  services.ShowLeaderboardUI();
  EXPECT_EQ(services.achievementsShown, 1);
  EXPECT_EQ(services.leaderboardsShown, 1);
}

TEST(GameServices, FailedSignInLeavesReportsFailing) {
  engine::GameServices services;
  // Must be set before Authenticate, which decides the outcome.
  services.signInSucceeds = false;
  std::optional<bool> signedIn;
  services.Authenticate([&](bool ok) { signedIn = ok; });
  ASSERT_TRUE(signedIn.has_value());
  EXPECT_FALSE(*signedIn);
  EXPECT_FALSE(services.IsAuthenticated());
  std::optional<bool> reported;
  services.ReportProgress("ach", 50.0, [&](bool ok) { reported = ok; });
  // The callback still runs, with false, and the attempt is kept in progressReports.
  EXPECT_EQ(reported, false);
  EXPECT_EQ(services.progressReports.size(), 1u);
}

// One load allows one show. Showing uses up the loaded advert, so another show needs another load;
// without one, neither the counter nor the effects change.
TEST(AdSdk, ShowsOnlyALoadedInterstitial) {
  engine::Effects effects;
  engine::AdSdk ads(effects);
  ads.Init("app-key");
  EXPECT_TRUE(ads.initialised);
  EXPECT_EQ(ads.appKey, "app-key");

  ads.ShowInterstitial();  // nothing loaded: nothing happens
  EXPECT_EQ(ads.shows, 0);
  EXPECT_TRUE(effects.pending.empty());

  ads.LoadInterstitial();
  EXPECT_TRUE(ads.IsInterstitialReady());
  EXPECT_EQ(ads.loads, 1);
  ads.ShowInterstitial();
  EXPECT_EQ(ads.shows, 1);
  EXPECT_FALSE(ads.IsInterstitialReady());
  ASSERT_EQ(effects.pending.size(), 1u);
  EXPECT_EQ(effects.pending[0], (json{{"type", "advert"}}));

  ads.ShowInterstitial();  // used up
  EXPECT_EQ(ads.shows, 1);
  EXPECT_EQ(effects.pending.size(), 1u);

  ads.ValidateIntegration();
  ads.OnApplicationPause(true);
  EXPECT_EQ(ads.validations, 1);
  EXPECT_TRUE(ads.lastPause);
}

TEST(VendorServices, InitializeCallsBackAtOnce) {
  engine::VendorServices vendor;
  std::optional<bool> result;
  vendor.InitializeAsync("production", [&](bool ok, const std::string&) { result = ok; });
  // Checked straight after the call, with nothing drained or waited for in between.
  EXPECT_EQ(result, true);
  EXPECT_TRUE(vendor.initialised);
  EXPECT_EQ(vendor.environment, "production");

  engine::VendorServices failing;
  failing.succeeds = false;
  std::string reason;
  failing.InitializeAsync("staging", [&](bool ok, const std::string& why) {
    result = ok;
    reason = why;
  });
  // result still held true from the first service, so false here shows that this callback ran too.
  EXPECT_EQ(result, false);
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(failing.initialised);
  // The environment is stored even when initialising fails.
  EXPECT_EQ(failing.environment, "staging");
}

// ---------------------------------------------------------------------------------------------
// CurlHttpClient against servers on 127.0.0.1

// cpp-httplib on a free port of 127.0.0.1, on a thread of its own.
class LocalServer {
 public:
  // Sets up the routes, binds, then listens on a second thread. Binding comes first, so the port
  // is known before the thread starts and a failure to bind can be thrown to the test.
  LocalServer() {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello, kolvrane", "text/plain"); });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      // One byte over the 1 MiB that the client accepts; the next route sits exactly on it.
      res.set_content(std::string(1024 * 1024 + 1, 'z'), "application/octet-stream");
    });
    server_.Get("/exactly-1mib", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(1024 * 1024, 'z'), "application/octet-stream");
    });
    server_.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& res) {
      // No Content-Length: the client must stop at 1 MiB by counting.
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        // Offers 3 MiB in 64 KiB pieces, 48 in all. The client's limit is reached after 16 of
        // them.
        if (offset >= 3 * 1024 * 1024) {
          sink.done();
          return true;
        }
        const std::string chunk(64 * 1024, 'c');
        // A failed write, such as after the client hangs up, returns false and ends the transfer.
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    server_.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a local HTTP server");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to 3000 x 10 ms = 30 s for the server to run, so that a test's requests do not race
    // its start.
    for (int i = 0; i < 3000 && !server_.is_running(); ++i) std::this_thread::sleep_for(10ms);
  }
  ~LocalServer() {
    // Must come before the join: the thread sits in listen_after_bind until the server is stopped.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A socket that listens but never accepts nor answers: the kernel completes the connection, then silence.
class SilentServer {
 public:
  // Binds to port 0, which lets the kernel pick a free port, then reads the chosen one back with
  // getsockname. Without that step Url could not name the port.
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 16) != 0) {
      throw std::runtime_error("cannot make a silent server");
    }
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/never"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Waits, via the queue's wake, until something is posted.
class Waiter {
 public:
  // Adds one for each wake and wakes whoever is waiting. The wake holds a pointer to this object,
  // so the destructor must remove it, and the queue must outlive the Waiter. Tests therefore
  // declare the queue first.
  explicit Waiter(MainThreadQueue& queue) : queue_(queue) {
    queue_.SetWake([this] {
      std::lock_guard<std::mutex> lock(mutex_);
      ++posts_;
      cv_.notify_all();
    });
  }
  ~Waiter() { queue_.SetWake(nullptr); }
  // Returns false if the limit passes first. The count runs from construction, not from the last
  // call, so posts made before the wait are included; the predicate also covers spurious wakeups.
  bool WaitForPosts(int count, std::chrono::milliseconds limit = 15s) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, limit, [&] { return posts_ >= count; });
  }

 private:
  MainThreadQueue& queue_;
  std::mutex mutex_;
  std::condition_variable cv_;
  int posts_ = 0;
};

class CurlTest : public ::testing::Test {
 protected:
  // One GET, answered through the queue.
  HttpResponse Fetch(const std::string& url, double timeoutSeconds = 10.0) {
    MainThreadQueue queue;
    Waiter waiter(queue);
    std::optional<HttpResponse> answer;
    {
      // The client lives only in this inner block and is destroyed before the queue and the waiter
      // it depends on.
      engine::CurlHttpClient http(queue);
      http.Get(url, timeoutSeconds, [&](const HttpResponse& r) { answer = r; });
      EXPECT_TRUE(waiter.WaitForPosts(1)) << url;
    }
    // The callback runs here, on the test's thread, and fills answer. Until then it is empty even
    // though the request is done.
    queue.Drain();
    EXPECT_TRUE(answer.has_value()) << url;
    // If no answer came, the failure is already recorded above and the test goes on with a default
    // response.
    return answer.value_or(HttpResponse{});
  }
  // A fixture object is made for each test, so each one has its own server and port.
  LocalServer server_;
};

TEST_F(CurlTest, A200ArrivesThroughTheQueueOnlyWhenDrainRuns) {
  MainThreadQueue queue;
  Waiter waiter(queue);
  engine::CurlHttpClient http(queue);
  std::optional<HttpResponse> answer;
  std::thread::id answeredOn;
  http.Get(server_.Url("/hello"), 10.0, [&](const HttpResponse& r) {
    answer = r;
    answeredOn = std::this_thread::get_id();
  });
  ASSERT_TRUE(waiter.WaitForPosts(1));
  // Leaves a little time in which a callback wrongly run on another thread would show itself.
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(answer.has_value()) << "the answer must wait for Drain";
  EXPECT_FALSE(queue.Empty());
  queue.Drain();
  ASSERT_TRUE(answer.has_value());
  // Proves that the callback ran on the thread that called Drain, not on one of the client's.
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(answer->ok) << answer->error;
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "hello, kolvrane");
  EXPECT_EQ(answer->error, "");
}

TEST_F(CurlTest, ManyRequestsAtOnceAllArrive) {
  MainThreadQueue queue;
  Waiter waiter(queue);
  engine::CurlHttpClient http(queue);
  // A plain int is enough: all the callbacks run one after another inside Drain.
  int oks = 0;
  constexpr int kRequests = 20;
  for (int i = 0; i < kRequests; ++i) {
    http.Get(server_.Url("/hello"), 10.0, [&](const HttpResponse& r) { oks += r.ok ? 1 : 0; });
  }
  // Waits for all 20 posts, so a single Drain delivers every answer.
  ASSERT_TRUE(waiter.WaitForPosts(kRequests));
  queue.Drain();
  EXPECT_EQ(oks, kRequests);
}

// The connection succeeds and then nothing arrives, so only the request's own timeout can end it.
TEST_F(CurlTest, AServerThatNeverAnswersHitsTheTimeout) {
  SilentServer silent;
  const auto started = std::chrono::steady_clock::now();
  const HttpResponse response = Fetch(silent.Url(), 0.3);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_FALSE(response.ok);
  // No HTTP answer was received, so there is no status to report.
  EXPECT_EQ(response.status, 0);
  // Leaves out the first letter to match both "Timeout" and "timeout".
  EXPECT_NE(response.error.find("imeout"), std::string::npos) << response.error;
  // The lower bound leaves 50 ms of slack under the 0.3 s timeout and shows that the request did
  // not fail at once. The upper one allows for a slow machine.
  EXPECT_GE(took, 250ms);
  EXPECT_LT(took, 5s);
}

TEST_F(CurlTest, ANon2xxStatusIsNotOk) {
  const HttpResponse response = Fetch(server_.Url("/missing"));
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.error, "HTTP 404");
  // The body is kept although the request is not ok, so a caller can still read the server's
  // message.
  EXPECT_EQ(response.body, "no such page");
}

TEST_F(CurlTest, BodiesOverOneMebibyteAreRefused) {
  // The limit is inclusive: 1,048,576 bytes pass and one more is refused.
  const HttpResponse exact = Fetch(server_.Url("/exactly-1mib"));
  EXPECT_TRUE(exact.ok) << exact.error;
  EXPECT_EQ(exact.body.size(), 1024u * 1024u);

  for (const char* path : {"/huge", "/huge-chunked"}) {
    const HttpResponse response = Fetch(server_.Url(path));
    EXPECT_FALSE(response.ok) << path;
    // An oversized body is dropped whole, not cut to the limit, so a caller cannot take a part for
    // the full answer.
    EXPECT_TRUE(response.body.empty()) << path;
    EXPECT_NE(response.error.find("1 MiB"), std::string::npos) << path << ": " << response.error;
  }
}

// A relative redirect within HTTP is followed to its target. The file scheme is refused both as a
// redirect target and as the address asked for.
TEST_F(CurlTest, OnlyHttpAndHttpsAreFollowed) {
  const HttpResponse redirected = Fetch(server_.Url("/to-hello"));
  EXPECT_TRUE(redirected.ok) << redirected.error;
  EXPECT_EQ(redirected.body, "hello, kolvrane");

  const HttpResponse toFile = Fetch(server_.Url("/to-file"));
  EXPECT_FALSE(toFile.ok);
  // The Unix password file has a line starting with "root:", so finding that text would mean the
  // file had been read.
  EXPECT_EQ(toFile.body.find("root:"), std::string::npos);

  const HttpResponse file = Fetch("file:///etc/passwd");
  EXPECT_FALSE(file.ok);
  EXPECT_TRUE(file.body.empty());
  EXPECT_FALSE(file.error.empty());
}

// There is no Waiter here. Leaving the inner block has to block until the 0.2 s timeout ends the
// request and its answer is posted.
TEST_F(CurlTest, TheDestructorWaitsForRunningRequests) {
  SilentServer silent;
  MainThreadQueue queue;
  std::optional<HttpResponse> answer;
  {
    engine::CurlHttpClient http(queue);
    http.Get(silent.Url(), 0.2, [&](const HttpResponse& r) { answer = r; });
  }
  EXPECT_FALSE(queue.Empty()) << "the request finished before the client was gone";
  // The callback can still run after its client is gone, because the queue holds the posted
  // answer.
  queue.Drain();
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->ok);
}

}  // namespace
