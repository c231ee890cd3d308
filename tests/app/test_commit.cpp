// The durable write-out of a call: after its changes are published, before the caller hears.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "AppTest.h"
#include "engine/Log.h"

namespace {

using namespace std::chrono_literals;

// A disk whose writes wait for the test to let them through, and can fail.
struct Gate {
  std::mutex mutex;
  // Serves both directions: Write signals that it has begun, the test signals that it may go on.
  std::condition_variable changed;
  // Never set back to false, so once released, later writes pass without waiting.
  bool open = false;
  bool writing = false;
  bool full = false;
  std::map<std::string, engine::StoreValue> disk;
};

class GatedBackend : public engine::StoreBackend {
 public:
  explicit GatedBackend(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
  std::map<std::string, engine::StoreValue> LoadAll() override { return {}; }
  // Blocks the calling thread until the gate opens. The second argument is ignored, so disk only
  // gains or overwrites entries.
  void Write(const std::map<std::string, engine::StoreValue>& changed, const std::vector<std::string>&) override {
    std::unique_lock lock(gate_->mutex);
    gate_->writing = true;
    gate_->changed.notify_all();
    // Waiting gives up the mutex, which lets the test look at writing and disk while the write is
    // held.
    gate_->changed.wait(lock, [&] { return gate_->open; });
    gate_->writing = false;
    // Thrown before the copy, so a failed write leaves disk as it was.
    if (gate_->full) throw engine::StoreIoError("disk full");
    for (const auto& [k, v] : changed) gate_->disk[k] = v;
  }

 private:
  std::shared_ptr<Gate> gate_;
};

class Commit : public ::testing::Test {
 protected:
  Commit() {
    engine::Log::SetEcho(false);
    engine::GameConfig config;
    config.sceneDir = app_test::TestSceneDir();
    config.random = std::make_unique<engine::SeededRandom>(1);
    config.storeBackend = std::make_unique<GatedBackend>(gate);
    game = testing_support::CreatePageTestGame(std::move(config));
    loop = std::make_unique<app::GameLoop>(*game, hub);
    loop->Start();
    auto r = loop->Call([this](engine::Game&) { stream = hub.Subscribe("first"); });
    EXPECT_TRUE(r.ok() && stream);
    std::vector<std::string> first;
    // Takes the opening messages off the stream, so a test's searches start at what its own taps
    // publish.
    stream->Next(first, 1s);
  }
  // Opens the gate before stopping the loop, since a write still held there would otherwise never
  // return.
  ~Commit() override {
    {
      std::lock_guard lock(gate->mutex);
      gate->open = true;
    }
    gate->changed.notify_all();
    loop->Stop();
    engine::Log::SetEcho(true);
  }
  // A tap that stores what it did, as a month turn does.
  std::future<app::GameLoop::CallResult> StoredTap() {
    // Call blocks until the tap is answered, so it runs on a thread of its own and the test can
    // watch the gate meanwhile.
    return std::async(std::launch::async, [this] {
      return loop->Call([](engine::Game& g) {
        g.Tap("CountButton");
        g.store->SetInt("taps", g.store->GetInt("taps") + 1);
        g.store->WriteOut();
      });
    });
  }
  std::string NextEvents() {
    std::vector<std::string> out;
    std::string all;
    // Gives up after about 20 x 100 ms = 2 s and returns what came, so the caller's message can
    // show it.
    for (int i = 0; i < 20 && all.find("event: change") == std::string::npos; ++i) {
      stream->Next(out, 100ms);
      for (const auto& m : out) all += m;
      out.clear();
    }
    return all;
  }
  void Release(bool full) {
    {
      // Both flags change under one lock, so a held write can't see open without the matching
      // full.
      std::lock_guard lock(gate->mutex);
      gate->open = true;
      gate->full = full;
    }
    gate->changed.notify_all();
  }

