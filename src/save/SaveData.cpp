#include "save/SaveData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

#include "business/Companies.h"
#include "business/CompanyUpgrades.h"
#include "core/Airport.h"
#include "core/DrugLabUpgrades.h"
#include "core/DrugLabs.h"
#include "core/DrugMarket.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "crime/Battle.h"
#include "crime/Enemy.h"
#include "crime/Lawyers.h"
#include "crime/LegalJobs.h"
#include "crime/NameGen.h"
#include "crime/PlayerPicker.h"
#include "crime/RankSystem.h"
#include "engine/Log.h"
#include "save/StoredKeys.h"
#include "services/AchievementsAndLeaderboards.h"
#include "services/DailyRewards.h"
#include "stores/Aircraft.h"
#include "stores/AircraftLicence.h"
#include "stores/DrivingLicence.h"
#include "stores/GunStore.h"
#include "stores/JewleryStore.h"
#include "stores/MotorCars.h"
#include "stores/Residential.h"
#include "stores/Weapons.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "SaveData";

// Upper bounds for what a stored game may hold. Far beyond anything play reaches, and far enough
// from the type's limit that the sums and increments of play cannot overflow from there.
constexpr std::int64_t kMaxCount = 1'000'000'000;
constexpr std::int64_t kMaxMoney = 1'000'000'000'000'000'000;  // cash and net worth
constexpr std::int64_t kMaxValue = 1'000'000'000'000'000;      // owned values and earnings
constexpr float kMaxFloat = 1e15f;

// A new game's figures (the stubs' and components' own start values agree with them).
constexpr int kNewGameAge = 20;
constexpr float kNewGameHealth = 100;
constexpr int kNewGameMaxRespect = 100;
// The player's own start-up ceiling, not the older 100: a new game and a fresh start agree.
constexpr int kNewGameMaxLifestyle = Player::kLifestyleCeiling;
constexpr int kNewGameMaxInventory = 10;
constexpr std::int64_t kNewGameCash = 2000;

std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

void Warn(const char* key, const std::string& what) {
  engine::Log::Warning("Stored game: " + Quoted(key) + " " + what);
}

std::string Show(float f) { return std::to_string(f); }
std::string Show(std::int64_t i) { return std::to_string(i); }

// Digits with an optional leading minus, nothing else, within 64 bits: the form the writer uses.
std::optional<std::int64_t> ParseMoney(const std::string& text) {
  if (text.empty() || text == "-") return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

template <class Row, std::size_t N>
const Row& LabRow(const std::array<Row, N>& rows, DrugLabType lab) {
  for (const Row& row : rows)
    if (row.lab == lab) return row;
  return rows.front();
}

constexpr std::array<DrugLabType, kDrugLabCount> kLabTypeOrder{DrugLabType::WeedLab, DrugLabType::EcstasyLab,
                                                               DrugLabType::IceLab, DrugLabType::CocaineLab};

}  // namespace

// ---- Wiring. ----

void SaveData::Wire() {
  FindSibling(game, gameManagerScript, "GameManager", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, nameGenScript, "NameGen", kWho);
  FindSibling(game, playerScript, "Player", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, inventoryScript, "Inventory", kWho);
  FindSibling(game, drugMarketScript, "DrugMarket", kWho);
  FindSibling(game, companiesScript, "Companies", kWho);
  FindSibling(game, residentialScript, "Residential", kWho);
  FindSibling(game, weaponsScript, "Weapons", kWho);
  FindSibling(game, gunStoreScript, "GunStore", kWho);
  FindSibling(game, motorCarsScript, "MotorCars", kWho);
  FindSibling(game, aircraftScript, "Aircraft", kWho);
  FindSibling(game, jewleryStoreScript, "JewleryStore", kWho);
  FindSibling(game, battleScript, "Battle", kWho);
  FindSibling(game, enemyScript, "Enemy", kWho);
  FindSibling(game, playerPickerScript, "PlayerPicker", kWho);
  FindSibling(game, drivingTestScript, "DrivingLicence", kWho);
  FindSibling(game, aircraftTestScript, "AircraftLicence", kWho);
  saveDataScript = this;
  FindSibling(game, rankSystemScript, "RankSystem", kWho);
  FindSibling(game, airportScript, "Airport", kWho);
  FindSibling(game, companyUpgradesScript, "CompanyUpgrades", kWho);
  FindSibling(game, drugLabsUpgradesScript, "DrugLabUpgrades", kWho);
  FindSibling(game, drugLabsScript, "DrugLabs", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, legalJobsScript, "LegalJobs", kWho);
  FindSibling(game, dailyRewardsScript, "DailyRewards", kWho);
  FindSibling(game, lawyersScript, "Lawyers", kWho);

  titleStart_.container = &game.scene.RequireObject(ScreenInfo(ScreenId::TitleScreen).container, kWho);
  confirmNewGame_.container = &game.scene.RequireObject(ScreenInfo(ScreenId::ConfirmNewGameScreen).container, kWho);

  const std::string prefix = std::string(kWho) + ".";
  game.actions.Register(prefix + "OpenConfirmNewGame", [this] { OpenConfirmNewGame(); });
  game.actions.Register(prefix + "NewGame", [this] {
    if (confirmNewGame_.Take()) NewGame();
  });
  game.actions.Register(prefix + "LoadGameOrStartNewGame", [this] {
    if (titleStart_.Take()) LoadGameOrStartNewGame();
  });
}

