#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "crime/Ranks.h"
#include "engine/Catalogue.h"

namespace kolvrane {

// The one-step crimes' risk bands.
enum class CrimeBand : std::size_t { Low, Medium, High };

// Earnings drawn from lo up to and excluding hi.
struct EarningsRange {
  int lo, hi;
};

struct CrimeBandRow {
  CrimeBand id;
  const char* earningsOperation;  // "LowRiskEarningsBasedOnRank"
  int successBound;               // the outcome roll (0 to 9) succeeds up to this, inclusive
  int wantedLevel;                // what a failure sets the wanted level to, whatever it was
  std::array<EarningsRange, kRankCount> earnings;  // by empire rank, Nobody first
};

inline constexpr std::array<CrimeBandRow, 3> kCrimeBands{{
    {CrimeBand::Low, "LowRiskEarningsBasedOnRank", 8, 20,
     {{{20, 100}, {100, 250}, {400, 800}, {1000, 1500}, {1500, 2000}, {2500, 3000}}}},
    {CrimeBand::Medium, "MediumRiskEarningsBasedOnRank", 4, 40,
     {{{200, 500}, {500, 1000}, {1000, 1500}, {2000, 2500}, {3000, 3500}, {4000, 4500}}}},
    {CrimeBand::High, "HighRiskEarningsBasedOnRank", 2, 100,
     {{{500, 1000}, {1000, 2000}, {2000, 3000}, {3000, 4000}, {5000, 6000}, {7000, 8000}}}},
}};
static_assert(engine::RowsInOrder(kCrimeBands));

enum class SimpleCrimeType : std::size_t {
  InsuranceScam, Shoplifting, Pickpocket, RobLiquorStore, RobHouse, StealCar, RobBank, RobMansion,
};

// One crime. Its stem names its operations (the panel's "Set" + stem + "Screen", the carry-out
// the stem itself), its carry-out button ("do" + stem + "Button") and its entry in the crime list
// ("open" + stem + "CrimeButton").
struct SimpleCrimeRow {
  SimpleCrimeType id;
  const char* stem;
  CrimeBand band;
  const char* title;
  const char* startText;
  const char* successText;  // the earnings follow it, as a plain whole number
  const char* failureText;
  const char* doButton = nullptr;  // irregular spelling of the carry-out button; null where the pattern holds
};

inline constexpr std::array<SimpleCrimeRow, 8> kSimpleCrimes{{
    {SimpleCrimeType::InsuranceScam, "InsuranceScam", CrimeBand::Low, "Insurance Scam",
     "Start insurance fruad job?\nRisk: <color=green>Low</color>",
     "Insurance Scam was successful collect your earnings! Total earnings: $",
     "Insurance Scam failed. You got caught, you are now wanted!\nWanted Level Increase: 1 Star"},
    {SimpleCrimeType::Shoplifting, "Shoplifting", CrimeBand::Low, "Shoplifting",
     "Start Shoplifting job?\nRisk: <color=green>Low</color>",
     "Shoplifting was successful collect your earnings! Total earnings: $",
     "Shoplifting failed. You got caught on cctv, you are now wanted!\nWanted Level Increase: 1 Star"},
    {SimpleCrimeType::Pickpocket, "Pickpocket", CrimeBand::Low, "Pickpocket",
     "Start Pickpocket job?\nRisk: <color=green>Low</color>",
     "Pickpocket job was successful collect your earnings! Total earnings: $",
     "Pickpocket job failed. You got caught, you are now wanted!\nWanted Level Increase: 1 Star",
     "doPickpocketingButton"},
    {SimpleCrimeType::RobLiquorStore, "RobLiquorStore", CrimeBand::Medium, "Rob Liquor Store",
     "Start Rob Liquor Store job?\nRisk: <color=orange>Medium</color>",
     "Rob Liquor Store job was successful collect your earnings! Total earnings: $",
     "Rob Liquor Store job failed. You got caught, you are now wanted!\nWanted Level Increase: 2 Star"},
    {SimpleCrimeType::RobHouse, "RobHouse", CrimeBand::Medium, "Rob House",
     "Start Rob House job?\nRisk: <color=orange>Medium</color>",
     "Rob House job was successful collect your earnings! Total earnings: $",
     "Rob House job failed. You got caught, you are now wanted!\nWanted Level Increase: 2 Star"},
    {SimpleCrimeType::StealCar, "StealCar", CrimeBand::Medium, "Steal Car",
     "Start Steal Car job?\nRisk: <color=orange>Medium</color>",
     "Steal Car job was successful collect your earnings! Total earnings: $",
     "Steal Car job failed. You got caught, you are now wanted!\nWanted Level Increase: 2 Star"},
    {SimpleCrimeType::RobBank, "RobBank", CrimeBand::High, "Rob Bank",
     "Start Rob Bank job?\nRisk: <color=red>High</color>",
     "Rob Bank job was successful collect your earnings! Total earnings: $",
     "Rob Bank job failed. You got caught, you are now wanted!\nWanted Level Increase: 5 Star"},
    {SimpleCrimeType::RobMansion, "RobMansion", CrimeBand::High, "Rob Mansion",
     "Start Rob Mansion job?\nRisk: <color=red>High</color>",
     "Rob Mansion job was successful collect your earnings! Total earnings: $",
     "Rob Mansion job failed. You got caught, you are now wanted!\nWanted Level Increase: 5 Star"},
}};
static_assert(engine::RowsInOrder(kSimpleCrimes));
inline constexpr std::size_t kSimpleCrimeCount = kSimpleCrimes.size();

inline const CrimeBandRow& BandOf(const SimpleCrimeRow& c) { return kCrimeBands[static_cast<std::size_t>(c.band)]; }

// The component whose actions the one-step crimes' buttons run ("Crime.SetPickpocketScreen").
inline constexpr const char* kSimpleCrimesComponent = "Crime";

struct SimpleCrimeNames {
  std::string panelOperation, carryOut, doButton, entryButton;
};
inline SimpleCrimeNames NamesOf(const SimpleCrimeRow& c) {
  return {std::string("Set") + c.stem + "Screen", c.stem,
          engine::Spelled(c.doButton, std::string("do") + c.stem + "Button"),
          "open" + std::string(c.stem) + "CrimeButton"};
}

// The limit panel's texts, the same for every crime.
inline constexpr const char* kCrimeLimitTitle = "Limit Reached";
inline constexpr const char* kCrimeLimitText =
    "You have reached the monthly limit for crimes. Come back next month to try again.";

}  // namespace kolvrane
