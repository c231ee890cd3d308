#include "engine/Platform.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Store.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// MainThreadQueue

void MainThreadQueue::Post(std::function<void()> work) {
  std::function<void()> wake;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    work_.push_back(std::move(work));
    // Copied under the lock, so SetWake() can replace the wake on another thread while this copy
    // is being called.
    wake = wake_;
  }
  // Outside the lock: the wake may take locks of its own, or post.
  if (wake) wake();
}

void MainThreadQueue::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taking the whole batch in one swap leaves the lock free while work runs, so work may call
    // Post() without deadlocking. Empty() doesn't count the batch and can answer true while part
    // of it has yet to run.
    batch.swap(work_);
  }
  // Work posted while this runs waits for the next Drain.
  while (!batch.empty()) {
    // Popped before it runs, so work that throws is already gone and isn't put back for a second
    // try.
    std::function<void()> work = std::move(batch.front());
    batch.pop_front();
    try {
      if (work) work();
    } catch (...) {
      // Keep what has not run yet, ahead of anything posted since, then let the caller see the error.
      std::lock_guard<std::mutex> lock(mutex_);
      // Going from back to front keeps the order: if A of A, B, C throws after D was posted, C and
      // then B go in front, leaving B, C, D.
      while (!batch.empty()) {
        work_.push_front(std::move(batch.back()));
        batch.pop_back();
      }
      throw;
    }
  }
}

bool MainThreadQueue::Empty() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return work_.empty();
}

void MainThreadQueue::SetWake(std::function<void()> wake) {
  std::lock_guard<std::mutex> lock(mutex_);
  wake_ = std::move(wake);
}

// ---------------------------------------------------------------------------------------------
// PageUrlOpener

void PageUrlOpener::OpenUrl(const std::string& url) { effects_.Add({{"type", "url"}, {"url", url}}); }

// ---------------------------------------------------------------------------------------------
// CurlHttpClient

namespace {

constexpr std::size_t kMaxBody = 1024 * 1024;
constexpr long kMaxRedirects = 10;
constexpr double kDefaultTimeoutSeconds = 30.0;  // for a timeout that is zero, negative or not a number
constexpr double kMaxTimeoutSeconds = 24.0 * 3600.0;

struct Transfer {
  std::string body;
  bool tooLarge = false;
};

// libcurl hands over the body in pieces, so the limit is checked against the running total before
// each append. A body of exactly 1,048,576 bytes passes; one byte more stops the transfer. The
// flag lets Perform() tell this stop from other write errors.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer->body.size() + bytes > kMaxBody) {
    transfer->tooLarge = true;
    return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// The result is never below 1, because libcurl reads a timeout of 0 as no limit: 0.0004 s rounds
// to 0 ms and becomes 1. The cap comes before the conversion, so even infinity ends as 86,400,000
// ms.
long TimeoutMs(double seconds) {
  if (!(seconds > 0.0)) seconds = kDefaultTimeoutSeconds;  // also catches NaN
  seconds = std::min(seconds, kMaxTimeoutSeconds);
  return std::max(1L, static_cast<long>(std::lround(seconds * 1000.0)));
}

// Blocks until the transfer ends. Each call has its own handle and buffers, so workers can run it
// side by side.
HttpResponse Perform(const std::string& url, double timeoutSeconds, const std::string& caFile) {
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "cannot start a request (curl_easy_init failed)";
    return response;
  }
  Transfer transfer;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM from worker threads
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, TimeoutMs(timeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https,http");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
  // Refuses a body whose announced length is over the limit; OnBody() covers lengths not known
  // beforehand.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBody));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  // Read before cleanup frees the handle. A transfer that breaks off after the headers can leave a
  // status such as 200 here although ok stays false.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);

  response.status = status;
  if (code != CURLE_OK) {
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      response.error = "response body is larger than 1 MiB";
    } else {
      response.error = curl_easy_strerror(code);
      if (errorBuffer[0] != '\0') response.error += std::string(": ") + errorBuffer;
    }
    return response;  // body dropped: a cut-off answer is no answer
  }
  // The body is kept for every status, so a 404 arrives with ok false, the error "HTTP 404" and
  // the text the server sent.
  response.body = std::move(transfer.body);
  if (status >= 200 && status < 300) {
    response.ok = true;
  } else {
    response.error = "HTTP " + std::to_string(status);
  }
  return response;
}

void GlobalInitOnce() {
  // The static runs the initialisation once, even with several threads calling, and remembers a
  // failure, so later clients throw too.
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) throw std::runtime_error(std::string("curl_global_init failed: ") + curl_easy_strerror(code));
}

}  // namespace

CurlHttpClient::CurlHttpClient(MainThreadQueue& queue, std::string caFile) : queue_(queue), caFile_(std::move(caFile)) {
  GlobalInitOnce();
}

// Workers use queue_ and caFile_, so they must end before the members go. Their last answers are
// only posted here, not run.
CurlHttpClient::~CurlHttpClient() {
  std::vector<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    workers.swap(workers_);
  }
  for (Worker& worker : workers) worker.thread.join();
}

