#pragma once
#include "core/DrugMarket.h"
#include "core/Siblings.h"
#include "engine/Game.h"

namespace kolvrane {

// The save slot, as far as a fresh game needs it: the new game's first marketplace at start-up
// and the month turn's flush. Loading and writing the game state arrive with their own feature.
class SaveData : public engine::Component {
 public:
  using Component::Component;
  void Wire() override { FindSibling(game, drugMarketScript, "DrugMarket", "SaveData"); }
  void Start() override { drugMarketScript->MarketplaceChange(); }

  virtual void SaveGameData() { game.store->Save(); }

  DrugMarket* drugMarketScript = nullptr;
};

}  // namespace kolvrane
