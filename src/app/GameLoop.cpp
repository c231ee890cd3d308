#include "app/GameLoop.h"

#include <algorithm>

#include "app/EventHub.h"
#include "engine/Log.h"

namespace app {

namespace {
using Clock = std::chrono::steady_clock;

// A frame after a long stall (a debugger, a suspended laptop) must not leap the game ahead.
constexpr double kMaxFrameTime = 0.25;
// With nothing sliding, waiting or sent for a second, frames slow to this many a second until
// something happens; a gliding object is drawn by the page meanwhile.
constexpr int kQuietRate = 10;
}  // namespace

struct JobState {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  GameLoop::CallResult result;
  std::function<void(const GameLoop::CallResult&)> then;

  void Finish(GameLoop::CallResult r) {
    if (then) then(r);
    {
      std::lock_guard lock(mutex);
      finished = true;
      result = std::move(r);
    }
    done.notify_all();
  }
};

std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

std::string SceneEventData(const engine::Game& game) { return Dump(game.scene.ToJson()); }

std::string SaveNoticeEventData(const engine::Game& game) {
  return Dump({{"text", game.store ? engine::SaveNotice(game.store->saveProblem()) : std::string()}});
}

namespace {
bool ParentShown(const engine::GameObject& o) { return !o.parent() || o.parent()->activeInHierarchy(); }
}  // namespace

std::vector<engine::GameObject*> ShownChanges::Take(const std::vector<engine::GameObject*>& changed,
                                                    const std::function<bool(const engine::GameObject&)>& later) {
  std::vector<engine::GameObject*> out;
  out.reserve(changed.size());
  for (engine::GameObject* o : changed) {
    if (o->rect.motion() && std::none_of(gliders_.begin(), gliders_.end(), [o](const Glider& g) { return g.object == o; }))
      gliders_.push_back({o, !o->activeInHierarchy()});
    if (later && later(*o)) continue;
    if (ParentShown(*o)) {
      out.push_back(o);
      continue;
    }
    const auto id = static_cast<std::size_t>(o->id());
    if (id >= isHeld_.size()) isHeld_.resize(id + 1, 0);
    if (!isHeld_[id]) {
      isHeld_[id] = 1;
      held_.push_back(o);
    }
  }
  // Only a change the page sees can show a hidden part (an object shown is itself a change).
  if (out.empty()) return out;
  std::erase_if(held_, [&](engine::GameObject* o) {
    if (!ParentShown(*o)) return false;
    isHeld_[static_cast<std::size_t>(o->id())] = 0;
    out.push_back(o);
    return true;
  });
  for (Glider& g : gliders_) {
    const bool hidden = !g.object->activeInHierarchy();
    if (g.hidden && !hidden && g.object->rect.motion()) out.push_back(g.object);
    g.hidden = hidden;
  }
  std::sort(out.begin(), out.end(), [](const engine::GameObject* a, const engine::GameObject* b) { return a->id() < b->id(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

GameLoop::GameLoop(engine::Game& game, EventHub& hub) : game_(game), hub_(hub) {}

GameLoop::~GameLoop() { Stop(); }

void GameLoop::Start() {
  std::lock_guard lock(mutex_);
  if (running_ || stopping_) return;
  running_ = true;
  // A poster may still hold a copy of the wake after Stop(): it finds the loop gone, not freed.
  auto link = std::make_shared<WakeLink>();
  link->loop = this;
  wakeLink_ = link;
  game_.mainThread.SetWake([link] {
    std::lock_guard l(link->mutex);
    if (link->loop) link->loop->WakeForPostedWork();
  });
  if (game_.store) {
    game_.store->DeferWriteOuts(true);
    noticeShown_ = game_.store->saveProblem();
    hub_.PublishNotice(SseMessage("savenotice", SaveNoticeEventData(game_)), !noticeShown_.empty());
  }
  // The hub holds the scene before anyone can ask for it.
  Flush();
  thread_ = std::thread([this] { Run(); });
}

std::string GameLoop::Stop(Work last) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return {};
    stopping_ = true;
    last_ = std::move(last);
  }
  wake_.notify_one();
  if (thread_.joinable()) {
    thread_.join();
  } else {
    // Never started: the caller's thread is the only one that ever touched the game.
    RunLast();
  }
  game_.mainThread.SetWake({});
  if (game_.store) game_.store->DeferWriteOuts(false);
  if (wakeLink_) {
    std::lock_guard l(wakeLink_->mutex);
    wakeLink_->loop = nullptr;
  }
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(jobs_);
  }
  for (auto& job : dropped) job.state->Finish({503, "the game is shutting down"});
  return lastError_;
}

void GameLoop::WakeForPostedWork() {
  {
    std::lock_guard lock(mutex_);
    mainThreadWork_ = true;
  }
  wake_.notify_one();
}

GameLoop::CallResult GameLoop::Call(Work work, std::chrono::milliseconds timeout) {
  auto state = std::make_shared<JobState>();
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || !running_) return {503, "the game is shutting down"};
    jobs_.push_back({std::move(work), state});
  }
  wake_.notify_one();
  std::unique_lock lock(state->mutex);
  if (!state->done.wait_for(lock, timeout, [&] { return state->finished; }))
    return {503, "the game did not answer in time"};
  return state->result;
}

