#pragma once
#include "engine/Game.h"

namespace kolvrane {

// Drives a decorative car steadily to the left and puts it back at the start once it has passed
// the reset marker. The car and both markers share one parent, so their x values compare directly.
class CarScroller : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Update() override;

  float speed = 2;  // units per second
  engine::RectTransform* startPositionMarker = nullptr;
  engine::RectTransform* resetPositionMarker = nullptr;

 private:
  engine::GameObject* car_ = nullptr;
};

}  // namespace kolvrane
