/*
 * Runs the background cycles of three menu screens on one shared animator, driven by a table that
 * ties each screen to its animator names and to the controller's own fields. Wire registers a play
 * and a resume action per screen plus one common stop. Stopping stores the animator's position for
 * all screens and sets their speeds to 0; playing or resuming sets the speed to 1 and starts the
 * screen's state from the stored position.
 */
#include "ui/DayNightController.h"

#include <array>
#include <string>

#include "engine/Log.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kDayNightComponent;
constexpr const char* kNotAssigned = "Canvas Animator is not assigned!";
constexpr const char* kNotPlaying = "Canvas Animator is not assigned or the animation is not playing!";

// Screens.h declares a ScreenRow and a kScreens of its own, so these stay in the unnamed namespace
// and that header can't be included here without making the names ambiguous.
struct ScreenRow {
  DayNightScreen screen;
  const char* speedParameter;  // 1 plays, 0 halts
  const char* state;
  float DayNightController::*normalizedTime;
  bool DayNightController::*playing;
  const char* play;    // the operations, after "DayNightController."
  const char* resume;
};

constexpr std::array<ScreenRow, kDayNightScreens> kScreens{{
    {DayNightScreen::Shopping, "ShoppingAnimationSpeed", "ShoppingScreenAnimation",
     &DayNightController::shoppingAnimationNormalizedTime, &DayNightController::isShoppingAnimationPlaying,
     "PlayShoppingScreenAnimation", "ResumeShoppingAnimation"},
    {DayNightScreen::More, "MoreAnimationSpeed", "MoreScreenAnimation", &DayNightController::moreAnimationNormalizedTime,
     &DayNightController::isMoreAnimationPlaying, "PlayMoreScreenAnimation", "ResumeMoreAnimation"},
    {DayNightScreen::Airport, "AirportAnimationSpeed", "AirportScreenAnimation",
     &DayNightController::airportAnimationNormalizedTime, &DayNightController::isAirportAnimationPlaying,
     "PlayAirportScreenAnimation", "ResumeAirportAnimation"},
}};

// Indexes by enum value, so the rows must stay in DayNightScreen order.
const ScreenRow& RowOf(DayNightScreen screen) { return kScreens[static_cast<std::size_t>(screen)]; }

}  // namespace

void DayNightController::Wire() {
  canvasAnimator = &game.scene.RequireAnimator("canvasAnimator", kWho);
  const std::string prefix = std::string(kWho) + ".";
  for (const ScreenRow& row : kScreens) {
    const DayNightScreen screen = row.screen;
    game.actions.Register(prefix + row.play, [this, screen] { Play(screen); });
    game.actions.Register(prefix + row.resume, [this, screen] { Resume(screen); });
  }
  game.actions.Register(prefix + "StopAnimations", [this] { StopAnimations(); });
}

void DayNightController::Play(DayNightScreen screen) {
  if (!canvasAnimator) {
    engine::Log::Error(kNotAssigned);
    return;
  }
  const ScreenRow& row = RowOf(screen);
  canvasAnimator->SetFloat(row.speedParameter, 1);
  // Has to be set before Resume, which refuses a screen whose flag is false.
  this->*row.playing = true;
  Resume(screen);
}

void DayNightController::Resume(DayNightScreen screen) {
  const ScreenRow& row = RowOf(screen);
  if (!canvasAnimator || !(this->*row.playing)) {
    engine::Log::Error(kNotPlaying);
    return;
  }
  canvasAnimator->SetFloat(row.speedParameter, 1);
  // A cycle stopped at 0.4 starts again at 0.4; one never stopped starts at 0.
  canvasAnimator->Play(row.state, 0, this->*row.normalizedTime);
}

void DayNightController::StopAnimations() {
  if (!canvasAnimator) {
    engine::Log::Error(kNotAssigned);
    return;
  }
  // Whichever screen's cycle is running, all three resume from where it stands.
  for (const ScreenRow& row : kScreens) {
    // The playing flags stay set, so Resume still accepts the screen afterwards.
    this->*row.normalizedTime = canvasAnimator->normalizedTime();
    canvasAnimator->SetFloat(row.speedParameter, 0);
  }
}

}  // namespace kolvrane
