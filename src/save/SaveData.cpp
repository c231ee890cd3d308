#include "save/SaveData.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "business/Companies.h"
#include "business/CompanyUpgrades.h"
#include "core/Airport.h"
#include "core/Cities.h"
#include "core/DrugLabUpgrades.h"
#include "core/DrugLabs.h"
#include "core/DrugMarket.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Labs.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "crime/Battle.h"
#include "crime/Crime.h"
#include "crime/CrimeManager.h"
#include "crime/Enemy.h"
#include "crime/Lawyers.h"
#include "crime/LegalJobs.h"
#include "crime/NameGen.h"
#include "crime/PlayerPicker.h"
#include "crime/RankSystem.h"
#include "engine/Log.h"
#include "save/StoredBindings.h"
#include "save/StoredFamilies.h"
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

// A dealer with an item in use or on foot (the car and aircraft dealers), around its family's
// walk. A new game has put on foot in use before the walk, while the old game's items were still
// owned and could be let go; here every item is forgotten. A stored game gets its owned items
// back and its choice in use, through the dealer's own operations.
template <class Dealer, class Rows, class OnFootRow>
void RestoreInUse(Dealer& dealer, std::int32_t hasSaved, const Rows& rows, const OnFootRow& onFoot, const char* what) {
  if (hasSaved == 0) {
    for (const auto& row : rows) dealer.Forget(row.id);
    return;
  }
  if (hasSaved != 1) return;
  int inUse = 0;
  if (dealer.DefaultStoredInUse()) {
    dealer.SelectDefault();
    ++inUse;
  } else {
    dealer.DeSelectDefault();
  }
  for (const auto& row : rows) {
    if (dealer.StoredOwned(row.id)) dealer.RestoreOwned(row.id);
    if (!dealer.StoredInUse(row.id)) {
      dealer.DeSelected(row.id);
      continue;
    }
    if (inUse++ > 0)
      stored::Warn(StoredKeysOf(row).selected, std::string("marks a second ") + what + " in use; the later one is");
    dealer.SelectStored(row.id);
  }
  if (inUse > 0) return;
  // In a vehicle with no vehicle: the player is on foot.
  stored::Warn(StoredKeysOf(onFoot).selected, std::string("is 0 and no ") + what + " is in use; on foot is");
  dealer.SelectDefault();
}

// A store whose items are not put in use: a new game makes every item buyable again; a stored
// game marks what it owns, through the store's own restore, and shows the my-assets section for
// it. An item a stored game does not own stays as the scene started it.
template <class ItemType, class Store>
void RestoreOwnedItems(Store& store, bool saved, std::size_t count, engine::GameObject* assets) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto type = static_cast<ItemType>(i);
    if (!saved) {
      store.Forget(type);
    } else if (store.StoredOwned(type)) {
      store.RestoreOwned(type);
      if (assets) assets->SetActive(true);
    }
  }
}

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
  FindSibling(game, crimeManagerScript, "CrimeManager", kWho);
  FindSibling(game, crimeScript, "Crime", kWho);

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
  CrimeData();
  achievementsAndLeaderboardsScript->LoadAchievementStats();
  engine::Log::Info("Load Data");
}

std::vector<stored::Unreadable> SaveData::Restore(const stored::Family& family, bool moneyAsText) const {
  if (hasSaved == 1) return stored::Reader(*game.store).Read(family, moneyAsText);
  stored::StartNewGame(family);
  return {};
}

void SaveData::GameData() {
  // A missing slot is a first start, not damage.
  hasSaved = game.store->HasKey(stored::kSlot)
                 ? static_cast<std::int32_t>(stored::Reader(*game.store).Int(stored::kSlot, 0, 0, 1))
                 : 0;
  Restore(stored::CalendarFamily(*this));
}

void SaveData::PlayerData() {
  Restore(stored::PlayerFamily(*this));
  // The create-player screen shows the set the character is of, which its confirm then takes.
  playerPickerScript->Select(SetFrom(playerPickerScript->characterPickerSelect));
  if (hasSaved == 1) return;
  drivingTestScript->hasDrivingLicence = false;
  aircraftTestScript->hasAircraftLicence = false;
  nameGenScript->PickRandomFromList();
  playerPickerScript->RandomSprite();
  playerPickerScript->RandomSpecialSprite();
}

