#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Finances.h"
#include "crime/RankSystem.h"
#include "services/DailyRewards.h"
#include "support/Harness.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace kolvrane;
using namespace std::chrono_literals;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::SharedMemoryBackend;

constexpr const char* kTimeAnswer = R"({"utc_datetime":"2026-12-30T12:00:00.123456+00:00"})";

// A store that stays put across launches, and the clock the launches start at.
class Rewards : public ::testing::Test {
 protected:
  Rewards() : disk(std::make_shared<engine::MemoryBackend>()) {}
  Harness& Launch(std::chrono::system_clock::duration after = {}, const char* answer = kTimeAnswer, bool ok = true) {
    h.reset();
    HarnessOptions o;
    o.store = std::make_unique<SharedMemoryBackend>(disk);
    h = std::make_unique<Harness>(std::move(o));
    start = h->clock().now + after;
    h->clock().now = start;
    h->Step();  // the time request goes out with the first frame
    if (answer) Answer(answer, ok);
    return *h;
  }
  void Answer(const std::string& body, bool ok = true) {
    engine::HttpResponse r;
    r.ok = ok;
    r.status = ok ? 200 : 0;
    r.body = body;
    r.error = ok ? "" : "Could not connect";
    ASSERT_TRUE(h->http().Respond(r));
    h->Step();
  }
  DailyRewards& rewards() { return h->Get<DailyRewards>(); }
  void OpenScreen() {
    ASSERT_TRUE(h->game().actions.Run("UiAnimationManager.OpenDailyRewardsScreen"));
    h->StepSeconds(1.0);
  }
  std::string Label() {
    h->Step();
    return h->Text("ClaimRewardButton");
  }
  bool Claimable() {
    h->Step();
    return h->Object("ClaimRewardButton").button->interactable();
  }
  std::int64_t Cash() { return h->Get<Finances>().cash; }
  void Later(std::chrono::system_clock::duration d) { h->clock().now += d; }

  std::shared_ptr<engine::MemoryBackend> disk;
  std::unique_ptr<Harness> h;
  std::chrono::system_clock::time_point start;
};

TEST_F(Rewards, TheFirstClaimOfANewPlayer) {
  Launch(0s, nullptr);
  EXPECT_EQ(h->http().urls.back(), "/api/timezone/UTC") << "the harness's game asks its own server";
  EXPECT_FALSE(Claimable()) << "nothing before the time service answers";
  Answer(kTimeAnswer);
  EXPECT_TRUE(h->Logged("Fetched Server Time: 2026-12-30 12:00:00"));
  OpenScreen();
  EXPECT_EQ(Label(), "Claim Reward");
  EXPECT_EQ(h->Text("currentRankText"), "Current Rank: Nobody");
  EXPECT_EQ(h->Text("nextRankText"), "Next Rank: Street Rat");
  EXPECT_EQ(h->Text("currentRewardText"), "Daily Reward: $1,000");
  EXPECT_EQ(h->Text("nextDailyRewardText"), "Next Rank's Daily Reward: $5,000");
  const std::int64_t before = Cash();
  h->Press("ClaimRewardButton");
  EXPECT_EQ(Cash(), before + 1000);
  EXPECT_EQ(h->Text("rewardPopupText"),
            "Congratulations! You've claimed your daily reward of <color=#FF002E>$1,000</color>!");
  EXPECT_TRUE(h->Visible("rewardPopupPanel"));
  EXPECT_TRUE(h->Visible("claimedDay1"));
  EXPECT_TRUE(h->Visible("currentDay2"));
  EXPECT_FALSE(h->Visible("unclaimedDay2"));
  EXPECT_TRUE(h->Visible("unclaimedDay3"));
  Later(1s);
  EXPECT_EQ(Label(), "Claim in: 23:59:59");
  EXPECT_FALSE(Claimable());

  // A second tap, or the action run by hand, pays nothing.
  EXPECT_NE(h->Tap("ClaimRewardButton").status, 200);
  ASSERT_TRUE(h->game().actions.Run("ClaimButton.OnClaimButtonClicked"));
  EXPECT_EQ(Cash(), before + 1000);
  h->Press("CloseRewardPopUpButton");
  h->StepSeconds(1.0);
  EXPECT_FALSE(h->Visible("rewardPopupPanel"));
}

TEST_F(Rewards, AWholeStreakAndItsTurn) {
  Launch();
  const std::vector<std::int64_t> week = {1'000, 2'000, 5'000, 6'000, 7'000, 8'000, 10'000, 1'000};
  OpenScreen();
  for (std::size_t day = 0; day < week.size(); ++day) {
    SCOPED_TRACE(day);
    const std::int64_t before = Cash();
    ASSERT_TRUE(Claimable());
    h->Press("ClaimRewardButton");
    EXPECT_EQ(Cash() - before, week[day]);
    EXPECT_EQ(rewards().streakDay, static_cast<int>((day + 1) % 7));
    Later(24h);
  }
}

