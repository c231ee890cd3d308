#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Catalogue.h"
#include "engine/Game.h"

namespace kolvrane {

class UiAnimationManager;
class Finances;
class AchievementsAndLeaderboards;

enum class LegalJobType : std::size_t { Gardener, Plumber, Retail, Office, Construction, Garbage, Bar };

// One job. Its operations, fields and widgets carry the stem ("ApplyGardenerJob", "gardenerSalary",
// "applyGardenerJobButton", "gardenerIcon"); the buttons in the list carry `buttonStem` where the
// row has one ("gardeningJobButton", "myGardeningJobButton").
struct LegalJobRow {
  LegalJobType id;
  const char* stem;
  const char* name;
  const char* buttonStem = nullptr;
  const char* openMyOp = nullptr;  // null: "OpenMy<Stem>JobScreen"
  bool mySalaryInDollars = true;   // the office's own screen shows the bare number
  const char* icon = nullptr;      // null: "<stem>Icon"; the bar's is the bar business's already
};

inline constexpr std::array<LegalJobRow, 7> kLegalJobs{{
    {LegalJobType::Gardener, "Gardener", "Gardener", "Gardening"},
    {LegalJobType::Plumber, "Plumber", "Plumber"},
    {LegalJobType::Retail, "Retail", "Retail"},
    {LegalJobType::Office, "Office", "Office", nullptr, "OpenMyOfficerJobScreen", false},
    {LegalJobType::Construction, "Construction", "Construction Worker"},
    {LegalJobType::Garbage, "Garbage", "Garbage Collector"},
    {.id = LegalJobType::Bar, .stem = "Bar", .name = "Bar Worker", .icon = "barJobIcon"},
}};
static_assert(engine::RowsInOrder(kLegalJobs));
inline constexpr std::size_t kLegalJobCount = kLegalJobs.size();

inline const LegalJobRow& LegalJobOf(LegalJobType job) { return kLegalJobs[static_cast<std::size_t>(job)]; }

// The component whose actions the legal jobs' buttons run ("LegalJobs.ApplyGardenerJob").
inline constexpr const char* kLegalJobsComponent = "LegalJobs";

struct LegalJobNames {
  std::string offerButton, myJobButton, applyButton, icon, myIcon, salaryDisplay;
  std::string openOp, openMyOp, applyOp;
};

inline LegalJobNames NamesOf(const LegalJobRow& j) {
  const std::string s = j.stem;
  const std::string b = j.buttonStem ? j.buttonStem : j.stem;
  const std::string lower = engine::LowerFirst(s);
  return {engine::LowerFirst(b) + "JobButton",
          "my" + b + "JobButton",
          "apply" + s + "JobButton",
          engine::Spelled(j.icon, lower + "Icon"),
          "my" + s + "Icon",
          lower + "SalaryDisplay",
          "Open" + s + "JobScreen",
          engine::Spelled(j.openMyOp, "OpenMy" + s + "JobScreen"),
          "Apply" + s + "Job"};
}

// Seven legal jobs, one held at a time for a monthly wage fixed when it is taken. Nothing of it
// is stored: every start begins without a job.
class LegalJobs : public engine::Component {
 public:
  static constexpr int kSalaryFrom = 50;
  static constexpr int kSalaryBelow = 100;

  using Component::Component;
  void Wire() override;
  void Start() override;

  virtual void SetSalary();
  virtual void PayDay();
  virtual void ResignJob();
  void DisplayJobIncome();
  // Open<Job>JobScreen and OpenMy<Job>JobScreen; each screen has one close, whichever job it shows.
  void OpenJobScreen(LegalJobType job);
  void CloseJobScreen();
  void OpenMyJobScreen(LegalJobType job);
  void CloseMyJobScreen();
  void ApplyJob(LegalJobType job);

  bool HoldsJob(LegalJobType job) const { return saveJob[static_cast<std::size_t>(job)] == 1; }

  UiAnimationManager* uiAnimationManager = nullptr;
  Finances* financesScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;

  // gardenerSalary ... barSalary, this month's offers.
  std::array<std::int64_t, kLegalJobCount> salaries{};
  bool hasJob = false;
  // saveGardenerJob ... saveBarJob: 1 for the job held.
  std::array<std::int32_t, kLegalJobCount> saveJob{};
  std::int64_t monthlySalary = 0;

  // Per job, in catalogue order.
  std::array<engine::GameObject*, kLegalJobCount> offerButtons{};
  std::array<engine::GameObject*, kLegalJobCount> myJobButtons{};
  std::array<engine::GameObject*, kLegalJobCount> applyButtons{};
  std::array<engine::GameObject*, kLegalJobCount> icons{};
  std::array<engine::GameObject*, kLegalJobCount> myIcons{};
  std::array<engine::Text*, kLegalJobCount> salaryDisplays{};
  engine::GameObject* myNoJobButton = nullptr;
  engine::Text* jobNameDisplay = nullptr;
  engine::Text* salaryDisplay = nullptr;
  engine::Text* myJobNameDisplay = nullptr;
  engine::Text* mySalaryDisplay = nullptr;

 private:
  // The job whose offer the job screen shows: only it can be taken.
  std::optional<LegalJobType> offered_;
};

}  // namespace kolvrane
