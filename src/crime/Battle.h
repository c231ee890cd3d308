#pragma once
#include "core/EventManager.h"
#include "core/Siblings.h"
#include "engine/Game.h"

namespace kolvrane {

// The fight reset an heir gets; the fight itself arrives with its own feature.
class Battle : public engine::Component {
 public:
  using Component::Component;
  void Wire() override { FindSibling(game, eventManagerScript, "EventManager", "Battle"); }

  // A fresh fight also means a fresh encounter cool-down.
  virtual void ResetFight() { eventManagerScript->ResetCoolDown(); }

  EventManager* eventManagerScript = nullptr;
};

}  // namespace kolvrane
