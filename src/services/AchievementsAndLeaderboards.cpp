/*
 * Counts the player's deeds, turns the counts into achievements, and sends those and the score to
 * the platform's game services. Two tables drive it: kCounters ties stored keys to counter fields
 * for saving, loading and resetting, and kTrackers ties a tracker to its field and milestones. A
 * deed goes through Count or CrimeTracker to Raise, which lists the milestones due, then to
 * Submit, which marks one accepted once the services confirm it. Wire has to run before the panels
 * or the score are used, since it fills the pointers they follow.
 */
#include "services/AchievementsAndLeaderboards.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "ui/Screens.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

// Save, load and reset walk this one table, so a counter added here is covered by all three. The
// keys are the stored format: changing one, even its spelling, makes existing saves read 0 for
// that counter. The number of rows must match kCounterCount, because a missing row would be filled
// with a null key and a null member pointer.
const std::array<AchievementsAndLeaderboards::Counter, AchievementsAndLeaderboards::kCounterCount>
    AchievementsAndLeaderboards::kCounters{{
        {"SavedDrugSales", &AchievementsAndLeaderboards::drugSales},
        {"SavedTimesTravelled", &AchievementsAndLeaderboards::travelTimes},
        {"SavedCarCollectionAmount", &AchievementsAndLeaderboards::carCollectionAmount},
        {"SavedAircraftCollectionAmount", &AchievementsAndLeaderboards::aircraftCollectionAmount},
        {"SavedJeweleryCollectionAmount", &AchievementsAndLeaderboards::jeweleryCollectionAmount},
        {"SavedHealedTimesAmount", &AchievementsAndLeaderboards::healedTimes},
        {"SavedBribedTimesAmount", &AchievementsAndLeaderboards::bribedTimes},
        {"SavedCrimeTimesAmount", &AchievementsAndLeaderboards::crimeTimes},
        {"SavedEscapedTimesAmount", &AchievementsAndLeaderboards::timesEscaped},
        {"SavedSurrenderedTimesAmount", &AchievementsAndLeaderboards::timesSurrendered},
        {"SavedTimesEscapedJailAmount", &AchievementsAndLeaderboards::timesEscapedJail},
        {"SavedParoleTimesAmount", &AchievementsAndLeaderboards::paroleTimes},
        {"SavedOwnedCompaniesAmount", &AchievementsAndLeaderboards::ownedCompanies},
        {"SavedOwnedPropertiesAmount", &AchievementsAndLeaderboards::ownedProperties},
        {"SavedOwnedDrugLabsAmount", &AchievementsAndLeaderboards::ownedDrugLabs},
        {"SavedEnimiesKilledAmount", &AchievementsAndLeaderboards::enemiesKilled},
    }};

namespace {

// Also the prefix of the action names registered in Wire, so changing it renames those actions.
constexpr const char* kWho = "AchievementsAndLeaderboards";
using A = AchievementNames;
using AL = AchievementsAndLeaderboards;

}  // namespace

// In the order of the Tracker values. A milestone is due at its count and at every count after it
// until the services have taken it, so one passed while signed out is caught up at the next deed.
const std::array<AL::CountingTracker, AL::kTrackerCount> AL::kTrackers{{
    {Tracker::Sale, &AL::drugSales, false,
     {{{A::GettingTheTaste, 50}, {A::OnARoll, 100}, {A::Established, 500}, {A::Addictive, 1000}}}, 4},
    {Tracker::Travel, &AL::travelTimes, true, {{{A::WellTraveled, 50}, {A::GlobeTrotter, 100}}}, 2},
    {Tracker::Car, &AL::carCollectionAmount, true, {{{A::CarCollector, 22}}}, 1},
    {Tracker::Aircraft, &AL::aircraftCollectionAmount, true, {{{A::AirFleet, 14}}}, 1},
    {Tracker::Jewel, &AL::jeweleryCollectionAmount, true, {{{A::GotTheDrip, 19}}}, 1},
    {Tracker::Heal, &AL::healedTimes, true, {{{A::TheMobDoctor, 50}}}, 1},
    {Tracker::Bribe, &AL::bribedTimes, true, {{{A::InThePocket, 60}}}, 1},
    {Tracker::Crime, &AL::crimeTimes, true,
     {{{A::PocketChange, 10}, {A::WeekendOffender, 25}, {A::ALifeOfCrime, 50}}}, 3},
    {Tracker::Escape, &AL::timesEscaped, true, {{{A::RunForrest, 10}}}, 1},
    {Tracker::Surrender, &AL::timesSurrendered, true, {{{A::SweetSurrender, 10}}}, 1},
    {Tracker::JailEscape, &AL::timesEscapedJail, true, {{{A::EscapeArtist, 5}}}, 1},
    {Tracker::Parole, &AL::paroleTimes, true, {{{A::ParoleAgain, 5}}}, 1},
    {Tracker::Company, &AL::ownedCompanies, true, {{{A::Entrepreneur, 42}}}, 1},
    {Tracker::Property, &AL::ownedProperties, true, {{{A::ThePropertyMagnate, 16}}}, 1},
    {Tracker::Lab, &AL::ownedDrugLabs, true, {{{A::TheCook, 3}}}, 1},
    {Tracker::Kill, &AL::enemiesKilled, true, {{{A::ManDown, 10}, {A::HitEmUp, 50}, {A::ArmedandDangerous, 100}}}, 3},
}};

