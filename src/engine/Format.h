#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

// "N0": thousands separators, no decimals, minus sign first ("-1,234").
std::string FormatN0(std::int64_t value);
// "N0" of a float rounds half away from zero.
std::string FormatN0(double value);
// Any other whole-number type that fits in 64 bits signed (int, long long, unsigned, ...) formats as
// std::int64_t, so FormatN0(someInt) is not ambiguous between the two overloads above.
template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::int64_t> &&
           (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t)))
std::string FormatN0(T value) {
  return FormatN0(static_cast<std::int64_t>(value));
}
// Money as the game shows it: "$" then "N0", so -1234 is "$-1,234".
std::string FormatMoney(std::int64_t value);
// Shortest text that reads back to the same float ("100", "99.5").
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);

}  // namespace engine
