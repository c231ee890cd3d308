#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

// The furthest a sum of money goes either way. A stored game holds no more, so what play
// reaches is what the next start loads.
inline constexpr std::int64_t kMoneyBound = 1'000'000'000'000'000'000;

// A sum of money that stops at the bound instead of passing it. Reads as a plain 64-bit integer,
// so features compare and spend it as before; every change to it is held within the bound.
class Money {
 public:
  constexpr Money() = default;
  constexpr Money(std::int64_t amount) : amount_(Clamp(amount)) {}  // NOLINT: implicit both ways on purpose
  constexpr operator std::int64_t() const { return amount_; }       // NOLINT

  constexpr Money& operator+=(std::int64_t amount) {
    std::int64_t sum = 0;
    // Past the type's own limit the sum is past the bound too, on the same side.
    amount_ = __builtin_add_overflow(amount_, amount, &sum) ? (amount > 0 ? kMoneyBound : -kMoneyBound) : Clamp(sum);
    return *this;
  }
  constexpr Money& operator-=(std::int64_t amount) {
    std::int64_t difference = 0;
    amount_ = __builtin_sub_overflow(amount_, amount, &difference) ? (amount < 0 ? kMoneyBound : -kMoneyBound)
                                                                   : Clamp(difference);
    return *this;
  }
  constexpr Money& operator++() { return *this += 1; }
  constexpr Money& operator--() { return *this -= 1; }

 private:
  static constexpr std::int64_t Clamp(std::int64_t amount) { return std::clamp(amount, -kMoneyBound, kMoneyBound); }
  std::int64_t amount_ = 0;
};

}  // namespace engine
