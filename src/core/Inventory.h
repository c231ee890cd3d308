#pragma once
#include "engine/Game.h"

namespace kolvrane {

// Carrying space: one unit per unit of drug held.
class Inventory : public engine::Component {
 public:
  using Component::Component;
  void Update() override {
    if (currentInventorySpace < 0) currentInventorySpace = 0;
  }

  int FreeSpace() const { return inventoryMaxSpace - currentInventorySpace; }

  int currentInventorySpace = 0;
  int inventoryMaxSpace = 10;
};

}  // namespace kolvrane
