#pragma once
#include <array>
#include <cstddef>

#include "engine/Game.h"

namespace kolvrane {

// The trackers the features call when they do a deed, and the deed counters the save keeps.
// Submitting to the game services arrives with the achievements feature; until then each tracker
// is a no-op.
class AchievementsAndLeaderboards : public engine::Component {
 public:
  using Component::Component;

  virtual void FearedAndRespected() {}
  virtual void GettingStarted() {}
  virtual void SaleAchievementTracker() {}
  virtual void StreetRat() {}
  virtual void OnTheRise() {}
  virtual void Dealer() {}
  virtual void Boss() {}
  virtual void Kingpin() {}
  virtual void JetSetter() {}
  virtual void JesseLetsCook() {}
  virtual void TheCook() {}
  virtual void TravelTracker() { ++travelTimes; }
  virtual void CompanyMan() {}
  virtual void Entrepreneur() { ++ownedCompanies; }
  virtual void Investing() {}
  virtual void GetSomeWheels() {}
  virtual void CarCollector() {}
  virtual void Choppa() {}
  virtual void ClearSkies() {}
  virtual void GetSetJet() {}
  virtual void AirFleet() {}
  virtual void HitTheRoadJack() {}
  virtual void PilotProgram() {}
  // The gun store's, one per weapon class.
  virtual void LetsFight() {}
  virtual void StrapUp() {}
  virtual void TheHunt() {}
  virtual void ThisMeansWar() {}
  virtual void ShootEmUp() {}
  virtual void AmericanSniper() {}
  virtual void BlingBling() {}
  virtual void GotTheDrip() { ++jeweleryCollectionAmount; }
  virtual void AmericanDream() {}
  virtual void ThePropertyMagnete() { ++ownedProperties; }
  virtual void CrimeTracker() { ++crimeTimes; }
  // The fight's.
  virtual void KillTracker() { ++enemiesKilled; }
  virtual void RunForrest() { ++timesEscaped; }
  virtual void SweetSurrender() { ++timesSurrendered; }
  virtual void MostWanted() {}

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
};

}  // namespace kolvrane
