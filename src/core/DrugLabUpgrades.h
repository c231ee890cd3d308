#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DrugLabs.h"
#include "core/TimedUpgrade.h"
#include "engine/Game.h"

namespace kolvrane {

class GameManager;
class SoundManager;
class UiAnimationManager;
class Settings;

// One lab's upgrade. The per-lab names carry the lab's word, written here for the weed lab; the
// level, wait, price, flag, stars, caption, button and months line are upgradeWeedLabInt
// ("PlayerUpgradeWeedLabInt"), weedLabUpgradeTime ("PlayerWeedLabUpgradeTime"), weedLabUpgradeCost
// (stored under "PlayerWeedUpgradeCost", "PlayerEcstasyLabUpgradeCost", "PlayerIceClubUpgradeCost"
// and "PlayerCocaineLabUpgradeCost"), isWeedLabUpgrading, weedLabScreenNoStar ... and
// myWeedLabNoStar ..., weedLabUpgradeButtonDisplay, upgradeWeedLabButton and
// weedLabUpgradeTimeDisplay.
struct DrugLabUpgrade : TimedUpgradeItem {
  int maxStorage = 0;           // weedLabMaxStorage, "PlayerWeedLabMaxStorage"
  int producedYearlyToAdd = 0;  // weedProducedYearlyToAdd: what the next upgrade brings
  int storageToAdd = 0;         // weedStorageToAdd

  engine::Button* upgradeLabMainButton = nullptr;       // upgradeWeedLabMainButton
  engine::GameObject* labUpgradeButton = nullptr;       // weedLabUpgradeButton: the confirm
  engine::GameObject* labUpgradeButtonClose = nullptr;  // weedLabUpgradeButtonClose
};

// The labs' upgrades: five levels, each raising output and storage cap at once; the first four
// start a wait of months before the next may be bought.
class DrugLabUpgrades : public TimedUpgrades<DrugLabType, DrugLabUpgrade, kDrugLabCount> {
 public:
  using LabUpgrade = DrugLabUpgrade;

  explicit DrugLabUpgrades(engine::Game& game) : TimedUpgrades(game, labs) {}
  void Wire() override;
  void Start() override;
  void Update() override;

  // Rows in DrugLabType order.
  std::array<LabUpgrade, kDrugLabCount> labs{};
  LabUpgrade& Of(DrugLabType lab) { return labs[LabIndex(lab)]; }
  const LabUpgrade& Of(DrugLabType lab) const { return labs[LabIndex(lab)]; }

  // The monthly step, in jail too: counts the waits down and announces the ones that ran out.
  virtual void DrugLabUpgradeTime() { CountDownWaits(); }
  // SetWeedLabUpgrade ...: fills and opens the upgrade screen.
  void SetLabUpgrade(DrugLabType lab);
  // UpgradeWeedLab ...: the upgrade screen's confirm.
  void UpgradeLab(DrugLabType lab) { Upgrade(lab); }
  void ClearUpgradeScreen();

  engine::Text* upgradeCompleteScreenDrugLabNameDisplay = nullptr;
  engine::Text* upgradeCompleteScreenTextBoxDisplay = nullptr;
  engine::Text* upgradeDrugLabNameDisplay = nullptr;
  engine::Text* drugLabUpgradeCostDisplay = nullptr;
  engine::Text* drugLabUpgradeLabProducedUnits = nullptr;
  engine::Text* drugLabIncreaseStorageDisplay = nullptr;
  engine::Text* drugLabUpgradeScreenCashDisplay = nullptr;

  GameManager* gameManagerScript = nullptr;
  SoundManager* soundManagerScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  DrugLabs* drugLabsScript = nullptr;
  Settings* settingsScript = nullptr;

 protected:
  std::int64_t PriceAt(std::size_t lab, int level) const override;
  int TopLevel(std::size_t lab) const override;
  void LevelReached(std::size_t lab, int level) override;
  void UpgradeAvailableNotice(std::size_t lab) override;
  bool UpgradeAllowed(std::size_t lab) const override;
  void UpgradeRefused(std::size_t lab) override;
  void Upgraded(std::size_t lab, std::int64_t cashBefore) override;
  void StarsChecked(std::size_t lab) override;

 private:
  std::string LabName(std::size_t lab) const;
  bool rebuilt_ = false;
};

}  // namespace kolvrane
