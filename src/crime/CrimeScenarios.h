#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "crime/CrimeJobs.h"
#include "engine/Catalogue.h"
#include "engine/DataFile.h"
#include "engine/Game.h"

namespace kolvrane {

// The content document holding every scenario, and the number of stages of each.
inline constexpr const char* kCrimeScenariosContent = "crime-scenarios";
inline constexpr std::size_t kStagesPerScenario = kJobStages;

// One of a stage's two choices.
struct CrimeOption {
  std::string text;  // the button's label, ending in its display-only "(Risk: ..., ... Payout)"
  int risk = 0;              // percent: choosing it fails the job when a draw in [0, 1] is below risk / 100
  std::int64_t reward = 0;   // added to the job's total when chosen: the category's reward for A or for B
};

struct CrimeStage {
  std::string description;  // the situation shown in the crime text box
  CrimeOption a, b;
};

struct CrimeScenario {
  std::string jobType;             // the category's job-type string
  std::vector<CrimeStage> stages;  // kStagesPerScenario of them, in play order
};

struct CrimeCategory {
  std::int64_t rewardA = 0, rewardB = 0;
  std::vector<CrimeScenario> scenarios;  // in catalogue order
};

// Every category's scenarios, by category.
struct CrimeCatalogue {
  std::array<CrimeCategory, kJobCategoryCount> categories;

  const CrimeCategory& operator[](JobCategory c) const { return categories[static_cast<std::size_t>(c)]; }
  std::size_t ScenarioCount() const;
};

// Reads the crime-scenarios document. Every fault (a wrong type, a missing or unknown field, a
// number out of range, a category that does not exist or is listed twice or not at all, a scenario
// without exactly four stages) is added to `problems` as "file: path: what". The catalogue holds
// what could be read; it is whole only when no problem was added.
CrimeCatalogue ReadCrimeScenarios(const engine::DataFile& file, std::vector<std::string>& problems);

// Holds the catalogue read from the content at wiring, so that a faulty file stops the game's
// start with the scene's problems. The crime jobs read it from here.
class CrimeScenarios : public engine::Component {
 public:
  using Component::Component;

  void Wire() override;
  const CrimeCatalogue& catalogue() const { return catalogue_; }

 private:
  CrimeCatalogue catalogue_;
};

}  // namespace kolvrane
