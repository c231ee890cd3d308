#include "core/GameManager.h"

#include <array>
#include <string>

#include "business/Companies.h"
#include "business/CompanyUpgrades.h"
#include "core/DrugLabUpgrades.h"
#include "core/DrugLabs.h"
#include "core/DrugMarket.h"
#include "core/DrugRumours.h"
#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "crime/Battle.h"
#include "crime/Crime.h"
#include "crime/CrimeManager.h"
#include "crime/Enemy.h"
#include "crime/Jail.h"
#include "crime/Lawyers.h"
#include "crime/LegalJobs.h"
#include "crime/Lotto.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "save/SaveData.h"
#include "services/AdvertManager.h"
#include "services/RateAppManager.h"
#include "stores/DrivingLicence.h"
#include "ui/Settings.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "GameManager";

struct RetirementWarning {
  int age;
  const char* text;
};

constexpr std::array<RetirementWarning, 3> kRetirementWarnings{{
    {60, "You had a good run and have decided to retire in the next 10 years! (<color=red>10 Years remaining</color>)"},
    {65, "You're nearing the retirement age of 70. (<color=red>5 Years remaining</color>)"},
    {69, "Sights are set on retirement next year. Sell all your product before the end of the year so they can be "
         "counted towards your final score! (<color=red>1 Year remaining</color>)"},
}};

constexpr const char* kGameOverText =
    "<color=red>Game Over!</color> You had a good run, but age catches up with everybody. Continue your progress "
    "with the <b>Inherit</b> button.";

}  // namespace

void GameManager::InitializeScripts() {
  FindSibling(game, playerScript, "Player", kWho);
  FindSibling(game, drugMarketScript, "DrugMarket", kWho);
  FindSibling(game, uiTextManagerScript, "UiTextManager", kWho);
  FindSibling(game, companiesScript, "Companies", kWho);
  FindSibling(game, drivingTestScript, "DrivingLicence", kWho);
  FindSibling(game, lottoScript, "Lotto", kWho);
  FindSibling(game, legalJobsScript, "LegalJobs", kWho);
  FindSibling(game, enemyScript, "Enemy", kWho);
  FindSibling(game, saveDataScript, "SaveData", kWho);
  FindSibling(game, eventManagerScript, "EventManager", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, rateAppManagerScript, "RateAppManager", kWho);
  FindSibling(game, companyUpgradesScript, "CompanyUpgrades", kWho);
  FindSibling(game, DrugLabUpgradesScript, "DrugLabUpgrades", kWho);
  FindSibling(game, battleScript, "Battle", kWho);
  FindSibling(game, drugRumoursScript, "DrugRumours", kWho);
  FindSibling(game, drugLabsScript, "DrugLabs", kWho);
  FindSibling(game, inventoryScript, "Inventory", kWho);
  FindSibling(game, advertManager, "AdvertManager", kWho);
  FindSibling(game, lawyersScript, "Lawyers", kWho);
  FindSibling(game, crimeManagerScript, "CrimeManager", kWho);
  FindSibling(game, crimeScript, "Crime", kWho);
  FindSibling(game, settingsScript, "Settings", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, jailScript, "Jail", kWho);
}

void GameManager::Wire() {
  // Others read the wording as they start, so it is set before any start step.
  isAppleIos = game.platform.info.isIos();
  InitializeScripts();
  warrningDisplayText = &game.scene.RequireText("warrningDisplayText", kWho);
  game.actions.Register("GameManager.AdvanceButton", [this] { AdvanceButton(); });
  game.actions.Register("GameManager.InheritGame", [this] { InheritGame(); });
}

void GameManager::Start() {
  game.targetFrameRate = 60;
  uiTextManagerScript->MarketplacePriceAndQtyTextChecker();
  advertManager->LoadInterstitialAd();
}

