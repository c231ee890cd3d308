#pragma once
#include "engine/Game.h"

namespace kolvrane {

// The driving licence the car gates ask for, and the test's monthly limit. The test arrives with
// its own feature; until then nobody holds a licence.
class DrivingLicence : public engine::Component {
 public:
  using Component::Component;

  virtual void Resetlimit() {}

  bool hasDrivingLicence = false;
};

}  // namespace kolvrane
