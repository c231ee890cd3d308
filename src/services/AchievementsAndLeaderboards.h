#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Game.h"
#include "services/Achievements.h"

namespace kolvrane {

class Finances;
class UiAnimationManager;

// The one way to the game services: the sign-in, the deed counters, the achievements they earn and
// the leaderboard score. Features call a tracker at the moment of the deed; the trackers never look
// back at the features.
class AchievementsAndLeaderboards : public engine::Component {
 public:
  using Component::Component;

  void Wire() override;
  void Start() override;

  // Each submits the achievement of its own name.
  virtual void FearedAndRespected() { Submit(AchievementNames::FearedAndRespected); }
  virtual void GettingStarted() { Submit(AchievementNames::GettingStarted); }
  virtual void StreetRat() { Submit(AchievementNames::StreetRat); }
  virtual void OnTheRise() { Submit(AchievementNames::OnTheRise); }
  virtual void Dealer() { Submit(AchievementNames::Dealer); }
  virtual void Boss() { Submit(AchievementNames::Boss); }
  virtual void Kingpin() { Submit(AchievementNames::Kingpin); }
  virtual void JetSetter() { Submit(AchievementNames::JetSetter); }
  virtual void JesseLetsCook() { Submit(AchievementNames::JesseLetsCook); }
  virtual void CompanyMan() { Submit(AchievementNames::CompanyMan); }
  virtual void Investing() { Submit(AchievementNames::Investing); }
  virtual void GetSomeWheels() { Submit(AchievementNames::GetSomeWheels); }
  virtual void Choppa() { Submit(AchievementNames::Choppa); }
  virtual void ClearSkies() { Submit(AchievementNames::ClearSkies); }
  virtual void GetSetJet() { Submit(AchievementNames::GetSetJet); }
  virtual void HitTheRoadJack() { Submit(AchievementNames::HitTheRoadJack); }
  virtual void PilotProgram() { Submit(AchievementNames::PilotProgram); }
  // The gun store's, one per weapon class.
  virtual void LetsFight() { Submit(AchievementNames::LetsFight); }
  virtual void StrapUp() { Submit(AchievementNames::StrapUp); }
  virtual void TheHunt() { Submit(AchievementNames::TheHunt); }
  virtual void ThisMeansWar() { Submit(AchievementNames::ThisMeansWar); }
  virtual void ShootEmUp() { Submit(AchievementNames::ShootEmUp); }
  virtual void AmericanSniper() { Submit(AchievementNames::AmericanSniper); }
  virtual void BlingBling() { Submit(AchievementNames::BlingBling); }
  virtual void AmericanDream() { Submit(AchievementNames::AmericanDream); }
  virtual void Legit() { Submit(AchievementNames::Legit); }
  virtual void TryYourLuck() { Submit(AchievementNames::TryYourLuck); }
  virtual void BeatTheCase() { Submit(AchievementNames::BeatTheCase); }
  virtual void MostWanted() { Submit(AchievementNames::MostWanted); }

  // Each raises its counter (but the sale's, which the market raises) and submits its milestones.
  virtual void SaleAchievementTracker() { Count(Tracker::Sale); }
  virtual void TravelTracker() { Count(Tracker::Travel); }
  virtual void CarCollector() { Count(Tracker::Car); }
  virtual void AirFleet() { Count(Tracker::Aircraft); }
  virtual void GotTheDrip() { Count(Tracker::Jewel); }
  virtual void TheMobDoctor() { Count(Tracker::Heal); }
  virtual void InThePocket() { Count(Tracker::Bribe); }
  virtual void CrimeTracker();
  virtual void RunForrest() { Count(Tracker::Escape); }
  virtual void SweetSurrender() { Count(Tracker::Surrender); }
  virtual void EscapeArtist() { Count(Tracker::JailEscape); }
  virtual void ParoleAgain() { Count(Tracker::Parole); }
  virtual void Entrepreneur() { Count(Tracker::Company); }
  virtual void ThePropertyMagnete() { Count(Tracker::Property); }
  virtual void TheCook() { Count(Tracker::Lab); }
  virtual void KillTracker() { Count(Tracker::Kill); }

  // Bound to the scene's buttons.
  void ShowAchievements();
  void ShowLeaderboards();
  void SubmitScore();

  // The counters under their own keys; the save calls these with the game state, and flushes.
  void SaveAchievementStats();
  void LoadAchievementStats();
  void ResetAchievementStats();

  int drugSales = 0;  // confirmed drug sales in this game
  int travelTimes = 0;
  int carCollectionAmount = 0;
  int aircraftCollectionAmount = 0;
  int jeweleryCollectionAmount = 0;
  int healedTimes = 0;
  int bribedTimes = 0;
  int crimeTimes = 0;
  int timesEscaped = 0;
  int timesSurrendered = 0;
  int timesEscapedJail = 0;
  int paroleTimes = 0;
  int ownedCompanies = 0;
  int ownedProperties = 0;
  int ownedDrugLabs = 0;
  int enemiesKilled = 0;

  struct Counter {
    const char* key;
    int AchievementsAndLeaderboards::*field;
  };
  static constexpr std::size_t kCounterCount = 16;
  static const std::array<Counter, kCounterCount> kCounters;

  // A milestone: the count from which the achievement is earned.
  struct Milestone {
    AchievementNames achievement;
    int count;
  };
  enum class Tracker { Sale, Travel, Car, Aircraft, Jewel, Heal, Bribe, Crime, Escape, Surrender, JailEscape, Parole,
                       Company, Property, Lab, Kill };
  struct CountingTracker {
    Tracker tracker;
    int AchievementsAndLeaderboards::*counter;
    bool raises;  // the sale's counter is raised by the market itself
    std::array<Milestone, 4> milestones;
    std::size_t milestoneCount;
  };
  static constexpr std::size_t kTrackerCount = 16;
  static const std::array<CountingTracker, kTrackerCount> kTrackers;

  std::int32_t highScore = 0;  // the score last submitted

  Finances* financesScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;

 private:
  void LogInComplete(bool success);
  // Passes an achievement on, unless the services have already taken it in this run.
  void Submit(AchievementNames achievement);
  // Raises the tracker's counter; yields the milestones due at the new count.
  std::vector<AchievementNames> Raise(Tracker tracker);
  void Count(Tracker tracker);

  // The page's own achievements and leaderboard panels, filled from what the services keep.
  void ShowServicesPanel(bool achievements);

  std::array<bool, kAchievementCount> accepted_{};
  std::array<engine::Text*, kAchievementCount> statusTexts_{};
  engine::Text* unlockedCountText_ = nullptr;
  engine::Text* bestScoreText_ = nullptr;
  engine::GameObject* achievementsPanel_ = nullptr;
  engine::GameObject* leaderboardPanel_ = nullptr;
};

}  // namespace kolvrane
