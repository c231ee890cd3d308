#include "engine/Format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

// Inserts a comma every three digits of a run of plain decimal digits.
std::string GroupDigits(std::string_view digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  const std::size_t lead = digits.size() % 3;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (i % 3) == lead) out += ',';
    out += digits[i];
  }
  return out;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string FormatN0(std::int64_t value) {
  // Work on the magnitude as unsigned so INT64_MIN has no overflow.
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, magnitude);
  std::string out = negative ? "-" : "";
  out += GroupDigits(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
  return out;
}

std::string FormatN0(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  const double rounded = std::round(value);  // half away from zero
  // 2^63 is exact in a double; everything strictly inside (-2^63, 2^63) converts without UB.
  constexpr double kLimit = 9223372036854775808.0;
  if (rounded > -kLimit && rounded < kLimit) return FormatN0(static_cast<std::int64_t>(rounded));
  // Huge: print the double's exact integer value and group it.
  char buf[400];
  const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(rounded), std::chars_format::fixed, 0);
  if (result.ec != std::errc()) return NonFinite(value);  // cannot happen: 309 digits fit
  std::string out = rounded < 0 ? "-" : "";
  out += GroupDigits(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
  return out;
}

std::string FormatMoney(std::int64_t value) { return "$" + FormatN0(value); }

std::string FormatGeneral(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

std::string FormatGeneral(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

}  // namespace engine
