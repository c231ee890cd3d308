#pragma once
#include "engine/Game.h"

namespace kolvrane {

// The lawyer's monthly fee; no lawyer can be hired yet.
class Lawyers : public engine::Component {
 public:
  using Component::Component;

  virtual void DeductMonthlyCost() {}
};

}  // namespace kolvrane
