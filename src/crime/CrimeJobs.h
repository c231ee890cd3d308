#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "crime/Ranks.h"
#include "engine/Catalogue.h"

namespace kolvrane {

// The staged crime jobs' categories, in the order of their job buttons.
enum class JobCategory : std::size_t {
  Insurance, Shoplifting, Pickpocketing, SellingFakeIDs, ForgedPrescriptionDrugSales, RobLiquor, RobHouse, StealCar,
  Extortion, Smuggling, Kidnapping, RobBank, BlackMarketArmsDealing, JewelryHeist,
};

// Every scenario is told in four stages, each a choice between option A and option B.
inline constexpr std::size_t kJobStages = 4;

// The failure chances in percent of one stage's two options.
struct StageRisk {
  int a, b;
};

// The risks of a scenario's four stages follow one of five profiles.
enum class RiskProfile : std::size_t { Flat, Rising, RisingNarrowStart, Steep, RisingSteepEnd };

struct RiskProfileRow {
  RiskProfile id;
  std::array<StageRisk, kJobStages> stages;
};

inline constexpr std::array<RiskProfileRow, 5> kRiskProfiles{{
    {RiskProfile::Flat, {{{10, 20}, {10, 20}, {10, 20}, {10, 20}}}},
    {RiskProfile::Rising, {{{10, 20}, {15, 25}, {10, 20}, {20, 30}}}},
    {RiskProfile::RisingNarrowStart, {{{12, 18}, {15, 25}, {10, 20}, {20, 30}}}},
    {RiskProfile::Steep, {{{12, 22}, {18, 28}, {10, 20}, {25, 35}}}},
    {RiskProfile::RisingSteepEnd, {{{10, 20}, {15, 25}, {10, 20}, {25, 35}}}},
}};
static_assert(engine::RowsInOrder(kRiskProfiles));

inline constexpr std::size_t kMaxScenarios = 5;

// One category. Its names carry the stem: the job button, which is its entry in the crime list
// (stem + "JobButton", lower-case first letter), the action that button starts the job with
// ("Start" + stem + "Job"), the job-type string (the stem) and, for a category that a rank
// unlocks, the entry's lock icon and risk box (stem + "LockIcon", "RiskBox", lower-case first).
// Its scenarios' texts are content of their own; here are their count and risk profiles.
struct JobCategoryRow {
  JobCategory id;
  const char* stem;
  Rank unlockRank;  // Nobody: open from the start, its entry has no lock icon or risk box
  std::int64_t rewardA, rewardB;  // what a passed stage's option A or B adds to the job's reward
  std::size_t scenarios;
  std::array<RiskProfile, kMaxScenarios> profiles;  // scenario 1 first; those past `scenarios` are unused
  // Irregular spellings of the next three, written out whole; null where the pattern holds.
  const char* jobType;    // the stem
  const char* jobButton;  // stem + "JobButton"
  const char* entry;      // the stem of the entry's lock icon and risk box
  const char* entryLabel;  // the job button's text in the crime list
};

inline constexpr std::array<JobCategoryRow, 14> kJobCategories{{
    {JobCategory::Insurance, "Insurance", Rank::Nobody, 50, 80, 5,
     {{RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat}},
     nullptr, nullptr, nullptr, "Insurance Fraud"},
    {JobCategory::Shoplifting, "Shoplifting", Rank::Nobody, 50, 80, 4,
     {{RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat}},
     nullptr, nullptr, nullptr, "Shoplifting"},
    {JobCategory::Pickpocketing, "Pickpocketing", Rank::Nobody, 50, 80, 5,
     {{RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat}},
     nullptr, nullptr, nullptr, "Pickpocketing"},
    {JobCategory::SellingFakeIDs, "SellingFakeIDs", Rank::Nobody, 50, 80, 5,
     {{RiskProfile::Rising, RiskProfile::RisingNarrowStart, RiskProfile::Rising,
       RiskProfile::Rising, RiskProfile::Rising}},
     nullptr, nullptr, nullptr, "Selling Fake IDs"},
    {JobCategory::ForgedPrescriptionDrugSales, "ForgedPrescriptionDrugSales", Rank::Nobody, 50, 80, 5,
     {{RiskProfile::Rising, RiskProfile::Rising, RiskProfile::Steep, RiskProfile::Steep, RiskProfile::RisingSteepEnd}},
     nullptr, "forgedPrescriptionDrugSalesjobButton", nullptr, "Forged Prescriptions"},
    {JobCategory::RobLiquor, "RobLiquorStore", Rank::OnTheRise, 500, 1000, 5,
     {{RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat}},
     "LiquorStoreJob", nullptr, nullptr, "Rob Liquor Store"},
    {JobCategory::RobHouse, "RobHouse", Rank::OnTheRise, 500, 1000, 5,
     {{RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat}},
     nullptr, nullptr, nullptr, "Rob House"},
    {JobCategory::StealCar, "StealCar", Rank::OnTheRise, 500, 1000, 5,
     {{RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat}},
     nullptr, nullptr, nullptr, "Steal Car"},
    {JobCategory::Extortion, "Extortion", Rank::OnTheRise, 500, 1000, 5,
     {{RiskProfile::Rising, RiskProfile::Steep, RiskProfile::RisingSteepEnd,
       RiskProfile::Steep, RiskProfile::RisingSteepEnd}},
     nullptr, nullptr, nullptr, "Extortion"},
    {JobCategory::Smuggling, "Smuggling", Rank::OnTheRise, 500, 1000, 5,
     {{RiskProfile::Rising, RiskProfile::Steep, RiskProfile::Rising, RiskProfile::Rising, RiskProfile::Steep}},
     nullptr, nullptr, nullptr, "Smuggling"},
    {JobCategory::Kidnapping, "Kidnapping", Rank::Boss, 3000, 5000, 5,
     {{RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat}},
     nullptr, nullptr, "kidknapping", "Kidnapping"},
    {JobCategory::RobBank, "RobBank", Rank::Boss, 3000, 5000, 5,
     {{RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat, RiskProfile::Flat}},
     nullptr, nullptr, nullptr, "Rob Bank"},
    {JobCategory::BlackMarketArmsDealing, "BlackMarketArmsDealing", Rank::Boss, 3000, 5000, 5,
     {{RiskProfile::Rising, RiskProfile::Steep, RiskProfile::Rising, RiskProfile::Steep, RiskProfile::Rising}},
     nullptr, "blackMarketArmsDealingJob", nullptr, "Black Market Arms Dealing"},
    {JobCategory::JewelryHeist, "JewelryHeist", Rank::Boss, 3000, 5000, 5,
     {{RiskProfile::Rising, RiskProfile::Steep, RiskProfile::Rising, RiskProfile::Rising, RiskProfile::Steep}},
     nullptr, "jewleryHiestJob", nullptr, "Jewelry Heist"},
}};
static_assert(engine::RowsInOrder(kJobCategories));
// Every category has its entry in the crime list, and the entry its text.
static_assert([] {
  for (const JobCategoryRow& c : kJobCategories)
    if (c.entryLabel == nullptr) return false;
  return true;
}());
// 69 scenarios in all, no category with more than its profiles.
static_assert([] {
  std::size_t n = 0;
  for (const JobCategoryRow& c : kJobCategories) n += c.scenarios <= kMaxScenarios ? c.scenarios : 1000;
  return n == 69;
}());
inline constexpr std::size_t kJobCategoryCount = kJobCategories.size();

inline const JobCategoryRow& JobCategoryOf(JobCategory category) {
  return kJobCategories[static_cast<std::size_t>(category)];
}

// The risks of one stage (0 to 3) of one scenario (0 up to the category's count) of a category.
inline const StageRisk& RiskOf(const JobCategoryRow& c, std::size_t scenario, std::size_t stage) {
  return kRiskProfiles[static_cast<std::size_t>(c.profiles[scenario])].stages[stage];
}

// The component whose actions the job entries start ("CrimeManager.StartInsuranceJob").
inline constexpr const char* kCrimeJobsComponent = "CrimeManager";

// The names of one category. The entry's lock icon, risk box and gate are empty for a category
// open from the start.
struct JobCategoryNames {
  std::string jobType, jobButton, startAction;
  std::string lockIcon, riskBox;
  std::string gate;  // the rank gate its entry calls: RankSystem's rank stem + "RankCheck"
};
inline JobCategoryNames NamesOf(const JobCategoryRow& c) {
  const std::string s = engine::LowerFirst(c.stem);
  JobCategoryNames n{engine::Spelled(c.jobType, c.stem), engine::Spelled(c.jobButton, s + "JobButton"),
                     std::string("Start") + c.stem + "Job", {}, {}, {}};
  if (c.unlockRank != Rank::Nobody) {
    const std::string entry = engine::Spelled(c.entry, s);
    n.lockIcon = entry + "LockIcon";
    n.riskBox = entry + "RiskBox";
    n.gate = std::string(RankOf(c.unlockRank).stem) + "RankCheck";
  }
  return n;
}

}  // namespace kolvrane
