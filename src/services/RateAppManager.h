#pragma once
#include "engine/Game.h"

namespace kolvrane {

// The rate prompt's monthly step; the prompt itself arrives with its own feature.
class RateAppManager : public engine::Component {
 public:
  using Component::Component;

  virtual void RateAppAdvanceChecker() {}
};

}  // namespace kolvrane
