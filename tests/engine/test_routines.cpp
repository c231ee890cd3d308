/*
 * Runs coroutine routines on a scheduler one frame at a time and checks in which frame, and in
 * what order, each one resumes. The routines append to a log or bump a counter through pointers
 * into the test's locals, and the test compares the result after each frame. Start runs a routine
 * up to its first suspension, so part of the expected output exists before a frame has passed.
 * Later steps need a call to Frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Routine.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::RoutineRef;
using engine::Scheduler;
using engine::WaitForSeconds;

constexpr double kDt = 1.0 / 60.0;

// Drives a scheduler the way the game's frame loop does.
struct Clock {
  Scheduler scheduler;
  std::uint64_t frame = 0;
  void Frame(double dt = kDt) {
    // The count goes up before the pass, so routines resumed in the first frame log 1, while 0
    // means a step that ran inside Start before a frame.
    scheduler.BeginFrame(++frame);
    scheduler.Pass(dt);
  }
};

Routine Delay(std::vector<std::uint64_t>* log, Clock* clock, double seconds) {
  co_await WaitForSeconds{seconds};
  log->push_back(clock->frame);
}

TEST(Routines, DelayResumesOnTheFrameThatReachesIt) {
  // 18 frames of 1/60 s sum to slightly less than 0.3 in floating point; they still reach it.
  struct Case {
    double seconds;
    std::uint64_t frame;
  } cases[] = {{0.3, 18}, {0.25, 15}, {1.5, 90}, {0.01, 1}, {0.0, 1}};
  // A wait shorter than a frame still costs one: 0.01 s and 0.0 s both expect frame 1, where
  // resuming inside Start would log 0.
  for (const auto& c : cases) {
    Clock clock;
    std::vector<std::uint64_t> log;
    clock.scheduler.Start(nullptr, Delay(&log, &clock, c.seconds));
    // The cap of 120 frames lies above the longest case (90), so a routine that never resumes
    // fails the size check instead of looping forever.
    for (int i = 0; i < 120 && log.empty(); ++i) clock.Frame();
    ASSERT_EQ(log.size(), 1u) << c.seconds;
    EXPECT_EQ(log[0], c.frame) << c.seconds;
  }
}

TEST(Routines, FramesBeforeTheWaitDoNotCount) {
  Clock clock;
  std::vector<std::uint64_t> log;
  for (int i = 0; i < 10; ++i) clock.Frame();
  // Started between frames 10 and 11: frames 11..28 make 0.3 s.
  clock.scheduler.Start(nullptr, Delay(&log, &clock, 0.3));
  for (int i = 0; i < 30; ++i) clock.Frame();
  EXPECT_EQ(log, std::vector<std::uint64_t>{28});
}

TEST(Routines, LongFrameResumesAtOnce) {
  Clock clock;
  std::vector<std::uint64_t> log;
  clock.scheduler.Start(nullptr, Delay(&log, &clock, 0.3));
  clock.Frame(2.0);
  EXPECT_EQ(log, std::vector<std::uint64_t>{1});
}

// The name is taken by value so the coroutine keeps its own copy; a reference to the temporary
// built from a literal would dangle once the statement calling Start ends.
Routine Steps(std::vector<std::string>* log, std::string name, int steps) {
  for (int i = 0; i < steps; ++i) {
    log->push_back(name + std::to_string(i));
    co_await NextFrame{};
  }
  log->push_back(name + "-end");
}

Routine Parent(std::vector<std::string>* log, Scheduler* s) {
  log->push_back("parent-start");
  // Start has already logged "child0" when the parent suspends here.
  co_await s->Start(nullptr, Steps(log, "child", 2));
  log->push_back("parent-after-child");
}

TEST(Routines, FirstStepRunsInsideStartAndWaiterResumesRightAfterChild) {
  Clock clock;
  std::vector<std::string> log;
  clock.scheduler.Start(nullptr, Parent(&log, &clock.scheduler));
  clock.scheduler.Start(nullptr, Steps(&log, "other", 3));
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child0", "other0"}));
  log.clear();
  clock.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"child1", "other1"}));
  log.clear();
  clock.Frame();
  // The parent resumes in the same frame, straight after the child's last step, before "other".
  EXPECT_EQ(log, (std::vector<std::string>{"child-end", "parent-after-child", "other2"}));
}

Routine Spawner(std::vector<std::string>* log, Scheduler* s) {
  co_await NextFrame{};
  log->push_back("spawner");
  // The new routine's first step runs nested in this call, which puts "late0" between the
  // spawner's two entries.
  s->Start(nullptr, Steps(log, "late", 2));
  log->push_back("spawner-end");
}

TEST(Routines, RoutineStartedDuringThePassGetsOnlyItsFirstStep) {
  Clock clock;
  std::vector<std::string> log;
  clock.scheduler.Start(nullptr, Spawner(&log, &clock.scheduler));
  clock.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"spawner", "late0", "spawner-end"}));
  log.clear();
  clock.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"late1"}));
}

Routine Instant(int* count) {
  ++*count;
  // With no co_await in the body, this statement is what makes the function a coroutine.
  co_return;
}

Routine ManyInstantChildren(Scheduler* s, int* count, int n, bool* finished) {
  for (int i = 0; i < n; ++i) co_await s->Start(nullptr, Instant(count));
  *finished = true;
}

TEST(Routines, AMillionChildrenThatEndAtOnceDoNotGrowTheStack) {
  Scheduler s;
  int count = 0;
  bool finished = false;
  // No frame is run: each child has ended by the time its Start returns, so the whole loop
  // finishes inside this call.
  s.Start(nullptr, ManyInstantChildren(&s, &count, 1'000'000, &finished));
  EXPECT_EQ(count, 1'000'000);
  EXPECT_TRUE(finished);
  EXPECT_EQ(s.running(), 0u);
}

Routine Leaf(int* ended) {
  co_await NextFrame{};
  ++*ended;
}

Routine WaitFor(RoutineRef previous, int* ended) {
  co_await previous;
  ++*ended;
}

TEST(Routines, LongChainEndingInOneFrameIsResumedWithoutRecursion) {
  Clock clock;
  int ended = 0;
  RoutineRef last = clock.scheduler.Start(nullptr, Leaf(&ended));
  // Each routine waits for the one before it, so the leaf's end in the next frame releases all
  // 200,000 waiters, 200,001 ends in total.
  for (int i = 0; i < 200'000; ++i) last = clock.scheduler.Start(nullptr, WaitFor(last, &ended));
  EXPECT_EQ(ended, 0);
  clock.Frame();
  EXPECT_EQ(ended, 200'001);
  EXPECT_TRUE(last.done());
}

TEST(Routines, OwnedRoutinesRunUntilTheSchedulerEnds) {
  // Owner and log are declared outside the block so that they outlive the scheduler and the
  // routine pointing at them.
  int owner = 0;
  std::vector<std::string> log;
  {
    Clock clock;
    clock.scheduler.Start(&owner, Steps(&log, "r", 1000));
    // Start logs "r0" and five frames add "r1" to "r5", the six entries expected below; 1000 steps
    // keep the routine unfinished.
    for (int i = 0; i < 5; ++i) clock.Frame();
    EXPECT_EQ(clock.scheduler.RunningFor(&owner), 1u);
  }
  // Destroying the scheduler ended it mid-way without running further steps.
  EXPECT_EQ(log.size(), 6u);
}

}  // namespace