bool SaveData::OncePerShowing::Take() {
  if (spent || !container->activeInHierarchy()) return false;
  spent = true;
  return true;
}

void SaveData::OncePerShowing::Watch() {
  if (spent && !container->activeSelf()) spent = false;
}

void SaveData::Update() {
  titleStart_.Watch();
  confirmNewGame_.Watch();
}

// ---- Reading, checked. ----

std::int64_t SaveData::ReadInt(const char* key, std::int64_t fallback, std::int64_t lo, std::int64_t hi) const {
  const auto& values = game.store->values();
  const auto it = values.find(key);
  if (it == values.end()) {
    Warn(key, "is missing; using " + Show(fallback));
    return fallback;
  }
  const auto* value = std::get_if<std::int64_t>(&it->second);
  if (!value) {
    Warn(key, "is not an integer; using " + Show(fallback));
    return fallback;
  }
  // Below the range there is nothing to be near to: the new game's value stands in. Above it the
  // bound itself is the nearest valid value.
  if (*value < lo) {
    Warn(key, "holds " + Show(*value) + ", below " + Show(lo) + "; using " + Show(fallback));
    return fallback;
  }
  if (*value > hi) {
    Warn(key, "holds " + Show(*value) + ", above " + Show(hi) + "; using " + Show(hi));
    return hi;
  }
  return *value;
}

float SaveData::ReadFloat(const char* key, float fallback, float lo, float hi) const {
  const auto& values = game.store->values();
  const auto it = values.find(key);
  if (it == values.end()) {
    Warn(key, "is missing; using " + Show(fallback));
    return fallback;
  }
  const auto* value = std::get_if<float>(&it->second);
  if (!value) {
    Warn(key, "is not a number; using " + Show(fallback));
    return fallback;
  }
  if (!std::isfinite(*value) || *value < lo) {
    Warn(key, "holds " + Show(*value) + ", out of range; using " + Show(fallback));
    return fallback;
  }
  if (*value > hi) {
    Warn(key, "holds " + Show(*value) + ", above " + Show(hi) + "; using " + Show(hi));
    return hi;
  }
  return *value;
}

std::string SaveData::ReadText(const char* key) const {
  const auto& values = game.store->values();
  const auto it = values.find(key);
  if (it == values.end()) {
    Warn(key, "is missing; using an empty text");
    return {};
  }
  const auto* value = std::get_if<std::string>(&it->second);
  if (!value) {
    Warn(key, "is not a text; using an empty text");
    return {};
  }
  return *value;
}

std::int32_t SaveData::ReadFlag(const char* key) const {
  using Limits = std::numeric_limits<std::int64_t>;
  const std::int64_t value = ReadInt(key, 0, Limits::min(), Limits::max());
  if (value != 0 && value != 1) Warn(key, "holds " + Show(value) + ", not a flag; read as 0");
  return value == 1 ? 1 : 0;
}

std::optional<std::int64_t> SaveData::ReadMoney(const char* key, bool asText, std::string& text) const {
  const auto& values = game.store->values();
  const auto it = values.find(key);
  std::optional<std::int64_t> money;
  if (it == values.end()) {
    Warn(key, "is missing");
  } else if (const auto* s = std::get_if<std::string>(&it->second)) {
    text = *s;
    money = ParseMoney(*s);
    if (!money) Warn(key, "holds \"" + *s + "\", not a whole number of dollars");
    else if (!asText) Warn(key, "holds a text where the older format keeps a number; reading the text");
  } else if (const auto* i = std::get_if<std::int64_t>(&it->second)) {
    money = *i;
    if (asText) Warn(key, "holds a number where a text is kept; reading the number");
  } else {
    Warn(key, "is not a sum of money");
  }
  if (money && (*money < -kMaxMoney || *money > kMaxMoney)) {
    const std::int64_t clamped = std::clamp(*money, -kMaxMoney, kMaxMoney);
    Warn(key, "holds " + Show(*money) + ", out of range; using " + Show(clamped));
    money = clamped;
  }
  return money;
}

