#include "save/StoredFamilies.h"

#include <array>
#include <functional>
#include <limits>

#include "business/Businesses.h"
#include "business/Companies.h"
#include "business/CompanyUpgrades.h"
#include "core/Airport.h"
#include "core/Cities.h"
#include "core/DrugLabUpgrades.h"
#include "core/DrugLabs.h"
#include "core/DrugMarket.h"
#include "core/Drugs.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Labs.h"
#include "crime/Crime.h"
#include "crime/CrimeManager.h"
#include "crime/Enemy.h"
#include "crime/Lawyers.h"
#include "crime/NameGen.h"
#include "crime/PlayerPicker.h"
#include "save/SaveData.h"
#include "save/StoredKeys.h"
#include "stores/Aircraft.h"
#include "stores/AircraftLicence.h"
#include "stores/DrivingLicence.h"
#include "stores/GunStore.h"
#include "stores/JewleryStore.h"
#include "stores/MotorCars.h"
#include "stores/Residential.h"
#include "stores/Weapons.h"

namespace kolvrane::stored {

Family CalendarFamily(SaveData& save) {
  GameManager& gm = *save.gameManagerScript;
  return {
      Int("Year", gm.year, 1, kMaxCount, 1),
      Int("Month", gm.month, 1, kMaxCount, 1),
      Int("PlayerWantedLevel", save.enemyScript->wantedLevel, 0, kMaxCount, 0),
  };
}

Family PlayerFamily(SaveData& save) {
  NameGen& names = *save.nameGenScript;
  PlayerPicker& picker = *save.playerPickerScript;
  Player& player = *save.playerScript;
  Inventory& inventory = *save.inventoryScript;
  // A stored name is kept as a typed one would be; an empty one is drawn anew.
  const auto name = [&names](const char* key, std::string& field, bool first, std::function<void()> after = {}) {
    return Then(Text(key, field), [&names, key, &field, first, after] {
      if (const auto what = names.KeepStoredName(field, first)) Warn(key, *what);
      if (after) after();
    });
  };
  return {
      Int("PlayerCharacterPicker", picker.characterPickerSelect, 0, 1, 0),
      Int("PlayerSelectedPlayer", names.selectedPlayer, 0, 1, 0),
      // Both pairs come back, so the save after a restart writes what the one before it did. A
      // new game draws them.
      name("PlayerFirstName", names.playerFirstName, true),
      name("PlayerLastName", names.playerLastName, false),
      name("PlayerSpecialFirstName", names.specialPlayerFirstName, true),
      // The name in use goes on the game's texts once both pairs are back.
      name("PlayerSpecialLastName", names.specialPlayerLastName, false, [&names] { names.RestoreNames(); }),
      Int("PlayerAge", player.playerAge, kNewGameAge, kMaxCount, kNewGameAge),
      Float("PlayerHealth", player.playerHealth, 0, kMaxFloat, kNewGameHealth),
      Float("PlayerCurrentHealth", player.currentHealth, 0, kMaxFloat, kNewGameHealth),
      Flag("PlayerHasDrivingLicence", save.drivingTestScript->ownedDriversLicence, 0),
      // A paid test's question, still to be answered: the restart shows it again rather than
      // asking for the fee twice.
      Then(AddedLater(Int("PlayerDrivingTestQuestion", save.drivingTestScript->questionPicker, 0,
                          DrivingLicence::kQuestions, 0)),
           [&save] { save.drivingTestScript->ResumeTest(); }),
      Flag("PlayerHasAircraftLicence", save.aircraftTestScript->ownedAircraftLicence, 0),
      // A ceiling of 0 would make every bar and clamp meaningless: a new player's ceiling stands in.
      Float("PlayerMaxHealth", player.maxHealth, std::numeric_limits<float>::min(), kMaxFloat, kNewGameHealth),
      Int("PlayerCurrentInventory", inventory.currentInventorySpace, 0, kMaxCount, 0),
      Int("PlayerMaxInventory", inventory.inventoryMaxSpace, 1, kMaxCount, kNewGameMaxInventory),
      Int("PlayerCurrentRespect", player.currentRespect, 0, kMaxCount, 0),
      Int("PlayerMaxRespect", player.maxRespect, 1, kMaxCount, kNewGameMaxRespect),
      Int("PlayerCurrentLifestyle", player.currentLifestyle, 0, kMaxCount, 0),
      Int("PlayerMaxLifestyle", player.maxLifestyle, 1, kMaxCount, kNewGameMaxLifestyle),
      // A new game draws the portraits; the one in use goes on the game screens once both are back.
      Drawn("PlayerImage", picker.counter, 0, PlayerPicker::kNormalPortraits - 1, 0),
      Then(Drawn("SpecialPlayerImage", picker.specialCharacterCounter, 0, PlayerPicker::kSpecialPortraits - 1, 0),
           [&picker] {
             if (picker.characterPickerSelect != 0)
               picker.ChoosenSpecialPlayerImage();
             else
               picker.ChoosenPlayerImage();
           }),
  };
}

Family FinancesFamily(SaveData& save) {
  Finances& f = *save.financesScript;
  return {
      Money("PlayerCash", f.cash, save.totalCashStr, kNewGameCash),
      Money("PlayerNetWorth", f.netWorth, save.totalNetworthStr, kNewGameCash),
      Int("PlayerPropertyEarnings", f.propertyEarnings, 0, kMaxValue, 0),
      Int("PlayerOwnedPropertyValue", f.ownedPropertyValue, 0, kMaxValue, 0),
      Int("PlayerOwnedCarValue", f.ownedCarValue, 0, kMaxValue, 0),
      Int("PlayerOwnedAircraftValue", f.ownedAircraftValue, 0, kMaxValue, 0),
      Int("PlayerOwnedGunValue", f.ownedGunValue, 0, kMaxValue, 0),
      Int("PlayerOwnedJewleryValue", f.ownedJewleryValue, 0, kMaxValue, 0),
  };
}

Family BusinessFamily(SaveData& save) {
  Companies& companies = *save.companiesScript;
  CompanyUpgrades& upgrades = *save.companyUpgradesScript;
  Family f;
  for (std::size_t i = 0; i < kBusinessCount; ++i) {
    const BusinessKeys k = StoredKeysOf(kBusinesses[i]);
    Companies::Business& b = companies.businesses[i];
    BusinessUpgrade& up = upgrades.upgrades[i];
    f.push_back(Flag(k.owned, b.save, 0));
    // A wait that has run out goes on counting below 0, and is stored so.
    f.push_back(Int(k.upgradeTime, up.upgradeTime, -kMaxCount, kMaxCount, 0));
    f.push_back(Int(k.upgradeInt, up.upgradeInt, 0, kMaxCount, 0));
    // A stored game without its earnings earns nothing from it, and a negative figure is none.
    Binding earnings = Int(k.monthlyEarnings, b.monthlyEarnings, 0, kMaxValue, kBusinesses[i].newGameMonthlyEarnings);
    std::get<IntValue>(earnings.value).fallback = 0;
    f.push_back(std::move(earnings));
    // A new game leaves the next upgrade's price to the upgrades.
    f.push_back(Kept(k.upgradeCost, up.upgradeCost, 0, kMaxValue));
  }
  return f;
}

Family SafeHouseFamily(SaveData& save) {
  Residential& residential = *save.residentialScript;
  Family f;
  for (SafeHouseType type : kSafeHouseStoredOrder) {
    const auto i = static_cast<std::size_t>(type);
    f.push_back(Flag(StoredKeysOf(kSafeHouses[i]).owned, residential.houses[i].save, 0));
  }
  return f;
}

Family DrugFamily(SaveData& save) {
  DrugMarket& market = *save.drugMarketScript;
  std::array<DrugKeys, kDrugCount> keys;
  for (std::size_t i = 0; i < kDrugCount; ++i) keys[i] = StoredKeysOf(kDrugs[i]);
  Family f;
  // Whatever a new game starts from, its loader zeroes what is not held.
  for (std::size_t i = 0; i < kDrugCount; ++i)
    f.push_back(Int(keys[i].held, market.drugs[i].brought, -kMaxCount, kMaxCount, 0));
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    DrugMarket::DrugState& d = market.drugs[i];
    f.push_back(Float(keys[i].average, d.averagePrice, 0, kMaxFloat, 0));
    f.push_back(Float(keys[i].spending, d.cumulativeSpending, 0, kMaxCumulativeSpending, 0));
    f.push_back(Int(keys[i].quantity, d.cumulativeQuantity, 0, kMaxCount, 0));
  }
  // A new game draws the market. A price of nothing sells for nothing and buys without limit: it
  // reads as 0, and the loader draws such a market anew.
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    DrugMarket::DrugState& d = market.drugs[i];
    f.push_back(Drawn(keys[i].price, d.price, 1, kMaxCount, 0));
    f.push_back(Drawn(keys[i].qty, d.qty, 0, kMaxCount, 0));
  }
  return f;
}

