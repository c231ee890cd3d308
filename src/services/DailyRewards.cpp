/*
 * Runs a seven-day streak of rewards whose amounts depend on the player's rank. Start sets a
 * default claim date and loads the stored streak, the first Update asks the time service once, and
 * its answer, good or bad, leads to FinishStartUp, which draws the screen and opens the way for
 * claims. A claim pays cash, moves the streak on and saves both. The claim date is kept as local
 * ticks, while elapsed time is measured in UTC through LastClaimMoment, so a clock change does not
 * alter the wait. ClaimButton only shows this state and passes taps on.
 */
#include "services/DailyRewards.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/Finances.h"
#include "core/Siblings.h"
#include "crime/RankSystem.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "save/SaveData.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "DailyRewards";
// A day here is a fixed 24 hours counted from the last claim, not a calendar day.
constexpr std::int64_t kDayTicks = 24 * kTicksPerHour;

// Scene names count days from 1, so index 0 gives "1", as in claimedDay1.
std::string Day(std::size_t i) { return std::to_string(i + 1); }

// 1970 onwards: days from the civil date (Howard Hinnant's algorithm, via the standard calendar).
std::int64_t TicksOf(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  // Rejects days the month does not have, such as 30 February, which the range checks in
  // ParseDateTime let through.
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{mo}, std::chrono::day{d}};
  if (!ymd.ok()) throw std::runtime_error("not a date");
  const std::int64_t days = std::chrono::sys_days{ymd}.time_since_epoch().count();
  // For 1970-01-02 03:04:05, days is 1, so the sum is (24 + 3) * 3600 + 4 * 60 + 5 = 97445 seconds
  // after the epoch.
  return kUnixEpochTicks + ((days * 24 + h) * 3600 + mi * 60 + s) * kTicksPerSecond;
}

// "2026-12-30T12:00:00.123456+00:00" and the like; the fraction and the zone are not needed.
std::int64_t ParseDateTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char sep = 0;
  int used = 0;
  // All seven fields must be read; whatever follows the seconds is ignored, so the time is taken
  // as written, with no zone applied.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &used) != 7 ||
      (sep != 'T' && sep != ' ') || y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || h < 0 || mi < 0 || mi > 59 ||
      s < 0 || s > 60)
    throw std::runtime_error("String '" + text + "' was not recognized as a valid DateTime.");
  // A leap second, 60, is accepted and counted as 59.
  return TicksOf(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), h, mi, std::min(s, 59));
}

// Rounds down where plain division rounds toward zero: -1 by 10 gives -1, not 0. Moments before
// 1970 thus fall in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The zone's offset from UTC at a moment, in seconds.
std::int64_t OffsetAt(std::int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // If the system cannot convert the moment, it is treated as UTC.
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

}  // namespace

std::int64_t LocalTicksOf(std::int64_t utcTicks) {
  const std::int64_t seconds = FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond);
  return utcTicks + OffsetAt(seconds) * kTicksPerSecond;
}

// Turns local wall time back into UTC. The offset depends on the UTC moment being sought, so the
// offsets in force a day before and a day after are tried, and one counts only if the zone really
// had it at the moment it yields.
std::int64_t UtcTicksOf(std::int64_t localTicks) {
  const std::int64_t wall = FloorDiv(localTicks - kUnixEpochTicks, kTicksPerSecond);
  // The offsets a day either side; zones change theirs far less often than that.
  constexpr std::int64_t kDay = 24 * 3600;
  const std::int64_t before = OffsetAt(wall - kDay), after = OffsetAt(wall + kDay);
  std::optional<std::int64_t> offset;
  // When clocks go back from +2 h to +1 h, 02:30 happens twice and both offsets fit; the earlier
  // moment, the one with +2 h, wins. When clocks go forward, a skipped 02:30 fits neither, and the
  // offset from before the change is used.
  for (const std::int64_t o : {before, after})
    if (OffsetAt(wall - o) == o && (!offset || wall - o < wall - *offset)) offset = o;
  return localTicks - offset.value_or(before) * kTicksPerSecond;
}