// ---- Loading. ----

void SaveData::LoadGameData() {
  GameData();
  PlayerData();
  FinancesData();
  CompanyData();
  ResidentialData();
  DrugsData();
  DrugLabData();
  GunData();
  AmmoData();
  MotorCarData();
  AircraftData();
  JewelleryData();
  AirportData();
  LawyerData();
  achievementsAndLeaderboardsScript->LoadAchievementStats();
  engine::Log::Info("Load Data");
}

void SaveData::GameData() {
  // A missing slot is a first start, not damage.
  if (!game.store->HasKey(stored::kSlot)) {
    hasSaved = 0;
  } else {
    const std::int64_t slot = ReadInt(stored::kSlot, 0, 0, 1);
    hasSaved = static_cast<std::int32_t>(slot);
  }
  GameManager& gm = *gameManagerScript;
  if (hasSaved == 1) {
    gm.year = static_cast<int>(ReadInt("Year", 1, 1, kMaxCount));
    gm.month = static_cast<int>(ReadInt("Month", 1, 1, kMaxCount));
    enemyScript->wantedLevel = static_cast<int>(ReadInt("PlayerWantedLevel", 0, 0, kMaxCount));
  } else {
    gm.year = 1;
    gm.month = 1;
    enemyScript->wantedLevel = 0;
  }
}

void SaveData::PlayerData() {
  NameGen& names = *nameGenScript;
  PlayerPicker& picker = *playerPickerScript;
  Player& player = *playerScript;
  Inventory& inventory = *inventoryScript;
  DrivingLicence& driving = *drivingTestScript;
  AircraftLicence& pilot = *aircraftTestScript;

  if (hasSaved == 0) {
    names.selectedPlayer = 0;
    names.PickRandomFromList();
    picker.RandomSprite();
    picker.RandomSpecialSprite();
    player.playerAge = kNewGameAge;
    player.playerHealth = kNewGameHealth;
    player.currentHealth = kNewGameHealth;
    driving.hasDrivingLicence = false;
    driving.ownedDriversLicence = 0;
    pilot.hasAircraftLicence = false;
    pilot.ownedAircraftLicence = 0;
    player.maxHealth = kNewGameHealth;
    inventory.currentInventorySpace = 0;
    inventory.inventoryMaxSpace = kNewGameMaxInventory;
    player.currentRespect = 0;
    player.maxRespect = kNewGameMaxRespect;
    player.currentLifestyle = 0;
    player.maxLifestyle = kNewGameMaxLifestyle;
    picker.characterPickerSelect = 0;
    return;
  }

  picker.characterPickerSelect = static_cast<std::int32_t>(ReadInt("PlayerCharacterPicker", 0, 0, 1));
  names.selectedPlayer = static_cast<std::int32_t>(ReadInt("PlayerSelectedPlayer", 0, 0, 1));
  // Both pairs come back, so the save after a restart writes what the one before it did.
  names.playerFirstName = ReadText("PlayerFirstName");
  names.playerLastName = ReadText("PlayerLastName");
  names.specialPlayerFirstName = ReadText("PlayerSpecialFirstName");
  names.specialPlayerLastName = ReadText("PlayerSpecialLastName");
  if (names.selectedPlayer == 0)
    names.SubmitName();
  else
    names.SubmitSpecialName();

  player.playerAge = static_cast<int>(ReadInt("PlayerAge", kNewGameAge, kNewGameAge, kMaxCount));
  player.playerHealth = ReadFloat("PlayerHealth", kNewGameHealth, 0, kMaxFloat);
  player.currentHealth = ReadFloat("PlayerCurrentHealth", kNewGameHealth, 0, kMaxFloat);
  driving.ownedDriversLicence = ReadFlag("PlayerHasDrivingLicence");
  pilot.ownedAircraftLicence = ReadFlag("PlayerHasAircraftLicence");
  // A ceiling of 0 would make every bar and clamp meaningless: a new player's ceiling stands in.
  player.maxHealth = ReadFloat("PlayerMaxHealth", kNewGameHealth, std::numeric_limits<float>::min(), kMaxFloat);
  inventory.currentInventorySpace = static_cast<int>(ReadInt("PlayerCurrentInventory", 0, 0, kMaxCount));
  inventory.inventoryMaxSpace =
      static_cast<int>(ReadInt("PlayerMaxInventory", kNewGameMaxInventory, 1, kMaxCount));
  player.currentRespect = static_cast<int>(ReadInt("PlayerCurrentRespect", 0, 0, kMaxCount));
  player.maxRespect = static_cast<int>(ReadInt("PlayerMaxRespect", kNewGameMaxRespect, 1, kMaxCount));
  player.currentLifestyle = static_cast<int>(ReadInt("PlayerCurrentLifestyle", 0, 0, kMaxCount));
  player.maxLifestyle = static_cast<int>(ReadInt("PlayerMaxLifestyle", kNewGameMaxLifestyle, 1, kMaxCount));
  picker.counter = static_cast<std::int32_t>(ReadInt("PlayerImage", 0, 0, PlayerPicker::kNormalPortraits - 1));
  picker.specialCharacterCounter =
      static_cast<std::int32_t>(ReadInt("SpecialPlayerImage", 0, 0, PlayerPicker::kSpecialPortraits - 1));
  if (picker.characterPickerSelect != 0)
    picker.ChoosenSpecialPlayerImage();
  else
    picker.ChoosenPlayerImage();
}

