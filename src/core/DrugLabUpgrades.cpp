#include "core/DrugLabUpgrades.h"

#include <limits>
#include <string>

#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "ui/Settings.h"
#include "ui/SoundManager.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "DrugLabUpgrades";

struct Figures {
  int output;   // yearly
  int storage;  // cap
};

// What a level brings, and the months it makes the player wait before the next; the same for
// every lab. Row 0 is level 1.
struct LevelRow {
  Figures figures;
  int wait;
};
constexpr std::array<LevelRow, 4> kTimedLevels{{{{10, 25}, 6}, {{25, 100}, 12}, {{50, 125}, 18}, {{75, 150}, 24}}};
constexpr Figures kTopFigures{100, 200};

// What the next upgrade adds, by the current level 0 to 4.
constexpr std::array<Figures, 5> kIncreases{{{5, 15}, {15, 75}, {25, 25}, {25, 25}, {25, 50}}};

constexpr std::array<const char*, DrugLabUpgrades::kStarPictures> kStarWords{"No", "One", "Two", "Three", "Four",
                                                                              "Five"};
constexpr std::size_t kFiveStars = 5;

}  // namespace

void DrugLabUpgrades::Wire() {
  FindSibling(game, gameManagerScript, "GameManager", kWho);
  FindSibling(game, soundManagerScript, "SoundManager", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, drugLabsScript, "DrugLabs", kWho);
  FindSibling(game, settingsScript, "Settings", kWho);

  engine::Scene& scene = game.scene;
  upgradeCompleteScreenDrugLabNameDisplay = &scene.RequireText("upgradeCompleteScreenDrugLabNameDisplay", kWho);
  upgradeCompleteScreenTextBoxDisplay = &scene.RequireText("upgradeCompleteScreenTextBoxDisplay", kWho);
  upgradeDrugLabNameDisplay = &scene.RequireText("upgradeDrugLabNameDisplay", kWho);
  drugLabUpgradeCostDisplay = &scene.RequireText("drugLabUpgradeCostDisplay", kWho);
  drugLabUpgradeLabProducedUnits = &scene.RequireText("drugLabUpgradeLabProducedUnits", kWho);
  drugLabIncreaseStorageDisplay = &scene.RequireText("drugLabIncreaseStorageDisplay", kWho);
  drugLabUpgradeScreenCashDisplay = &scene.RequireText("drugLabUpgradeScreenCashDisplay", kWho);
  drugLabUpgradedDisplay = &scene.RequireText("drugLabUpgradedDisplay", kWho);

  const std::string prefix = std::string(kWho) + ".";
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    const std::string s = LabStem(kDrugLabRows[i]);
    const std::string lower = engine::LowerFirst(s);
    LabUpgrade& u = labs[i];
    for (std::size_t n = 0; n < kStarPictures; ++n) {
      u.screenStars[n] = &scene.RequireObject(lower + "LabScreen" + kStarWords[n] + "Star", kWho);
      u.myStars[n] = &scene.RequireObject("my" + s + "Lab" + kStarWords[n] + "Star", kWho);
    }
    u.upgradeButtonDisplay = &scene.RequireText(lower + "LabUpgradeButtonDisplay", kWho);
    u.upgradeLabButton = &scene.RequireButton("upgrade" + s + "LabButton", kWho);
    u.upgradeLabMainButton = &scene.RequireButton("upgrade" + s + "LabMainButton", kWho);
    u.upgradeTimeDisplay = &scene.RequireText(lower + "LabUpgradeTimeDisplay", kWho);
    u.labUpgradeButton = &scene.RequireButton(lower + "LabUpgradeButton", kWho).gameObject();
    u.labUpgradeButtonClose = &scene.RequireButton(lower + "LabUpgradeButtonClose", kWho).gameObject();

    const DrugLabType lab = static_cast<DrugLabType>(i);
    game.actions.Register(prefix + "Set" + s + "LabUpgrade", [this, lab] { SetLabUpgrade(lab); });
    game.actions.Register(prefix + "Upgrade" + s + "Lab", [this, lab] { UpgradeLab(lab); });
  }
  game.actions.Register(prefix + "ClearUpgradeScreen", [this] { ClearUpgradeScreen(); });
  game.actions.Register(prefix + "UpgradeStarsCheck", [this] { UpgradeStarsCheck(); });
  game.actions.Register(prefix + "StartUpgradeTime", [this] { StartUpgradeTime(); });
}

void DrugLabUpgrades::Start() {
  // The price before the first stars check, so the first owned-lab screen reads like the later ones.
  for (std::size_t i = 0; i < kDrugLabCount; ++i) labs[i].upgradeCost = kDrugLabRows[i].upgradePrice;
  UpgradeStarsCheck();
}

void DrugLabUpgrades::Update() {
  // The first frame comes after every start step, the loader's too.
  if (rebuilt_) return;
  rebuilt_ = true;
  RebuildUpgradeFlags();
  UpgradeStarsCheck();
}

std::string DrugLabUpgrades::LabName(std::size_t lab) const {
  return kolvrane::LabName(kDrugLabRows[lab], gameManagerScript->isAppleIos);
}

bool DrugLabUpgrades::UpgradeAvailable(DrugLabType lab) const {
  const LabUpgrade& u = Of(lab);
  return drugLabsScript->Of(lab).owned && u.upgradeTime <= 0 && u.upgradeInt >= 0 && u.upgradeInt <= kLastTimedLevel;
}

bool DrugLabUpgrades::CanUpgrade(DrugLabType lab) const {
  return UpgradeAvailable(lab) && financesScript->cash >= Of(lab).upgradeCost;
}

// ---- Stars. ----