  std::shared_ptr<Gate> gate = std::make_shared<Gate>();
  std::unique_ptr<engine::Game> game;
  app::EventHub hub;
  std::unique_ptr<app::GameLoop> loop;
  std::shared_ptr<app::EventStream> stream;
};

TEST_F(Commit, TheChangeIsPublishedBeforeTheWriteAndTheCallAnsweredOnlyAfterIt) {
  auto answer = StoredTap();
  const std::string events = NextEvents();
  EXPECT_NE(events.find("Taps:</b> 1"), std::string::npos) << events;
  {
    std::unique_lock lock(gate->mutex);
    // The event can arrive before the backend is entered, so the test waits for writing rather
    // than just reading it.
    ASSERT_TRUE(gate->changed.wait_for(lock, 5s, [&] { return gate->writing; }));
    EXPECT_TRUE(gate->disk.empty());
  }
  EXPECT_EQ(answer.wait_for(100ms), std::future_status::timeout) << "answered before the write";
  Release(false);
  EXPECT_TRUE(answer.get().ok());
  std::lock_guard lock(gate->mutex);
  EXPECT_EQ(std::get<std::int64_t>(gate->disk.at("taps")), 1);
}

TEST_F(Commit, AFailedWriteShowsTheNoticeOnceAndTheNextWriteThatWorksHidesIt) {
  // Opened before the first tap, so the next two writes go straight through to the full check and
  // throw.
  Release(true);
  ASSERT_TRUE(StoredTap().get().ok()) << "a failed write must not fail the tap";
  ASSERT_TRUE(StoredTap().get().ok());
  std::vector<std::string> out;
  std::string all;
  // Reads until a 200 ms wait brings nothing, so a second notice would have time to appear.
  while (stream->Next(out, 200ms) && !out.empty()) {
    for (const auto& m : out) all += m;
    out.clear();
  }
  const std::string notice = "event: savenotice\ndata: {\"text\":\"The game could not be saved: disk full. It will be "
                             "saved again at the next chance.\"}\n\n";
  const auto at = all.find(notice);
  ASSERT_NE(at, std::string::npos) << all;
  EXPECT_EQ(all.find(notice, at + 1), std::string::npos) << "told again at the second failure";

  {
    std::lock_guard lock(gate->mutex);
    gate->full = false;
  }
  ASSERT_TRUE(StoredTap().get().ok());
  all.clear();
  while (stream->Next(out, 200ms) && !out.empty()) {
    for (const auto& m : out) all += m;
    out.clear();
  }
  EXPECT_NE(all.find("event: savenotice\ndata: {\"text\":\"\"}"), std::string::npos) << all;
  std::lock_guard lock(gate->mutex);
  // Failed writes lose nothing in memory: the count went 1, 2 and then 3, and only 3 reached the
  // disk.
  EXPECT_EQ(std::get<std::int64_t>(gate->disk.at("taps")), 3);
}

// The kill test through the game loop: a child taps in a loop on a real save file and tells the
// parent "E" when a tap's change event reaches its stream and "A n" when the tap with stored
// n = n is answered. Kills land anywhere, some of them after the event and before the answer.
[[noreturn]] void TapForever(const std::string& path, int fd) {
  engine::Log::SetEcho(false);
  auto say = [fd](const std::string& line) {
    // Each line is one write far below PIPE_BUF, which a pipe keeps whole, so lines from the two
    // threads never mix. _exit ends the child without running the exit handlers it inherited from
    // the test runner.
    if (write(fd, line.data(), line.size()) < 0) _exit(3);
  };
  engine::GameConfig config;
  config.sceneDir = app_test::TestSceneDir();
  config.random = std::make_unique<engine::SeededRandom>(1);
  config.storeBackend = std::make_unique<engine::SqliteBackend>(path);
  auto game = testing_support::CreatePageTestGame(std::move(config));
  app::EventHub hub;
  app::GameLoop loop(*game, hub);
  loop.Start();
  std::shared_ptr<app::EventStream> stream;
  loop.Call([&](engine::Game&) { stream = hub.Subscribe("first"); });
  // Needs its own thread, because the loop below is blocked in Call while the tap's event comes
  // out.
  std::thread reader([&] {
    std::vector<std::string> out;
    while (stream->Next(out, 1s)) {
      for (const auto& m : out)
        if (m.rfind("event: change", 0) == 0) say("E\n");
      out.clear();
    }
  });
  for (;;) {
    auto n = std::make_shared<std::int64_t>(0);
    const auto r = loop.Call([n](engine::Game& g) {
      g.Tap("CountButton");
      *n = g.store->GetInt("n") + 1;
      g.store->SetInt("n", *n);
      g.store->WriteOut();
    });
    if (!r.ok()) _exit(4);
    // Said only after Call returns, so the parent may hold the save file to n.
    say("A " + std::to_string(*n) + "\n");
  }
}

TEST(GameLoopKill, AnAnsweredTapIsNeverLostWhereverTheKillLands) {
  engine::Log::SetEcho(false);
  const auto dir = std::filesystem::temp_directory_path() / ("kolvrane-loop-kill-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // All the children use this one file, so n goes on growing from kill to kill.
  const std::string path = (dir / "save.db").string();
  constexpr int kKills = 40;
  std::mt19937 rng(1207);
  std::uniform_int_distribution<int> delayMs(50, 400);
  std::int64_t answered = 0;  // the highest n whose tap was answered
  std::int64_t previous = 0;  // n on file after the last kill
  int betweenEventAndAnswer = 0;

  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      TapForever(path, fds[1]);
    }
    // If the parent kept this end open, the read loop below would never see the end of the pipe.
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // kill also succeeds on a child that has already left through _exit but has not been waited
    // for; only the status tells the two apart.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    std::string said;
    char buf[4096];
    ssize_t got;
    while ((got = read(fds[0], buf, sizeof buf)) > 0) said.append(buf, static_cast<std::size_t>(got));
    close(fds[0]);
    const auto lastAnswer = said.rfind("A ");
    if (lastAnswer != std::string::npos) answered = std::max<std::int64_t>(answered, std::stoll(said.substr(lastAnswer + 2)));
    const auto lastEvent = said.rfind("E\n");
    if (lastEvent != std::string::npos && (lastAnswer == std::string::npos || lastEvent > lastAnswer))
      ++betweenEventAndAnswer;

    engine::SqliteBackend file(path);
    const auto values = file.LoadAll();
    const auto it = values.find("n");
    const std::int64_t stored = it == values.end() ? 0 : std::get<std::int64_t>(it->second);
    // Say answered is 7: stored may be 7, or 8 if the write landed and the kill cut off the
    // answer. If the next child dies before any answer, answered stays 7 and stored may reach 9,
    // which previous = 8 allows.
    ASSERT_GE(stored, answered) << "after kill " << kill << ": an answered tap was lost";
    // At most the one tap whose answer the kill cut off.
    ASSERT_LE(stored, std::max(answered, previous) + 1) << "after kill " << kill;
    previous = stored;
    EXPECT_FALSE(file.movedAside()) << "a kill left a damaged file";
  }
  EXPECT_GT(answered, 0) << "no tap was ever answered";
  EXPECT_GE(betweenEventAndAnswer, 3) << "almost no kill came between a tap's event and its answer";
  std::printf("[loop kill test] %d kills, %d between event and answer, final n = %lld\n", kKills,
              betweenEventAndAnswer, static_cast<long long>(answered));
  // The error_code overload reports failure without throwing, so a failed clean-up can't fail the
  // test.
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace
