#pragma once
#include "core/EventManager.h"
#include "core/Siblings.h"
#include "engine/Game.h"

namespace kolvrane {

// What an encounter sets up for the coming fight, and the fight reset; the fight itself arrives
// with its own feature.
class Battle : public engine::Component {
 public:
  using Component::Component;
  void Wire() override {
    FindSibling(game, eventManagerScript, "EventManager", "Battle");
    engine::Scene& scene = game.scene;
    runButton = &scene.RequireObject("runButton", "Battle");
    aircraftRunButton = &scene.RequireObject("aircraftRunButton", "Battle");
    selectedCarList = &scene.RequireObject("selectedCarList", "Battle");
    selectedAircraftList = &scene.RequireObject("selectedAircraftList", "Battle");
    battleDisplay = &scene.RequireText("battleDisplay", "Battle");
    game.actions.Register("Battle.ResetFight", [this] { ResetFight(); });
  }

  // A fresh fight also means a fresh encounter cool-down.
  virtual void ResetFight() { eventManagerScript->ResetCoolDown(); }
  // The escape of a street encounter is by car, that of customs by air.
  virtual void ActivateCarList() { SelectEscape(true); }
  virtual void ActivateAircraftList() { SelectEscape(false); }

  EventManager* eventManagerScript = nullptr;
  engine::GameObject* runButton = nullptr;
  engine::GameObject* aircraftRunButton = nullptr;
  engine::GameObject* selectedCarList = nullptr;
  engine::GameObject* selectedAircraftList = nullptr;
  bool isCops = false;  // the coming opponent is law enforcement
  bool isCarSelected = false;
  bool isAircraftSelected = false;
  // The fight's message line, and what the weapon in use hands the player's next attack.
  engine::Text* battleDisplay = nullptr;
  float playersAccuracy = 0;
  int playersAttackDamage = 0;

 private:
  void SelectEscape(bool byCar) {
    selectedCarList->SetActive(byCar);
    selectedAircraftList->SetActive(!byCar);
    isCarSelected = byCar;
    isAircraftSelected = !byCar;
  }
};

}  // namespace kolvrane
