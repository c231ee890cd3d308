/*
 * Runs a staged crime job from the tap on its entry to the reward or the police. StartJob picks a
 * random scenario of the category and shows its first stage; each option tap goes through
 * ChooseOption to ExecuteJobStage, which rolls the risk and then fails the job, moves it on a
 * stage or wins it. SuccessJob or FailJob settles the result, and both end in ResetCrime, which
 * counts the job towards the limit. state_ decides which taps are answered, while optionWiring_
 * ties the option buttons to the stage on show.
 */
#include "crime/CrimeManager.h"

#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/Siblings.h"
#include "crime/Enemy.h"
#include "crime/RankSystem.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/Screens.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kCrimeJobsComponent;
constexpr int kFailedJobWantedLevel = 20;  // one star, set rather than raised
constexpr int kLawEnforcement = 1;          // EventManager.fightEvent's kind for the police

}  // namespace

void CrimeManager::Wire() {
  FindSibling(game, uiAnimationScript, "UiAnimationManager", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, enemyScript, "Enemy", kWho);
  FindSibling(game, eventManagerScript, "EventManager", kWho);
  FindSibling(game, uiTextManagerScript, "UiTextManager", kWho);
  FindSibling(game, rankSystemScript, "RankSystem", kWho);
  FindSibling(game, crimeScenariosScript, "CrimeScenarios", kWho);

  engine::Scene& scene = game.scene;
  crimeText = &scene.RequireText("crimeText", kWho);
  closeScreenButton = &scene.RequireObject(CloseButtonOf(ScreenId::DoCrimeScreen), kWho);
  startJobButton = &scene.RequireObject("startJobButton", kWho);
  optionALabel = &scene.RequireText("optionAButton", kWho);
  optionBLabel = &scene.RequireText("optionBButton", kWho);
  optionAButton = &scene.RequireButton("optionAButton", kWho).gameObject();
  optionBButton = &scene.RequireButton("optionBButton", kWho).gameObject();
  rewardButton = &scene.RequireButton("rewardButton", kWho).gameObject();
  failureButton = &scene.RequireButton("failureButton", kWho).gameObject();
  rewardText = &scene.RequireText("rewardText", kWho);
  rewardBox = &scene.RequireObject("rewardBox", kWho);
  for (const JobCategoryRow& c : kJobCategories)
    jobButtons[static_cast<std::size_t>(c.id)] = &scene.RequireButton(NamesOf(c).jobButton, kWho).gameObject();

  const std::string prefix = std::string(kWho) + ".";
  // NamesOf supplies the action's name, while the action itself keeps only the category's id, so
  // it does not rely on the temporary strings.
  for (const JobCategoryRow& c : kJobCategories)
    game.actions.Register(engine::ActionName(kWho, NamesOf(c).startAction), [this, id = c.id] { StartFromEntry(id); });
  game.actions.Register(prefix + "ChooseOptionA", [this] { ChooseOption(0); });
  game.actions.Register(prefix + "ChooseOptionB", [this] { ChooseOption(1); });
  game.actions.Register(prefix + "SuccessJob", [this] { SuccessJob(); });
  game.actions.Register(prefix + "FailJob", [this] { FailJob(); });
  game.actions.Register(prefix + "CloseScreen", [this] { CloseScreen(); });
}

// Needs crimeScenariosScript, which Wire looks up. Until the lists are built, StartJob finds them
// empty and only logs an error.
void CrimeManager::Start() { InitializeJobCategories(); }

void CrimeManager::InitializeJobCategories() {
  // Held by reference because the lists store the addresses of its scenarios; pointers into a
  // local copy would dangle after this method.
  const CrimeCatalogue& catalogue = crimeScenariosScript->catalogue();
  for (const JobCategoryRow& c : kJobCategories) {
    std::vector<const CrimeScenario*> list;
    for (const CrimeScenario& s : catalogue[c.id].scenarios) list.push_back(&s);
    // Replaces the whole list, so building again adds no duplicates. currentScenario points at a
    // scenario rather than at a list slot, so it does not depend on the list replaced here.
    jobCategories[static_cast<std::size_t>(c.id)] = std::move(list);
  }
}

