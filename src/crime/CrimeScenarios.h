#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Catalogue.h"
#include "engine/DataFile.h"
#include "engine/Game.h"

namespace kolvrane {

// The staged crime jobs' categories, numbered from 0 in this order.
enum class JobCategory : std::size_t {
  Insurance,
  Shoplifting,
  Pickpocketing,
  SellingFakeIDs,
  ForgedPrescriptionDrugSales,
  RobLiquor,
  RobHouse,
  StealCar,
  Extortion,
  Smuggling,
  Kidnapping,
  RobBank,
  BlackMarketArmsDealing,
  JewelryHeist
};

// One category: its name in the content file, the job-type string its job button passes and its
// scenarios carry, and that button.
struct JobCategoryRow {
  JobCategory id;
  const char* name;  // the enumeration name
  const char* jobType;
  const char* button;
};

inline constexpr std::array<JobCategoryRow, 14> kJobCategories{{
    {JobCategory::Insurance, "Insurance", "Insurance", "insuranceJobButton"},
    {JobCategory::Shoplifting, "Shoplifting", "Shoplifting", "shopliftingJobButton"},
    {JobCategory::Pickpocketing, "Pickpocketing", "Pickpocketing", "pickpocketingJobButton"},
    {JobCategory::SellingFakeIDs, "SellingFakeIDs", "SellingFakeIDs", "sellingFakeIDsJobButton"},
    {JobCategory::ForgedPrescriptionDrugSales, "ForgedPrescriptionDrugSales", "ForgedPrescriptionDrugSales",
     "forgedPrescriptionDrugSalesjobButton"},
    {JobCategory::RobLiquor, "RobLiquor", "LiquorStoreJob", "robLiquorStoreJobButton"},
    {JobCategory::RobHouse, "RobHouse", "RobHouse", "robHouseJobButton"},
    {JobCategory::StealCar, "StealCar", "StealCar", "stealCarJobButton"},
    {JobCategory::Extortion, "Extortion", "Extortion", "extortionJobButton"},
    {JobCategory::Smuggling, "Smuggling", "Smuggling", "smugglingJobButton"},
    {JobCategory::Kidnapping, "Kidnapping", "Kidnapping", "kidnappingJobButton"},
    {JobCategory::RobBank, "RobBank", "RobBank", "robBankJobButton"},
    {JobCategory::BlackMarketArmsDealing, "BlackMarketArmsDealing", "BlackMarketArmsDealing",
     "blackMarketArmsDealingJob"},
    {JobCategory::JewelryHeist, "JewelryHeist", "JewelryHeist", "jewleryHiestJob"},
}};
static_assert(engine::RowsInOrder(kJobCategories));
inline constexpr std::size_t kJobCategoryCount = kJobCategories.size();

inline const JobCategoryRow& CategoryOf(JobCategory c) { return kJobCategories[static_cast<std::size_t>(c)]; }

// The content document holding every scenario, and the number of stages of each.
inline constexpr const char* kCrimeScenariosContent = "crime-scenarios";
inline constexpr std::size_t kStagesPerScenario = 4;
inline constexpr int kMaxCrimeReward = 1'000'000;

// One of a stage's two choices.
struct CrimeOption {
  std::string text;  // the button's label, ending in its display-only "(Risk: ..., ... Payout)"
  int risk = 0;      // percent: choosing it fails the job when a draw in [0, 1] is below risk / 100
  int reward = 0;    // added to the job's total when chosen: the category's reward for A or for B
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
  int rewardA = 0, rewardB = 0;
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
