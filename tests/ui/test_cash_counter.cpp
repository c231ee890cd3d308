#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Format.h"
#include "support/Harness.h"
#include "ui/UiTextManager.h"

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRising{206.0f / 255.0f, 1.0f, 185.0f / 255.0f, 1.0f};
constexpr engine::Color kFalling{1.0f, 0.0f, 81.0f / 255.0f, 1.0f};

void ExpectColor(engine::Color actual, engine::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6);
  EXPECT_NEAR(actual.g, expected.g, 1e-6);
  EXPECT_NEAR(actual.b, expected.b, 1e-6);
  EXPECT_NEAR(actual.a, expected.a, 1e-6);
}

// "$-1,234" back to -1234.
std::int64_t Amount(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != '$' && c != ',') digits += c;
  return std::stoll(digits);
}

class CashCounter : public ::testing::Test {
 protected:
  explicit CashCounter(double frameTime = 1.0 / 60.0) : h(Options(frameTime)), texts(h.Get<kolvrane::UiTextManager>()) {
    // Keep the per-frame refresh off the money texts so only the counter writes them.
    texts.allowCashUpdateUI = false;
  }
  static testing_support::HarnessOptions Options(double frameTime) {
    testing_support::HarnessOptions o;
    o.frameTime = frameTime;
    return o;
  }
  engine::Text& Display(const char* name) { return *h.Object(name).text; }
  void Count(const char* display, std::int64_t from, std::int64_t to) {
    texts.AnimateCashDisplay(Display(display), from, to);
  }

  testing_support::Harness h;
  kolvrane::UiTextManager& texts;
};

// A count steps once as it starts and once per frame until 1.5 s of frame time have passed, then
// finishes on the next frame: 90 frames and the finish at 60 frames a second.
TEST_F(CashCounter, CountsOverOneAndAHalfSecondsGrowingAndTintedThenSettles) {
  engine::Text& cash = Display("cashHomeDisplay");
  cash.SetFontSize(40);
  cash.SetColor(kWhite);
  Count("cashHomeDisplay", 1000, 2500);
  EXPECT_TRUE(texts.isAnimating);
  EXPECT_EQ(cash.text(), "$1,016");

  h.Step(44);  // t = 0.5
  EXPECT_EQ(cash.text(), "$1,750");
  EXPECT_EQ(cash.fontSize(), 44);
  ExpectColor(cash.color(), {1 + (kRising.r - 1) * 0.5f, 1, 1 + (kRising.b - 1) * 0.5f, 1});

  h.Step(45);  // t = 1: the last step before the finish
  EXPECT_EQ(cash.text(), "$2,500");
  EXPECT_EQ(cash.fontSize(), 48);
  ExpectColor(cash.color(), kRising);
  EXPECT_TRUE(texts.isAnimating);

  h.Step(1);
  EXPECT_EQ(cash.text(), "$2,500");
  EXPECT_EQ(cash.fontSize(), 40);
  EXPECT_EQ(cash.color(), kWhite);
  EXPECT_FALSE(texts.isAnimating);
}

TEST_F(CashCounter, FallingAndStandingAmountsTintCrimson) {
  struct Case {
    std::int64_t from, to;
    const char* shown;
  };
  for (const Case c : {Case{300, 100, "$100"}, Case{500, 500, "$500"}, Case{1234, -1234, "$-1,234"}}) {
    engine::Text& cash = Display("gunstoreCashDisplay");
    Count("gunstoreCashDisplay", c.from, c.to);
    h.Step(89);
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    ExpectColor(cash.color(), kFalling);
    EXPECT_EQ(cash.fontSize(), 43);  // 36 grown by a fifth, to the nearest
    EXPECT_EQ(cash.text(), c.shown);
    h.Step(1);
    EXPECT_EQ(cash.text(), c.shown);
    EXPECT_EQ(cash.fontSize(), 36);
  }
}

