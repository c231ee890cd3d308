#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>

namespace {

using engine::ScriptedRandom;
using engine::SeededRandom;

TEST(SeededRandom, RangeStaysInLoInclusiveHiExclusive) {
  SeededRandom random(42);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    const int value = random.Range(3, 8);
    ASSERT_GE(value, 3);
    ASSERT_LT(value, 8);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));  // every value reached, hi never
}

TEST(SeededRandom, RangeOfOneValueAndEmptyRangesGiveLo) {
  SeededRandom random(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(5, 6), 5);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(9, 2), 9);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(SeededRandom, RangeCoversTheWholeIntSpanWithoutOverflow) {
  SeededRandom random(1);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST(SeededRandom, ValueIsInZeroToOneAndOnTheTwoToTheTwentyFourGrid) {
  SeededRandom random(3);
  float lowest = 1;
  float highest = 0;
  for (int i = 0; i < 100000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    // Every draw is k / 2^24 for a whole k in [0, 2^24], so 0 and 1 themselves can be drawn.
    const float k = value * 16777216.0f;
    ASSERT_EQ(k, std::floor(k));
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

TEST(SeededRandom, ValueDrawsBothEndsExactly) {
  // 2^24 + 1 equally likely outcomes, so each end turns up about once in 16.7 million draws. This
  // seed was picked because it draws both within its first million (a change to how Value() draws
  // needs a new seed), which proves 0.0f and 1.0f themselves are reachable, not only approached.
  SeededRandom random(822);  // 0.0f at draw 184810, 1.0f at draw 417882
  bool zero = false;
  bool one = false;
  for (long i = 0; i < 1'000'000L && !(zero && one); ++i) {
    const float value = random.Value();
    zero |= value == 0.0f;
    one |= value == 1.0f;
  }
  EXPECT_TRUE(zero);
  EXPECT_TRUE(one);
}

TEST(SeededRandom, SameSeedSameSequence) {
  SeededRandom a(99);
  SeededRandom b(99);
  EXPECT_EQ(a.seed(), 99u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    EXPECT_EQ(a.Value(), b.Value());
  }
}

TEST(SeededRandom, FloatRangeIsVisibleAndInclusive) {
  SeededRandom random(5);
  for (int i = 0; i < 1000; ++i) {
    const float value = random.Range(2.0f, 3.0f);  // the base class's Range(float, float)
    ASSERT_GE(value, 2.0f);
    ASSERT_LE(value, 3.0f);
  }
}

TEST(ScriptedRandom, ReturnsQueuedValuesInOrder) {
  ScriptedRandom random;
  random.PushInt(4);
  random.PushInt(1);
  random.PushInt(7);
  random.PushFloat(0.25f);
  random.PushFloat(0.75f);
  EXPECT_EQ(random.pendingInts(), 3u);
  EXPECT_EQ(random.pendingFloats(), 2u);
  EXPECT_EQ(random.Range(0, 10), 4);
  EXPECT_EQ(random.Value(), 0.25f);
  EXPECT_EQ(random.Range(0, 10), 1);
  EXPECT_EQ(random.Range(0, 10), 7);
  EXPECT_EQ(random.Value(), 0.75f);
  EXPECT_EQ(random.pendingInts(), 0u);
  EXPECT_EQ(random.pendingFloats(), 0u);
}

TEST(ScriptedRandom, ClampsQueuedValuesIntoTheRange) {
  ScriptedRandom random;
  for (int v : {-5, 10, 11, 3, 100, 8}) random.PushInt(v);
  EXPECT_EQ(random.Range(0, 10), 0);   // below lo
  EXPECT_EQ(random.Range(0, 10), 9);   // hi itself is out: hi - 1
  EXPECT_EQ(random.Range(0, 10), 9);
  EXPECT_EQ(random.Range(5, 5), 5);    // empty range gives lo (and uses up the value)
  EXPECT_EQ(random.Range(2, 1), 2);
  EXPECT_EQ(random.Range(8, 9), 8);

  for (float v : {-0.5f, 1.5f, 0.5f, std::numeric_limits<float>::quiet_NaN()}) random.PushFloat(v);
  EXPECT_EQ(random.Value(), 0.0f);
  EXPECT_EQ(random.Value(), 1.0f);
  EXPECT_EQ(random.Value(), 0.5f);
  EXPECT_EQ(random.Value(), 0.0f);
}

TEST(ScriptedRandom, FloatRangeUsesQueuedValues) {
  ScriptedRandom random;
  random.PushFloat(0.5f);
  random.PushFloat(1.0f);
  EXPECT_EQ(random.Range(10.0f, 20.0f), 15.0f);
  EXPECT_EQ(random.Range(10.0f, 20.0f), 20.0f);
}

TEST(ScriptedRandom, FallsBackToTheSeededSourceWhenEmpty) {
  ScriptedRandom scripted(77);
  SeededRandom seeded(77);
  scripted.PushInt(3);
  EXPECT_EQ(scripted.Range(0, 100), 3);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(scripted.Range(0, 100), seeded.Range(0, 100));
    EXPECT_EQ(scripted.Value(), seeded.Value());
  }
  scripted.PushFloat(0.125f);
  EXPECT_EQ(scripted.Value(), 0.125f);
}

}  // namespace