void SaveData::FinancesData() {
  Finances& f = *financesScript;
  if (hasSaved == 0) {
    f.ownedPropertyValue = 0;
    f.ownedCarValue = 0;
    f.ownedAircraftValue = 0;
    f.ownedGunValue = 0;
    f.ownedJewleryValue = 0;
    f.propertyEarnings = 0;
    temp = 1;
    f.cash = kNewGameCash;
    f.netWorth = kNewGameCash;
    return;
  }

  // Missing means a store from before the text format.
  const std::int64_t marker = game.store->GetInt(stored::kTemp, 0);
  temp = static_cast<std::int32_t>(std::clamp<std::int64_t>(marker, std::numeric_limits<std::int32_t>::min(), 1));
  const bool asText = temp >= 1;
  if (!asText) ++temp;
  std::string cashText, worthText;
  const std::optional<std::int64_t> cash = ReadMoney("PlayerCash", asText, cashText);
  const std::optional<std::int64_t> worth = ReadMoney("PlayerNetWorth", asText, worthText);
  if (asText) {
    totalCashStr = cashText;
    totalNetworthStr = worthText;
  }
  f.propertyEarnings = ReadInt("PlayerPropertyEarnings", 0, 0, kMaxValue);
  f.ownedPropertyValue = ReadInt("PlayerOwnedPropertyValue", 0, 0, kMaxValue);
  f.ownedCarValue = ReadInt("PlayerOwnedCarValue", 0, 0, kMaxValue);
  f.ownedAircraftValue = ReadInt("PlayerOwnedAircraftValue", 0, 0, kMaxValue);
  f.ownedGunValue = ReadInt("PlayerOwnedGunValue", 0, 0, kMaxValue);
  f.ownedJewleryValue = ReadInt("PlayerOwnedJewleryValue", 0, 0, kMaxValue);
  // No free money from a damaged text; the net worth is what every frame makes of the rest anyway.
  f.cash = cash.value_or(0);
  if (!cash) engine::Log::Warning("Stored game: \"PlayerCash\" replaced by $0");
  if (worth) {
    f.netWorth = *worth;
  } else {
    f.netWorth = f.cash + f.ownedPropertyValue + f.ownedCarValue + f.ownedGunValue + f.ownedJewleryValue +
                 f.ownedAircraftValue;
    engine::Log::Warning("Stored game: \"PlayerNetWorth\" replaced by the cash and owned values");
  }
}

// The loaders of the owned-asset families arrive with their stores and the businesses; until then
// nothing of theirs can be owned, and their components start with a new game's values.
void SaveData::CompanyData() {}
void SaveData::ResidentialData() {}
void SaveData::GunData() {}
void SaveData::MotorCarData() {}
void SaveData::AircraftData() {}
void SaveData::JewelleryData() {}

