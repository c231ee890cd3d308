#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Game.h"

namespace kolvrane {

namespace stored {
struct Binding;
struct Unreadable;
}

class GameManager;
class UiAnimationManager;
class NameGen;
class Player;
class Finances;
class Inventory;
class DrugMarket;
class Companies;
class Residential;
class Weapons;
class GunStore;
class MotorCars;
class Aircraft;
class JewleryStore;
class Battle;
class Enemy;
class PlayerPicker;
class DrivingLicence;
class AircraftLicence;
class RankSystem;
class Airport;
class CompanyUpgrades;
class DrugLabUpgrades;
class DrugLabs;
class AchievementsAndLeaderboards;
class LegalJobs;
class DailyRewards;
class Lawyers;
class CrimeManager;
class Crime;

// The one save slot: writes the whole game into the store, reads it back as the game starts, and
// starts new games. Whatever a stored game holds, the game that comes out of it is playable:
// a missing, unreadable or impossible value is replaced and the key named in the log.
class SaveData : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override { LoadGameData(); }
  void Update() override;

  // The stored game, or a new game's values when none is stored; then the achievement counters.
  void LoadGameData();
  // The loaders, in load order. Each takes its new-game branch while hasSaved is 0.
  void GameData();
  void PlayerData();
  void FinancesData();
  void CompanyData();
  void ResidentialData();
  void DrugsData();
  void DrugLabData();
  void GunData();
  void AmmoData();
  void MotorCarData();
  void AircraftData();
  void JewelleryData();
  void AirportData();
  void LawyerData();
  void CrimeData();

  // Every game key, then the flush.
  virtual void SaveGameData();
  void OpenConfirmNewGame();
  void NewGame();
  // The title's start: the stored game's menu, or the create-player screen.
  void LoadGameOrStartNewGame();
  // The process is stopping: keeps what was done since the last save, unless no game is under
  // way yet (nothing stored and the player still on the title or create-player screen).
  void SaveOnShutdown();

  GameManager* gameManagerScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  NameGen* nameGenScript = nullptr;
  Player* playerScript = nullptr;
  Finances* financesScript = nullptr;
  Inventory* inventoryScript = nullptr;
  DrugMarket* drugMarketScript = nullptr;
  Companies* companiesScript = nullptr;
  Residential* residentialScript = nullptr;
  Weapons* weaponsScript = nullptr;
  GunStore* gunStoreScript = nullptr;
  MotorCars* motorCarsScript = nullptr;
  Aircraft* aircraftScript = nullptr;
  JewleryStore* jewleryStoreScript = nullptr;
  Battle* battleScript = nullptr;
  Enemy* enemyScript = nullptr;
  PlayerPicker* playerPickerScript = nullptr;
  DrivingLicence* drivingTestScript = nullptr;
  AircraftLicence* aircraftTestScript = nullptr;
  SaveData* saveDataScript = nullptr;
  RankSystem* rankSystemScript = nullptr;
  Airport* airportScript = nullptr;
  CompanyUpgrades* companyUpgradesScript = nullptr;
  DrugLabUpgrades* drugLabsUpgradesScript = nullptr;
  DrugLabs* drugLabsScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
  LegalJobs* legalJobsScript = nullptr;
  DailyRewards* dailyRewardsScript = nullptr;
  Lawyers* lawyersScript = nullptr;
  CrimeManager* crimeManagerScript = nullptr;
  Crime* crimeScript = nullptr;

  std::int32_t hasSaved = 0;  // "SavedGameSlot1": 1 while a stored game is in play
  std::int32_t temp = 0;      // "Temp": 1 or more once money is stored as text
  std::string totalCashStr;
  std::string totalNetworthStr;

 private:
  // A button's operation acts once per showing of its screen: a second tap while the screen
  // slides away finds it spent.
  struct OncePerShowing {
    engine::GameObject* container = nullptr;
    bool spent = false;
    bool Take();
    void Watch();
  };

  // The family's values read back while a game is stored, else a new game's set. The sums of money
  // that could not be read are returned, for the loader to replace.
  std::vector<stored::Unreadable> Restore(const std::vector<stored::Binding>& family, bool moneyAsText = true) const;

  void ResetRank();
  void CloseScreensForNewGame();

  OncePerShowing titleStart_;
  OncePerShowing confirmNewGame_;
};

}  // namespace kolvrane
