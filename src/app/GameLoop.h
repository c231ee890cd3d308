#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/EventHub.h"
#include "engine/Game.h"

namespace app {

class EventHub;

// The scene as the page first receives it.
std::string SceneEventData(const engine::Game& game);
// The page's save notice as the stream carries it: {"text": ...}, empty text when all is saved.
std::string SaveNoticeEventData(const engine::Game& game);
// Compact JSON that never throws: text that is not valid UTF-8 is shown with replacement marks.
std::string Dump(const nlohmann::json& j);

// What of a flush's changes the page can see. A change under a hidden parent is kept back until
// the parent shows, when the object goes out as it is then; a glide that its object's hiding
// held still (the page drew it on) goes out again as the object shows. A change for which
// `later` holds is dropped: it goes out with its whole part.
class ShownChanges {
 public:
  std::vector<engine::GameObject*> Take(const std::vector<engine::GameObject*>& changed,
                                        const std::function<bool(const engine::GameObject&)>& later = {});
  std::size_t held() const { return held_.size(); }

 private:
  std::vector<engine::GameObject*> held_;
  std::vector<char> isHeld_;  // by object id
  struct Glider {
    engine::GameObject* object;
    bool hidden;
  };
  std::vector<Glider> gliders_;
};

// Owns the game thread. Frames run at the game's target rate; work posted from other threads
// (a tap, a new event stream) wakes the thread at once and runs between frames. After every frame
// and every piece of work the changes are pushed to the hub, so nothing waits for the next frame;
// only then is a write-out that the work asked for committed, and only after that is a call answered.
class GameLoop {
 public:
  using Work = std::function<void(engine::Game&)>;

  GameLoop(engine::Game& game, EventHub& hub);
  ~GameLoop();
  GameLoop(const GameLoop&) = delete;
  GameLoop& operator=(const GameLoop&) = delete;

  void Start();
  // Ends the thread; `last` runs on it after the final frame (the save on shutdown) and its
  // failure, if any, is returned. Work still queued is dropped, and its callers hear so.
  std::string Stop(Work last = {});

  struct CallResult {
    int status = 200;  // 200 done, 500 the work threw, 503 stopped or no answer in time
    std::string error;
    bool ok() const { return status == 200; }
  };
  // Runs `work` on the game thread and waits for it. On a time-out the work may still run later,
  // so it must own (share) everything it touches.
  CallResult Call(Work work, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // The same without waiting: `then` hears the result on the game thread once the call is
  // answered (pushed and committed), or at once when the loop is not running.
  void CallThen(Work work, std::function<void(const CallResult&)> then);

  // One frame of `dt` seconds with its flush, on the caller's thread, for a loop that was never
  // started: tests and benchmarks drive simulated time with it.
  void Step(double dt);

  // Frames run so far (for tests and benchmarks).
  std::uint64_t frames() const;
  // The scene's version at the last push of changes: readers on other threads can tell whether
  // a copy of the scene they hold is still current without asking the game thread.
  std::uint64_t flushedVersion() const { return flushedVersion_.load(std::memory_order_acquire); }

 private:
  struct Job {
    Work work;
    std::shared_ptr<struct JobState> state;
  };
  struct WakeLink {
    std::mutex mutex;
    GameLoop* loop = nullptr;
  };
  void Run();
  void WakeForPostedWork();
  // True when it sent the page something.
  bool Flush();
  // Flush, then the durable write-out asked for since the last one.
  bool FlushAndCommit();
  bool RunFrame(double dt);
  void RunLast();

  engine::Game& game_;
  EventHub& hub_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool mainThreadWork_ = false;
  bool stopping_ = false;
  bool running_ = false;
  std::shared_ptr<WakeLink> wakeLink_;
  Work last_;
  std::string lastError_;
  std::uint64_t frames_ = 0;
  std::atomic<std::uint64_t> flushedVersion_{0};
  std::string noticeShown_;  // the save problem the page was last told of
  ShownChanges shown_;
  // The hub's copy of every object, and what of it the page has; by object id.
  std::vector<PageEntry> page_;
  std::vector<int> dirty_;
  std::vector<char> isDirty_;
  bool primed_ = false;
  std::uint64_t versionPushed_ = 0;
  PageEntry& Entry(const engine::GameObject& o);
  void Refresh(const engine::GameObject& o);
  void MarkDirty(int id);
  // Puts `o` in the page's copy; shown, its part goes whole.
  void Reveal(engine::GameObject& o, std::vector<engine::GameObject*>& out);
};

}  // namespace app
