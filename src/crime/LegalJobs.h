#pragma once
#include "engine/Game.h"

namespace kolvrane {

// Legal jobs: the month turn's pay day and salary offers, and the resignation an heir makes.
// No job can be taken yet, so there is nothing to pay or resign.
class LegalJobs : public engine::Component {
 public:
  using Component::Component;

  virtual void PayDay() {}
  virtual void SetSalary() {}
  virtual void ResignJob() {}
};

}  // namespace kolvrane
