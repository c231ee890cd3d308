#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// What a frame did besides changing the scene: sounds played, URLs opened, adverts shown.
// The page receives them with the frame's changes. Game thread only.
struct Effects {
  std::vector<nlohmann::json> pending;
  void Add(nlohmann::json effect) { pending.push_back(std::move(effect)); }
  std::vector<nlohmann::json> Take() { return std::exchange(pending, {}); }
};

// Work handed to the game thread from other threads (HTTP answers, service callbacks).
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs everything posted so far, on the calling (game) thread.
  void Drain();
  bool Empty() const;
  // Called after each Post, from the posting thread, so a sleeping loop can wake.
  void SetWake(std::function<void()> wake);

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> work_;
  std::function<void()> wake_;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

// The page opens the URL: it arrives there as a {"type":"url"} effect.
class PageUrlOpener : public UrlOpener {
 public:
  explicit PageUrlOpener(Effects& effects) : effects_(effects) {}
  void OpenUrl(const std::string& url) override;

 private:
  Effects& effects_;
};

class FakeUrlOpener : public UrlOpener {
 public:
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// The platform identifier: "IPhonePlayer" on iOS builds, "Android" otherwise.
class PlatformInfo {
 public:
  explicit PlatformInfo(bool ios) : ios_(ios) {}
  bool isIos() const { return ios_; }
  std::string Identifier() const { return ios_ ? "IPhonePlayer" : "Android"; }

 private:
  bool ios_;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point UtcNow() = 0;
};

class SystemClock : public Clock {
 public:
  std::chrono::system_clock::time_point UtcNow() override { return std::chrono::system_clock::now(); }
};

class FakeClock : public Clock {
 public:
  std::chrono::system_clock::time_point UtcNow() override { return now; }
  std::chrono::system_clock::time_point now{};
};

struct HttpResponse {
  bool ok = false;       // transport succeeded and status was 2xx
  long status = 0;       // 0 when no answer came
  std::string body;
  std::string error;     // transport error or "HTTP <status>"
};

// One HTTPS GET with a total timeout; the answer reaches the caller on the game thread.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void Get(const std::string& url, double timeoutSeconds, std::function<void(const HttpResponse&)> onDone) = 0;
};

// libcurl on a worker thread per request; the callback is posted to the game thread.
// HTTPS answers are verified against `caFile` when one is given, else against the system's store.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(MainThreadQueue& queue, std::string caFile = {});
  ~CurlHttpClient() override;  // waits for requests still running
  void Get(const std::string& url, double timeoutSeconds, std::function<void(const HttpResponse&)> onDone) override;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  // Joins workers whose request has finished; called with mutex_ held.
  void ReapFinishedLocked();

  MainThreadQueue& queue_;
  const std::string caFile_;
  std::mutex mutex_;
  std::vector<Worker> workers_;
};

// Keeps requests until the test answers them.
class FakeHttpClient : public HttpClient {
 public:
  struct Request {
    std::string url;
    double timeoutSeconds;
    std::function<void(const HttpResponse&)> onDone;
  };
  void Get(const std::string& url, double timeoutSeconds, std::function<void(const HttpResponse&)> onDone) override;
  // Answers the oldest open request; returns false when none is open.
  bool Respond(const HttpResponse& response);
  std::deque<Request> requests;
  std::vector<std::string> urls;  // every URL asked for, answered or not
};

class KeyValueStore;

// Stand-in for the game-services plugin: sign-in, achievements, scores and their screens. With a
// store it keeps the unlocked achievements and the best score there, as a service would keep them
// on its side; they reach the disk with the game's next write-out.
class GameServices {
 public:
  virtual ~GameServices() = default;
  void Keep(KeyValueStore* store, Clock* clock);
  bool IsUnlocked(const std::string& achievementId) const;
  std::vector<std::string> Unlocked() const;
  std::int64_t BestScore() const;
  std::string BestScoreDate() const;  // empty while no score is kept
  virtual void Authenticate(std::function<void(bool)> onDone);
  virtual bool IsAuthenticated() const { return authenticated; }
  virtual void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> onDone);
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> onDone);
  virtual void ShowAchievementsUI() { ++achievementsShown; }
  virtual void ShowLeaderboardUI() { ++leaderboardsShown; }

  // No plugin here: sign-in answers with this.
  bool signInSucceeds = true;
  bool authenticated = false;
  std::vector<std::pair<std::string, double>> progressReports;
  std::vector<std::pair<std::string, std::int64_t>> scoreReports;
  int achievementsShown = 0;
  int leaderboardsShown = 0;

  static constexpr const char* kUnlockedKey = "GameServicesUnlocked";
  static constexpr const char* kBestScoreKey = "GameServicesBestScore";
  static constexpr const char* kBestScoreDateKey = "GameServicesBestScoreDate";

 private:
  KeyValueStore* store_ = nullptr;
  Clock* clock_ = nullptr;
};

// Stand-in for the advertising SDK. A shown advert reaches the page as an {"type":"advert"} effect.
class AdSdk {
 public:
  explicit AdSdk(Effects& effects) : effects_(effects) {}
  virtual ~AdSdk() = default;
  virtual void Init(const std::string& appKey);
  virtual void ValidateIntegration() { ++validations; }
  virtual void OnApplicationPause(bool paused) { lastPause = paused; }
  virtual void LoadInterstitial();
  virtual bool IsInterstitialReady() const { return loaded; }
  virtual void ShowInterstitial();

  std::string appKey;
  bool initialised = false;
  bool loaded = false;
  int loads = 0;
  int shows = 0;
  int validations = 0;
  bool lastPause = false;

 private:
  Effects& effects_;
};

// Stand-in for the engine vendor's online services core.
class VendorServices {
 public:
  virtual ~VendorServices() = default;
  // Calls back with success, or false and the reason.
  virtual void InitializeAsync(const std::string& environment, std::function<void(bool, const std::string&)> onDone);
  std::string environment;
  bool initialised = false;
  bool succeeds = true;
};

// Everything outside the game that the game talks to.
struct Platform {
  PlatformInfo info{false};
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<AdSdk> ads;
  std::unique_ptr<VendorServices> vendor;
};

}  // namespace engine
