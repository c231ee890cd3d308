#pragma once
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

class RankSystem;
class UiAnimationManager;
class Finances;
class DrugRumours;
class AchievementsAndLeaderboards;
class Lawyers;
class NameGen;
class Jail;

// Judges an arrested player: the hired lawyer's chance of a not-guilty verdict, else a sentence
// that grows with the empire rank. Each opening of the court screen is one case with one verdict.
class Court : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Update() override { WatchForCase(); }
  void AfterInput() override { WatchForCase(); }

  void ResetCourt();
  void CourtOutcome();
  void Sentance();
  void GoToJail();
  void Release();

  RankSystem* rankSystemScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  Finances* financesScript = nullptr;
  DrugRumours* drugRumoursScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
  Lawyers* lawyersScript = nullptr;
  NameGen* nameGenScript = nullptr;
  Jail* jailScript = nullptr;

  // The sentence still to serve: the jail clock itself.
  int years = 0;
  int months = 0;
  engine::GameObject* goToJailButton = nullptr;
  engine::GameObject* releaseButton = nullptr;
  engine::GameObject* verdictButton = nullptr;
  float chanceOfRelease = 0;
  engine::Text* textDisplay = nullptr;

 private:
  // A new opening of the court screen is a new case: the screen addresses the player as they are
  // named now, with the lawyer hired now.
  void WatchForCase();
  bool CourtShowing() const;

  std::uint64_t caseOpening_ = 0;     // the court screen's opening the screen was prepared for
  std::uint64_t verdictOpening_ = 0;  // the opening whose verdict has been given
};

}  // namespace kolvrane