void SaveData::FinancesData() {
  if (hasSaved == 0) {
    Restore(stored::FinancesFamily(*this));
    temp = 1;
    return;
  }

  // Missing means a store from before the text format.
  const std::int64_t marker = game.store->GetInt(stored::kTemp, 0);
  temp = static_cast<std::int32_t>(std::clamp<std::int64_t>(marker, std::numeric_limits<std::int32_t>::min(), 1));
  const bool asText = temp >= 1;
  if (!asText) ++temp;
  Finances& f = *financesScript;
  const auto unreadable = Restore(stored::FinancesFamily(*this), asText);
  auto lost = [&unreadable](const engine::Money& field) -> const stored::Unreadable* {
    const auto it = std::find_if(unreadable.begin(), unreadable.end(),
                                 [&field](const stored::Unreadable& u) { return u.field == &field; });
    return it == unreadable.end() ? nullptr : &*it;
  };
  // No free money from a damaged text; the net worth is what every frame makes of the rest anyway.
  if (const stored::Unreadable* cash = lost(f.cash)) {
    f.cash = 0;
    stored::Warn(cash->key, "replaced by $0");
  }
  if (const stored::Unreadable* worth = lost(f.netWorth)) {
    f.netWorth = f.cash + f.ownedPropertyValue + f.ownedCarValue + f.ownedGunValue + f.ownedJewleryValue +
                 f.ownedAircraftValue;
    stored::Warn(worth->key, "replaced by the cash and owned values");
  }
}

void SaveData::CompanyData() {
  Restore(stored::BusinessFamily(*this));
  companiesScript->Restored(hasSaved == 1);
  companyUpgradesScript->Restored(hasSaved == 1);
}

void SaveData::ResidentialData() {
  Restore(stored::SafeHouseFamily(*this));
  // The space and lifestyle come back with the player's totals, not again from the houses.
  RestoreOwnedItems<SafeHouseType>(*residentialScript, hasSaved == 1, kSafeHouseCount,
                                   residentialScript->myAssetsSection);
}

void SaveData::DrugsData() {
  DrugMarket& market = *drugMarketScript;
  const bool saved = hasSaved == 1;
  Restore(stored::DrugFamily(*this));
  if (!saved) {
    market.MarketplaceChange();
  } else if (std::any_of(market.drugs.begin(), market.drugs.end(),
                         [](const DrugMarket::DrugState& d) { return d.price < 1; })) {
    engine::Log::Warning("Stored game: the marketplace is drawn anew");
    market.MarketplaceChange();
  }

  for (std::size_t i = 0; i < kDrugCount; ++i) {
    DrugMarket::DrugState& d = market.drugs[i];
    if (saved && d.brought >= 1) {
      d.inventoryButton->SetActive(true);
      continue;
    }
    if (d.brought < 0)
      stored::Warn(StoredKeysOf(kDrugs[i]).held,
                   "holds " + stored::Show(std::int64_t{d.brought}) + "; nothing of it is held");
    d.inventoryButton->SetActive(false);
    d.brought = 0;
    d.cumulativeSpending = 0;
    d.cumulativeQuantity = 0;
    d.averagePrice = 0;
  }
  if (!saved) return;

  // The space in use is what is held. A holding past the capacity stays held; the buy limit then
  // allows nothing until selling frees the space.
  std::int64_t held = 0;
  for (const DrugMarket::DrugState& d : market.drugs) held += d.brought;
  held = std::min(held, stored::kMaxCount);
  Inventory& inventory = *inventoryScript;
  if (held != inventory.currentInventorySpace) {
    stored::Warn("PlayerCurrentInventory", "holds " + stored::Show(std::int64_t{inventory.currentInventorySpace}) +
                                               "; the drugs held take " + stored::Show(held));
    inventory.currentInventorySpace = static_cast<int>(held);
  }
}

void SaveData::DrugLabData() {
  Restore(stored::LabFamily(*this));
  DrugLabs& labs = *drugLabsScript;
  for (DrugLabType type : kLabLoadOrder) {
    DrugLabs::Lab& lab = labs.Of(type);
    if (hasSaved == 1 && lab.save == 1) {
      lab.mainLabButton->SetInteractable(false);
      lab.labOwnedIcon->SetActive(true);
      lab.ownedLabButton->SetActive(true);
      lab.owned = true;
      labs.myAssetsSection->SetActive(true);
    } else if (hasSaved == 0) {
      lab.owned = false;
      lab.mainLabButton->SetInteractable(true);
      lab.labOwnedIcon->SetActive(false);
      lab.ownedLabButton->SetActive(false);
      drugLabsUpgradesScript->Of(type).isUpgrading = false;
    }
  }
}

