#pragma once
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

// The driving licence the car gates ask for, and the test's monthly limit. The test arrives with
// its own feature; until then nobody passes it.
class DrivingLicence : public engine::Component {
 public:
  using Component::Component;
  // The stored flag is the truth; the gates read the boolean.
  void Update() override { hasDrivingLicence = ownedDriversLicence == 1; }

  virtual void Resetlimit() {}

  bool hasDrivingLicence = false;
  std::int32_t ownedDriversLicence = 0;  // "PlayerHasDrivingLicence"
};

}  // namespace kolvrane
