#pragma once
#include "engine/Game.h"

namespace kolvrane {

// Price rumours: the monthly chance and the switch the empire rank throws. The rumours
// themselves arrive with their own feature.
class DrugRumours : public engine::Component {
 public:
  using Component::Component;

  virtual void RandomDrugRumourChance() {}

  bool hasUnlockedDrugRumours = false;
};

}  // namespace kolvrane
