#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

// A draw range, both ends included.
struct IntRange {
  int lo, hi;
};

// Every draw of the game goes through one of these, so tests can script outcomes.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Whole number uniform in [lo, hi); returns lo when hi <= lo.
  virtual int Range(int lo, int hi) = 0;
  // Float uniform in [0, 1], both ends included.
  virtual float Value() = 0;
  // Float uniform in [lo, hi], both ends included.
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
};

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed);
  // Seeded from the system's entropy.
  SeededRandom();
  using RandomSource::Range;  // keep Range(float, float) visible beside the override
  int Range(int lo, int hi) override;
  float Value() override;
  std::uint64_t seed() const { return seed_; }

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

// Returns queued values in order; when a queue runs dry it falls back to a seeded source.
// Queued whole numbers outside [lo, hi) are clamped into it so a script can't break a caller.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint64_t fallbackSeed = 1);
  void PushInt(int value);
  void PushFloat(float value);
  using RandomSource::Range;  // keep Range(float, float) visible beside the override
  int Range(int lo, int hi) override;
  float Value() override;
  std::size_t pendingInts() const { return ints_.size(); }
  std::size_t pendingFloats() const { return floats_.size(); }

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
  SeededRandom fallback_;
};

// A whole number drawn from `r`, both ends included.
inline int Draw(RandomSource& random, IntRange r) { return random.Range(r.lo, r.hi + 1); }

}  // namespace engine