void CrimeManager::StartFromEntry(JobCategory category) {
  const JobCategoryRow& row = JobCategoryOf(category);
  // The entry's gate has shown why; a locked category never starts.
  if (row.unlockRank != Rank::Nobody && !rankSystemScript->HasUnlocked(row.unlockRank)) return;
  // The job type serves only the log messages in StartJob; the category alone selects the
  // scenarios.
  StartJob(category, NamesOf(row).jobType);
}

void CrimeManager::StartJob(JobCategory category, const std::string& jobType) {
  // Checked before anything is drawn or reset, so a refused start leaves the scenario, stage and
  // total as they were.
  if (crimeLimit > 0) {
    CrimeLimitReached();
    return;
  }
  const std::size_t index = static_cast<std::size_t>(category);
  // The range check comes first, so an invalid category never indexes the array; the message below
  // makes the same check and prints "?" for it.
  if (index >= jobCategories.size() || jobCategories[index].empty()) {
    engine::Log::Error(std::string("No scenarios available for the selected category and job type: ") +
                       (index < kJobCategories.size() ? kJobCategories[index].stem : "?") + ", " + jobType);
    return;
  }
  const auto& list = jobCategories[index];
  // The upper bound is exclusive, so a list of 5 gives indexes 0 to 4. The list is known not to be
  // empty here, so the range holds at least one value.
  const CrimeScenario* scenario = list[static_cast<std::size_t>(game.random->Range(0, static_cast<int>(list.size())))];
  currentScenario = scenario;
  if (scenario->stages.empty()) {
    engine::Log::Error("No stages available for the selected scenario: " + scenario->jobType);
    return;
  }
  // Whatever a job closed from elsewhere had gathered goes with it.
  totalReward = 0;
  currentStage = 0;
  state_ = JobState::Stage;
  crimeText->SetText(scenario->stages[0].description);
  // Reads currentScenario, so it has to follow the assignment above.
  UpdateOptionButtons(0, category);
  // Shows the options alone. With the close button hidden, CloseScreen refuses to act while a
  // stage waits for a choice.
  ShowButtons(true, false, false, false);
  engine::Log::Info("Starting " + jobType + " job.");
}

void CrimeManager::DisplayScenarioText(const std::string& text) { crimeText->SetText(text); }

void CrimeManager::UpdateOptionButtons(std::size_t stage, JobCategory category) {
  // Cleared first, so each early way out leaves the option buttons answering to nothing instead of
  // to the previous stage.
  optionWiring_.reset();
  if (!currentScenario || stage >= currentScenario->stages.size()) return;
  const CrimeStage& s = currentScenario->stages[stage];
  optionALabel->SetText(s.a.text);
  optionBLabel->SetText(s.b.text);
  // An unknown category still gets its labels but no wiring, so ChooseOption ignores its taps.
  if (static_cast<std::size_t>(category) < kJobCategoryCount) optionWiring_ = OptionWiring{stage, category};
}

void CrimeManager::ChooseOption(int option) {
  // Only a stage on show answers; a stale tap after the job moved on changes nothing.
  if (state_ != JobState::Stage || !optionWiring_ || !currentScenario) return;
  const OptionWiring w = *optionWiring_;
  // The wiring must belong to the stage the job is on, and that stage must exist before it is
  // indexed.
  if (w.stage >= currentScenario->stages.size() || static_cast<int>(w.stage) != currentStage) return;
  const CrimeStage& s = currentScenario->stages[w.stage];
  // 0 is option A; any other value is taken as B.
  const CrimeOption& chosen = option == 0 ? s.a : s.b;
  ExecuteJobStage(option, chosen.risk, chosen.reward, w.category);
}

// Plays out one choice. The risk and reward come in from the caller, so the option's number is not
// needed. The checks here also cover a direct call, since the method is public.
void CrimeManager::ExecuteJobStage(int /*option*/, int risk, std::int64_t optionReward, JobCategory category) {
  if (state_ != JobState::Stage || !currentScenario) return;
  // The risk is a percentage and the comparison is strict: at 20, a draw of 0.19 fails the job and
  // 0.20 passes. Each stage rolls afresh, so four choices at 10 percent all pass with a chance of
  // 0.9 to the fourth power, about 66 percent.
  if (game.random->Value() < static_cast<float>(risk) / 100.0f) {
    ShowFailureScreen();
    return;
  }
  ++currentStage;
  // Stages count from 0, so a job of four is won when currentStage reaches 4. With 500 for each
  // choice, the first three add up to 1500, and the fourth returns from this branch before the
  // addition further down.
  if (currentStage >= static_cast<int>(currentScenario->stages.size())) {
    // The last choice adds nothing: the total is that of the stages before it.
    state_ = JobState::Won;
    optionWiring_.reset();
    ShowButtons(false, true, false, false);
    crimeText->SetText("Job is successful! Claim your reward. You Earned $" + engine::FormatN0(totalReward));
    return;
  }
  // The option buttons are still on show from StartJob, so only the text and the wiring change
  // between stages.
  crimeText->SetText(currentScenario->stages[static_cast<std::size_t>(currentStage)].description);
  UpdateOptionButtons(static_cast<std::size_t>(currentStage), category);
  totalReward += optionReward;
  engine::Log::Info("Updated total reward: " + std::to_string(totalReward));
}

