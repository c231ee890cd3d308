#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "engine/Game.h"

namespace kolvrane {

class UiAnimationManager;
class Battle;
class RankSystem;
class MotorCars;
class SoundManager;

// Random encounters: the police or a gang after the month turn's draws, and customs after a flight.
class EventManager : public engine::Component {
 public:
  // Nothing of it is stored, so every start-up waits the long cool-down again.
  static constexpr int kStartCoolDownMonths = 34;
  static constexpr int kCoolDownMonths = 13;
  static constexpr int kArmingPick = 3;  // the picker value that arms the encounter draw
  static constexpr int kSearchChance = 3;
  static constexpr std::size_t kGangPortraits = 5;
  // The encounter screen's portrait of gang member i (from 0): "eventGangMemberIcon1" ...
  static std::string GangPortraitOf(std::size_t i) { return "eventGangMemberIcon" + std::to_string(i + 1); }

  using Component::Component;
  void Wire() override;

  // The month turn's step: cool-down, then the picker, then the encounter of the drawn kind.
  virtual void FightEventPicker();
  // Each stages its encounter only when fightEvent is its kind (1 law enforcement, 2 gang).
  virtual void CopsFightEventPicker();
  virtual void GangFightEventPicker();
  // The customs check of a flight: the draw, then the search when it came out as 3.
  virtual void ChanceOfBeingCaught();
  virtual void BorderControl();
  void StartFightButton();
  void ResetCoolDown() { fightEventCoolDown = kCoolDownMonths; }

  void RandomGangsterIcon();
  void CopPullOverScenarios();
  void GangPullOverScenarios();

  int fightEventPicker = 0;
  int fightEvent = 0;
  int fightEventCoolDown = kStartCoolDownMonths;
  int chance = 0;
  int count = 0;
  int gangPickCount = 0;
  const std::array<std::string, 4> lawEnforcementNames{
      "<color=purple>Cops</color>", "<color=purple>F.B.I</color>", "<color=purple>C.I.A</color>",
      "<color=purple>D.E.A</color>"};
  std::string lawEnforcementType;

  engine::Text* enemyNameDisplay = nullptr;
  engine::Text* enemyTypeDisplay = nullptr;
  engine::Text* eventDisplay = nullptr;
  engine::GameObject* startFightButton = nullptr;
  engine::GameObject* okButton = nullptr;
  engine::GameObject* copsSirenIcon = nullptr;
  engine::GameObject* gangSignIcon = nullptr;
  engine::GameObject* copsIcon = nullptr;
  engine::GameObject* fbiIcon = nullptr;
  engine::GameObject* ciaIcon = nullptr;
  engine::GameObject* deaIcon = nullptr;
  engine::GameObject* borderControlIcon = nullptr;
  std::array<engine::GameObject*, kGangPortraits> gangMemberIcons{};  // GangPortraitOf(0) ...

  UiAnimationManager* uiAnimationManagerScript = nullptr;
  Battle* battleScript = nullptr;
  RankSystem* rankSystemScript = nullptr;
  MotorCars* motorCarsScript = nullptr;
  SoundManager* soundManagerScript = nullptr;

 private:
  // Shows one law-enforcement portrait and hides the rest; null leaves the gang portrait shown.
  void ShowPortrait(const engine::GameObject* lawPortrait);
  // The end every encounter shares: siren or gang sign, type line, portrait, screen and escape.
  void Stage(bool lawEnforcement, const char* typeText, const engine::GameObject* lawPortrait, bool byAir);
};

}  // namespace kolvrane
