#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "crime/Ranks.h"
#include "engine/Catalogue.h"
#include "engine/Game.h"

namespace kolvrane {

class ClaimButton;
class Finances;
class RankSystem;
class SaveData;
class UiAnimationManager;

inline constexpr std::size_t kDailyRewardDays = 7;

// One rank's week of rewards, and what the screen calls it and the rank after it.
struct DailyRewardRow {
  Rank id;
  const char* table;  // nobodyRewards, ...
  const char* name;
  const char* nextName;
  std::array<std::int64_t, kDailyRewardDays> rewards;  // day 1 first
};

inline constexpr std::array<DailyRewardRow, kRankCount> kDailyRewards{{
    {Rank::Nobody, "nobodyRewards", "Nobody", "Street Rat", {1'000, 2'000, 5'000, 6'000, 7'000, 8'000, 10'000}},
    {Rank::StreetRat, "streetRatRewards", "Street Rat", "On the Rise",
     {5'000, 8'000, 10'000, 12'000, 15'000, 16'000, 20'000}},
    {Rank::OnTheRise, "onTheRiseRewards", "On the Rise", "Dealer",
     {8'000, 10'000, 12'000, 15'000, 20'000, 25'000, 50'000}},
    {Rank::Dealer, "dealerRewards", "Dealer", "Boss", {50'000, 70'000, 100'000, 120'000, 150'000, 200'000, 500'000}},
    {Rank::Boss, "bossRewards", "Boss", "Kingpin",
     {1'000'000, 2'000'000, 3'000'000, 4'000'000, 5'000'000, 7'000'000, 10'000'000}},
    {Rank::Kingpin, "kingpinRewards", "Kingpin", "You're already at the Maximum Rank!",
     {2'000'000, 5'000'000, 10'000'000, 15'000'000, 20'000'000, 25'000'000, 30'000'000}},
}};
static_assert(engine::RowsInOrder(kDailyRewards));

// Date-times as tick counts: 100-nanosecond steps since the start of 1 January of the year 1.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
std::string TicksText(std::int64_t ticks);  // "2026-12-30 12:00:00"
// A moment's local date and time on the device's time zone, and back. A local time that the zone
// passes twice reads as the earlier moment; one it skips, as the time after the skip.
std::int64_t LocalTicksOf(std::int64_t utcTicks);
std::int64_t UtcTicksOf(std::int64_t localTicks);

// A cash reward once every 24 hours, in a week-long streak whose amounts follow the rank.
class DailyRewards : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override;
  // The time request goes out with the first frame, once the game's own server can answer it.
  void Update() override;

  bool IsRewardAvailable() const;
  std::string GetCountdownTimeText() const;
  void ClaimDailyReward();
  void ShowRewardPopup(int day);
  void CloseRewardPopUp();
  void ShowDailyRewardIfAvailable();
  void UpdateUIAndSaveStreakData();
  void UpdateDailyRewardsUI();
  void SaveStreakData();
  void LoadStreakData();
  std::int64_t GetRewardForDay(int day) const;
  std::string GetCurrentRank() const;
  std::string GetNextRank() const;

  // Until the start-up has heard from the time service, nothing can be claimed.
  bool startUpFinished() const { return startUpFinished_; }

  bool serverTimeFetchFailed = false;
  bool rewardPopupShownForToday = false;
  int streakDay = 0;  // the next day to claim, 0 (day 1) to 6
  // The device's local date and time of the last claim, in ticks, as it is stored; 0 while unset.
  // The spans are measured between moments, so a daylight-saving change moves neither.
  std::int64_t lastClaimedDate = 0;
  const DailyRewardRow* currentRankRewards = &kDailyRewards[0];
  const DailyRewardRow* nextRankRewards = &kDailyRewards[1];
  int streakRedraws = 0;

  static constexpr const char* kTimePath = "/api/timezone/UTC";
  // How long the time service may take before the request counts as failed.
  double timeRequestSeconds = 10.0;

  UiAnimationManager* uiAnimationManager = nullptr;
  RankSystem* rankSystem = nullptr;
  ClaimButton* claimButton = nullptr;
  Finances* finances = nullptr;
  SaveData* saveData = nullptr;

 private:
  std::int64_t Now() const;  // the moment, in UTC ticks
  // The moment of the last claim, and the claim set to a moment.
  std::int64_t LastClaimMoment() const;
  void SetLastClaim(std::int64_t utcTicks);
  void UpdateUIForCurrentDay(int day);
  void UpdateRanksAndRewards();
  void CheckStreakReset();
  void FetchServerTimeAsync();
  void FinishStartUp(std::int64_t serverTicks);
  const DailyRewardRow* RankRow() const;  // the first rank flag set; none: null

  engine::GameObject* rewardPopupPanel = nullptr;
  engine::Text* rewardPopupText = nullptr;
  engine::Text* currentRankText = nullptr;
  engine::Text* currentRewardText = nullptr;
  engine::Text* nextRankText = nullptr;
  engine::Text* nextDailyRewardText = nullptr;
  std::array<engine::GameObject*, kDailyRewardDays> claimedDays{};
  std::array<engine::GameObject*, kDailyRewardDays> currentDays{};
  std::array<engine::GameObject*, kDailyRewardDays> unclaimedDays{};
  std::array<engine::Text*, kDailyRewardDays> dayRewardTexts{};
  // The last claim this run set, with its moment: a local time the zone passes twice stays the
  // moment it was.
  struct Claim {
    std::int64_t local = 0;
    std::int64_t utc = 0;
  };
  Claim setClaim_;
  bool startUpFinished_ = false;
  bool timeRequested_ = false;
  bool showAsked_ = false;  // the player reached the menu before the time service answered
};

// Keeps the claim button's state and label current and passes the tap on.
class ClaimButton : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override;
  void Update() override { UpdateClaimButton(); }
  void OnClaimButtonClicked();

  DailyRewards* dailyRewards = nullptr;
  engine::Button* claimButton = nullptr;
  engine::Text* buttonText = nullptr;

 private:
  void UpdateClaimButton();
};

}  // namespace kolvrane