void AchievementsAndLeaderboards::Wire() {
  // The trackers find their row by their Tracker value.
  for (std::size_t i = 0; i < kTrackerCount; ++i)
    if (static_cast<std::size_t>(kTrackers[i].tracker) != i) throw std::logic_error("achievement trackers out of order");
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  engine::Scene& scene = game.scene;
  // Text i belongs to row i of kAchievements; ShowServicesPanel fills the texts by the same index.
  for (std::size_t i = 0; i < kAchievementCount; ++i)
    statusTexts_[i] = &scene.RequireText(StatusTextOf(kAchievements[i]), kWho);
  unlockedCountText_ = &scene.RequireText("achievementsUnlockedCount", kWho);
  bestScoreText_ = &scene.RequireText("leaderboardBestScore", kWho);
  achievementsPanel_ = &scene.RequireObject("achievementsPanel", kWho);
  leaderboardPanel_ = &scene.RequireObject("leaderboardPanel", kWho);

  const std::string prefix = std::string(kWho) + ".";
  game.actions.Register(prefix + "ShowAchievements", [this] { ShowAchievements(); });
  game.actions.Register(prefix + "ShowLeaderboards", [this] { ShowLeaderboards(); });
  game.actions.Register(prefix + "SubmitScore", [this] { SubmitScore(); });
}

// The silent sign-in: its outcome is shown nowhere.
void AchievementsAndLeaderboards::Start() { game.platform.gameServices->Authenticate(nullptr); }

// Answers the sign-ins asked for by the two Show methods. A failure opens a warning screen over
// whatever they have already put up; Start passes no callback, so its failure never gets here.
void AchievementsAndLeaderboards::LogInComplete(bool success) {
  if (success) {
    engine::Log::Info("Log in success");
    return;
  }
  uiAnimationManagerScript->Open(ScreenId::LogInFailedWarningScreen);
  engine::Log::Info("Log in failed");
}

// The screens do not wait for the sign-in: the services show what they have.
void AchievementsAndLeaderboards::ShowAchievements() {
  game.platform.gameServices->Authenticate([this](bool ok) { LogInComplete(ok); });
  game.platform.gameServices->ShowAchievementsUI();
  ShowServicesPanel(true);
}

void AchievementsAndLeaderboards::ShowLeaderboards() {
  game.platform.gameServices->Authenticate([this](bool ok) { LogInComplete(ok); });
  game.platform.gameServices->ShowLeaderboardUI();
  ShowServicesPanel(false);
}

// Fills both panels from the services' own records, not from accepted_ or the counters, then turns
// on exactly one: achievements for true, leaderboard for false.
void AchievementsAndLeaderboards::ShowServicesPanel(bool achievements) {
  const engine::GameServices& services = *game.platform.gameServices;
  std::size_t unlocked = 0;
  for (std::size_t i = 0; i < kAchievementCount; ++i) {
    const bool on = services.IsUnlocked(kAchievements[i].identifier);
    unlocked += on ? 1 : 0;
    statusTexts_[i]->SetText(std::string(kAchievements[i].title) + (on ? ": Unlocked" : ": Locked"));
  }
  unlockedCountText_->SetText(std::to_string(unlocked) + " of " + std::to_string(kAchievementCount) + " unlocked");
  const std::string date = services.BestScoreDate();
  // The date, not the score, tells whether anything was submitted, so a best score of 0 or below
  // still shows as a score.
  bestScoreText_->SetText(date.empty() ? "No score submitted yet"
                                       : "Best score: " + engine::FormatN0(services.BestScore()) + " on " + date);
  achievementsPanel_->SetActive(achievements);
  leaderboardPanel_->SetActive(!achievements);
}

