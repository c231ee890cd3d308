#pragma once
#include <cstdint>

#include "engine/Game.h"
#include "engine/Money.h"

namespace kolvrane {

// The player's money. Features earn and spend by changing the fields directly; the derived
// totals catch up every frame.
class Finances : public engine::Component {
 public:
  using Component::Component;
  void Update() override { CalculateNetWorth(); }

  // Net worth and monthly earnings from the fields they derive from.
  void CalculateNetWorth();

  // A fresh game's figures; a stored game replaces them as it loads.
  // Held at the bound a stored game may hold, so what is saved loads back the same.
  engine::Money cash = 2000;
  engine::Money netWorth = 2000;
  std::int64_t ownedPropertyValue = 0;  // businesses, safe houses and drug labs
  std::int64_t ownedCarValue = 0;
  std::int64_t ownedGunValue = 0;
  std::int64_t ownedJewleryValue = 0;
  std::int64_t ownedAircraftValue = 0;
  std::int64_t propertyEarnings = 0;  // monthly, for display: the income itself is booked by the businesses
  std::int64_t jobEarnings = 0;
  std::int64_t monthlyEarnings = 0;
};

}  // namespace kolvrane
