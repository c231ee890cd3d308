#pragma once
#include "engine/Game.h"

namespace kolvrane {

// The trackers the features call when they do a deed. Submitting to the game services arrives
// with the achievements feature; until then each tracker is a no-op.
class AchievementsAndLeaderboards : public engine::Component {
 public:
  using Component::Component;

  virtual void FearedAndRespected() {}
  virtual void GettingStarted() {}
  virtual void SaleAchievementTracker() {}
  virtual void StreetRat() {}
  virtual void OnTheRise() {}
  virtual void Dealer() {}
  virtual void Boss() {}
  virtual void Kingpin() {}

  int drugSales = 0;  // confirmed drug sales in this game
};

}  // namespace kolvrane