std::string TicksText(std::int64_t ticks) {
  const std::int64_t seconds = (ticks - kUnixEpochTicks) / kTicksPerSecond;
  const std::chrono::sys_seconds t{std::chrono::seconds{seconds}};
  // Rounding down to whole days keeps the time of day between 0 and 24 hours, also before 1970.
  // For example, 90061 seconds after the epoch prints as 1970-01-02 01:01:01.
  const auto days = std::chrono::floor<std::chrono::days>(t);
  const std::chrono::year_month_day ymd{days};
  const std::chrono::hh_mm_ss hms{t - days};
  char out[40];
  std::snprintf(out, sizeof out, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long long>(hms.hours().count()), static_cast<long long>(hms.minutes().count()),
                static_cast<long long>(hms.seconds().count()));
  return out;
}

void DailyRewards::Wire() {
  FindSibling(game, uiAnimationManager, "UiAnimationManager", kWho);
  FindSibling(game, rankSystem, "RankSystem", kWho);
  FindSibling(game, claimButton, "ClaimButton", kWho);
  FindSibling(game, finances, "Finances", kWho);
  FindSibling(game, saveData, "SaveData", kWho);
  engine::Scene& scene = game.scene;
  rewardPopupPanel = &scene.RequireObject("rewardPopupPanel", kWho);
  rewardPopupText = &scene.RequireText("rewardPopupText", kWho);
  currentRankText = &scene.RequireText("currentRankText", kWho);
  currentRewardText = &scene.RequireText("currentRewardText", kWho);
  nextRankText = &scene.RequireText("nextRankText", kWho);
  nextDailyRewardText = &scene.RequireText("nextDailyRewardText", kWho);
  for (std::size_t i = 0; i < kDailyRewardDays; ++i) {
    claimedDays[i] = &scene.RequireObject("claimedDay" + Day(i), kWho);
    currentDays[i] = &scene.RequireObject("currentDay" + Day(i), kWho);
    unclaimedDays[i] = &scene.RequireObject("unclaimedDay" + Day(i), kWho);
    dayRewardTexts[i] = &scene.RequireText("day" + Day(i) + "RewardText", kWho);
  }
  const std::string prefix = std::string(kWho) + ".";
  game.actions.Register(prefix + "CloseRewardPopUp", [this] { CloseRewardPopUp(); });
  game.actions.Register(prefix + "ShowDailyRewardIfAvailable", [this] { ShowDailyRewardIfAvailable(); });
}