TEST_F(Rewards, TheStreakAcrossRestarts) {
  struct Case {
    const char* what;
    std::chrono::system_clock::duration away;
    int streak;       // after the start
    bool claimable;
    std::string label;
  };
  const std::vector<Case> cases = {
      {"47 hours: no reset", 47h, 1, true, "Claim Reward"},
      {"48 hours: reset, 24 more to wait", 48h, 0, false, "Claim in: 23:59:59"},
      {"23h59m: one more minute", 23h + 59min, 1, false, "Claim in: 00:00:59"},
      {"the clock went back a day", -24h, 1, false, "Claim in: 47:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    disk = std::make_shared<engine::MemoryBackend>();
    Launch();
    OpenScreen();
    h->Press("ClaimRewardButton");
    Launch(c.away);
    OpenScreen();
    EXPECT_EQ(rewards().streakDay, c.streak);
    EXPECT_EQ(Claimable(), c.claimable);
    Later(1s);
    EXPECT_EQ(Label(), c.label);
  }
}

TEST_F(Rewards, AClaimTimeWithBit31SetComesBack) {
  Launch();
  DailyRewards& r = rewards();
  // An hour or so before now, with bit 31 of the low half set.
  const std::int64_t now =
      kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count() / 100;
  std::int64_t ticks = ((now - kTicksPerHour) & ~std::int64_t{0xFFFF'FFFF}) | 0x8000'1234;
  if (ticks > now - kTicksPerHour) ticks -= std::int64_t{1} << 32;
  r.lastClaimedDate = ticks;
  r.SaveStreakData();
  h->store().Save();
  EXPECT_LT(h->store().GetInt("LastClaimedDate_Low"), 0);
  Launch();
  EXPECT_EQ(rewards().lastClaimedDate, ticks);
  EXPECT_FALSE(Claimable());
}

TEST_F(Rewards, KingpinsLines) {
  Launch(0s, nullptr);
  h->Get<Finances>().cash = 2'000'000'000'000;
  h->Step(2);
  ASSERT_TRUE(h->Get<RankSystem>().IsRank(Rank::Kingpin));
  Answer(kTimeAnswer);
  EXPECT_EQ(h->Text("currentRankText"), "Current Rank: Kingpin");
  EXPECT_EQ(h->Text("nextRankText"), "Next Rank: You're already at the Maximum Rank!");
  EXPECT_EQ(h->Text("nextDailyRewardText"), "Next Rank's Daily Reward: N/A Maximum Rank Reached!");
  EXPECT_EQ(h->Text("currentRewardText"), "Daily Reward: $2,000,000");
}

TEST_F(Rewards, WithoutTheTimeServiceNothingCanBeClaimed) {
  const std::vector<std::pair<std::string, bool>> answers = {
      {"", false}, {"not json", true}, {R"({"time":"x"})", true}, {R"({"utc_datetime":"yesterday"})", true},
      {R"({"utc_datetime":"2026-02-30T10:00:00"})", true}, {R"([1,2])", true}};
  for (const auto& [body, ok] : answers) {
    SCOPED_TRACE(body);
    engine::Log::Clear();
    Launch(0s, body.c_str(), ok);
    EXPECT_TRUE(rewards().serverTimeFetchFailed);
    EXPECT_TRUE(h->Logged("Error fetching server time: "));
    OpenScreen();
    EXPECT_FALSE(h->Visible("dailyRewardsScreen"));
    EXPECT_TRUE(h->Visible("dailyRewardsLogInFailedWarningScreen"));
    const std::int64_t before = Cash();
    ASSERT_TRUE(h->game().actions.Run("ClaimButton.OnClaimButtonClicked"));
    EXPECT_EQ(Cash(), before);
  }
}

// Reaching the menu after a start offers a reward that is due, once the time is known, and never
// over the making of a new character.
TEST_F(Rewards, AStartWithARewardDueOffersIt) {
  auto offered = [this] {
    h->StepSeconds(1.0);
    return h->Visible("dailyRewardsScreen");
  };
  Launch();
  h->Press("CloseTitleButton");
  EXPECT_FALSE(offered()) << "a new player makes the character first";
  h->Press("CloseCreatePlayerButton");
  EXPECT_TRUE(offered());
  h->Press("CloseDailyRewardsButton");
  h->Press("AdvanceButton");  // a stored game

  Launch(1min, nullptr);
  h->Press("CloseTitleButton");
  EXPECT_FALSE(offered()) << "the time is not known yet";
  Answer(kTimeAnswer);
  EXPECT_TRUE(offered());
  h->Press("ClaimRewardButton");
  h->Press("CloseRewardPopUpButton");

  Launch(2min);
  h->Press("CloseTitleButton");
  EXPECT_FALSE(offered()) << "claimed a minute ago";
  Launch(25h);
  h->Press("CloseTitleButton");
  EXPECT_TRUE(offered());
}

// The process ends right after a claim: the next start has the cash and the streak, and no second claim.
TEST_F(Rewards, AKillRightAfterAClaim) {
  Launch();
  OpenScreen();
  const std::int64_t before = Cash();
  h->Press("ClaimRewardButton");
  h.reset();  // nothing more is written
  Launch(1min);
  EXPECT_EQ(Cash(), before + 1000);
  EXPECT_EQ(rewards().streakDay, 1);
  OpenScreen();
  EXPECT_FALSE(Claimable());
}

}  // namespace
