/*
 * Checks that Money stays within plus and minus kMoneyBound whatever is done to it. One table
 * covers adding, subtracting and assigning, with a start value, an operation and an expected
 * result per row; the steps by one are checked after it.
 */
#include "engine/Money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using engine::kMoneyBound;
using engine::Money;

// Amounts at the limits of int64 would overflow in a plain sum or difference with the bound.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(Money, EveryChangeStopsAtTheBound) {
  struct Case {
    std::int64_t start;
    char op;  // '+', '-' or '=' (assigned)
    std::int64_t amount;
    std::int64_t expected;
  };
  const std::vector<Case> cases = {
      {2'000, '+', 1'000, 3'000},
      {2'000, '-', 5'000, -3'000},
      {kMoneyBound - 400, '+', 1'000, kMoneyBound},
      {kMoneyBound, '+', 1, kMoneyBound},
      {kMoneyBound, '-', 1, kMoneyBound - 1},
      {-kMoneyBound + 5, '-', 10, -kMoneyBound},
      {-kMoneyBound, '+', 10, -kMoneyBound + 10},
      // Past the type's own limit: no wrap to the other side.
      {kMoneyBound, '+', kMax, kMoneyBound},
      {-kMoneyBound, '-', kMax, -kMoneyBound},
      {-kMoneyBound, '+', kMin, -kMoneyBound},
      {kMoneyBound, '-', kMin, kMoneyBound},
      {0, '=', kMax, kMoneyBound},
      {0, '=', kMin, -kMoneyBound},
      {0, '=', kMoneyBound + 1, kMoneyBound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.op << " " << c.amount);
    // For example, kMoneyBound - 400 plus 1'000 would be 600 over, so the result is the bound
    // itself. The surplus is not remembered: taking 1 from the bound gives kMoneyBound - 1.
    Money m = c.start;
    if (c.op == '+') m += c.amount;
    if (c.op == '-') m -= c.amount;
    if (c.op == '=') m = c.amount;
    EXPECT_EQ(static_cast<std::int64_t>(m), c.expected);
  }
  Money top = kMoneyBound;
  ++top;
  EXPECT_EQ(top, kMoneyBound);
  Money bottom = -kMoneyBound;
  --bottom;
  EXPECT_EQ(bottom, -kMoneyBound);
}

}  // namespace
