/*
 * Follows the tutorial frame by frame and checks which page shows, how opaque the overlay is and
 * which buttons respond. Turning a page takes two fades, one out over the old page and one in on
 * the new, and the transition flag stays set from the tap to the end of the second. The harness
 * moves time in fixed frames, so the fade length is converted into a number of steps that the
 * timing checks rely on. Other tests cover the ends of the set, empty entries, and closing and
 * reopening.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/Harness.h"
#include "ui/Tutorial.h"

namespace {

using kolvrane::Tutorial;

const std::vector<std::string> kAndroidPages{"androidPage1", "androidPage2", "androidPage3", "androidPage4",
                                             "androidPage5"};
const std::vector<std::string> kIosPages{"iosPage1", "iosPage2", "iosPage3", "iosPage4", "iosPage5"};

testing_support::HarnessOptions Options(bool ios, double frameTime = 1.0 / 60.0) {
  testing_support::HarnessOptions o;
  o.ios = ios;
  o.frameTime = frameTime;
  return o;
}

class TutorialPages : public ::testing::Test {
 protected:
  explicit TutorialPages(testing_support::HarnessOptions o = Options(false)) : h(std::move(o)), tutorial(h.Get<Tutorial>()) {}

  void Open() {
    ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.OpenTutorialMenuScreen"));
    h.Step();
  }
  void Close() { ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.CloseTutorialMenuScreen")); }
  // The pages of the Android set that are showing.
  std::vector<std::string> Showing() {
    std::vector<std::string> shown;
    for (const auto& p : kAndroidPages)
      if (h.Visible(p)) shown.push_back(p);
    return shown;
  }
  float Alpha() { return h.Object("fadeOverlay").image->alpha(); }
  bool Interactable(const char* button) { return h.Object(button).button->interactable(); }
  // Frames one fade takes: its first step comes with the tap, then one per frame, then one to end.
  int FadeFrames() const { return static_cast<int>(std::ceil(Tutorial::kFadeSeconds / h.frameTime - 1e-9)); }
  // Presses next and waits until both fades are over, so that calls can follow each other; a tap
  // during a change would be dropped.
  void Turn() {
    h.Press("nextBtn");
    h.Step(2 * FadeFrames());
  }

  testing_support::Harness h;
  Tutorial& tutorial;
};

class BothVariants : public ::testing::TestWithParam<bool> {};

TEST_P(BothVariants, OpenOnTheFirstPageOfTheirOwnSet) {
  const bool ios = GetParam();
  testing_support::Harness h(Options(ios));
  ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.OpenTutorialMenuScreen"));
  h.Step();
  const auto& mine = ios ? kIosPages : kAndroidPages;
  EXPECT_TRUE(h.Visible(ios ? "iosTutorial" : "androidTutorial"));
  EXPECT_FALSE(h.Visible(ios ? "androidTutorial" : "iosTutorial"));
  // Exactly one page of the platform's set may show, the one at index 0.
  for (std::size_t i = 0; i < mine.size(); ++i) EXPECT_EQ(h.Visible(mine[i]), i == 0) << mine[i];
  EXPECT_FALSE(h.Object("previousBtn").button->interactable());
  EXPECT_TRUE(h.Object("nextBtn").button->interactable());
  EXPECT_TRUE(h.Logged(std::string("[Tutorial] Set up for ") + (ios ? "iOS" : "Android") + " with 5 pages"));
  EXPECT_TRUE(h.Logged("[Tutorial] Showing page 0 (" + mine[0] + ")"));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, BothVariants, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ios" : "Android"; });

// The same page turn at several fixed frame times.
class PageTurn : public TutorialPages, public ::testing::WithParamInterface<double> {
 protected:
  PageTurn() : TutorialPages(Options(false, GetParam())) {}
};

TEST_P(PageTurn, FadesOutOnTheOldPageThenInOnTheNew) {
  Open();
  // The tiny amount subtracted before rounding up absorbs floating-point error: a quotient that
  // comes out a hair above 3 must count as 3 frames, not 4.
  const int n = FadeFrames();
  // The share of the fade covered by one frame, capped at 1 for frames longer than the whole fade.
  const float step = std::min(1.0f, static_cast<float>(h.frameTime / Tutorial::kFadeSeconds));
  h.Press("nextBtn");
  EXPECT_TRUE(tutorial.isTransitioning);
  EXPECT_NEAR(Alpha(), step, 1e-5) << "the first step comes with the tap";
  // The tap already made one step, so n - 1 more frames reach full opacity, with the old page
  // still in place.
  h.Step(n - 1);
  EXPECT_NEAR(Alpha(), 1.0f, 1e-5);
  EXPECT_EQ(Showing(), std::vector<std::string>{"androidPage1"});
  // This one frame both swaps the page and takes the first step of the fade in, so the overlay is
  // already below 1.
  h.Step();
  EXPECT_EQ(Showing(), std::vector<std::string>{"androidPage2"});
  EXPECT_EQ(tutorial.page, 1);
  EXPECT_NEAR(Alpha(), 1.0f - step, 1e-5);
  EXPECT_TRUE(Interactable("previousBtn"));
  EXPECT_TRUE(h.Logged("[Tutorial] Showing page 1 (androidPage2)"));
  // The overlay has faded by now, but ending the change takes one more frame. With n = 3 the
  // frames after the tap are 2 + 1 + 2 + 1 = 6, twice n.
  h.Step(n - 1);
  EXPECT_TRUE(tutorial.isTransitioning);
  h.Step();
  EXPECT_FALSE(tutorial.isTransitioning);
  EXPECT_EQ(Alpha(), 0.0f);
}

// The name uses whole milliseconds, cut off and not rounded, so 1/60 becomes Frame16ms; two frame
// times with the same whole part would collide.
INSTANTIATE_TEST_SUITE_P(Tutorial, PageTurn, ::testing::Values(1.0 / 60.0, 0.05, 0.1, 0.3),
                         [](const auto& info) { return "Frame" + std::to_string(static_cast<int>(info.param * 1000)) + "ms"; });

TEST_F(TutorialPages, TapsWhileAPageChangesAreIgnored) {
  Open();
  h.Press("nextBtn");
  // If this second tap counted, the tutorial would move on to page 3.
  h.Press("nextBtn");
  // A few frames past the swap, so the next two taps fall into the fade in, where they must be
  // ignored as well.
  h.Step(FadeFrames() + 3);
  ASSERT_EQ(Showing(), std::vector<std::string>{"androidPage2"});
  ASSERT_TRUE(tutorial.isTransitioning);
  h.Press("previousBtn");
  h.Press("resetTutorialBtn");
  h.Step(2 * FadeFrames());
  EXPECT_EQ(Showing(), std::vector<std::string>{"androidPage2"});
  EXPECT_FALSE(tutorial.isTransitioning);
}

TEST_F(TutorialPages, TheEndsOfTheSetStopTheButtonsEvenWhenCalledDirectly) {
  Open();
  ASSERT_TRUE(h.game().actions.Run("Tutorial.Prev"));
  EXPECT_FALSE(tutorial.isTransitioning);
  // Four turns lead from index 0 to index 4, the last of five pages.
  for (int i = 0; i < 4; ++i) Turn();
  EXPECT_EQ(Showing(), std::vector<std::string>{"androidPage5"});
  EXPECT_FALSE(Interactable("nextBtn"));
  EXPECT_EQ(h.Tap("nextBtn").status, 409);
  // The button refuses taps here, so the action is run directly to show that the method checks the
  // end of the set for itself.
  ASSERT_TRUE(h.game().actions.Run("Tutorial.Next"));
  EXPECT_FALSE(tutorial.isTransitioning);
  EXPECT_EQ(tutorial.page, 4);
}

TEST_F(TutorialPages, ASinglePageSetStillFadesOnRestart) {
  // Changed before opening, so the tutorial sets itself up with one page that is both first and
  // last; hence neither arrow is enabled.
  tutorial.androidPages.resize(1);
  Open();
  EXPECT_FALSE(Interactable("previousBtn"));
  EXPECT_FALSE(Interactable("nextBtn"));
  h.Press("resetTutorialBtn");
  EXPECT_TRUE(tutorial.isTransitioning);
  h.Step(FadeFrames() - 1);
  EXPECT_NEAR(Alpha(), 1.0f, 1e-5);
  // Together with the frames above this makes twice FadeFrames(), a full fade out and in although
  // the page stays the same.
  h.Step(FadeFrames() + 1);
  EXPECT_FALSE(tutorial.isTransitioning);
  EXPECT_EQ(Showing(), std::vector<std::string>{"androidPage1"});
  EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(TutorialPages, AnEmptyEntryIsSkippedAndWarnedOnlyWhenTheTutorialOpensOnIt) {
  tutorial.androidPages[0] = nullptr;
  tutorial.androidPages[2] = nullptr;
  Open();
  EXPECT_TRUE(Showing().empty());
  int warnings = 0;
  for (const auto& e : h.LogEntries())
    if (e.level == engine::LogLevel::Warning && e.message == "[Tutorial] pages[0] is NULL") ++warnings;
  // Exactly one warning: opening reports the empty entry once and does not repeat it each frame.
  EXPECT_EQ(warnings, 1);
  Turn();
  EXPECT_EQ(Showing(), std::vector<std::string>{"androidPage2"});
  Turn();
  EXPECT_TRUE(Showing().empty());
  EXPECT_FALSE(h.Logged("pages[2]"));
  // An empty entry still takes up its position: the index moves to 2 and simply nothing is shown.
  EXPECT_EQ(tutorial.page, 2);
}

TEST_F(TutorialPages, ReopeningStartsAgainAtTheFirstPage) {
  Open();
  for (int i = 0; i < 4; ++i) Turn();
  Close();
  // Gives the closing slide time to finish, so that reopening starts from a hidden tutorial.
  h.StepSeconds(0.5);
  ASSERT_FALSE(h.Visible("tutorial"));
  Open();
  EXPECT_EQ(Showing(), std::vector<std::string>{"androidPage1"});
  EXPECT_FALSE(Interactable("previousBtn"));
  EXPECT_TRUE(Interactable("nextBtn"));
}

TEST_F(TutorialPages, AChangeLeftRunningByAClosedTutorialDoesNotCarryOnOverTheNextShowing) {
  Open();
  Close();
  h.Step(12);  // still sliding out, so the buttons still take taps
  // Starts a fade that the closing screen then cuts short: 12 frames are 0.2 seconds, and the
  // tutorial is hidden within the next 0.15.
  h.Press("nextBtn");
  h.StepSeconds(0.15);
  ASSERT_FALSE(h.Visible("tutorial"));
  Open();
  // Waits long enough for a leftover change to show itself by turning the page or darkening the
  // overlay.
  h.StepSeconds(1);
  EXPECT_EQ(Showing(), std::vector<std::string>{"androidPage1"});
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(tutorial.isTransitioning);
  // A transition flag left set would swallow this tap, so a normal turn shows that the tutorial is
  // usable again.
  Turn();
  EXPECT_EQ(Showing(), std::vector<std::string>{"androidPage2"});
}

}  // namespace
