#pragma once
#include "engine/Game.h"

namespace kolvrane {

// Plays a button's own bounce when it is touched.
class ButtonAnimation : public engine::Component {
 public:
  static constexpr const char* kClip = "ButtonIdleAnim";
  // The button that carries the bounce.
  static constexpr const char* kButton = "nextBtn";

  using Component::Component;
  void Wire() override;

  void ButtonTouch();

 private:
  engine::Animator* animation_ = nullptr;
};

}  // namespace kolvrane