void GameLoop::CallThen(Work work, std::function<void(const CallResult&)> then) {
  auto state = std::make_shared<JobState>();
  state->then = std::move(then);
  {
    std::lock_guard lock(mutex_);
    if (!stopping_ && running_) {
      jobs_.push_back({std::move(work), state});
      state.reset();
    }
  }
  if (state) return state->Finish({503, "the game is shutting down"});
  wake_.notify_one();
}

std::uint64_t GameLoop::frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

PageEntry& GameLoop::Entry(const engine::GameObject& o) {
  const auto id = static_cast<std::size_t>(o.id());
  if (id >= page_.size() || !page_[id].json) Refresh(o);
  return page_[id];
}

void GameLoop::Refresh(const engine::GameObject& o) {
  const auto id = static_cast<std::size_t>(o.id());
  if (id >= page_.size()) {
    page_.resize(id + 1);
    isDirty_.resize(id + 1, 0);
  }
  PageEntry& e = page_[id];
  nlohmann::json j = o.ToJson();
  // Visibility follows from the ancestors: whoever reads the entry works it out.
  j.erase("visible");
  e.json = std::make_shared<const std::string>(Dump(j));
  e.parent = o.parent() ? o.parent()->id() : -1;
  e.active = o.activeSelf();
  MarkDirty(o.id());
}

// The hub's copy of this object is due at the end of the flush.
void GameLoop::MarkDirty(int id) {
  if (isDirty_[static_cast<std::size_t>(id)]) return;
  isDirty_[static_cast<std::size_t>(id)] = 1;
  dirty_.push_back(id);
}

void GameLoop::Reveal(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
  PageEntry& e = Entry(o);
  bool touched = false;
  if (!e.sent) {
    e.sent = true;
    e.unsent = static_cast<int>(o.children().size());
    touched = true;
  }
  out.push_back(&o);
  if (e.unsent > 0 && o.activeInHierarchy()) {
    e.unsent = 0;
    touched = true;
    for (engine::GameObject* c : o.children()) Reveal(*c, out);
  }
  if (touched) MarkDirty(o.id());
}