Family LabFamily(SaveData& save) {
  DrugLabs& labs = *save.drugLabsScript;
  DrugLabUpgrades& upgrades = *save.drugLabsUpgradesScript;
  Family f;
  for (DrugLabType type : kLabLoadOrder) {
    const DrugLabKeys k = StoredKeysOf(LabOf(type));
    DrugLabs::Lab& lab = labs.Of(type);
    DrugLabUpgrades::LabUpgrade& up = upgrades.Of(type);
    f.push_back(Flag(k.owned, lab.save, 0));
    // The labs' month counter goes with the first lab.
    if (type == kLabLoadOrder.front()) f.push_back(Int("PlayerOwnedDrugLabTime", labs.drugLabTime, 0, kMaxCount, 0));
    // A lab a stored game does not own keeps what the scene gave it.
    for (Binding b : {Int(k.storage, lab.storageAmount, 0, kMaxCount, 0),
                      // A wait run out goes on counting below 0 month by month, as far as the type goes.
                      Int(k.upgradeTime, up.upgradeTime, std::numeric_limits<int>::min(), kMaxCount, 0),
                      Int(k.upgradeInt, up.upgradeInt, 0, kMaxCount, 0),
                      // A damaged price keeps the lab's own; a new game leaves it to the upgrades.
                      Kept(k.upgradeCost, up.upgradeCost, 0, kMaxValue),
                      Int(k.produced, lab.producedDrugs, 0, kMaxCount, 0),
                      Int(k.maxStorage, up.maxStorage, 0, kMaxCount, 0)}) {
      b.onlyWhile = &lab.save;
      f.push_back(std::move(b));
    }
  }
  return f;
}

