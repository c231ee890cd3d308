#pragma once
#include "engine/Game.h"

namespace kolvrane {

class Player;
class DrugMarket;
class UiTextManager;
class Companies;
class DrivingLicence;
class Lotto;
class LegalJobs;
class Enemy;
class SaveData;
class EventManager;
class UiAnimationManager;
class RateAppManager;
class CompanyUpgrades;
class DrugLabUpgrades;
class Battle;
class DrugRumours;
class DrugLabs;
class Inventory;
class AdvertManager;
class Lawyers;
class CrimeManager;
class Crime;
class Settings;
class Finances;
class Jail;

// The turn loop: the month turn the advance button runs, the calendar, retirement and the heir's
// fresh start.
class GameManager : public engine::Component {
 public:
  static constexpr int kRetirementAge = 70;
  // The advert cycle, in months counted outside jail.
  static constexpr int kAdLoadMonth = 18;
  static constexpr int kAdShowMonth = 24;
  static constexpr int kAdCycleEnd = 26;

  using Component::Component;
  void Wire() override;
  void Start() override;

  // One month turn.
  void AdvanceButton();
  // The calendar and the month's own steps.
  void AdvanceAge();
  // A new life after game over, keeping the fortune.
  void InheritGame();

  Player* playerScript = nullptr;
  DrugMarket* drugMarketScript = nullptr;
  UiTextManager* uiTextManagerScript = nullptr;
  Companies* companiesScript = nullptr;
  DrivingLicence* drivingTestScript = nullptr;
  Lotto* lottoScript = nullptr;
  LegalJobs* legalJobsScript = nullptr;
  Enemy* enemyScript = nullptr;
  SaveData* saveDataScript = nullptr;
  EventManager* eventManagerScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  RateAppManager* rateAppManagerScript = nullptr;
  CompanyUpgrades* companyUpgradesScript = nullptr;
  DrugLabUpgrades* DrugLabUpgradesScript = nullptr;
  Battle* battleScript = nullptr;
  DrugRumours* drugRumoursScript = nullptr;
  DrugLabs* drugLabsScript = nullptr;
  Inventory* inventoryScript = nullptr;
  AdvertManager* advertManager = nullptr;
  Lawyers* lawyersScript = nullptr;
  CrimeManager* crimeManagerScript = nullptr;
  Crime* crimeScript = nullptr;
  Settings* settingsScript = nullptr;
  Finances* financesScript = nullptr;
  Jail* jailScript = nullptr;

  int year = 1;
  int month = 1;  // 1 to 12 after every month turn; flights push it past 12 in between
  int adPlay = 0;
  engine::Text* warrningDisplayText = nullptr;
  bool isAppleIos = false;  // the milder wording of the iOS build

 private:
  void InitializeScripts();
  void Warn(const char* text);
};

}  // namespace kolvrane
