#pragma once
#include <array>
#include <cstddef>

namespace kolvrane {

// Every timed upgrade shows its level as one of six pictures of none to five stars, named
// <prefix><Word>Star.
inline constexpr std::size_t kStarPictures = 6;
inline constexpr std::array<const char*, kStarPictures> kStarWords{"No", "One", "Two", "Three", "Four", "Five"};

}  // namespace kolvrane
