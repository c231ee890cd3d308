#include "engine/Routine.h"

#include <algorithm>
#include <deque>

#include "engine/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A timed routine failed: ") + e.what());
  } catch (...) {
    Log::Error("A timed routine failed");
  }
}

bool RoutineRef::await_suspend(Routine::Handle waiter) {
  if (done()) return false;
  RoutineState* self = waiter.promise().state;
  self->wait = WaitKind::Routine;
  state_->waiters.push_back(self->shared_from_this());
  return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineState* s = h.promise().state;
  s->wait = WaitKind::Seconds;
  s->delay = seconds;
  s->waited = 0;
  s->waitFrame = h.promise().scheduler->frame_;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineState* s = h.promise().state;
  s->wait = WaitKind::NextFrame;
  s->waitFrame = h.promise().scheduler->frame_;
}

void Scheduler::Clear() {
  auto all = std::move(routines_);
  routines_.clear();
  for (auto& s : all) {
    s->done = true;
    s->waiters.clear();
    if (s->handle) std::exchange(s->handle, {}).destroy();
  }
}

RoutineRef Scheduler::Start(const void* owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  state->owner = owner;
  state->handle.promise().scheduler = this;
  state->handle.promise().state = state.get();
  routines_.push_back(state);
  Resume(state);
  // Most routines that end at once are still last; drop them now rather than at the next pass.
  if (state->done && !routines_.empty() && routines_.back() == state) routines_.pop_back();
  return RoutineRef(state);
}

// Resumes a routine, then, in the same step, every routine that was waiting for one that ended.
// A work list rather than recursion, so long chains of endings don't grow the stack.
void Scheduler::Resume(const std::shared_ptr<RoutineState>& first) {
  std::deque<std::shared_ptr<RoutineState>> work{first};
  while (!work.empty()) {
    auto s = std::move(work.front());
    work.pop_front();
    if (s->done || !s->handle) continue;
    s->wait = WaitKind::None;
    s->handle.resume();
    if (s->handle.done()) {
      s->done = true;
      s->handle.destroy();
      s->handle = {};
      auto waiters = std::move(s->waiters);
      s->waiters.clear();
      work.insert(work.begin(), waiters.begin(), waiters.end());
    }
  }
}

void Scheduler::Pass(double dt) {
  const std::uint64_t frame = frame_;
  // Routines started during this pass get only the first step they ran when started.
  const auto snapshot = routines_;
  for (const auto& s : snapshot) {
    if (s->done) continue;
    switch (s->wait) {
      case WaitKind::Seconds:
        if (s->waitFrame < frame) {
          s->waited += dt;
          if (s->waited + kTolerance >= s->delay) Resume(s);
        }
        break;
      case WaitKind::NextFrame:
        if (s->waitFrame < frame) Resume(s);
        break;
      case WaitKind::None:
      case WaitKind::Routine:
        break;
    }
  }
  std::erase_if(routines_, [](const auto& s) { return s->done; });
}

std::size_t Scheduler::RunningFor(const void* owner) const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                [owner](const auto& s) { return !s->done && s->owner == owner; }));
}

}  // namespace engine
