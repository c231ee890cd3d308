#pragma once
#include <cstdint>
#include <vector>

#include "core/Player.h"
#include "save/StoredBindings.h"

namespace kolvrane {
class SaveData;
}

// Each family's table of bindings, bound to the fields of the components the save sees. These
// are the only places a family's keys are named.
namespace kolvrane::stored {

// A new game's figures (the stubs' and components' own start values agree with them).
inline constexpr int kNewGameAge = 20;
inline constexpr float kNewGameHealth = 100;
inline constexpr int kNewGameMaxRespect = 100;
// The player's own start-up ceiling, not the older 100: a new game and a fresh start agree.
inline constexpr int kNewGameMaxLifestyle = Player::kLifestyleCeiling;
inline constexpr int kNewGameMaxInventory = 10;
inline constexpr std::int64_t kNewGameCash = 2000;

// In load order.
Family CalendarFamily(SaveData& save);
Family PlayerFamily(SaveData& save);
Family FinancesFamily(SaveData& save);
Family BusinessFamily(SaveData& save);
Family SafeHouseFamily(SaveData& save);
Family DrugFamily(SaveData& save);
Family LabFamily(SaveData& save);
Family WeaponFamily(SaveData& save);
Family AmmoFamily(SaveData& save);
Family VehicleFamily(SaveData& save);
Family AircraftFamily(SaveData& save);
Family JewelFamily(SaveData& save);
Family CityFamily(SaveData& save);
Family LawyerFamily(SaveData& save);
Family CrimeFamily(SaveData& save);

// Every family above, in load order: the whole stored game but its slot and money marker.
std::vector<Family> AllFamilies(SaveData& save);

}  // namespace kolvrane::stored