// Clamps the net worth to 32 bits and reports it. For example, a worth of 3,000,000,000 is sent as
// 2,147,483,647. highScore is set before the report and keeps the value sent, whatever the
// services make of it.
void AchievementsAndLeaderboards::SubmitScore() {
  // Held, not wrapped: a fortune past the score's range stays the top score, never a negative one.
  const std::int64_t worth = financesScript->netWorth;
  // The clamp must be done in 64 bits, before the cast; casting first would already have lost the
  // high bits.
  highScore = static_cast<std::int32_t>(std::clamp<std::int64_t>(worth, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
  game.platform.gameServices->ReportScore(static_cast<std::int64_t>(highScore), kLeaderboardId, nullptr);
}

// Reports an achievement as complete; partial counts are never sent. The flag is set only when the
// services answer ok, so a failed report leaves the achievement open and the next call sends it
// again.
void AchievementsAndLeaderboards::Submit(AchievementNames achievement) {
  const std::size_t i = static_cast<std::size_t>(achievement);
  // Trackers called every frame pass the achievement on once.
  if (accepted_[i]) return;
  game.platform.gameServices->ReportProgress(AchievementOf(achievement).identifier, 100.0,
                                             [this, i](bool ok) { if (ok) accepted_[i] = true; });
}

// Returns every milestone reached but not yet accepted, not just the one hit by this deed. If
// crimeTimes goes from 24 to 25 and nothing has been accepted, both PocketChange (10) and
// WeekendOffender (25) come back, while ALifeOfCrime (50) does not.
std::vector<AchievementNames> AchievementsAndLeaderboards::Raise(Tracker tracker) {
  const CountingTracker& t = kTrackers[static_cast<std::size_t>(tracker)];
  int& count = this->*t.counter;
  // The count stops at the largest int, since raising it further would be signed overflow. A
  // tracker with raises false only reads its counter, which must already include the deed.
  if (t.raises && count < std::numeric_limits<int>::max()) ++count;
  std::vector<AchievementNames> due;
  // Only the first milestoneCount entries are real. The rest of the array is zero-filled, and a
  // count of 0 there would pass as reached at once.
  for (std::size_t m = 0; m < t.milestoneCount; ++m)
    if (count >= t.milestones[m].count && !accepted_[static_cast<std::size_t>(t.milestones[m].achievement)])
      due.push_back(t.milestones[m].achievement);
  return due;
}

// Raise hands back its own list, so Submit may change accepted_ while the loop runs.
void AchievementsAndLeaderboards::Count(Tracker tracker) {
  for (AchievementNames a : Raise(tracker)) Submit(a);
}

// Does the work of Count with logging and a sign-in check added. The counter goes up before the
// try block, so a skipped or failed submission loses no crime: its milestones stay unaccepted and
// come back as due at the next one. Standard exceptions from the services end here and do not
// reach the caller.
void AchievementsAndLeaderboards::CrimeTracker() {
  const std::vector<AchievementNames> due = Raise(Tracker::Crime);
  engine::Log::Info("Crime committed! Total Crimes: " + std::to_string(crimeTimes));
  try {
    if (!game.platform.gameServices->IsAuthenticated()) {
      engine::Log::Warning("Not logged in to the game services; achievement submission skipped.");
    } else {
      for (AchievementNames a : due) {
        engine::Log::Info(std::string("Submitting '") + AchievementOf(a).title + "' achievement.");
        Submit(a);
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Achievement submission failed: ") + e.what());
  }
  engine::Log::Info("Crime process continues regardless of achievement success.");
}

void AchievementsAndLeaderboards::SaveAchievementStats() {
  for (const Counter& c : kCounters) game.store->SetInt(c.key, this->*c.field);
}

// A missing key loads as 0. Values are checked in 64 bits before being narrowed: -5 becomes 0 and
// 3,000,000,000 becomes 2,147,483,647, each with a warning in the log.
void AchievementsAndLeaderboards::LoadAchievementStats() {
  for (const Counter& c : kCounters) {
    std::int64_t value = game.store->GetInt(c.key, 0);
    // A count is never below 0, and one past 32 bits would wrap at the next deed.
    if (value < 0 || value > std::numeric_limits<int>::max()) {
      const std::int64_t clamped = value < 0 ? 0 : std::numeric_limits<int>::max();
      engine::Log::Warning("Stored game: \"" + std::string(c.key) + "\" holds " + std::to_string(value) +
                           ", out of range; using " + std::to_string(clamped));
      value = clamped;
    }
    this->*c.field = static_cast<int>(value);
  }
}

// Clears the counters in memory only; the store keeps its values until the next save. accepted_ is
// left alone, so an achievement already taken in this run is not reported again after a reset.
void AchievementsAndLeaderboards::ResetAchievementStats() {
  for (const Counter& c : kCounters) this->*c.field = 0;
}

}  // namespace kolvrane
