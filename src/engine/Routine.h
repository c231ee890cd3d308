#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Scheduler;
struct RoutineState;

// A timed routine: a coroutine that waits on frame time, the next frame or another routine.
// Start it with Scheduler::Start (or Component::StartRoutine); its first step runs inside that call.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Scheduler* scheduler = nullptr;
    RoutineState* state = nullptr;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a running routine is waiting for.
enum class WaitKind { None, Seconds, NextFrame, Routine };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Routine::Handle handle;
  const void* owner = nullptr;
  bool done = false;
  WaitKind wait = WaitKind::None;
  double delay = 0;         // seconds to wait
  double waited = 0;        // frame time summed since the wait began
  std::uint64_t waitFrame = 0;  // frame in which the wait began; only later frames count
  std::vector<std::shared_ptr<RoutineState>> waiters;  // routines waiting for this one
};

// A started routine; co_await it to wait until it has ended.
class RoutineRef {
 public:
  RoutineRef() = default;
  explicit RoutineRef(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool done() const { return !state_ || state_->done; }
  bool await_ready() const noexcept { return done(); }
  // Returns false (resumes at once) when the routine ended in the meantime.
  bool await_suspend(Routine::Handle waiter);
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> state_;
};

// co_await WaitForSeconds{0.3}: resumes on the first later frame at which the frame times
// summed since the wait began reach the delay (within a small tolerance).
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes in the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Runs every routine of the scene. Game thread only.
class Scheduler {
 public:
  static constexpr double kTolerance = 1e-5;

  Scheduler() = default;
  ~Scheduler() { Clear(); }
  // The end of the scene: every routine ends where it stands.
  void Clear();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  RoutineRef Start(const void* owner, Routine routine);
  // Called as a frame begins, before its updates: waits begun from here on count from the next frame.
  void BeginFrame(std::uint64_t frame) { frame_ = frame; }
  // The routine pass of the current frame, after its updates.
  void Pass(double dt);
  std::uint64_t frame() const { return frame_; }
  std::size_t running() const { return routines_.size(); }
  std::size_t RunningFor(const void* owner) const;

 private:
  friend struct WaitForSeconds;
  friend struct NextFrame;
  friend class RoutineRef;
  void Resume(const std::shared_ptr<RoutineState>& state);
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