bool GameLoop::Flush() {
  std::vector<engine::GameObject*> changed = game_.scene.TakeChanged();
  if (!primed_) {
    // Whatever was taken before the loop began, the hub gets every object once.
    primed_ = true;
    changed.clear();
    for (const auto& o : game_.scene.objects()) changed.push_back(o.get());
  }
  const std::uint64_t version = game_.scene.version();
  flushedVersion_.store(version, std::memory_order_release);
  std::vector<nlohmann::json> effects = game_.effects.Take();
  for (engine::GameObject* o : changed) Refresh(*o);
  // A change inside a part the page has not got goes with that part when it shows.
  const auto later = [this](const engine::GameObject& o) {
    if (!o.parent()) return false;
    const PageEntry& p = page_[static_cast<std::size_t>(o.parent()->id())];
    return !p.sent || p.unsent > 0;
  };
  std::vector<engine::GameObject*> shown = shown_.Take(changed, later);
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* o : shown) Reveal(*o, out);
  std::sort(out.begin(), out.end(), [](const engine::GameObject* a, const engine::GameObject* b) { return a->id() < b->id(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  // A glide's steps are no change: a glider that goes out again goes from where it is now.
  for (engine::GameObject* o : out)
    if (o->rect.motion()) Refresh(*o);

  const bool news = !out.empty() || !effects.empty();
  if (dirty_.empty() && !news && version == versionPushed_) return false;
  std::vector<std::pair<int, PageEntry>> updates;
  updates.reserve(dirty_.size());
  for (int id : dirty_) {
    isDirty_[static_cast<std::size_t>(id)] = 0;
    updates.emplace_back(id, page_[static_cast<std::size_t>(id)]);
  }
  dirty_.clear();
  versionPushed_ = version;
  // Made only for a stream open when the hub takes the change, so none that opens meanwhile
  // misses it.
  const auto message = [&] {
    std::string data = "{\"version\":" + std::to_string(version) + ",\"objects\":[";
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (i) data += ',';
      data += EntryJson(page_[static_cast<std::size_t>(out[i]->id())], out[i]->activeInHierarchy(), true);
    }
    nlohmann::json fx = nlohmann::json::array();
    for (auto& e : effects) fx.push_back(std::move(e));
    data += "],\"effects\":" + Dump(fx) + "}";
    return SseMessage("change", data);
  };
  return hub_.Update(version, std::move(updates), news ? std::function<std::string()>(message) : nullptr);
}

bool GameLoop::FlushAndCommit() {
  const bool sent = Flush();
  if (!game_.store || !game_.store->writeOutAsked()) return sent;
  game_.store->CommitAsked();
  const std::string& problem = game_.store->saveProblem();
  if (problem == noticeShown_) return sent;
  noticeShown_ = problem;
  hub_.PublishNotice(SseMessage("savenotice", SaveNoticeEventData(game_)), !problem.empty());
  return true;
}

bool GameLoop::RunFrame(double dt) {
  try {
    game_.Frame(dt);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("A frame failed: ") + e.what());
  }
  return FlushAndCommit();
}

void GameLoop::Step(double dt) {
  {
    std::lock_guard lock(mutex_);
    if (running_) return;
    ++frames_;
  }
  RunFrame(dt);
}

void GameLoop::Run() {
  auto last = Clock::now();
  auto next = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(game_.deltaTime));
  int quietFrames = 0;
  for (;;) {
    const int rate = std::clamp(game_.targetFrameRate, 1, 1000);
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const auto quietPeriod = std::max(period, std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(1.0 / kQuietRate)));
    std::deque<Job> jobs;
    bool mainThreadWork = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait_until(lock, next, [this] { return stopping_ || mainThreadWork_ || !jobs_.empty(); });
      if (stopping_) break;
      jobs.swap(jobs_);
      mainThreadWork = std::exchange(mainThreadWork_, false);
    }
    // Input or an answer: the next frame comes at the full rate.
    if (mainThreadWork || !jobs.empty()) {
      quietFrames = 0;
      next = std::min(next, Clock::now() + period);
    }

    if (mainThreadWork) {
      try {
        game_.mainThread.Drain();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("Posted work failed: ") + e.what());
      }
      FlushAndCommit();
    }
    for (auto& job : jobs) {
      Flush();
      CallResult result;
      try {
        job.work(game_);
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("Input failed: ") + e.what());
        result = {500, std::string("the game failed: ") + e.what()};
      }
      // The page sees the result before the durable write; the caller hears only after it.
      FlushAndCommit();
      job.state->Finish(std::move(result));
    }

    const auto now = Clock::now();
    if (now < next) continue;
    const double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameTime);
    last = now;
    const bool sent = RunFrame(dt);
    {
      std::lock_guard lock(mutex_);
      ++frames_;
    }
    const bool quiet = !sent && game_.tweens.running() == 0 && game_.routines.running() == 0;
    quietFrames = quiet ? quietFrames + 1 : 0;
    next += quietFrames > rate ? quietPeriod : period;
    // Behind by more than a frame: start the beat again rather than run frames back to back.
    if (next < now) next = now + period;
  }

  RunLast();
}

void GameLoop::RunLast() {
  if (!last_) return;
  try {
    last_(game_);
  } catch (const std::exception& e) {
    lastError_ = e.what();
  }
  // Shutdown is the last chance: the write-out goes now even when nothing asked for it, and may
  // wait for another program's lock as an open does, since no tap waits behind it any more.
  if (game_.store) {
    game_.store->backend().SetLockWait(engine::kPatientLockWait);
    game_.store->WriteOut();
  }
  FlushAndCommit();
  if (lastError_.empty() && game_.store) lastError_ = game_.store->saveProblem();
}

}  // namespace app

