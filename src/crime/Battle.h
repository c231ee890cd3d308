#pragma once
#include <array>
#include <cstdint>

#include "crime/Enemy.h"
#include "engine/Game.h"
#include "stores/AircraftTypes.h"
#include "stores/Cars.h"

namespace kolvrane {

class Player;
class Weapons;
class GunStore;
class DrugMarket;
class Inventory;
class SoundManager;
class Finances;
class MotorCars;
class Aircraft;
class EventManager;
class AchievementsAndLeaderboards;
class UiAnimationManager;

// The turn-based fight of the fight screen, its escapes and its surrender. Each tap of the fight
// button plays one action, the player's and the enemy's in turn; the per-frame check ends it.
class Battle : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override;
  void Update() override;

  void Fight();
  void WhosTurn();
  void WonFight();
  void LostFight();
  void FightReward();
  virtual void ResetFight();
  engine::Routine AnimateHeart(engine::Image* heart);
  // Names and pictures the opponent of the encounter being staged, so its fight opens showing it.
  void Against(Enemys::Kind kind);
  // The escape of a street encounter is by car, that of customs by air.
  virtual void ActivateCarList() { SelectEscape(true); }
  virtual void ActivateAircraftList() { SelectEscape(false); }
  void Run();
  void AircraftRun();
  void Surrender();

  Player* playerScript = nullptr;
  Enemy* enemyScript = nullptr;
  Enemys* enemysScript = nullptr;
  Weapons* weaponsScript = nullptr;
  GunStore* gunStoreScript = nullptr;
  DrugMarket* drugMarketScript = nullptr;
  Inventory* inventoryScript = nullptr;
  SoundManager* soundManagerScript = nullptr;
  Finances* financesScript = nullptr;
  MotorCars* motorCarsScript = nullptr;
  Aircraft* aircraftScript = nullptr;
  EventManager* eventManagerScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;

  engine::Text* battleDisplay = nullptr;
  engine::GameObject* fightButton = nullptr;
  engine::GameObject* runButton = nullptr;
  engine::GameObject* aircraftRunButton = nullptr;
  engine::Button* runButtonInteractable = nullptr;
  engine::Button* aircraftRunButtonInteractable = nullptr;
  engine::GameObject* surrenderButton = nullptr;
  engine::GameObject* okButton = nullptr;
  engine::GameObject* courtButton = nullptr;
  engine::GameObject* winButton = nullptr;
  engine::GameObject* gameOverButton = nullptr;
  engine::GameObject* selectedCarList = nullptr;
  engine::GameObject* selectedAircraftList = nullptr;
  // An entry of a vehicle list and its in-use mark; on foot comes first, then the catalogue's order.
  struct EscapeEntry {
    engine::GameObject* entry = nullptr;
    engine::GameObject* inUse = nullptr;
  };
  std::array<EscapeEntry, kCars.size() + 1> carEntries{};
  std::array<EscapeEntry, kAircraftTypes.size() + 1> aircraftEntries{};
  bool isAircraftSelected = false;
  bool isCarSelected = false;
  bool hasAttacked = false;
  int whosTurn = 1;  // whose action the last tap played: 0 the player's, 1 the enemy's
  float hitChance = 0;
  float enemyHitChance = 0;
  int playersAttackDamage = 0;
  float playersAccuracy = 0;
  int enemysAttackDamage = 0;
  float enemyAccuracy = 0;
  int fightEarnings = 0;
  int fightRespect = 0;
  float escapeChance = 0;
  float aircraftEscapeChance = 0;
  bool isCops = false;  // the opponent is law enforcement
  bool isAnimatingHeart = false;
  // The won state was counted and its prize not yet collected; the per-frame check repeats the
  // win on every frame, and the reward pays only while this stands.
  bool isFightWon = false;

 private:
  void SelectEscape(bool byCar);
  // What the player owns to escape in, as the escape will use it.
  void ShowVehicles();
  void PlayerAttack();
  void EnemyAttack();
  void ClearDrugs();
  void LoseRespect();
  // Shows the buttons that end a fight as listed and hides the rest of the fight's controls.
  void ShowOnly(std::initializer_list<engine::GameObject*> shown);
};

}  // namespace kolvrane