// The knuckle duster, held from the start, has only its in-use flag; every other weapon its owned
// flag, then its in-use flag.
Family WeaponFamily(SaveData& save) {
  GunStore& store = *save.gunStoreScript;
  Weapons& weapons = *save.weaponsScript;
  static_assert(!kWeapons.front().type, "the first row is the weapon held from the start");
  Family f{Flag(StoredKeysOf(kWeapons.front()).selected, weapons.selections[0].saveSelected, 1)};
  for (std::size_t w = 0; w < kBuyableWeaponCount; ++w) {
    const WeaponKeys k = StoredKeysOf(kWeapons[w + 1]);
    f.push_back(Flag(k.owned, store.weapons[w].save, 0));
    f.push_back(Flag(k.selected, weapons.selections[w + 1].saveSelected, 0));
  }
  return f;
}

Family AmmoFamily(SaveData& save) {
  GunStore& store = *save.gunStoreScript;
  Family f;
  for (std::size_t a = 0; a < kAmmoKinds; ++a)
    f.push_back(Int(StoredKeysOf(kAmmoClasses[a]).held, store.ammo[a].held, 0, kMaxCount, 0));
  return f;
}

namespace {

// An equippable dealer's family: on foot first, then each item's owned flag and in-use flag.
template <class Rows, class OnFoot, class Items, class Item>
Family EquippableFamily(const Rows& rows, const OnFoot& onFoot, std::int32_t& onFootSelected, Items& items,
                        std::int32_t Item::*owned, std::int32_t Item::*selected) {
  Family f{Flag(StoredKeysOf(onFoot).selected, onFootSelected, 1)};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto k = StoredKeysOf(rows[i]);
    f.push_back(Flag(k.owned, items[i].*owned, 0));
    f.push_back(Flag(k.selected, items[i].*selected, 0));
  }
  return f;
}

}  // namespace

Family VehicleFamily(SaveData& save) {
  MotorCars& cars = *save.motorCarsScript;
  return EquippableFamily(kCars, kCarOnFoot, cars.saveOnFootSelected, cars.vehicles, &MotorCars::Vehicle::save,
                          &MotorCars::Vehicle::saveSelected);
}

Family AircraftFamily(SaveData& save) {
  Aircraft& planes = *save.aircraftScript;
  return EquippableFamily(kAircraftTypes, kAircraftOnFoot, planes.saveAircraftOnFootSelected, planes.aircraft,
                          &Aircraft::Plane::save, &Aircraft::Plane::saveAircraftSelected);
}

Family JewelFamily(SaveData& save) {
  JewleryStore& store = *save.jewleryStoreScript;
  Family f;
  for (std::size_t j = 0; j < kJewelCount; ++j) f.push_back(Flag(StoredKeysOf(kJewels[j]).owned, store.jewels[j].save, 0));
  return f;
}

// A new game's city is the airport's to set.
Family CityFamily(SaveData& save) {
  Airport& airport = *save.airportScript;
  Family f;
  for (const CityRow& c : kCities)
    f.push_back(Flag(StoredLocationKey(c), airport.saveLocation[static_cast<std::size_t>(c.id)], std::nullopt));
  return f;
}

// A new game hires the free lawyer, lawyer One.
Family LawyerFamily(SaveData& save) {
  Lawyers& lawyers = *save.lawyersScript;
  Family f;
  for (const LawyerRow& l : kLawyers) {
    const std::size_t n = static_cast<std::size_t>(l.id);
    f.push_back(Flag(StoredLawyerKey(l), lawyers.save[n], l.id == LawyerId::One ? 1 : 0));
  }
  return f;
}

// The month's crimes: every save writes them with the calendar, and the month turn frees them
// before its own save, so a stored limit is always the stored month's.
Family CrimeFamily(SaveData& save) {
  return {
      AddedLater(Int("PlayerCrimeJobLimit", save.crimeManagerScript->crimeLimit, 0, kMaxCount, 0)),
      AddedLater(Int("PlayerSimpleCrimeLimit", save.crimeScript->limit, 0, kMaxCount, 0)),
  };
}

std::vector<Family> AllFamilies(SaveData& save) {
  std::vector<Family> all;
  for (Family (*family)(SaveData&) :
       {CalendarFamily, PlayerFamily, FinancesFamily, BusinessFamily, SafeHouseFamily, DrugFamily, LabFamily,
        WeaponFamily, AmmoFamily, VehicleFamily, AircraftFamily, JewelFamily, CityFamily, LawyerFamily, CrimeFamily})
    all.push_back(family(save));
  return all;
}

}  // namespace kolvrane::stored
