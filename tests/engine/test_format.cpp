/*
 * Checks the engine's number formatting by comparing exact output strings. Tables of values and
 * expected text drive FormatN0 and FormatMoney for grouped whole numbers, and FormatGeneral for
 * the shortest text that still identifies a float or double. The tables stream the value on a
 * mismatch, so the row that broke can be found. The tests share no state and need no order.
 */
#include "engine/Format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using engine::FormatGeneral;
using engine::FormatMoney;
using engine::FormatN0;

struct IntCase {
  std::int64_t value;
  const char* n0;
  const char* money;
};

// The rows lie around the points where a comma appears: 999 has none, 1000 gets one, 1000000 gets
// two. The minus goes after the dollar sign. INT64_MIN is listed because its magnitude does not
// fit in int64, so a formatter that simply negated it would overflow.
TEST(Format, N0AndMoneyOfWholeNumbers) {
  const IntCase cases[] = {
      {0, "0", "$0"},
      {1, "1", "$1"},
      {-1, "-1", "$-1"},
      {999, "999", "$999"},
      {1000, "1,000", "$1,000"},
      {-1000, "-1,000", "$-1,000"},
      {1234, "1,234", "$1,234"},
      {-1234, "-1,234", "$-1,234"},
      {12345, "12,345", "$12,345"},
      {123456, "123,456", "$123,456"},
      {1234567, "1,234,567", "$1,234,567"},
      {-999999, "-999,999", "$-999,999"},
      {1000000, "1,000,000", "$1,000,000"},
      {INT64_MAX, "9,223,372,036,854,775,807", "$9,223,372,036,854,775,807"},
      {INT64_MIN, "-9,223,372,036,854,775,808", "$-9,223,372,036,854,775,808"},
      {INT64_MIN + 1, "-9,223,372,036,854,775,807", "$-9,223,372,036,854,775,807"},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(FormatN0(c.value), c.n0) << c.value;
    EXPECT_EQ(FormatMoney(c.value), c.money) << c.value;
  }
}

TEST(Format, N0TakesOtherWholeNumberTypes) {
  const int i = -1234;
  const long long ll = 1234567;
  // Above the int range: read as a signed 32-bit value it would come out as -294,967,296.
  const unsigned u = 4000000000u;
  const short sh = 32767;
  EXPECT_EQ(FormatN0(i), "-1,234");
  EXPECT_EQ(FormatN0(ll), "1,234,567");
  EXPECT_EQ(FormatN0(u), "4,000,000,000");
  EXPECT_EQ(FormatN0(sh), "32,767");
  EXPECT_EQ(FormatN0(5), "5");
  EXPECT_EQ(FormatN0(2.5f), "3");  // a float goes to the double overload
  EXPECT_EQ(FormatMoney(i), "$-1,234");
}

struct DoubleCase {
  double value;
  const char* n0;
};

// Halves move away from zero, so 2.5 gives 3 where half-to-even would give 2. Rounding comes
// before grouping: 999.5 becomes 1000 and then needs its comma. A negative that rounds to zero
// loses its sign, so -0.4 gives "0".
TEST(Format, N0OfDoublesRoundsHalfAwayFromZero) {
  const double inf = std::numeric_limits<double>::infinity();
  const DoubleCase cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.4, "0"},
      {-0.4, "0"},
      {0.5, "1"},
      {-0.5, "-1"},
      {1.5, "2"},
      {2.5, "3"},
      {-2.5, "-3"},
      {3.5, "4"},
      {2.4999, "2"},
      {999.5, "1,000"},
      {-999.5, "-1,000"},
      {1234.49, "1,234"},
      {1234567.89, "1,234,568"},
      {-1234567.5, "-1,234,568"},
      // Beyond int64: the double's exact integer value, grouped.
      {9223372036854775808.0, "9,223,372,036,854,775,808"},
      {-9223372036854775808.0, "-9,223,372,036,854,775,808"},
      {1e20, "100,000,000,000,000,000,000"},
      {-1e20, "-100,000,000,000,000,000,000"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const DoubleCase& c : cases) EXPECT_EQ(FormatN0(c.value), c.n0) << c.value;
}

TEST(Format, N0OfTheLargestDoubleIsAllItsDigits) {
  const std::string text = FormatN0(std::numeric_limits<double>::max());
  EXPECT_EQ(text.substr(0, 8), "179,769,");
  // 309 digits make 103 full groups of three, and 103 groups have 102 commas between them.
  EXPECT_EQ(text.size(), 309u + 102u);  // 309 digits and 102 commas
  EXPECT_EQ(FormatN0(std::numeric_limits<double>::lowest()), "-" + text);
}

struct FloatCase {
  float value;
  const char* text;
};

// Here negative zero keeps its sign, unlike in FormatN0.
TEST(Format, GeneralOfFloatsIsShortest) {
  const FloatCase cases[] = {
      {100.0f, "100"},  {99.5f, "99.5"}, {0.1f, "0.1"},   {0.0f, "0"},     {-0.0f, "-0"},
      {1.0f, "1"},      {-1.5f, "-1.5"}, {0.25f, "0.25"}, {123456.0f, "123456"},
      {1.0f / 3.0f, "0.33333334"},       {1e20f, "1e+20"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const FloatCase& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text) << c.value;
}

TEST(Format, GeneralOfDoublesIsShortest) {
  EXPECT_EQ(FormatGeneral(100.0), "100");
  EXPECT_EQ(FormatGeneral(0.1), "0.1");
  EXPECT_EQ(FormatGeneral(99.5), "99.5");
  EXPECT_EQ(FormatGeneral(1.0 / 3.0), "0.3333333333333333");
  // Widening 0.1f keeps the float's rounding error, which a double has the precision to show.
  // Floats sent through the double overload would print like this instead of "0.1".
  EXPECT_EQ(FormatGeneral(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(Format, GeneralReadsBackToTheSameFloat) {
  // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 when it is
  // formatted. NaN could not be listed, since it never equals itself.
  const float values[] = {0.1f, 99.5f, 3.14159f, 1e-7f, 16777217.0f, 6.02e23f, std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
  for (float value : values) {
    const std::string text = FormatGeneral(value);
    float back = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(result.ec, std::errc()) << text;
    EXPECT_EQ(back, value) << text;
  }
}

}  // namespace
