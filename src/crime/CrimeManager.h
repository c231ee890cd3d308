#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crime/CrimeJobs.h"
#include "crime/CrimeScenarios.h"
#include "engine/Game.h"

namespace kolvrane {

class UiAnimationManager;
class Finances;
class AchievementsAndLeaderboards;
class Enemy;
class EventManager;
class UiTextManager;
class RankSystem;

// The staged crime jobs: a scenario of the tapped category, played stage by stage, each choice a
// risk roll; one finished job a month. Nothing of it is stored.
class CrimeManager : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override;

  // The catalogue from the checked content; a second build replaces every list.
  void InitializeJobCategories();
  void StartJob(JobCategory category, const std::string& jobType);
  void DisplayScenarioText(const std::string& text);
  void UpdateOptionButtons(std::size_t stage, JobCategory category);
  void CrimeLimitReached();
  // option 0 is A, 1 is B; risk in percent.
  void ExecuteJobStage(int option, int risk, std::int64_t reward, JobCategory category);
  void ShowFailureScreen();
  void ResetCrime();
  void SuccessJob();
  void FailJob();
  void CloseScreen();
  virtual void ResetCrimeLimit() { crimeLimit = 0; }
  void ResetCrimeState();
  void ReinitializeAllEventListeners() { InitializeJobCategories(); }

  // What the crime-job screen shows.
  enum class JobState { Idle, Stage, Won, Failed, LimitReached };
  JobState state() const { return state_; }

  UiAnimationManager* uiAnimationScript = nullptr;
  Finances* financesScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
  Enemy* enemyScript = nullptr;
  EventManager* eventManagerScript = nullptr;
  UiTextManager* uiTextManagerScript = nullptr;
  RankSystem* rankSystemScript = nullptr;        // the gates a locked entry's start waits for
  CrimeScenarios* crimeScenariosScript = nullptr;  // where the scenarios come from

  engine::Text* crimeText = nullptr;
  engine::GameObject* closeScreenButton = nullptr;
  engine::GameObject* startJobButton = nullptr;
  // An option's label is its button's own text.
  engine::Text* optionALabel = nullptr;
  engine::Text* optionBLabel = nullptr;
  engine::GameObject* optionAButton = nullptr;
  engine::GameObject* optionBButton = nullptr;
  engine::GameObject* rewardButton = nullptr;
  engine::GameObject* failureButton = nullptr;
  engine::Text* rewardText = nullptr;
  engine::GameObject* rewardBox = nullptr;
  // insuranceJobButton ... jewleryHiestJob, in category order.
  std::array<engine::GameObject*, kJobCategoryCount> jobButtons{};

  std::int64_t reward = 0;
  std::int64_t totalReward = 0;  // gathered by the job in progress
  int crimeLimit = 0;            // jobs finished this month; a job starts only at 0 or less
  const CrimeScenario* currentScenario = nullptr;
  int currentStage = 0;
  // Each category's scenarios, pointing into the content's catalogue, which outlives them.
  std::array<std::vector<const CrimeScenario*>, kJobCategoryCount> jobCategories;

 private:
  // What the option buttons answer to: the stage shown and its category.
  struct OptionWiring {
    std::size_t stage;
    JobCategory category;
  };
  void ChooseOption(int option);
  // A job button's tap: a category behind a rank starts only once its gate lets the player through.
  void StartFromEntry(JobCategory category);
  void ShowButtons(bool options, bool rewardShown, bool failureShown, bool closeShown);

  std::optional<OptionWiring> optionWiring_;
  JobState state_ = JobState::Idle;
};

}  // namespace kolvrane
