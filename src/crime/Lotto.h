#pragma once
#include "engine/Game.h"

namespace kolvrane {

// The lottery's monthly limit; the lottery arrives with its own feature.
class Lotto : public engine::Component {
 public:
  using Component::Component;

  virtual void ResetMonthlyLimit() {}
};

}  // namespace kolvrane