void SaveData::GunData() {
  Restore(stored::WeaponFamily(*this));
  GunStore& store = *gunStoreScript;
  Weapons& weapons = *weaponsScript;
  if (hasSaved != 1) {
    // Equipped while the older game's weapons are still owned, so that its deselects take the
    // equipped look off the weapon that was in use.
    weapons.Select(WeaponId::KnuckleDuster);
    RestoreOwnedItems<WeaponType>(store, false, kBuyableWeaponCount, nullptr);
    for (const WeaponRow& row : kWeapons)
      if (row.type) weapons.HideOwned(row.id);
    return;
  }
  RestoreOwnedItems<WeaponType>(store, true, kBuyableWeaponCount, nullptr);
  for (const WeaponRow& row : kWeapons)
    if (row.type && store.Has(row.id)) weapons.ShowOwned(row.id);
  // The last weapon marked in use is the one in use, as the game has always read it; a weapon not
  // owned is not handed over, and with none the knuckle duster stands in.
  std::optional<WeaponId> inUse;
  for (const WeaponRow& row : kWeapons) {
    if (weapons.Of(row.id).saveSelected != 1) continue;
    const std::string key = StoredKeysOf(row).selected;
    if (!store.Has(row.id)) {
      stored::Warn(key, "marks a weapon in use that is not owned; ignored");
      weapons.Of(row.id).saveSelected = 0;
      continue;
    }
    if (inUse) stored::Warn(key, "marks a second weapon in use; the later one is equipped");
    inUse = row.id;
  }
  if (!inUse) {
    engine::Log::Warning("Stored game: no weapon is marked in use; the knuckle duster is equipped");
    inUse = WeaponId::KnuckleDuster;
  }
  weapons.Select(*inUse);
}

void SaveData::AmmoData() { Restore(stored::AmmoFamily(*this)); }

void SaveData::MotorCarData() {
  if (hasSaved == 0) motorCarsScript->OnFootSelected();
  Restore(stored::VehicleFamily(*this));
  RestoreInUse(*motorCarsScript, hasSaved, kCars, kCarOnFoot, "vehicle");
}

void SaveData::AircraftData() {
  if (hasSaved == 0) aircraftScript->OnFootSelected();
  Restore(stored::AircraftFamily(*this));
  RestoreInUse(*aircraftScript, hasSaved, kAircraftTypes, kAircraftOnFoot, "aircraft");
}

void SaveData::JewelleryData() {
  Restore(stored::JewelFamily(*this));
  RestoreOwnedItems<JewleryType>(*jewleryStoreScript, hasSaved == 1, kJewelCount,
                                 jewleryStoreScript->myAssetsSection);
}

void SaveData::AirportData() {
  Airport& airport = *airportScript;
  if (hasSaved == 0) {
    airport.StartLocation(kStartCity);
    return;
  }
  Restore(stored::CityFamily(*this));
  const auto current = [&airport](const CityRow& c) {
    return airport.saveLocation[static_cast<std::size_t>(c.id)] == 1;
  };
  const auto first = std::find_if(kCities.begin(), kCities.end(), current);
  if (first == kCities.end()) {
    engine::Log::Warning(std::string("Stored game: no city is marked current; starting in ") + CityName(kStartCity));
    airport.StartLocation(kStartCity);
    return;
  }
  for (auto later = std::next(first); later != kCities.end(); ++later)
    if (current(*later)) stored::Warn(StoredLocationKey(*later), "marks a second current city; the first one wins");
  airport.StartLocation(first->id);
}

void SaveData::LawyerData() {
  Restore(stored::LawyerFamily(*this));
  Lawyers& lawyers = *lawyersScript;
  const auto hired = std::count(lawyers.save.begin(), lawyers.save.end(), 1);
  LawyerId id = LawyerId::One;
  if (hired == 1)
    id = static_cast<LawyerId>(std::find(lawyers.save.begin(), lawyers.save.end(), 1) - lawyers.save.begin());
  else
    engine::Log::Warning("Stored game: the lawyer flags name " + std::to_string(hired) +
                         " lawyers, not one; the entry-level lawyer is hired");
  lawyers.SetLawyersMonthlyCosts();
  lawyers.Engage(id);
  lawyers.SetLawyerSucessRates();
}

void SaveData::CrimeData() { Restore(stored::CrimeFamily(*this)); }

// ---- Writing. ----

void SaveData::SaveGameData() {
  engine::KeyValueStore& s = *game.store;
  hasSaved = 1;
  temp = 1;
  s.SetInt(stored::kTemp, temp);
  s.SetInt(stored::kSlot, hasSaved);
  for (const stored::Family& family : stored::AllFamilies(*this)) stored::Write(s, family);

  achievementsAndLeaderboardsScript->SaveAchievementStats();
  s.WriteOut();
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
  // Both tests offered afresh, as a holder's screens no longer are.
  drivingTestScript->Resetlimit();
  drivingTestScript->passedDrivingTest->SetActive(false);
  aircraftTestScript->startScreen->SetActive(true);
  aircraftTestScript->passedScreen->SetActive(false);
  for (DrugLabs::Lab& lab : drugLabsScript->labs) lab.owned = false;
  rankSystemScript->ClearUnlockedRanks();
  legalJobsScript->ResignJob();
  LoadGameData();
  rankSystemScript->ChangeRank();
  CloseScreensForNewGame();
  achievementsAndLeaderboardsScript->ResetAchievementStats();
  game.store->WriteOut();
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
