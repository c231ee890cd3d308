// The durable write-out of a call: after its changes are published, before the caller hears.
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>

#include "AppTest.h"
#include "engine/Log.h"

namespace {

using namespace std::chrono_literals;

// A disk whose writes wait for the test to let them through, and can fail.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  bool writing = false;
  bool full = false;
  std::map<std::string, engine::StoreValue> disk;
};

class GatedBackend : public engine::StoreBackend {
 public:
  explicit GatedBackend(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
  std::map<std::string, engine::StoreValue> LoadAll() override { return {}; }
  void Write(const std::map<std::string, engine::StoreValue>& changed, const std::vector<std::string>&) override {
    std::unique_lock lock(gate_->mutex);
    gate_->writing = true;
    gate_->changed.notify_all();
    gate_->changed.wait(lock, [&] { return gate_->open; });
    gate_->writing = false;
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
    game = app::CreatePageTestGame(std::move(config));
    loop = std::make_unique<app::GameLoop>(*game, hub);
    loop->Start();
    auto r = loop->Call([this](engine::Game&) { stream = hub.Subscribe("first"); });
    EXPECT_TRUE(r.ok() && stream);
    std::vector<std::string> first;
    stream->Next(first, 1s);
  }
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
    for (int i = 0; i < 20 && all.find("event: change") == std::string::npos; ++i) {
      stream->Next(out, 100ms);
      for (const auto& m : out) all += m;
      out.clear();
    }
    return all;
  }
  void Release(bool full) {
    {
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
  Release(true);
  ASSERT_TRUE(StoredTap().get().ok()) << "a failed write must not fail the tap";
  ASSERT_TRUE(StoredTap().get().ok());
  std::vector<std::string> out;
  std::string all;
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
  EXPECT_EQ(std::get<std::int64_t>(gate->disk.at("taps")), 3);
}

}  // namespace
