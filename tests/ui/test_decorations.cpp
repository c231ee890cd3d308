/*
 * Drives the day and night cycle, a button clip, the scrolling car and the kept object through a
 * full game built by the harness. A test runs actions by name or presses buttons, steps frames,
 * then reads the animator, positions or log. The fixtures give each test its own game, so log
 * counts start afresh. The kept-object test instead holds several games at once, because the
 * instance pointer it checks is static and shared between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/Harness.h"
#include "ui/CarScroller.h"
#include "ui/DayNightController.h"
#include "ui/DontDestroy.h"

namespace {

using kolvrane::DayNightController;

constexpr const char* kNotAssigned = "Canvas Animator is not assigned!";
constexpr const char* kNotPlaying = "Canvas Animator is not assigned or the animation is not playing!";

// Matches the whole message at Error level, so the two "not assigned" texts above are counted
// apart although they begin alike.
int ErrorsSaying(testing_support::Harness& h, const std::string& message) {
  int n = 0;
  for (const auto& e : h.LogEntries()) n += e.level == engine::LogLevel::Error && e.message == message;
  return n;
}

class DayNight : public ::testing::Test {
 protected:
  // The assertion fails when no action has that name. Being fatal inside a helper, it leaves only
  // this helper and the calling test carries on.
  void Run(const std::string& operation) { ASSERT_TRUE(h.game().actions.Run("DayNightController." + operation)); }

  testing_support::Harness h;
  // These references are bound from h, so h must stay declared before them: members are
  // initialised in declaration order.
  DayNightController& controller = h.Get<DayNightController>();
  engine::Animator& animator = *h.Object("canvasAnimator").animator;
};

TEST_F(DayNight, ResumingACycleNeverPlayedReportsItAndLeavesTheAnimatorAlone) {
  Run("ResumeAirportAnimation");
  EXPECT_EQ(ErrorsSaying(h, kNotPlaying), 1);
  EXPECT_EQ(animator.currentState(), "");
  EXPECT_EQ(animator.GetFloat("AirportAnimationSpeed"), 0.0f);
}

// The halt position is shared: stopping one screen's cycle at 0.5 makes the airport cycle begin at
// 0.5 too, not at 0.
TEST_F(DayNight, AHaltedCycleResumesWhereItStoppedOnWhicheverScreenPlaysNext) {
  Run("PlayShoppingScreenAnimation");
  EXPECT_EQ(animator.currentState(), "ShoppingScreenAnimation");
  EXPECT_EQ(animator.GetFloat("ShoppingAnimationSpeed"), 1.0f);
  const float half = animator.stateLengths.at("ShoppingScreenAnimation") / 2;
  h.StepSeconds(half);
  ASSERT_NEAR(animator.normalizedTime(), 0.5f, 1e-3);

  Run("StopAnimations");
  for (const char* speed : {"ShoppingAnimationSpeed", "MoreAnimationSpeed", "AirportAnimationSpeed"})
    EXPECT_EQ(animator.GetFloat(speed), 0.0f) << speed;
  const float stopped = animator.normalizedTime();
  // One stop writes the same position into all three fields, whichever screen was playing.
  EXPECT_EQ(controller.shoppingAnimationNormalizedTime, stopped);
  EXPECT_EQ(controller.moreAnimationNormalizedTime, stopped);
  EXPECT_EQ(controller.airportAnimationNormalizedTime, stopped);
  h.Step(30);
  EXPECT_EQ(animator.normalizedTime(), stopped) << "halted";
  // The flag survives the halt, so it tells that the cycle was started, not that time is moving. A
  // speed of 0 is what holds it still.
  EXPECT_TRUE(controller.isShoppingAnimationPlaying);

  Run("PlayAirportScreenAnimation");
  EXPECT_EQ(animator.currentState(), "AirportScreenAnimation");
  EXPECT_EQ(animator.normalizedTime(), stopped);
  h.Step();
  EXPECT_GT(animator.normalizedTime(), stopped);
  EXPECT_EQ(ErrorsSaying(h, kNotPlaying), 0);
}

TEST_F(DayNight, TheMenusRunTheCycleWhileTheyAreOpen) {
  h.Press("OpenShoppingMenuButton");
  EXPECT_EQ(animator.currentState(), "ShoppingScreenAnimation");
  h.StepSeconds(3);
  h.Press("CloseShoppingMenuButton");
  const float stopped = animator.normalizedTime();
  EXPECT_GT(stopped, 0.0f);
  EXPECT_EQ(animator.GetFloat("ShoppingAnimationSpeed"), 0.0f);
  h.Press("OpenMoreMenuButton");
  EXPECT_EQ(animator.currentState(), "MoreScreenAnimation");
  EXPECT_EQ(animator.normalizedTime(), stopped);
  h.Press("CloseMoreMenuButton");
  h.Press("OpenAirportButton");
  EXPECT_EQ(animator.currentState(), "AirportScreenAnimation");
  h.Press("CloseAirportButton");
  EXPECT_EQ(animator.GetFloat("AirportAnimationSpeed"), 0.0f);
}

// Play and stop report one message, the resumes the other, and neither the flags nor the
// animator's state may change.
TEST_F(DayNight, WithoutAnAnimatorEveryOperationReportsAndDoesNothingElse) {
  controller.canvasAnimator = nullptr;
  const struct {
    const char* operation;
    const char* error;
  } cases[] = {
      {"PlayShoppingScreenAnimation", kNotAssigned}, {"PlayMoreScreenAnimation", kNotAssigned},
      {"PlayAirportScreenAnimation", kNotAssigned},  {"StopAnimations", kNotAssigned},
      {"ResumeShoppingAnimation", kNotPlaying},      {"ResumeMoreAnimation", kNotPlaying},
      {"ResumeAirportAnimation", kNotPlaying},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    // Several cases share a message and one game, so each is measured as a rise of one over the
    // count so far.
    const int before = ErrorsSaying(h, c.error);
    Run(c.operation);
    EXPECT_EQ(ErrorsSaying(h, c.error), before + 1);
  }
  EXPECT_FALSE(controller.isShoppingAnimationPlaying || controller.isMoreAnimationPlaying ||
               controller.isAirportAnimationPlaying);
  EXPECT_EQ(animator.currentState(), "");
}

TEST(ButtonBounce, TheNextButtonPlaysItsClipWhenTouched) {
  testing_support::Harness h;
  ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.OpenTutorialMenuScreen"));
  h.Step();
  h.Press("nextBtn");
  EXPECT_EQ(h.Object("nextBtn").animator->currentState(), "ButtonIdleAnim");
}

class Scroller : public ::testing::Test {
 protected:
  static testing_support::HarnessOptions Options() {
    testing_support::HarnessOptions o;
    // A tenth of a second per frame keeps the arithmetic plain: speed 100 moves the car 10 units a
    // frame.
    o.frameTime = 0.1;
    return o;
  }
  void Place(const char* name, float x) { h.Object(name).rect.SetAnchoredPosition({x, 40}); }
  float CarX() { return h.Position("scrollingCar").x; }
  int Resets() {
    int n = 0;
    // rfind with position 0 matches only at the start of the message, so this is a prefix test
    // that ignores the logged coordinate.
    for (const auto& e : h.LogEntries()) n += e.message.rfind("scrollingCar reset to ", 0) == 0;
    return n;
  }

  testing_support::Harness h{Options()};
  kolvrane::CarScroller& scroller = h.Get<kolvrane::CarScroller>();
};

TEST_F(Scroller, TheCarDrivesLeftAndWrapsBackToTheStartMarker) {
  scroller.speed = 100;
  Place("carStartPositionMarker", 50.5f);
  Place("carResetPositionMarker", 0);
  Place("scrollingCar", 25);
  // Two frames take the car from 25 to 15 to 5, still right of the reset marker at 0. The third
  // would reach -5, so the car goes to 50.5 instead.
  h.Step(2);
  EXPECT_FLOAT_EQ(CarX(), 5);
  EXPECT_EQ(Resets(), 0);
  h.Step();
  EXPECT_FLOAT_EQ(CarX(), 50.5f);
  EXPECT_FLOAT_EQ(h.Position("scrollingCar").y, 40) << "only x wraps";
  EXPECT_TRUE(h.Logged("scrollingCar reset to 50.5"));
  EXPECT_EQ(Resets(), 1);
}

// The wrap puts the car at -100, already past the reset marker at 0, so each of the five frames
// wraps and logs again.
TEST_F(Scroller, AStartMarkerLeftOfTheResetMarkerResetsEveryFrame) {
  Place("carStartPositionMarker", -100);
  Place("carResetPositionMarker", 0);
  Place("scrollingCar", -50);
  h.Step(5);
  EXPECT_FLOAT_EQ(CarX(), -100);
  EXPECT_EQ(Resets(), 5);
}

TEST_F(Scroller, AHiddenCarStandsStill) {
  ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.CloseGameMenuScreen"));
  // Half a second outlasts the close, so the car is hidden before its position is sampled.
  h.StepSeconds(0.5);
  ASSERT_FALSE(h.Visible("scrollingCar"));
  const float x = CarX();
  h.Step(10);
  EXPECT_EQ(CarX(), x);
}

TEST(KeptObject, ASecondLoadOfTheSceneLeavesOnlyTheFirstCopy) {
  // Held by pointer so that the first game can be destroyed while the second is still alive.
  auto first = std::make_unique<testing_support::Harness>();
  testing_support::Harness second;
  EXPECT_TRUE(first->Visible("persistentObjects"));
  EXPECT_FALSE(second.Visible("persistentObjects"));
  EXPECT_EQ(kolvrane::DontDestroy::dontDestroyInstance, &first->Get<kolvrane::DontDestroy>());

  first.reset();
  // Destroying the owner clears the static pointer and does not hand it to the second copy. The
  // next game loaded can then claim it.
  EXPECT_EQ(kolvrane::DontDestroy::dontDestroyInstance, nullptr);
  testing_support::Harness third;
  EXPECT_TRUE(third.Visible("persistentObjects"));
  EXPECT_EQ(kolvrane::DontDestroy::dontDestroyInstance, &third.Get<kolvrane::DontDestroy>());
}

}  // namespace
