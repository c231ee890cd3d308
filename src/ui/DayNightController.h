#pragma once
#include <cstddef>

#include "engine/Game.h"

namespace kolvrane {

// The three menu screens whose backgrounds run the day-night cycle on the canvas animator.
enum class DayNightScreen : std::size_t { Shopping, More, Airport };
inline constexpr std::size_t kDayNightScreens = 3;
// The component whose actions run the cycles ("DayNightController.PlayShoppingScreenAnimation").
inline constexpr const char* kDayNightComponent = "DayNightController";

// Plays, halts and resumes the menu screens' cycles on one shared animator, so that whichever is
// resumed next carries on from where the cycle stopped.
class DayNightController : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  // Play<Screen>ScreenAnimation and Resume<Screen>Animation.
  void Play(DayNightScreen screen);
  void Resume(DayNightScreen screen);
  void StopAnimations();

  engine::Animator* canvasAnimator = nullptr;
  float shoppingAnimationNormalizedTime = 0;
  bool isShoppingAnimationPlaying = false;
  float moreAnimationNormalizedTime = 0;
  bool isMoreAnimationPlaying = false;
  float airportAnimationNormalizedTime = 0;
  bool isAirportAnimationPlaying = false;
};

}  // namespace kolvrane