void GameManager::AdvanceButton() {
  const std::int64_t startCash = financesScript->cash;
  drugMarketScript->MarketplaceChange();
  uiTextManagerScript->MarketplacePriceAndQtyTextChecker();
  AdvanceAge();
  companiesScript->MonthlyIncome();
  drivingTestScript->Resetlimit();
  lottoScript->ResetMonthlyLimit();
  legalJobsScript->PayDay();
  legalJobsScript->SetSalary();
  // Nobody ambushes a prisoner: a month served draws no encounter, nor counts down to one.
  if (!jailScript->inJail) eventManagerScript->FightEventPicker();
  rateAppManagerScript->RateAppAdvanceChecker();
  companyUpgradesScript->UpgradeTime();
  DrugLabUpgradesScript->DrugLabUpgradeTime();
  lawyersScript->DeductMonthlyCost();
  const std::int64_t endCash = financesScript->cash;
  if (endCash == startCash)
    uiTextManagerScript->cashHomeDisplay->SetText(engine::FormatMoney(endCash));
  else
    uiTextManagerScript->AnimateCashDisplay(*uiTextManagerScript->cashHomeDisplay, startCash, endCash);
  saveDataScript->SaveGameData();
}

void GameManager::Warn(const char* text) {
  uiAnimationManagerScript->Open(ScreenId::WarningScreen);
  warrningDisplayText->SetText(text);
}

void GameManager::AdvanceAge() {
  ++month;
  const bool inJail = jailScript->inJail;
  if (!inJail) ++adPlay;
  // A month pushed past 12 by flights rolls over once, into January.
  if (month > 12) {
    ++year;
    month = 1;
    ++playerScript->playerAge;
  }
  // Tested in jail too, so a sentence served at 18 or 24 repeats the load or the show.
  if (adPlay == kAdLoadMonth) {
    advertManager->LoadInterstitialAd();
    engine::Log::Info("Loaded Ad");
  }
  if (adPlay == kAdShowMonth) advertManager->ShowInterstitialAd();
  if (adPlay >= kAdCycleEnd) adPlay = 0;

  const int age = playerScript->playerAge;
  if (month == 1)
    for (const RetirementWarning& w : kRetirementWarnings)
      if (age == w.age) Warn(w.text);
  // Every turn past retirement shows it again; only inheriting or a new game moves on.
  if (age >= kRetirementAge && month >= 1) {
    Warn(kGameOverText);
    uiAnimationManagerScript->Open(ScreenId::GameOverScreen);
  }

  if (settingsScript->drugRumoursToggle->value() == 1.0f) drugRumoursScript->RandomDrugRumourChance();
  if (!inJail) drugLabsScript->AddToStorage();
  crimeManagerScript->ResetCrimeLimit();
  // The simple crimes' limit tells the player to come back next month, so it frees with the jobs'.
  crimeScript->ResetLimit();
}

void GameManager::InheritGame() {
  // The game is over at retirement or at a death in a fight; a second tap while the screen
  // slides away finds the heir already at 20 and in full health.
  if (playerScript->playerAge < kRetirementAge && playerScript->playerHealth > 0) return;
  uiAnimationManagerScript->Open(ScreenId::CreatePlayerScreen);
  uiAnimationManagerScript->Close(ScreenId::GameOverScreen);
  uiAnimationManagerScript->Close(ScreenId::GameMenuScreen);
  uiAnimationManagerScript->Close(ScreenId::CrimeScreen);
  uiAnimationManagerScript->Close(ScreenId::MoreMenuScreen);
  playerScript->playerAge = 20;
  playerScript->playerHealth = 100;
  year = 1;
  month = 1;
  enemyScript->wantedLevel = 0;
  uiAnimationManagerScript->Close(ScreenId::FightScreen);
  battleScript->ResetFight();
  // The buying records stay: the heir's next purchase averages with them.
  for (auto& drug : drugMarketScript->drugs) drug.brought = 0;
  inventoryScript->currentInventorySpace = 0;
  legalJobsScript->ResignJob();
  // The heir serves nothing of the old sentence.
  if (jailScript->inJail) jailScript->CloseJailScreen();
}

}  // namespace kolvrane
