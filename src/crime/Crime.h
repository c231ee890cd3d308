#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "crime/SimpleCrimes.h"
#include "engine/Game.h"

namespace kolvrane {

class Finances;
class EventManager;
class Enemy;
class SoundManager;
class RankSystem;
class AchievementsAndLeaderboards;

// The one-step crimes: opening a crime's panel rolls its outcome and earnings; one crime a month.
// Nothing of it is stored.
class Crime : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;

  // Set<Crime>Screen: prepares the crime, or shows the limit panel.
  void SetScreen(SimpleCrimeType crime);
  // <Crime>: carries the prepared crime out.
  void CarryOut(SimpleCrimeType crime);
  // <Band>RiskEarningsBasedOnRank: the highest rank flag set draws; none set keeps the last.
  void EarningsBasedOnRank(CrimeBand band);
  void CollectEarnings();
  void FailedPunishmentButton();
  virtual void ResetLimit() { limit = 0; }

  // The panel on show.
  enum class Panel { None, Start, Success, Failure, LimitReached };
  Panel panel() const { return panel_; }

  Finances* financesScript = nullptr;
  EventManager* eventManagerScript = nullptr;
  Enemy* enemyScript = nullptr;
  SoundManager* soundManagerScript = nullptr;
  RankSystem* rankSystemScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;

  engine::Text* startCrimeTextBox = nullptr;
  engine::Text* winCrimeTextBox = nullptr;
  engine::Text* loseCrimeTextBox = nullptr;
  engine::Text* limitReachedCrimeTextBox = nullptr;
  engine::Text* crimeNameText = nullptr;
  engine::GameObject* startJobBox = nullptr;
  engine::GameObject* winJobBox = nullptr;
  engine::GameObject* loseJobBox = nullptr;
  engine::GameObject* limitReachedBox = nullptr;

  int risk = 0;   // the prepared crime's outcome roll, 0 to 9
  int limit = 0;  // crimes carried out since the last reset; one may be prepared only at 0 or less
  std::int64_t earnings = 0;
  // doInsuranceScamButton ... doRobMansionButton, in catalogue order.
  std::array<engine::GameObject*, kSimpleCrimeCount> doButtons{};

 private:
  void ShowPanel(Panel shown);

  Panel panel_ = Panel::None;
  SimpleCrimeType prepared_ = SimpleCrimeType::InsuranceScam;  // read only while the start panel shows
};

}  // namespace kolvrane
