/*
 * Looks up the button's animator once and plays its clip whenever the touch action runs.
 */
#include "ui/ButtonAnimation.h"

namespace kolvrane {

void ButtonAnimation::Wire() {
  animation_ = &game.scene.RequireAnimator(kButton, "ButtonAnimation");
  game.actions.Register("ButtonAnimation.ButtonTouch", [this] { ButtonTouch(); });
}

void ButtonAnimation::ButtonTouch() { animation_->Play(kClip); }

}  // namespace kolvrane