// Runs at each Get(), so finished threads don't pile up until destruction.
void CurlHttpClient::ReapFinishedLocked() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->done->load(std::memory_order_acquire)) {
      it->thread.join();  // it has only its return left to run
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

void CurlHttpClient::Get(const std::string& url, double timeoutSeconds, std::function<void(const HttpResponse&)> onDone) {
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::lock_guard<std::mutex> lock(mutex_);
  ReapFinishedLocked();
  // The lambda owns a copy of the URL, since the caller's string may be gone before the worker
  // reads it.
  std::thread thread([this, url, timeoutSeconds, onDone = std::move(onDone), done]() mutable {
    HttpResponse response = Perform(url, timeoutSeconds, caFile_);
    queue_.Post([onDone = std::move(onDone), response = std::move(response)]() {
      if (onDone) onDone(response);
    });
    // Set after the answer is posted, so a join that follows doesn't wait on the network. The flag
    // is shared because its Worker entry can move within the vector meanwhile.
    done->store(true, std::memory_order_release);
  });
  workers_.push_back(Worker{std::move(thread), std::move(done)});
}

// ---------------------------------------------------------------------------------------------
// FakeHttpClient

void FakeHttpClient::Get(const std::string& url, double timeoutSeconds, std::function<void(const HttpResponse&)> onDone) {
  urls.push_back(url);
  requests.push_back(Request{url, timeoutSeconds, std::move(onDone)});
}

bool FakeHttpClient::Respond(const HttpResponse& response) {
  if (requests.empty()) return false;
  Request request = std::move(requests.front());
  requests.pop_front();  // before the callback, which may ask again
  if (request.onDone) request.onDone(response);
  return true;
}

// ---------------------------------------------------------------------------------------------
// GameServices

void GameServices::Authenticate(std::function<void(bool)> onDone) {
  // A failed sign-in also ends an earlier successful one.
  authenticated = signInSucceeds;
  if (onDone) onDone(signInSucceeds);
}

namespace {

constexpr std::size_t kMaxReportsKept = 1000;  // what a test can look at; a frame's repeats stay bounded

template <class T>
void KeepReport(std::vector<T>& reports, T report) {
  if (reports.size() >= kMaxReportsKept) reports.erase(reports.begin());
  reports.push_back(std::move(report));
}

}  // namespace

// Both pointers are borrowed and must stay valid while reports come in. Without a store nothing is
// kept; without a clock no date is written.
void GameServices::Keep(KeyValueStore* store, Clock* clock) {
  store_ = store;
  clock_ = clock;
}

std::vector<std::string> GameServices::Unlocked() const {
  std::vector<std::string> ids;
  if (!store_) return ids;
  const std::string list = store_->GetString(kUnlockedKey, "");
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    // Empty pieces are skipped: "a,,b" gives a and b.
    if (end > start) ids.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

bool GameServices::IsUnlocked(const std::string& achievementId) const {
  const std::vector<std::string> ids = Unlocked();
  return std::find(ids.begin(), ids.end(), achievementId) != ids.end();
}

std::int64_t GameServices::BestScore() const { return store_ ? store_->GetInt(kBestScoreKey, 0) : 0; }

std::string GameServices::BestScoreDate() const { return store_ ? store_->GetString(kBestScoreDateKey, "") : ""; }

void GameServices::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> onDone) {
  const bool ok = IsAuthenticated();
  // An achievement already unlocked is taken again without a trace.
  if (ok && IsUnlocked(achievementId)) {
    if (onDone) onDone(true);
    return;
  }
  KeepReport(progressReports, {achievementId, progress});
  // An id containing a comma would be read back by Unlocked() as two ids, so it isn't stored.
  if (ok && store_ && progress >= 100.0 && achievementId.find(',') == std::string::npos) {
    const std::string list = store_->GetString(kUnlockedKey, "");
    store_->SetString(kUnlockedKey, list.empty() ? achievementId : list + "," + achievementId);
  }
  if (onDone) onDone(ok);
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> onDone) {
  const bool ok = IsAuthenticated();
  // BestScore() answers 0 when nothing is kept, so the key itself is checked; otherwise a first
  // score of 0 or -5 would be dropped as no better.
  const bool kept = store_ && store_->HasKey(kBestScoreKey);
  // Only a better score is news.
  if (ok && kept && score <= BestScore()) {
    if (onDone) onDone(true);
    return;
  }
  KeepReport(scoreReports, {leaderboardId, score});
  if (ok && store_) {
    store_->SetInt(kBestScoreKey, score);
    if (clock_) {
      const std::time_t t = std::chrono::system_clock::to_time_t(clock_->UtcNow());
      std::tm utc{};
      gmtime_r(&t, &utc);
      char date[32];
      std::strftime(date, sizeof date, "%Y-%m-%d", &utc);
      store_->SetString(kBestScoreDateKey, date);
    }
  }
  if (onDone) onDone(ok);
}

// ---------------------------------------------------------------------------------------------
// AdSdk

void AdSdk::Init(const std::string& key) {
  appKey = key;
  initialised = true;
}

void AdSdk::LoadInterstitial() {
  loaded = true;
  ++loads;
}

void AdSdk::ShowInterstitial() {
  // Each load pays for one show: a second call without a new LoadInterstitial() adds no effect and
  // no count.
  if (!loaded) return;
  effects_.Add({{"type", "advert"}});
  ++shows;
  loaded = false;
}

// ---------------------------------------------------------------------------------------------
// VendorServices

void VendorServices::InitializeAsync(const std::string& env, std::function<void(bool, const std::string&)> onDone) {
  environment = env;
  initialised = succeeds;
  if (onDone) onDone(succeeds, succeeds ? std::string() : std::string("vendor services are not available"));
}

}  // namespace engine
