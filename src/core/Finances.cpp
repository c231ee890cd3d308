/*
 * Recomputes two totals from stored amounts; monthly earnings do not enter the net worth.
 */
#include "core/Finances.h"

namespace kolvrane {

void Finances::CalculateNetWorth() {
  monthlyEarnings = propertyEarnings + jobEarnings;
  netWorth = cash + ownedPropertyValue + ownedCarValue + ownedGunValue + ownedJewleryValue + ownedAircraftValue;
}

}  // namespace kolvrane