void SaveData::DrugsData() {
  DrugMarket& market = *drugMarketScript;
  const bool stored = hasSaved == 1;
  // A new game zeroes the holdings below, so an abandoned game's keys are not worth reading.
  if (stored) {
    for (const stored::DrugKeys& k : stored::kDrugKeys)
      market.Of(k.drug).brought = static_cast<int>(ReadInt(k.held, 0, -kMaxCount, kMaxCount));
    for (const stored::DrugKeys& k : stored::kDrugKeys) {
      DrugMarket::DrugState& d = market.Of(k.drug);
      d.averagePrice = ReadFloat(k.average, 0, 0, kMaxFloat);
      d.cumulativeSpending = ReadFloat(k.spending, 0, 0, kMaxFloat);
      d.cumulativeQuantity = static_cast<int>(ReadInt(k.quantity, 0, 0, kMaxCount));
    }
    bool redraw = false;
    for (const stored::DrugKeys& k : stored::kDrugKeys) {
      DrugMarket::DrugState& d = market.Of(k.drug);
      // A price of nothing sells for nothing and buys without limit: such a market is drawn anew.
      d.price = ReadInt(k.price, 0, 1, kMaxCount);
      redraw = redraw || d.price < 1;
      d.qty = static_cast<int>(ReadInt(k.qty, 0, 0, kMaxCount));
    }
    if (redraw) {
      engine::Log::Warning("Stored game: the marketplace is drawn anew");
      market.MarketplaceChange();
    }
  } else {
    market.MarketplaceChange();
  }

  for (const stored::DrugKeys& k : stored::kDrugKeys) {
    DrugMarket::DrugState& d = market.Of(k.drug);
    if (stored && d.brought >= 1) {
      d.inventoryButton->SetActive(true);
      continue;
    }
    if (d.brought < 0) Warn(k.held, "holds " + Show(std::int64_t{d.brought}) + "; nothing of it is held");
    d.inventoryButton->SetActive(false);
    d.brought = 0;
    d.cumulativeSpending = 0;
    d.cumulativeQuantity = 0;
    d.averagePrice = 0;
  }
}

void SaveData::DrugLabData() {
  DrugLabs& labs = *drugLabsScript;
  DrugLabUpgrades& upgrades = *drugLabsUpgradesScript;
  for (const stored::LabKeys& k : stored::kLabKeys) {
    DrugLabs::Lab& lab = labs.Of(k.lab);
    DrugLabUpgrades::LabUpgrade& up = upgrades.Of(k.lab);
    const bool first = &k == &stored::kLabKeys.front();
    if (hasSaved == 0) {
      lab.owned = false;
      lab.mainLabButton->SetInteractable(true);
      lab.ownedLabButton->SetActive(false);
      lab.save = 0;
      lab.storageAmount = 0;
      lab.producedDrugs = 0;
      if (first) labs.drugLabTime = 0;
      up.isUpgrading = false;
      up.upgradeTime = 0;
      up.upgradeInt = 0;
      up.maxStorage = 0;
    } else {
      lab.save = ReadFlag(k.owned);
      if (first) labs.drugLabTime = static_cast<int>(ReadInt(stored::kDrugLabTime, 0, 0, kMaxCount));
    }

    if (lab.save == 1 && hasSaved == 1) {
      lab.mainLabButton->SetInteractable(false);
      lab.labOwnedIcon->SetActive(true);
      lab.ownedLabButton->SetActive(true);
      lab.owned = true;
      labs.myAssetsSection->SetActive(true);
      lab.storageAmount = static_cast<int>(ReadInt(k.storage, 0, 0, kMaxCount));
      up.upgradeTime = static_cast<int>(ReadInt(k.upgradeTime, 0, 0, kMaxCount));
      up.upgradeInt = static_cast<int>(ReadInt(k.upgradeInt, 0, 0, kMaxCount));
      // A damaged price keeps the lab's own.
      up.upgradeCost = ReadInt(k.upgradeCost, up.upgradeCost, 0, kMaxValue);
      lab.producedDrugs = static_cast<int>(ReadInt(k.produced, 0, 0, kMaxCount));
      up.maxStorage = static_cast<int>(ReadInt(k.maxStorage, 0, 0, kMaxCount));
    } else if (lab.save == 0 && hasSaved == 0) {
      lab.owned = false;
      lab.mainLabButton->SetInteractable(true);
      lab.labOwnedIcon->SetActive(false);
      lab.ownedLabButton->SetActive(false);
      lab.storageAmount = 0;
      lab.producedDrugs = 0;
      up.maxStorage = 0;
    }
  }
}

