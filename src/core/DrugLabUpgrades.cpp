/*
 * Supplies the lab-specific half of the timed upgrades: prices, figures per level, the upgrade
 * screen and the notice when a wait ends. The TimedUpgrades base drives the purchase and the waits
 * and calls back into the overrides here. A level's effect is split between two components, as the
 * yearly output is written to DrugLabs while the storage cap stays in this class's rows, where
 * DrugLabs reads it. Start shows the stars once, and the first Update does so again after loading.
 */
#include "core/DrugLabUpgrades.h"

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

constexpr const char* kWho = kDrugLabUpgradesComponent;

struct Figures {
  int output;   // yearly
  int storage;  // cap
};

// What levels 1 to 4 bring, the same for every lab, and what the fifth brings.
constexpr std::array<Figures, kLastTimedLevel> kTimedLevels{{{10, 25}, {25, 100}, {50, 125}, {75, 150}}};
// These figures and kIncreases must agree, since the increases are the differences between
// neighbouring levels: from level 4 to 5 output goes from 75 to 100 and the cap from 150 to 200,
// which is the last row's {25, 50}. Otherwise the upgrade screen would promise something other
// than LevelReached grants.
constexpr Figures kTopFigures{100, 200};

// What the next upgrade adds, by the current level 0 to 4.
constexpr std::array<Figures, kLastTimedLevel + 1> kIncreases{{{5, 15}, {15, 75}, {25, 25}, {25, 25}, {25, 50}}};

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

  const std::string prefix = std::string(kWho) + ".";
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    const LabNames n = NamesOf(kDrugLabRows[i]);
    WireUpgradeWidgets(i, UpgradeWidgetNamesOf(LabItemOf(kDrugLabRows[i])), kWho);
    LabUpgrade& u = labs[i];
    u.upgradeLabMainButton = &scene.RequireButton(n.upgradeMainButton, kWho);
    // Looked up as a button but kept as its object: the screens show and hide the object, and
    // later steps reach through its button pointer without a null check.
    u.labUpgradeButton = &scene.RequireButton(n.upgradeButton, kWho).gameObject();
    u.labUpgradeButtonClose = &scene.RequireButton(n.upgradeButtonClose, kWho).gameObject();

    const DrugLabType lab = TypeOf(i);
    game.actions.Register(n.setUpgrade, [this, lab] { SetLabUpgrade(lab); });
    game.actions.Register(n.upgrade, [this, lab] { UpgradeLab(lab); });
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
  // The check in Start may have run before a stored game's levels were in place, so the flags are
  // rebuilt first and the stars shown again from them.
  RebuildUpgradeFlags();
  UpgradeStarsCheck();
}

std::string DrugLabUpgrades::LabName(std::size_t lab) const {
  // The qualified name is needed, because the member of the same name hides the free function.
  return kolvrane::LabName(kDrugLabRows[lab], gameManagerScript->isAppleIos);
}

// ---- The family's tables. ----

std::int64_t DrugLabUpgrades::PriceAt(std::size_t lab, int) const { return kDrugLabRows[lab].upgradePrice; }

int DrugLabUpgrades::TopLevel(std::size_t lab) const { return kDrugLabRows[lab].topLevel; }

// Expects a level of at least 1, as level 1 sits at index 0 of the timed table. The figures
// replace the old ones instead of adding to them, so reaching level 3 gives 50 and 125 however
// often this runs.
void DrugLabUpgrades::LevelReached(std::size_t lab, int level) {
  const Figures& f = FullyUpgraded(level) ? kTopFigures : kTimedLevels[static_cast<std::size_t>(level - 1)];
  drugLabsScript->labs[lab].producedDrugs = f.output;
  labs[lab].maxStorage = f.storage;
}

void DrugLabUpgrades::StarsChecked(std::size_t lab) {
  LabUpgrade& u = labs[lab];
  // Keeps the index within levels 0 to 4. A fully upgraded lab has no next step, so its last
  // increases simply stay as they were.
  if (u.upgradeInt < 0 || FullyUpgraded(u.upgradeInt)) return;
  const Figures& next = kIncreases[static_cast<std::size_t>(u.upgradeInt)];
  u.producedYearlyToAdd = next.output;
  u.storageToAdd = next.storage;
}

bool DrugLabUpgrades::UpgradeAllowed(std::size_t lab) const { return drugLabsScript->labs[lab].owned; }

// Lasts until the screen is next filled, when SetLabUpgrade decides afresh with CanUpgrade.
void DrugLabUpgrades::UpgradeRefused(std::size_t lab) { labs[lab].labUpgradeButton->button->SetInteractable(false); }

// ---- The upgrade screen. ----

void DrugLabUpgrades::SetLabUpgrade(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  const LabUpgrade& u = labs[i];
  upgradeDrugLabNameDisplay->SetText(LabName(i) + " Upgrade");
  // The price and both increases are the ones held in the lab's row, the increases having been set
  // by the last stars check; nothing is worked out anew here.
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
  // Hides the buttons of all labs, because the screen doesn't record which one it was opened for.
  for (LabUpgrade& u : labs) {
    u.labUpgradeButton->SetActive(false);
    u.labUpgradeButtonClose->SetActive(false);
  }
  uiAnimationManagerScript->Close(ScreenId::DrugLabUpgradeScreen);
}

void DrugLabUpgrades::Upgraded(std::size_t lab, std::int64_t) {
  const DrugLabType type = TypeOf(lab);
  drugLabsScript->labCashDisplayPanel->SetText(engine::FormatMoney(financesScript->cash));
  drugLabsScript->CloseSellScreen(type);
  uiAnimationManagerScript->Close(ScreenId::SellLabScreen);
  // Closing takes the confirm away, so a second tap has nothing to press.
  ClearUpgradeScreen();
}

// ---- The waits. ----

void DrugLabUpgrades::UpgradeAvailableNotice(std::size_t lab) {
  upgradeCompleteScreenDrugLabNameDisplay->SetText(kUpgradeCompleteTitle);
  soundManagerScript->UpgradeSound();
  // The toggle holds back just the pop-up: the sound plays and the text is set either way. The
  // labs share one text box, so a later notice replaces an earlier one.
  if (settingsScript->drugLabsToggle->value() == 1.0f)
    uiAnimationManagerScript->Open(ScreenId::DrugLabUpgradeCompleteScreen);
  upgradeCompleteScreenTextBoxDisplay->SetText(UpgradeNoticeText(LabName(lab)));
}

}  // namespace kolvrane
