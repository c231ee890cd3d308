#pragma once
#include <array>
#include <cstddef>

#include "engine/Game.h"

namespace kolvrane {

// The cities, in the departure boards' order; the stems are the game's own spellings.
enum class City : std::size_t {
  NewYork, LasVagas, Miami, LosAngeles, Chicago, Houston, Philadelphia, SanDiego, London, Manchester, Liverpool,
  Leeds, Glasgow, Edinburgh, Birmingham, Sydney, Amsterdam, Moscow, Istanbul, RioDeJaneiro, MexicoCity,
};
inline constexpr std::size_t kCityCount = 21;

// Where the player is. Until air travel arrives nobody leaves New York.
class Airport : public engine::Component {
 public:
  using Component::Component;

  bool IsAt(City city) const { return isAt[static_cast<std::size_t>(city)]; }

  // isAtNewYork ... isAtMexicoCity, in City order; exactly one is set.
  std::array<bool, kCityCount> isAt{true};
};

}  // namespace kolvrane
