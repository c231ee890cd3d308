#pragma once
#include <cstdint>
#include <string>

#include "engine/Game.h"

namespace kolvrane {

class UiAnimationManager;
class GameManager;
class Finances;
class SaveData;

// Asks for a store rating after a long stretch of play and pays a one-time reward for it. Its
// counters keep their own keys, so a new game does not ask again from the start.
class RateAppManager : public engine::Component {
 public:
  static constexpr const char* kRateCheckKey = "RateCheck";
  static constexpr const char* kHasRatedKey = "HasRated";
  static constexpr const char* kReminderCountKey = "ReminderCount";

  using Component::Component;
  void Wire() override;
  void Start() override;

  virtual void RateAppAdvanceChecker();
  void RateApp();
  void CollectReward();
  void NoThanks();
  void ResetAllButtonUI();

  UiAnimationManager* uiAnimationManagerScript = nullptr;
  GameManager* gameManagerScript = nullptr;
  Finances* financesScript = nullptr;
  // The reward and its flag go out in one write-out of the game.
  SaveData* saveDataScript = nullptr;
  engine::Text* announcementText = nullptr;
  engine::GameObject* rateButton = nullptr;
  engine::GameObject* noThanksButton = nullptr;
  engine::GameObject* collectButton = nullptr;
  engine::GameObject* okButton = nullptr;

  std::int32_t rateCheck = 0;
  bool hasRated = false;
  std::int32_t rateReminderInterval = 72;
  std::int32_t maxReminders = 3;
  std::int32_t reminderCount = 0;
  std::int64_t ratingReward = 20000;

  // Settings: the game's pages in the two app stores.
  std::string iosStoreUrl = "https://apps.example.com/ios/kolvrane";
  std::string androidStoreUrl = "https://apps.example.com/android/kolvrane";

 private:
  void ShowAnnouncement(const std::string& message);
  void ShowThankYouMessageWithReward();
  void Flush();
};

}  // namespace kolvrane
