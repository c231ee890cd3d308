/*
 * Runs the paid driving test: a payment buys one random question, and its answer grants or denies
 * the licence. Control passes from PayDrivingTest through RandomDrivingTestPicker to Questions,
 * then to CorrectAnswer or WrongAnswer. They share paid_, which marks a payment not yet used for a
 * draw, and questionPicker, the one-based number of the open question, with 0 for none. ResumeTest
 * brings back a question that was already open, and Resetlimit returns to the start panel.
 */
#include "stores/DrivingLicence.h"

#include <string>

#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "DrivingLicence";

}  // namespace

void DrivingLicence::Wire() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  engine::Scene& scene = game.scene;
  warrningDisplayText = &scene.RequireText("warrningDisplayText", kWho);
  // Panel q keeps its row's position in kDrivingQuestions, so questionPicker q + 1 shows it.
  for (std::size_t q = 0; q < questions.size(); ++q) questions[q] = &scene.RequireObject(kDrivingQuestions[q].panel, kWho);
  startDrivingTestScreen = &scene.RequireObject("startDrivingTestScreen", kWho);
  payButton = &scene.RequireButton("payButton", kWho);
  passedDrivingTest = &scene.RequireObject("passedDrivingTest", kWho);
  failedDrivingTest = &scene.RequireObject("failedDrivingTest", kWho);

  const std::string prefix = std::string(kWho) + ".";
  game.actions.Register(prefix + "CanAffordChecker", [this] { CanAffordChecker(); });
  game.actions.Register(prefix + "PayDrivingTest", [this] { PayDrivingTest(); });
  game.actions.Register(prefix + "RandomDrivingTestPicker", [this] { RandomDrivingTestPicker(); });
  game.actions.Register(prefix + "Questions", [this] { Questions(); });
  game.actions.Register(prefix + "CorrectAnswer", [this] { CorrectAnswer(); });
  game.actions.Register(prefix + "WrongAnswer", [this] { WrongAnswer(); });
}

void DrivingLicence::Start() { drivingTestCost = kCost; }

void DrivingLicence::CanAffordChecker() {
  payButton->SetInteractable(financesScript->cash >= std::int64_t{drivingTestCost});
  if (!hasDrivingLicence) return;
  passedDrivingTest->SetActive(true);
  startDrivingTestScreen->SetActive(false);
}

// Asked again as it runs: the button was set when the screen opened.
void DrivingLicence::PayDrivingTest() {
  // Paying hides the start panel, so a second tap stops here and is not charged.
  if (hasDrivingLicence || ownedDriversLicence == 1 || !startDrivingTestScreen->activeSelf()) return;
  if (financesScript->cash < std::int64_t{drivingTestCost}) {
    payButton->SetInteractable(false);
    uiAnimationManagerScript->Open(ScreenId::WarningScreen);
    warrningDisplayText->SetText("You don't have enough cash for the driving test!");
    return;
  }
  financesScript->cash -= drivingTestCost;
  startDrivingTestScreen->SetActive(false);
  paid_ = true;
}

void DrivingLicence::RandomDrivingTestPicker() {
  // One payment gives one draw: the mark is cleared before drawing, so a repeated call keeps the
  // question already picked.
  if (!paid_) return;
  paid_ = false;
  questionPicker = game.random->Range(1, kQuestions + 1);
}

void DrivingLicence::Questions() {
  // Switches every panel, not just the picked one: 3 shows questions[2] and hides the rest, and 0
  // matches none, so it hides them all.
  for (std::size_t q = 0; q < questions.size(); ++q)
    questions[q]->SetActive(questionPicker == static_cast<std::int32_t>(q) + 1);
}

// An answer ends the question: its buttons go with it, so it is answered once.
void DrivingLicence::CorrectAnswer() {
  if (questionPicker == 0) return;
  // Cleared before Questions runs, which then hides the answered panel; a further answer finds 0
  // and returns.
  questionPicker = 0;
  Questions();
  passedDrivingTest->SetActive(true);
  hasDrivingLicence = true;
  ownedDriversLicence = 1;
  achievementsAndLeaderboardsScript->HitTheRoadJack();
}

void DrivingLicence::WrongAnswer() {
  if (questionPicker == 0) return;
  questionPicker = 0;
  Questions();
  failedDrivingTest->SetActive(true);
  hasDrivingLicence = false;
  ownedDriversLicence = 0;
}

void DrivingLicence::ResumeTest() {
  if (questionPicker == 0) return;
  // A held licence outweighs an open question, since a wrong answer to it would set
  // ownedDriversLicence back to 0.
  if (ownedDriversLicence == 1) {
    engine::Log::Warning("Stored game: \"PlayerDrivingTestQuestion\" holds a question for a licence holder; dropped");
    questionPicker = 0;
    return;
  }
  startDrivingTestScreen->SetActive(false);
  passedDrivingTest->SetActive(false);
  failedDrivingTest->SetActive(false);
  Questions();
}

void DrivingLicence::Resetlimit() {
  questionPicker = 0;
  // Drops an unused payment too, so the next question needs a new one.
  paid_ = false;
  Questions();
  startDrivingTestScreen->SetActive(true);
  failedDrivingTest->SetActive(false);
}

}  // namespace kolvrane
