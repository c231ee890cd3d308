#pragma once
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

// The pilot licence: a stub that holds what the save keeps; the licence's purchase arrives with
// its own feature.
class AircraftLicence : public engine::Component {
 public:
  using Component::Component;
  void Update() override { hasAircraftLicence = ownedAircraftLicence == 1; }

  bool hasAircraftLicence = false;
  std::int32_t ownedAircraftLicence = 0;  // "PlayerHasAircraftLicence"
};

}  // namespace kolvrane
