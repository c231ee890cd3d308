#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DrugLabs.h"
#include "engine/Game.h"

namespace kolvrane {

class GameManager;
class SoundManager;
class UiAnimationManager;
class Finances;
class Settings;

// The labs' upgrades: five levels, each raising output and storage cap at once; the first four
// start a wait of months before the next may be bought.
class DrugLabUpgrades : public engine::Component {
 public:
  // Pictures of none to five stars.
  static constexpr std::size_t kStarPictures = 6;
  static constexpr int kLastTimedLevel = 4;

  using Component::Component;
  void Wire() override;
  void Start() override;
  void Update() override;

  // One lab's upgrade state, rows in DrugLabType order. The per-lab names carry the lab's word,
  // written here for the weed lab.
  struct LabUpgrade {
    int upgradeInt = 0;     // upgradeWeedLabInt, "PlayerUpgradeWeedLabInt": 0 to 4, then the top level
    int upgradeTime = 0;    // weedLabUpgradeTime, "PlayerWeedLabUpgradeTime"; 0 or below means no wait
    // weedLabUpgradeCost; stored under "PlayerWeedUpgradeCost", "PlayerEcstasyLabUpgradeCost",
    // "PlayerIceClubUpgradeCost" and "PlayerCocaineLabUpgradeCost".
    std::int64_t upgradeCost = 0;
    int maxStorage = 0;        // weedLabMaxStorage, "PlayerWeedLabMaxStorage"
    bool isUpgrading = false;  // isWeedLabUpgrading: the monthly step counts the wait; not stored
    int producedYearlyToAdd = 0;  // weedProducedYearlyToAdd: what the next upgrade brings
    int storageToAdd = 0;         // weedStorageToAdd

    // weedLabScreenNoStar ... weedLabScreenFiveStar and myWeedLabNoStar ... myWeedLabFiveStar.
    std::array<engine::GameObject*, kStarPictures> screenStars{};
    std::array<engine::GameObject*, kStarPictures> myStars{};
    engine::Text* upgradeButtonDisplay = nullptr;   // weedLabUpgradeButtonDisplay
    engine::Button* upgradeLabButton = nullptr;     // upgradeWeedLabButton
    engine::Button* upgradeLabMainButton = nullptr;  // upgradeWeedLabMainButton
    engine::Text* upgradeTimeDisplay = nullptr;     // weedLabUpgradeTimeDisplay
    engine::GameObject* labUpgradeButton = nullptr;       // weedLabUpgradeButton: the confirm
    engine::GameObject* labUpgradeButtonClose = nullptr;  // weedLabUpgradeButtonClose
  };
  std::array<LabUpgrade, kDrugLabCount> labs{};
  LabUpgrade& Of(DrugLabType lab) { return labs[LabIndex(lab)]; }
  const LabUpgrade& Of(DrugLabType lab) const { return labs[LabIndex(lab)]; }

  // The monthly step, in jail too: counts the waits down and announces the ones that ran out.
  virtual void DrugLabUpgradeTime();
  // Stars, price and next increases of all four labs, by their levels.
  void UpgradeStarsCheck();
  // Starts the count of every lab with a wait pending.
  void StartUpgradeTime();
  // The in-progress flags are not stored; rebuilt from the waits after a load so a restart does
  // not add a month to a wait. Runs on the first frame; a loader may call it too.
  void RebuildUpgradeFlags() { StartUpgradeTime(); }
  // SetWeedLabUpgrade ...: fills and opens the upgrade screen.
  void SetLabUpgrade(DrugLabType lab);
  // UpgradeWeedLab ...: the upgrade screen's confirm.
  void UpgradeLab(DrugLabType lab);
  void ClearUpgradeScreen();

  // Owned, no wait pending, below the top level and affordable.
  bool CanUpgrade(DrugLabType lab) const;
  bool UpgradeAvailable(DrugLabType lab) const;

  engine::Text* upgradeCompleteScreenDrugLabNameDisplay = nullptr;
  engine::Text* upgradeCompleteScreenTextBoxDisplay = nullptr;
  engine::Text* upgradeDrugLabNameDisplay = nullptr;
  engine::Text* drugLabUpgradeCostDisplay = nullptr;
  engine::Text* drugLabUpgradeLabProducedUnits = nullptr;
  engine::Text* drugLabIncreaseStorageDisplay = nullptr;
  engine::Text* drugLabUpgradeScreenCashDisplay = nullptr;
  engine::Text* drugLabUpgradedDisplay = nullptr;  // the upgraded pop-up's line

  GameManager* gameManagerScript = nullptr;
  SoundManager* soundManagerScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  Finances* financesScript = nullptr;
  DrugLabs* drugLabsScript = nullptr;
  Settings* settingsScript = nullptr;

 private:
  std::string LabName(std::size_t lab) const;
  bool rebuilt_ = false;
};

}  // namespace kolvrane