std::int64_t DailyRewards::Now() const {
  const auto since = game.platform.clock->UtcNow().time_since_epoch();
  // One tick is 100 nanoseconds.
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// A local time in the hour repeated at a clock change cannot say which pass it means, so
// SetLastClaim also remembers the exact UTC moment. That is used as long as lastClaimedDate still
// holds the value it was stored with; a date loaded or set by other means is converted instead.
std::int64_t DailyRewards::LastClaimMoment() const {
  return lastClaimedDate == setClaim_.local ? setClaim_.utc : UtcTicksOf(lastClaimedDate);
}

void DailyRewards::SetLastClaim(std::int64_t utcTicks) {
  lastClaimedDate = LocalTicksOf(utcTicks);
  setClaim_ = {lastClaimedDate, utcTicks};
}

void DailyRewards::Start() {
  // With no date yet, the last claim is put 25 hours back: past the 24 needed for a reward, short
  // of the 48 that reset the streak. It has to come before LoadStreakData, which replaces it only
  // with a valid stored date.
  if (lastClaimedDate == 0) SetLastClaim(Now() - 25 * kTicksPerHour);
  LoadStreakData();
}

void DailyRewards::Update() {
  // The flag is set before the request, so it goes out once, however many frames pass before the
  // answer.
  if (timeRequested_) return;
  timeRequested_ = true;
  FetchServerTimeAsync();
}

void DailyRewards::FetchServerTimeAsync() {
  const std::string url = game.timeService + kTimePath;
  // The callback uses this component, which must still exist when the answer arrives. Every
  // failure, from no connection to bad JSON or a malformed date, ends in the one catch below, and
  // start-up finishes either way; the failure flag is what then holds back claims and the offer.
  game.platform.http->Get(url, timeRequestSeconds, [this](const engine::HttpResponse& response) {
    std::int64_t server = 0;
    try {
      if (!response.ok) throw std::runtime_error(response.error.empty() ? "no answer" : response.error);
      const nlohmann::json answer = nlohmann::json::parse(response.body);
      // The key must be checked first: reading a missing key from a const JSON object is
      // undefined.
      if (!answer.is_object() || !answer.contains("utc_datetime") || !answer["utc_datetime"].is_string())
        throw std::runtime_error("the answer holds no utc_datetime");
      server = ParseDateTime(answer["utc_datetime"].get<std::string>());
      serverTimeFetchFailed = false;
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Error fetching server time: ") + e.what());
      serverTimeFetchFailed = true;
      server = 0;
    }
    FinishStartUp(server);
  });
}

void DailyRewards::FinishStartUp(std::int64_t serverTicks) {
  engine::Log::Info("Fetched Server Time: " + TicksText(serverTicks));
  // The tables first, so the reset's redraw already shows the rank's amounts.
  UpdateRanksAndRewards();
  UpdateDailyRewardsUI();
  // Must be set before the postponed offer is made, or ShowDailyRewardIfAvailable would only note
  // the request again and return.
  startUpFinished_ = true;
  if (std::exchange(showAsked_, false)) ShowDailyRewardIfAvailable();
}

void DailyRewards::LoadStreakData() {
  std::int64_t day = game.store->GetInt("StreakDay", 0);
  if (day < 0 || day >= static_cast<std::int64_t>(kDailyRewardDays)) {
    engine::Log::Warning("Stored streak day " + std::to_string(day) + " is out of range; using 0");
    day = 0;
  }
  streakDay = static_cast<int>(day);
  const std::int64_t high = game.store->GetInt("LastClaimedDate_High", 0);
  const std::int64_t low = game.store->GetInt("LastClaimedDate_Low", 0);
  // A half reading 0, the default for a missing key, leaves lastClaimedDate as it was.
  if (high != 0 && low != 0) {
    // Both halves go through uint32 so that a negative stored value is not sign-extended. A low
    // half of 0xFFFFFFFF is stored as -1; widened directly, it would overwrite the high half with
    // ones.
    const std::int64_t ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) | static_cast<std::uint32_t>(low));
    // Ticks past the last day of the year 9999 are no date.
    constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    if (ticks > 0 && ticks <= kMaxTicks)
      lastClaimedDate = ticks;
    else
      engine::Log::Warning("Stored last claim time is no date; keeping " + TicksText(lastClaimedDate));
  }
  engine::Log::Info("Loaded Streak Day: " + std::to_string(streakDay));
  engine::Log::Info("Loaded Last Claimed Date: " + TicksText(lastClaimedDate));
}