void SaveData::AmmoData() {
  GunStore& guns = *gunStoreScript;
  for (std::size_t k = 0; k < kAmmoKinds; ++k)
    guns.ammo[k].held = hasSaved == 1 ? ReadInt(stored::kAmmoKeys[k], 0, 0, kMaxCount) : 0;
}

void SaveData::AirportData() {
  Airport& airport = *airportScript;
  if (hasSaved == 0) {
    airport.StartLocation(City::NewYork);
    return;
  }
  for (const stored::CityKey& k : stored::kCityKeys)
    airport.saveLocation[static_cast<std::size_t>(k.city)] = ReadFlag(k.location);
  for (const stored::CityKey& k : stored::kCityKeys) {
    if (airport.saveLocation[static_cast<std::size_t>(k.city)] != 1) continue;
    for (const stored::CityKey& later : stored::kCityKeys)
      if (&later > &k && airport.saveLocation[static_cast<std::size_t>(later.city)] == 1)
        Warn(later.location, "marks a second current city; the first one wins");
    airport.StartLocation(k.city);
    return;
  }
  engine::Log::Warning("Stored game: no city is marked current; starting in New York");
  airport.StartLocation(City::NewYork);
}

void SaveData::LawyerData() {
  if (hasSaved != 1) return;
  Lawyers& lawyers = *lawyersScript;
  for (std::size_t n = 0; n < kLawyerCount; ++n) lawyers.save[n] = ReadFlag(stored::kLawyerKeys[n]);
  const auto hired = std::count(lawyers.save.begin(), lawyers.save.end(), 1);
  if (hired == 0) return;  // nobody was ever hired: the free lawyer stays
  if (hired > 1) {
    engine::Log::Warning("Stored game: more than one lawyer is marked hired; the entry-level lawyer stays");
    lawyers.save = {};
    return;
  }
  const std::size_t n =
      static_cast<std::size_t>(std::find(lawyers.save.begin(), lawyers.save.end(), 1) - lawyers.save.begin());
  lawyers.SetLawyersMonthlyCosts();
  for (std::size_t other = 0; other < kLawyerCount; ++other) lawyers.isHired[other] = other == n;
  lawyers.lawyerCostToDuduct = lawyers.monthlyCost[n];
  lawyers.myLawyersName = Lawyers::kLawyers[n].name;
  lawyers.myLawyersRank = Lawyers::kLawyers[n].rank;
  lawyers.SetLawyerSucessRates();
}

// ---- Writing. ----

