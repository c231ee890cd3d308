/*
 * Offers seven jobs at randomly drawn wages and lets the player hold one of them. Wire fills the
 * per-job widget arrays, all indexed by LegalJobType, and must run before any method that touches
 * a widget. Opening the job screen records the offer in offered_, and ApplyJob accepts just that
 * job, gives up the old one through ResignJob and copies the wage into Finances. PayDay then pays
 * from that copy, so drawing new offers with SetSalary leaves the wage of a held job alone.
 */
#include "crime/LegalJobs.h"

#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = kLegalJobsComponent;

std::size_t Index(LegalJobType job) { return static_cast<std::size_t>(job); }

// An empty `shown` hides every object. The pointers are used unchecked, so Wire must have filled
// the array.
void ShowOnly(const std::array<engine::GameObject*, kLegalJobCount>& objects, std::optional<LegalJobType> shown) {
  for (std::size_t i = 0; i < kLegalJobCount; ++i) objects[i]->SetActive(shown && Index(*shown) == i);
}
}  // namespace

void LegalJobs::Wire() {
  FindSibling(game, uiAnimationManager, "UiAnimationManager", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);

  engine::Scene& scene = game.scene;
  const std::string prefix = std::string(kWho) + ".";
  for (const LegalJobRow& j : kLegalJobs) {
    const std::size_t i = Index(j.id);
    // The list buttons and the other widgets can use different stems: the gardener's offer button
    // is "gardeningJobButton", but the apply button is "applyGardenerJobButton".
    const LegalJobNames n = NamesOf(j);
    offerButtons[i] = &scene.RequireButton(n.offerButton, kWho).gameObject();
    myJobButtons[i] = &scene.RequireButton(n.myJobButton, kWho).gameObject();
    applyButtons[i] = &scene.RequireButton(n.applyButton, kWho).gameObject();
    icons[i] = &scene.RequireImage(n.icon, kWho).gameObject();
    myIcons[i] = &scene.RequireImage(n.myIcon, kWho).gameObject();
    salaryDisplays[i] = &scene.RequireText(n.salaryDisplay, kWho);
    game.actions.Register(engine::ActionName(kWho, n.openOp), [this, id = j.id] { OpenJobScreen(id); });
    game.actions.Register(engine::ActionName(kWho, n.openMyOp), [this, id = j.id] { OpenMyJobScreen(id); });
    game.actions.Register(engine::ActionName(kWho, n.applyOp), [this, id = j.id] { ApplyJob(id); });
  }
  myNoJobButton = &scene.RequireButton("myNoJobButton", kWho).gameObject();
  jobNameDisplay = &scene.RequireText("jobNameDisplay", kWho);
  salaryDisplay = &scene.RequireText("salaryDisplay", kWho);
  myJobNameDisplay = &scene.RequireText("myJobNameDisplay", kWho);
  mySalaryDisplay = &scene.RequireText("mySalaryDisplay", kWho);

  // The screens' one close each, whichever job they show.
  game.actions.Register(prefix + "CloseJobScreen", [this] { CloseJobScreen(); });
  game.actions.Register(prefix + "CloseMyJobScreen", [this] { CloseMyJobScreen(); });
  game.actions.Register(prefix + "ResignJob", [this] { ResignJob(); });
  game.actions.Register(prefix + "DisplayJobIncome", [this] { DisplayJobIncome(); });
}

void LegalJobs::Start() {
  hasJob = false;
  SetSalary();
}

void LegalJobs::SetSalary() {
  // The upper bound is exclusive, so each offer lies between 50 and 99, drawn separately for each
  // job.
  for (std::int64_t& offer : salaries) offer = game.random->Range(kSalaryFrom, kSalaryBelow);
}

// ResignJob leaves jobEarnings as it was. Without a job nothing is added to the cash here, and the
// old wage is cleared instead.
void LegalJobs::PayDay() {
  if (hasJob)
    financesScript->cash += financesScript->jobEarnings;
  else
    financesScript->jobEarnings = 0;
}

