#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Uniform integer in [0, span) from a 64-bit engine, by rejection: no modulo bias and the same
// sequence on every standard library (std::uniform_int_distribution is not portable).
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t span) {
  const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t limit = max - (max % span);  // draws at or above limit are rejected
  for (;;) {
    const std::uint64_t draw = engine();
    if (draw < limit) return draw % span;
  }
}

constexpr std::uint64_t kValueSteps = std::uint64_t{1} << 24;  // Value() = k / 2^24, k in [0, 2^24]

std::uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}

SeededRandom::SeededRandom() : SeededRandom(EntropySeed()) {}

int SeededRandom::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(Below(engine_, span)));
}

float SeededRandom::Value() {
  // 2^24 + 1 equally likely values, 0 and 1 included; every k / 2^24 is exact in a float.
  const std::uint64_t k = Below(engine_, kValueSteps + 1);
  return static_cast<float>(k) / static_cast<float>(kValueSteps);
}

ScriptedRandom::ScriptedRandom(std::uint64_t fallbackSeed) : fallback_(fallbackSeed) {}

void ScriptedRandom::PushInt(int value) { ints_.push_back(value); }

void ScriptedRandom::PushFloat(float value) { floats_.push_back(value); }

int ScriptedRandom::Range(int lo, int hi) {
  if (ints_.empty()) return fallback_.Range(lo, hi);
  const int value = ints_.front();
  ints_.pop_front();
  if (hi <= lo) return lo;
  return std::clamp(value, lo, hi - 1);
}

float ScriptedRandom::Value() {
  if (floats_.empty()) return fallback_.Value();
  const float value = floats_.front();
  floats_.pop_front();
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