// Splits the 64-bit date into two 32-bit integers, which LoadStreakData joins again; the two
// methods must agree on keys and order.
void DailyRewards::SaveStreakData() {
  const auto bits = static_cast<std::uint64_t>(lastClaimedDate);
  game.store->SetInt("StreakDay", streakDay);
  game.store->SetInt("LastClaimedDate_High", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
  game.store->SetInt("LastClaimedDate_Low", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
  engine::Log::Info("Saved Streak Day: " + std::to_string(streakDay));
  engine::Log::Info("Saved Last Claimed Date: " + TicksText(lastClaimedDate));
}

// Two full days after the last claim the streak goes back to its first day, and the 24-hour wait
// starts anew from now. A claim at 47 hours still continues the streak.
void DailyRewards::CheckStreakReset() {
  if (Now() - LastClaimMoment() < 2 * kDayTicks) return;
  streakDay = 0;
  SetLastClaim(Now());
  UpdateUIAndSaveStreakData();
  engine::Log::Info("Streak reset due to inactivity.");
}

// Takes the first rank flag that is set, so row r of kDailyRewards must belong to rank r. Null if
// no flag is set.
const DailyRewardRow* DailyRewards::RankRow() const {
  for (std::size_t r = 0; r < kRankCount; ++r)
    if (rankSystem->isRank[r]) return &kDailyRewards[r];
  return nullptr;
}

void DailyRewards::UpdateRanksAndRewards() {
  const DailyRewardRow* row = RankRow();
  // With no rank set, the rows chosen earlier stay in use.
  if (!row) return;
  currentRankRewards = row;
  // The top rank has no successor and gets its own row again, which keeps the index inside the
  // table.
  nextRankRewards = &kDailyRewards[std::min(static_cast<std::size_t>(row->id) + 1, kRankCount - 1)];
}

std::string DailyRewards::GetCurrentRank() const {
  const DailyRewardRow* row = RankRow();
  return row ? row->name : "Unknown Rank";
}

std::string DailyRewards::GetNextRank() const {
  const DailyRewardRow* row = RankRow();
  return row ? row->nextName : "Unknown Rank";
}

// Redraws the whole rewards screen. The reset check comes first because it may set streakDay to 0,
// and the rows are looked up next so that a change of rank shows at once. Both row pointers must
// be set by the time the amounts are read.
void DailyRewards::UpdateDailyRewardsUI() {
  CheckStreakReset();
  UpdateRanksAndRewards();
  const std::size_t d = static_cast<std::size_t>(streakDay) % kDailyRewardDays;
  UpdateUIForCurrentDay(static_cast<int>(d));
  currentRewardText->SetText("Daily Reward: " + engine::FormatMoney(currentRankRewards->rewards[d]));
  currentRankText->SetText("Current Rank: " + GetCurrentRank());
  nextRankText->SetText("Next Rank: " + GetNextRank());
  nextDailyRewardText->SetText(rankSystem->IsRank(Rank::Kingpin)
                                   ? "Next Rank's Daily Reward: N/A Maximum Rank Reached!"
                                   : "Next Rank's Daily Reward: " + engine::FormatMoney(nextRankRewards->rewards[d]));
}

// Shows one of three markers per day. For day 3, counted from 0, the first three show as claimed,
// the fourth as current and the rest as unclaimed.
void DailyRewards::UpdateUIForCurrentDay(int day) {
  for (std::size_t i = 0; i < kDailyRewardDays; ++i) {
    const int at = static_cast<int>(i);
    claimedDays[i]->SetActive(at < day);
    currentDays[i]->SetActive(at == day);
    unclaimedDays[i]->SetActive(at > day);
    dayRewardTexts[i]->SetText(engine::FormatMoney(currentRankRewards->rewards[i]));
  }
}

void DailyRewards::UpdateUIAndSaveStreakData() {
  ++streakRedraws;
  UpdateUIForCurrentDay(streakDay % static_cast<int>(kDailyRewardDays));
  SaveStreakData();
}

bool DailyRewards::IsRewardAvailable() const {
  return lastClaimedDate != 0 && Now() - LastClaimMoment() >= kDayTicks;
}

std::string DailyRewards::GetCountdownTimeText() const {
  const std::int64_t remaining = LastClaimMoment() + kDayTicks - Now();
  // Part seconds are dropped. With 3725 seconds left the text reads 01:02:05.
  const std::int64_t seconds = remaining / kTicksPerSecond;
  if (seconds <= 0) return "Ready to Claim!";
  char out[40];
  std::snprintf(out, sizeof out, "Claim in: %02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return out;
}

// Takes days counted from 1, unlike streakDay, which counts from 0; values outside 1 to 7 are
// pulled to the nearest end.
std::int64_t DailyRewards::GetRewardForDay(int day) const {
  return currentRankRewards->rewards[static_cast<std::size_t>(std::clamp(day, 1, 7) - 1)];
}

void DailyRewards::ClaimDailyReward() {
  // The button's own conditions, checked again: a second tap claims nothing.
  if (!startUpFinished_ || serverTimeFetchFailed) return;
  if (!IsRewardAvailable()) {
    engine::Log::Info("You've already claimed your reward today.");
    return;
  }
  // Both branches pick the amount at index streakDay: a streak of 2 asks for day 3, which is
  // rewards[2], and a streak of 6 takes the last entry. ShowRewardPopup finds the same amount by
  // the same index.
  const std::int64_t reward =
      streakDay < 6 ? GetRewardForDay(streakDay + 1) : currentRankRewards->rewards[kDailyRewardDays - 1];
  // Has to run before the streak moves on, or the popup would name the next day's amount.
  ShowRewardPopup(streakDay);
  engine::Log::Info("Current Streak Day Before Claim: " + std::to_string(streakDay));
  // After the seventh day the streak wraps to 0 and a new week begins.
  streakDay = (streakDay + 1) % static_cast<int>(kDailyRewardDays);
  engine::Log::Info("Updated Streak Day: " + std::to_string(streakDay + 1));
  engine::Log::Info("Claimed Daily Reward: $" + std::to_string(reward));
  // Starts the next 24-hour wait, so it must come before the streak is saved below.
  SetLastClaim(Now());
  finances->cash += reward;
  // The streak goes into the same write-out as the cash, so a claim cannot be had twice.
  UpdateUIAndSaveStreakData();
  saveData->SaveGameData();
}

void DailyRewards::ShowRewardPopup(int day) {
  const std::int64_t amount =
      currentRankRewards->rewards[static_cast<std::size_t>(std::clamp(day, 0, static_cast<int>(kDailyRewardDays) - 1))];
  engine::Log::Info("Calculated Reward Amount: $" + std::to_string(amount));
  rewardPopupText->SetText("Congratulations! You've claimed your daily reward of <color=#FF002E>" +
                           engine::FormatMoney(amount) + "</color>!");
  UpdateUIAndSaveStreakData();
  rewardPopupPanel->SetActive(true);
}

void DailyRewards::CloseRewardPopUp() {
  rewardPopupPanel->SetActive(false);
  uiAnimationManager->Close(ScreenId::DailyRewardsScreen);
}

void DailyRewards::ShowDailyRewardIfAvailable() {
  // Offered in the game, not over the making of a new character: the menu has been reached.
  if (uiAnimationManager->Openings(ScreenId::GameMenuScreen) == 0) return;
  // Asked before the time service has answered: offered, if due, once it has.
  if (!startUpFinished_) {
    showAsked_ = true;
    return;
  }
  // The flag keeps later calls from opening the screen again once it has been offered.
  if (serverTimeFetchFailed || !IsRewardAvailable() || rewardPopupShownForToday) return;
  uiAnimationManager->Open(ScreenId::DailyRewardsScreen);
  rewardPopupShownForToday = true;
}

// ---------------------------------------------------------------------------------------------

void ClaimButton::Wire() {
  FindSibling(game, dailyRewards, "DailyRewards", "ClaimButton");
  // The button and its label are looked up under the same scene name.
  claimButton = &game.scene.RequireButton("ClaimRewardButton", "ClaimButton");
  buttonText = &game.scene.RequireText("ClaimRewardButton", "ClaimButton");
  game.actions.Register("ClaimButton.OnClaimButtonClicked", [this] { OnClaimButtonClicked(); });
}

void ClaimButton::Start() {
  UpdateClaimButton();
  engine::Log::Info("claim button start called");
}

// Draws the state at the moment of the call, so the countdown moves only as often as this is
// called. Until start-up has finished the button stays disabled, matching the check in
// ClaimDailyReward.
void ClaimButton::UpdateClaimButton() {
  if (!dailyRewards->startUpFinished()) {
    claimButton->SetInteractable(false);
    buttonText->SetText("Checking the time...");
    return;
  }
  const bool available = dailyRewards->IsRewardAvailable() && !dailyRewards->serverTimeFetchFailed;
  claimButton->SetInteractable(available);
  buttonText->SetText(available ? "Claim Reward" : dailyRewards->GetCountdownTimeText());
}

void ClaimButton::OnClaimButtonClicked() {
  dailyRewards->ClaimDailyReward();
  // Redrawn at once, so a successful claim disables the button and starts the countdown.
  UpdateClaimButton();
}

}  // namespace kolvrane