void DrugLabUpgrades::UpgradeStarsCheck() {
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    LabUpgrade& u = labs[i];
    if (u.upgradeInt < 0) continue;
    std::size_t stars = kFiveStars;
    if (u.upgradeInt <= kLastTimedLevel) {
      stars = static_cast<std::size_t>(u.upgradeInt);
      u.upgradeCost = kDrugLabRows[i].upgradePrice;
      u.producedYearlyToAdd = kIncreases[stars].output;
      u.storageToAdd = kIncreases[stars].storage;
      u.upgradeButtonDisplay->SetText("Upgrade");
    } else {
      u.upgradeButtonDisplay->SetText("Upgrade Maxed");
    }
    for (std::size_t n = 0; n < kStarPictures; ++n) {
      u.screenStars[n]->SetActive(n == stars);
      u.myStars[n]->SetActive(n == stars);
    }
  }
}

// ---- The upgrade screen. ----

void DrugLabUpgrades::SetLabUpgrade(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  const LabUpgrade& u = labs[i];
  upgradeDrugLabNameDisplay->SetText(LabName(i) + " Upgrade");
  drugLabUpgradeCostDisplay->SetText("Upgrade Cost: " + engine::FormatMoney(u.upgradeCost));
  drugLabUpgradeLabProducedUnits->SetText("Increased Produced Yearly: +" + std::to_string(u.producedYearlyToAdd));
  drugLabIncreaseStorageDisplay->SetText("Increased Storage: +" + std::to_string(u.storageToAdd));
  drugLabUpgradeScreenCashDisplay->SetText(engine::FormatMoney(financesScript->cash));
  // One lab's buttons only, however the screen was last left.
  for (std::size_t l = 0; l < kDrugLabCount; ++l) {
    labs[l].labUpgradeButton->SetActive(l == i);
    labs[l].labUpgradeButtonClose->SetActive(l == i);
  }
  u.labUpgradeButton->button->SetInteractable(CanUpgrade(lab));
  uiAnimationManagerScript->Open(ScreenId::DrugLabUpgradeScreen);
}

void DrugLabUpgrades::ClearUpgradeScreen() {
  upgradeDrugLabNameDisplay->SetText("");
  drugLabUpgradeCostDisplay->SetText("");
  drugLabUpgradeLabProducedUnits->SetText("");
  drugLabIncreaseStorageDisplay->SetText("");
  drugLabUpgradeScreenCashDisplay->SetText("");
  for (LabUpgrade& u : labs) {
    u.labUpgradeButton->SetActive(false);
    u.labUpgradeButtonClose->SetActive(false);
  }
  uiAnimationManagerScript->Close(ScreenId::DrugLabUpgradeScreen);
}

void DrugLabUpgrades::UpgradeLab(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  LabUpgrade& u = labs[i];
  // Asked again here: cash, wait and level may all have moved since the screen opened.
  if (!CanUpgrade(lab)) {
    u.labUpgradeButton->button->SetInteractable(false);
    return;
  }
  DrugLabs::Lab& l = drugLabsScript->labs[i];
  ++u.upgradeInt;
  financesScript->cash -= u.upgradeCost;
  drugLabsScript->labCashDisplayPanel->SetText(engine::FormatMoney(financesScript->cash));
  if (u.upgradeInt <= kLastTimedLevel) {
    const LevelRow& row = kTimedLevels[static_cast<std::size_t>(u.upgradeInt - 1)];
    l.producedDrugs = row.figures.output;
    u.maxStorage = row.figures.storage;
    u.upgradeTime = row.wait;
  } else {
    l.producedDrugs = kTopFigures.output;
    u.maxStorage = kTopFigures.storage;
    u.upgradeLabButton->SetInteractable(false);
    u.upgradeInt = kDrugLabRows[i].topLevel;
  }
  UpgradeStarsCheck();
  drugLabsScript->CloseSellLabScreen(lab);
  uiAnimationManagerScript->Close(ScreenId::SellLabScreen);
  // Closing takes the confirm away, so a second tap has nothing to press.
  ClearUpgradeScreen();
  drugLabUpgradedDisplay->SetText("<color=purple>" + LabName(i) + "</color> upgraded! Produced Units Per Year: " +
                                  std::to_string(l.producedDrugs) + ", Storage: " + std::to_string(u.maxStorage));
  uiAnimationManagerScript->Open(ScreenId::DrugLabUpgradedScreen);
}

// ---- The waits. ----

void DrugLabUpgrades::DrugLabUpgradeTime() {
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    LabUpgrade& u = labs[i];
    if (u.isUpgrading) {
      // Past 0 the wait goes on counting below it; every check reads that as no wait.
      if (u.upgradeTime > std::numeric_limits<int>::min()) --u.upgradeTime;
      if (u.upgradeTime == 0) {
        upgradeCompleteScreenDrugLabNameDisplay->SetText("Upgrade Complete");
        soundManagerScript->UpgradeSound();
        if (settingsScript->drugLabsToggle->value() == 1.0f)
          uiAnimationManagerScript->Open(ScreenId::DrugLabUpgradeCompleteScreen);
        upgradeCompleteScreenTextBoxDisplay->SetText("New upgrade available! You can now upgrade <color=purple>" +
                                                     LabName(i) +
                                                     "</color> to <color=red>the next level</color>!");
      }
    }
    if (u.upgradeTime > 0) u.isUpgrading = true;
  }
}

void DrugLabUpgrades::StartUpgradeTime() {
  for (LabUpgrade& u : labs) {
    if (u.upgradeTime <= 0) continue;
    u.isUpgrading = true;
    u.upgradeTimeDisplay->SetText("Next Upgrade: " + std::to_string(u.upgradeTime) + " Months");
  }
}

}  // namespace kolvrane
