#pragma once
#include <array>
#include <cstdint>

#include "engine/Catalogue.h"
#include "engine/Game.h"

namespace kolvrane {

// The test's bank: one panel per question (questionOne ...), its answer buttons in order, and
// which of them is right; the others are wrong.
struct DrivingQuestionRow {
  int id;
  const char* panel;
  const char* question;
  std::array<const char*, 3> answers;
  int right;
};

inline constexpr std::array<DrivingQuestionRow, 5> kDrivingQuestions{{
    {0, "questionOne", "What does a red traffic light mean?", {"Speed up", "Stop", "Honk"}, 1},
    {1, "questionTwo", "What should you do when a pedestrian is on a crossing?", {"Let them cross", "Flash your lights", "Drive around them"}, 0},
    {2, "questionThree", "When must you wear a seat belt?", {"Only on the motorway", "Only at night", "Whenever the car moves"}, 2},
    {3, "questionFour", "What does a triangular road sign give?", {"A warning", "A speed limit", "A parking place"}, 0},
    {4, "questionFive", "How should you pass a cyclist?", {"As close as you can", "With plenty of room", "Sounding the horn"}, 1},
}};
static_assert(engine::RowsInOrder(kDrivingQuestions));

class Finances;
class AchievementsAndLeaderboards;
class UiAnimationManager;

// The driving test: a fee, one question of five, and the licence the car menus ask for. A wrong
// answer takes the licence away and closes the test until the next month.
class DrivingLicence : public engine::Component {
 public:
  static constexpr int kQuestions = static_cast<int>(kDrivingQuestions.size());
  static constexpr std::int32_t kCost = 500;

  using Component::Component;
  void Wire() override;
  void Start() override;
  // The stored flag is the truth; the gates read the boolean.
  void Update() override { hasDrivingLicence = ownedDriversLicence == 1; }

  // The test screen's flow: CanAffordChecker as it opens; PayDrivingTest, RandomDrivingTestPicker
  // and Questions on the pay button; an answer button each.
  void CanAffordChecker();
  void PayDrivingTest();
  void RandomDrivingTestPicker();
  void Questions();
  void CorrectAnswer();
  void WrongAnswer();
  // One attempt a month: the month turn offers the test again.
  virtual void Resetlimit();
  // A stored game's question in play comes back on the test screen: the fee was paid for it.
  void ResumeTest();

  std::int32_t drivingTestCost = kCost;
  bool hasDrivingLicence = false;
  std::int32_t ownedDriversLicence = 0;  // "PlayerHasDrivingLicence"
  std::int32_t questionPicker = 0;       // the question in play, 1 to 5, or 0; "PlayerDrivingTestQuestion"

  // questionOne to questionFive.
  std::array<engine::GameObject*, kQuestions> questions{};
  engine::GameObject* startDrivingTestScreen = nullptr;
  engine::Button* payButton = nullptr;
  engine::GameObject* passedDrivingTest = nullptr;
  engine::GameObject* failedDrivingTest = nullptr;

  engine::Text* warrningDisplayText = nullptr;

  Finances* financesScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;

 private:
  // Paid and not yet drawn: the draw on the pay button gives one question per fee.
  bool paid_ = false;
};

}  // namespace kolvrane
