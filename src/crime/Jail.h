#pragma once
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

class Court;
class UiAnimationManager;
class Enemy;
class AchievementsAndLeaderboards;
class SoundManager;
class GameManager;

// Holds the player while the sentence runs down a month at a time, with one appeal and one escape
// attempt. Nothing of it is stored: a restart finds the player free.
class Jail : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override { inJail = false; }
  void Update() override;

  // The jail screen's month control: the month turn, which runs in jail too (without its random
  // encounter), then a month served.
  void ServeMonth();
  // One month of the sentence served.
  void ReduceJailTime();
  void CloseJailScreen();
  void AppealJailSentence();
  void EscapeJail();
  void CloseJailNewsScreen();
  // The ok button: the result of a failed attempt has been read.
  void DismissResult();

  Court* courtScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  Enemy* enemyScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
  SoundManager* soundManagerScript = nullptr;
  GameManager* gameManagerScript = nullptr;

  engine::Text* remainingJailTimeDisplay = nullptr;
  engine::Text* textDisplay = nullptr;
  engine::GameObject* okButton = nullptr;
  engine::GameObject* releaseJailButton = nullptr;
  // 1 after a failed attempt, 0 otherwise.
  std::int32_t hasAttemptedAppeal = 0;
  std::int32_t hasAttemptedEscape = 0;
  engine::GameObject* attemptEscapeIcon = nullptr;
  engine::GameObject* appealSentenceIcon = nullptr;
  bool inJail = false;

 private:
  enum class Attempt { Appeal, Escape };
  // The result text with its attempt's picture and the one button of ok and release.
  void Show(Attempt attempt, const char* text, bool release);
  // A successful attempt waits for its release button; nothing more is tried meanwhile.
  bool ReleaseGranted() const { return releaseJailButton->activeSelf(); }
};

}  // namespace kolvrane
