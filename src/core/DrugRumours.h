#pragma once
#include <string>

#include "engine/Game.h"

namespace kolvrane {

class Airport;
class UiAnimationManager;
class DrugMarket;
class GameManager;
class Jail;

// Price rumours: a tip-off that one drug's price will rise or drop in one city, then the reveal,
// which moves the price only when the rumour is true and the player is there.
class DrugRumours : public engine::Component {
 public:
  static constexpr int kStartCoolDown = 8;  // nothing of a rumour is stored, so every start waits again
  static constexpr int kCoolDown = 6;
  static constexpr int kProceedChance = 5;

  using Component::Component;
  void Wire() override;
  void Start() override;

  // The month turn's and every flight's step.
  virtual void RandomDrugRumourChance();
  // The rumour screen's button: acknowledges what the screen shows, the tip-off or the reveal.
  void AdvanceRumour();
  void StartEventTrigger();
  void TrueFalseTrigger();
  void Locations();
  void Drugs();
  void NewPrice();
  void ResetRumour();

  engine::Text* rumourDisplay = nullptr;
  engine::Text* rumourAirportDisplay = nullptr;
  engine::GameObject* rumourAirportContainer = nullptr;

  int drugRumourEventChance = 0;
  int isHighLow = 0;    // 0 rise, 1 drop
  int isTrueFalse = 0;  // 0 true, 1 false
  int advanceRumour = 0;
  bool eventInProgress = false;
  int rumourEventCoolDown = kStartCoolDown;
  int locations = 0;  // the city, in City order
  std::string locationDisplay;
  int drugs = 0;  // the rumour's own drug order: cocaine first, then crack
  std::string drugsDisplay;
  bool hasUnlockedDrugRumours = false;
  int riseCount = 0;
  int fallCount = 0;

  Airport* airportScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  DrugMarket* drugMarketScript = nullptr;
  GameManager* gameManagerScript = nullptr;
  Jail* jailScript = nullptr;

 private:
  void RumourRiseEventText();
  void RumourDropEventText();
  void ShowReveal(const std::string& text);
  // The screen shows something not yet acknowledged, so a second tap on the same screen does nothing.
  bool awaitingAcknowledgement_ = false;
};

}  // namespace kolvrane