// Two requests for a display still waiting in the queue become one count from the first
// request's end to the second's; counts for different displays play one after another.
TEST_F(CashCounter, QueuedCountsPlayInTurnAndAWaitingDisplayIsRetargeted) {
  Count("gunstoreCashDisplay", 0, 10);  // plays at once
  Count("cashHomeDisplay", 500, 300);
  Count("companyCashDisplay", 0, 900);
  Count("cashHomeDisplay", 250, 100);
  ASSERT_EQ(texts.animationQueue.size(), 2u);
  EXPECT_EQ(texts.animationQueue.front().startAmount, 300);
  EXPECT_EQ(texts.animationQueue.front().endAmount, 100);

  Display("cashHomeDisplay").SetText("$777");
  h.Step(89);
  EXPECT_EQ(h.Text("cashHomeDisplay"), "$777");  // untouched while it waits its turn
  h.Step(1);                                      // the first count finishes; the next begins
  EXPECT_EQ(h.Text("gunstoreCashDisplay"), "$10");
  EXPECT_EQ(h.Text("cashHomeDisplay"), "$298");
  h.Step(90);
  EXPECT_EQ(h.Text("cashHomeDisplay"), "$100");
  EXPECT_EQ(h.Text("companyCashDisplay"), "$10");  // 900 / 90: its first step, in the same frame
  h.Step(90);
  EXPECT_EQ(h.Text("companyCashDisplay"), "$900");
  EXPECT_FALSE(texts.isAnimating);
}

TEST_F(CashCounter, ARequestForThePlayingDisplayPlaysAfterItFromItsOwnStart) {
  Count("cashHomeDisplay", 0, 1000);
  Count("cashHomeDisplay", 5000, 6000);
  ASSERT_EQ(texts.animationQueue.size(), 1u);
  h.Step(89);
  EXPECT_EQ(h.Text("cashHomeDisplay"), "$1,000");
  h.Step(1);
  EXPECT_EQ(h.Text("cashHomeDisplay"), "$5,011");
  h.Step(90);
  EXPECT_EQ(h.Text("cashHomeDisplay"), "$6,000");
}

// Counts beyond 32 bits move in between their ends every frame and land on the exact end amount,
// even across the whole 64-bit range.
TEST_F(CashCounter, LargeAmountsStayInRangeAndLandExactly) {
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t from, to;
  };
  for (const Case c : {Case{2'147'483'000, 2'147'484'647}, Case{2'147'483'647, 2'147'483'648},
                       Case{-3'000'000'000, 3'000'000'001}, Case{9'007'199'254'740'993, 9'007'199'254'740'999},
                       Case{kMin, kMax}, Case{kMax, kMin}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    Count("aircraftCashDisplay", c.from, c.to);
    std::int64_t last = c.from;
    for (int frame = 0; frame < 90; ++frame) {
      const std::int64_t shown = Amount(h.Text("aircraftCashDisplay"));
      if (c.to > c.from) {
        EXPECT_GE(shown, last);
        EXPECT_LE(shown, c.to);
      } else {
        EXPECT_LE(shown, last);
        EXPECT_GE(shown, c.to);
      }
      last = shown;
      h.Step(1);
    }
    EXPECT_FALSE(texts.isAnimating);
    EXPECT_EQ(h.Text("aircraftCashDisplay"), engine::FormatMoney(c.to));
  }
}

class SlowFrames : public CashCounter {
 protected:
  SlowFrames() : CashCounter(2.0) {}
};

TEST_F(SlowFrames, AFrameLongerThanTheCountShowsTheEndThenFinishes) {
  Count("cashHomeDisplay", 10, 99'999);
  EXPECT_EQ(h.Text("cashHomeDisplay"), "$99,999");
  EXPECT_TRUE(texts.isAnimating);
  h.Step(1);
  EXPECT_FALSE(texts.isAnimating);
  EXPECT_EQ(h.Object("cashHomeDisplay").text->fontSize(), 36);
}

}  // namespace
