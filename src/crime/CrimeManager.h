#pragma once
#include "engine/Game.h"

namespace kolvrane {

// The crime jobs' monthly limit; the jobs arrive with their own feature.
class CrimeManager : public engine::Component {
 public:
  using Component::Component;

  virtual void ResetCrimeLimit() {}
};

}  // namespace kolvrane