void SaveData::SaveGameData() {
  engine::KeyValueStore& s = *game.store;
  hasSaved = 1;
  temp = 1;
  s.SetInt(stored::kTemp, temp);
  s.SetInt(stored::kSlot, hasSaved);

  const PlayerPicker& picker = *playerPickerScript;
  s.SetInt("PlayerCharacterPicker", picker.characterPickerSelect);
  s.SetInt("PlayerImage", picker.counter);
  s.SetInt("SpecialPlayerImage", picker.specialCharacterCounter);

  const Finances& f = *financesScript;
  totalCashStr = std::to_string(f.cash);
  s.SetString("PlayerCash", totalCashStr);
  totalNetworthStr = std::to_string(f.netWorth);
  s.SetString("PlayerNetWorth", totalNetworthStr);
  s.SetInt("PlayerPropertyEarnings", f.propertyEarnings);
  s.SetInt("PlayerWantedLevel", enemyScript->wantedLevel);
  s.SetInt("PlayerOwnedPropertyValue", f.ownedPropertyValue);
  s.SetInt("PlayerOwnedCarValue", f.ownedCarValue);
  s.SetInt("PlayerOwnedAircraftValue", f.ownedAircraftValue);
  s.SetInt("PlayerOwnedGunValue", f.ownedGunValue);
  s.SetInt("PlayerOwnedJewleryValue", f.ownedJewleryValue);
  s.SetInt("PlayerHasDrivingLicence", drivingTestScript->ownedDriversLicence);
  s.SetInt("PlayerHasAircraftLicence", aircraftTestScript->ownedAircraftLicence);

  const NameGen& names = *nameGenScript;
  s.SetString("PlayerFirstName", names.playerFirstName);
  s.SetString("PlayerLastName", names.playerLastName);
  s.SetString("PlayerSpecialFirstName", names.specialPlayerFirstName);
  s.SetString("PlayerSpecialLastName", names.specialPlayerLastName);
  s.SetInt("PlayerSelectedPlayer", names.selectedPlayer);

  const Player& p = *playerScript;
  s.SetInt("PlayerAge", p.playerAge);
  s.SetInt("Year", gameManagerScript->year);
  s.SetInt("Month", gameManagerScript->month);
  s.SetFloat("PlayerHealth", p.playerHealth);
  s.SetFloat("PlayerCurrentHealth", p.currentHealth);
  s.SetFloat("PlayerMaxHealth", p.maxHealth);
  s.SetInt("PlayerCurrentRespect", p.currentRespect);
  s.SetInt("PlayerMaxRespect", p.maxRespect);
  s.SetInt("PlayerCurrentLifestyle", p.currentLifestyle);
  s.SetInt("PlayerMaxLifestyle", p.maxLifestyle);
  s.SetInt("PlayerCurrentInventory", inventoryScript->currentInventorySpace);
  s.SetInt("PlayerMaxInventory", inventoryScript->inventoryMaxSpace);

  for (const stored::CityKey& k : stored::kCityKeys)
    s.SetInt(k.location, airportScript->saveLocation[static_cast<std::size_t>(k.city)]);

  DrugMarket& market = *drugMarketScript;
  for (const stored::DrugKeys& k : stored::kDrugKeys) s.SetInt(k.held, market.Of(k.drug).brought);
  for (const stored::DrugKeys& k : stored::kDrugKeys) {
    const DrugMarket::DrugState& d = market.Of(k.drug);
    s.SetInt(k.price, d.price);
    s.SetInt(k.qty, d.qty);
    s.SetFloat(k.average, d.averagePrice);
    s.SetFloat(k.spending, d.cumulativeSpending);
    s.SetInt(k.quantity, d.cumulativeQuantity);
  }

  for (const stored::BusinessKeys& k : stored::kBusinessKeys)
    s.SetInt(k.owned, companiesScript->businesses[k.business].save);
  for (const stored::ItemKey& k : stored::kSafeHouseKeys) s.SetInt(k.key, residentialScript->houses[k.item].save);

  for (const stored::LabKeys& k : stored::kLabKeys) {
    s.SetInt(k.owned, drugLabsScript->Of(k.lab).save);
    s.SetInt(k.storage, drugLabsScript->Of(k.lab).storageAmount);
  }
  s.SetInt(stored::kDrugLabTime, drugLabsScript->drugLabTime);

  for (const stored::ItemKey& k : stored::kWeaponOwnedKeys) s.SetInt(k.key, gunStoreScript->weapons[k.item].save);
  for (const stored::ItemKey& k : stored::kWeaponSelectedKeys)
    s.SetInt(k.key, weaponsScript->selections[k.item].saveSelected);
  for (std::size_t a = 0; a < kAmmoKinds; ++a) s.SetInt(stored::kAmmoKeys[a], gunStoreScript->ammo[a].held);

  const MotorCars& cars = *motorCarsScript;
  for (const stored::ItemKey& k : stored::kVehicleOwnedKeys) s.SetInt(k.key, cars.vehicles[k.item].save);
  s.SetInt(stored::kOnFootSelected, cars.saveOnFootSelected);
  for (const stored::ItemKey& k : stored::kVehicleSelectedKeys) s.SetInt(k.key, cars.vehicles[k.item].saveSelected);

  const Aircraft& planes = *aircraftScript;
  for (const stored::ItemKey& k : stored::kAircraftOwnedKeys) s.SetInt(k.key, planes.aircraft[k.item].save);
  s.SetInt(stored::kAircraftOnFootSelected, planes.saveAircraftOnFootSelected);
  for (const stored::ItemKey& k : stored::kAircraftSelectedKeys)
    s.SetInt(k.key, planes.aircraft[k.item].saveAircraftSelected);

  for (const stored::ItemKey& k : stored::kJewelKeys) s.SetInt(k.key, jewleryStoreScript->jewels[k.item].save);

  for (const stored::BusinessKeys& k : stored::kBusinessKeys) {
    const CompanyUpgrades::Upgrade& up = companyUpgradesScript->upgrades[k.business];
    s.SetInt(k.monthlyEarnings, companiesScript->businesses[k.business].monthlyEarnings);
    s.SetInt(k.upgradeInt, up.upgradeInt);
    s.SetInt(k.upgradeTime, up.upgradeTime);
    s.SetInt(k.upgradeCost, up.upgradeCost);
  }

  for (DrugLabType lab : kLabTypeOrder) {
    const stored::LabKeys& k = LabRow(stored::kLabKeys, lab);
    const DrugLabUpgrades::LabUpgrade& up = drugLabsUpgradesScript->Of(lab);
    s.SetInt(k.upgradeInt, up.upgradeInt);
    s.SetInt(k.upgradeTime, up.upgradeTime);
    s.SetInt(k.upgradeCost, up.upgradeCost);
    s.SetInt(k.produced, drugLabsScript->Of(lab).producedDrugs);
    s.SetInt(k.maxStorage, up.maxStorage);
  }

  for (std::size_t n = 0; n < kLawyerCount; ++n) s.SetInt(stored::kLawyerKeys[n], lawyersScript->save[n]);

  achievementsAndLeaderboardsScript->SaveAchievementStats();
  try {
    s.Save();
  } catch (const engine::StoreIoError& e) {
    // The write-out stays pending and goes with the next flush; play goes on.
    engine::Log::Error(std::string("The game could not be saved: ") + e.what());
  }
}