// Ends the job at once, whatever the stage. The total gathered so far is not paid: SuccessJob
// answers only in the Won state, and ResetCrime clears the total when FailJob runs.
void CrimeManager::ShowFailureScreen() {
  state_ = JobState::Failed;
  optionWiring_.reset();
  crimeText->SetText("Job failed! Try again.");
  ShowButtons(false, false, true, false);
  enemyScript->wantedLevel = kFailedJobWantedLevel;
}

void CrimeManager::CrimeLimitReached() {
  state_ = JobState::LimitReached;
  optionWiring_.reset();
  // Of the screen's states, this is the one that turns the close button on, as there is no choice
  // or result left to tap.
  ShowButtons(false, false, false, true);
  crimeText->SetText("Crime limit reached. Try again next month.");
}

// The shared end of won and failed jobs. Raising crimeLimit here means a job counts when it is
// settled, not when it starts. The Idle state makes a second tap on the reward or failure button
// do nothing.
void CrimeManager::ResetCrime() {
  uiAnimationScript->Close(ScreenId::DoCrimeScreen);
  reward = 0;
  totalReward = 0;
  ++crimeLimit;
  state_ = JobState::Idle;
}

void CrimeManager::SuccessJob() {
  // Pays once: the screen keeps its reward button while it slides away.
  if (state_ != JobState::Won) return;
  engine::Log::Info("Give Reward And Set Screen");
  // The amounts on both sides of the payment are kept so that the display can run from the old
  // cash to the new.
  const std::int64_t startAmount = financesScript->cash;
  financesScript->cash += totalReward;
  const std::int64_t endAmount = financesScript->cash;
  uiTextManagerScript->AnimateCashDisplay(*uiTextManagerScript->crimeScreenCashDisplay, startAmount, endAmount);
  // Must follow the payment, because it sets totalReward to 0.
  ResetCrime();
  achievementsAndLeaderboardsScript->CrimeTracker();
}

void CrimeManager::FailJob() {
  if (state_ != JobState::Failed) return;
  engine::Log::Info("FailedJob");
  // Set before the call, since the picker receives no arguments. The wanted level was already set
  // when the failure screen appeared.
  eventManagerScript->fightEvent = kLawEnforcement;
  eventManagerScript->CopsFightEventPicker();
  ResetCrime();
  achievementsAndLeaderboardsScript->CrimeTracker();
}

void CrimeManager::CloseScreen() {
  // The way out only where the screen offers it: during a job the choice is the way on.
  if (!closeScreenButton->activeSelf()) return;
  // Closing this way does not count as a job: crimeLimit and state_ stay as they are.
  uiAnimationScript->Close(ScreenId::DoCrimeScreen);
  engine::Log::Info("Screen Closed");
}

// Drops any job in progress and lifts the limit, without touching the buttons, the text or
// totalReward. StartJob sets the total to 0 before the next job gathers anything.
void CrimeManager::ResetCrimeState() {
  currentScenario = nullptr;
  currentStage = 0;
  crimeLimit = 0;
  optionWiring_.reset();
  state_ = JobState::Idle;
}

// Sets every button on each call, so none is left over from the previous state. The start button
// is hidden in all of them.
void CrimeManager::ShowButtons(bool options, bool rewardShown, bool failureShown, bool closeShown) {
  optionAButton->SetActive(options);
  optionBButton->SetActive(options);
  rewardButton->SetActive(rewardShown);
  failureButton->SetActive(failureShown);
  closeScreenButton->SetActive(closeShown);
  startJobButton->SetActive(false);
}

}  // namespace kolvrane