// SetSalary changes the numbers alone, so the list goes on showing the earlier amounts until this
// runs.
void LegalJobs::DisplayJobIncome() {
  for (std::size_t i = 0; i < kLegalJobCount; ++i)
    salaryDisplays[i]->SetText("Salary: $" + std::to_string(salaries[i]));
}

void LegalJobs::OpenJobScreen(LegalJobType job) {
  uiAnimationManager->Open(ScreenId::JobScreen);
  jobNameDisplay->SetText(LegalJobOf(job).name);
  salaryDisplay->SetText("Monthly Salary: " + engine::FormatMoney(salaries[Index(job)]));
  // Only this job's controls: an icon left from an earlier offer would stand beside it.
  ShowOnly(applyButtons, job);
  ShowOnly(icons, job);
  offered_ = job;
}

void LegalJobs::CloseJobScreen() {
  uiAnimationManager->Close(ScreenId::JobScreen);
  jobNameDisplay->SetText("");
  salaryDisplay->SetText("");
  ShowOnly(applyButtons, std::nullopt);
  ShowOnly(icons, std::nullopt);
  // Once the screen is closed no job matches offered_, so an apply tap that comes late takes
  // nothing.
  offered_.reset();
}

void LegalJobs::OpenMyJobScreen(LegalJobType job) {
  const LegalJobRow& row = LegalJobOf(job);
  uiAnimationManager->Open(ScreenId::MyJobScreen);
  myJobNameDisplay->SetText(row.name);
  // The current offer, not the pay fixed when the job was taken.
  const std::int64_t offer = salaries[Index(job)];
  mySalaryDisplay->SetText("Monthly Salary: " +
                           (row.mySalaryInDollars ? engine::FormatMoney(offer) : engine::FormatN0(offer)));
  ShowOnly(myIcons, job);
}

void LegalJobs::CloseMyJobScreen() {
  uiAnimationManager->Close(ScreenId::MyJobScreen);
  myJobNameDisplay->SetText("");
  mySalaryDisplay->SetText("");
  ShowOnly(myIcons, std::nullopt);
}

// Resigning comes before the new job is set, since ResignJob clears hasJob and the whole of
// saveJob and would wipe the new entry if it ran later. Moving from Plumber at 80 to Bar at 65
// leaves saveJob[6] as the single 1 and jobEarnings at 65.
void LegalJobs::ApplyJob(LegalJobType job) {
  // Taken only from its own offer on the job screen: a second tap finds the offer gone.
  if (offered_ != job) return;
  offered_.reset();
  ResignJob();
  const std::size_t taken = Index(job);
  hasJob = true;
  saveJob[taken] = 1;
  financesScript->jobEarnings = salaries[taken];
  myNoJobButton->SetActive(false);
  // ResignJob has hidden the icons but doesn't touch the apply buttons, so this one is hidden
  // here.
  applyButtons[taken]->SetActive(false);
  for (std::size_t i = 0; i < kLegalJobCount; ++i) {
    myJobButtons[i]->SetActive(i == taken);
    offerButtons[i]->SetActive(i != taken);
  }
  uiAnimationManager->Close(ScreenId::JobScreen);
  achievementsAndLeaderboardsScript->Legit();
}

// Also runs inside ApplyJob, with or without a job held, so it must work when there is nothing to
// give up. It resets every job's buttons instead of looking for the held one.
void LegalJobs::ResignJob() {
  hasJob = false;
  saveJob = {};
  myNoJobButton->SetActive(true);
  for (std::size_t i = 0; i < kLegalJobCount; ++i) {
    myJobButtons[i]->SetActive(false);
    offerButtons[i]->SetActive(true);
  }
  ShowOnly(icons, std::nullopt);
  ShowOnly(myIcons, std::nullopt);
  monthlySalary = 0;
  uiAnimationManager->Close(ScreenId::MyJobScreen);
}

}  // namespace kolvrane
