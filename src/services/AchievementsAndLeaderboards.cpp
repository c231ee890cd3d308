#include "services/AchievementsAndLeaderboards.h"

#include <limits>
#include <string>

#include "engine/Log.h"

namespace kolvrane {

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

void AchievementsAndLeaderboards::SaveAchievementStats() {
  for (const Counter& c : kCounters) game.store->SetInt(c.key, this->*c.field);
}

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

void AchievementsAndLeaderboards::ResetAchievementStats() {
  for (const Counter& c : kCounters) this->*c.field = 0;
}

}  // namespace kolvrane