void SaveData::SaveOnShutdown() {
  const bool choosing = uiAnimationManagerScript->Container(ScreenId::TitleScreen).activeSelf() ||
                        uiAnimationManagerScript->Container(ScreenId::CreatePlayerScreen).activeSelf();
  if (hasSaved == 0 && choosing) return;
  SaveGameData();
}

// ---- The lifecycle. ----

void SaveData::OpenConfirmNewGame() {
  uiAnimationManagerScript->Open(ScreenId::ConfirmNewGameScreen);
  // Opened again while its close was still sliding: the new showing gets its own confirm.
  confirmNewGame_.spent = false;
}

void SaveData::ResetRank() {
  RankSystem& rank = *rankSystemScript;
  rank.i = 0;
  rank.isRank = {};
  rank.isRank[static_cast<std::size_t>(Rank::Nobody)] = true;
  rank.rankingDisplayText->SetText("Empire Rank: Nobody");
  rank.rankUpScreenRankDisplay->SetText("Empire Rank: Nobody");
  for (engine::GameObject* star : rank.fullStars) star->SetActive(false);
}

void SaveData::CloseScreensForNewGame() {
  UiAnimationManager& ui = *uiAnimationManagerScript;
  ui.Open(ScreenId::CreatePlayerScreen);
  for (ScreenId id : {ScreenId::TitleScreen, ScreenId::SettingsScreen, ScreenId::GameMenuScreen,
                      ScreenId::ConfirmNewGameScreen, ScreenId::GameOverScreen, ScreenId::FightScreen,
                      ScreenId::CrimeScreen, ScreenId::MoreMenuScreen, ScreenId::AlternativeTransportMenuScreen,
                      ScreenId::StandardCarMenuScreen, ScreenId::EliteCarMenuScreen})
    ui.Close(id);
}

void SaveData::NewGame() {
  // The engine keeps no downloaded content, so there is no cache to clear first.
  hasSaved = 0;
  temp = 1;
  game.store->SetInt(stored::kSlot, 0);
  game.store->SetInt(stored::kTemp, 1);
  // The counters' zeros go out with the slot, in the same write-out: a restart before the first
  // month must not bring back the older game's counts.
  achievementsAndLeaderboardsScript->ResetAchievementStats();
  achievementsAndLeaderboardsScript->SaveAchievementStats();
  battleScript->ResetFight();
  ResetRank();
  drivingTestScript->hasDrivingLicence = false;
  drivingTestScript->ownedDriversLicence = 0;
  aircraftTestScript->hasAircraftLicence = false;
  aircraftTestScript->ownedAircraftLicence = 0;
  for (DrugLabs::Lab& lab : drugLabsScript->labs) lab.owned = false;
  rankSystemScript->ClearUnlockedRanks();
  legalJobsScript->ResignJob();
  LoadGameData();
  rankSystemScript->ChangeRank();
  CloseScreensForNewGame();
  achievementsAndLeaderboardsScript->ResetAchievementStats();
  game.store->Save();
}

void SaveData::LoadGameOrStartNewGame() {
  UiAnimationManager& ui = *uiAnimationManagerScript;
  if (hasSaved != 0) {
    ui.Close(ScreenId::TitleScreen);
    ui.Close(ScreenId::CreatePlayerScreen);
    ui.Open(ScreenId::GameMenuScreen);
  } else {
    ui.Close(ScreenId::TitleScreen);
    ui.Open(ScreenId::CreatePlayerScreen);
  }
}

}  // namespace kolvrane
