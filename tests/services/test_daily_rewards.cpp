#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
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
    return Launch(HarnessOptions{}, after, answer, ok);
  }
  // A launch on a device whose clock reads `when` from the start.
  Harness& LaunchAt(std::chrono::sys_seconds when) {
    HarnessOptions o;
    o.configure = [when](engine::GameConfig& config) { static_cast<engine::FakeClock&>(*config.clock).now = when; };
    return Launch(std::move(o));
  }
  Harness& Launch(HarnessOptions o, std::chrono::system_clock::duration after = {}, const char* answer = kTimeAnswer,
                  bool ok = true) {
    h.reset();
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

// ---- The device's time zone ----

// The process's time zone for one test, put back after it.
class InZone {
 public:
  explicit InZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~InZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  InZone(const InZone&) = delete;
  InZone& operator=(const InZone&) = delete;

 private:
  std::optional<std::string> old_;
};

using std::chrono::sys_days;
constexpr auto kDecember30 = sys_days{std::chrono::year{2026} / 12 / 30};

// The ticks of a date and time on the wall, without any zone.
std::int64_t WallTicks(std::chrono::sys_seconds wall) {
  return kUnixEpochTicks + wall.time_since_epoch().count() * kTicksPerSecond;
}

std::int64_t StoredClaim(const engine::MemoryBackend& disk) {
  const auto high = static_cast<std::uint32_t>(std::get<std::int64_t>(disk.values.at("LastClaimedDate_High")));
  const auto low = static_cast<std::uint32_t>(std::get<std::int64_t>(disk.values.at("LastClaimedDate_Low")));
  return static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
}

// The claim is kept as the local date and time of the device, so a store that holds a local time
// reads as the moment it names.
TEST_F(Rewards, TheLastClaimIsTheLocalDateAndTime) {
  const InZone newYork("America/New_York");
  LaunchAt(kDecember30 + 18h + 13min);  // 13:13 in New York
  OpenScreen();
  h->Press("ClaimRewardButton");
  EXPECT_EQ(StoredClaim(*disk), WallTicks(kDecember30 + 13h + 13min));
  EXPECT_TRUE(h->Logged("Saved Last Claimed Date: 2026-12-30 13:13:00"));

  // A day later less a second, in New York: one second to wait.
  LaunchAt(kDecember30 + 24h + 18h + 12min + 59s);
  EXPECT_TRUE(h->Logged("Loaded Last Claimed Date: 2026-12-30 13:13:00"));
  EXPECT_EQ(Label(), "Claim in: 00:00:01");
  Later(1s);
  EXPECT_TRUE(Claimable());
}

// The 24 and 48 hours are hours that pass, whichever way the clocks change between the claim and
// the next start.
TEST_F(Rewards, TheSpansHoldAcrossADaylightSavingChange) {
  const InZone newYork("America/New_York");
  struct Case {
    const char* what;
    std::chrono::sys_seconds claim;
    std::chrono::seconds away;
    int streak;  // after the start
    bool claimable;
    std::string label;
  };
  // Noon the day before each change: the clocks go back an hour at 2:00 on 1 November 2026 and
  // forward an hour at 2:00 on 8 March 2026.
  const auto autumn = sys_days{std::chrono::year{2026} / 10 / 31} + 16h;
  const auto spring = sys_days{std::chrono::year{2026} / 3 / 7} + 17h;
  const std::vector<Case> cases = {
      {"back: a second short of a day", autumn, 24h - 1s, 1, false, "Claim in: 00:00:01"},
      {"back: a day", autumn, 24h, 1, true, "Claim Reward"},
      {"back: a second short of two days", autumn, 48h - 1s, 1, true, "Claim Reward"},
      {"back: two days", autumn, 48h, 0, false, "Claim in: 24:00:00"},
      {"forward: a second short of a day", spring, 24h - 1s, 1, false, "Claim in: 00:00:01"},
      {"forward: a day", spring, 24h, 1, true, "Claim Reward"},
      {"forward: a second short of two days", spring, 48h - 1s, 1, true, "Claim Reward"},
      {"forward: two days", spring, 48h, 0, false, "Claim in: 24:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    disk = std::make_shared<engine::MemoryBackend>();
    LaunchAt(c.claim);
    OpenScreen();
    h->Press("ClaimRewardButton");
    LaunchAt(c.claim + c.away);
    EXPECT_EQ(rewards().streakDay, c.streak);
    EXPECT_EQ(Claimable(), c.claimable);
    EXPECT_EQ(Label(), c.label);
  }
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
