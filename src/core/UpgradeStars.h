#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kolvrane {

// Every timed upgrade shows its level as one of six pictures of none to five stars, named
// <prefix><Word>Star.
inline constexpr std::size_t kStarPictures = 6;
inline constexpr std::array<const char*, kStarPictures> kStarWords{"No", "One", "Two", "Three", "Four", "Five"};

// The picture of `level` stars (0 to 5) in the row named by `prefix`: "myWeedLabTwoStar".
inline std::string StarPictureOf(std::string_view prefix, std::size_t level) {
  return std::string(prefix) + kStarWords[level] + "Star";
}

}  // namespace kolvrane
