#include "core/DrugLabs.h"

#include <algorithm>
#include <limits>

#include "core/DrugLabUpgrades.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/Settings.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "DrugLabs";
constexpr std::size_t kNone = kDrugLabCount;
constexpr std::size_t kWeedLab = LabIndex(DrugLabType::WeedLab);

// A stored game may hold any figure; sums stop at the ends of the range instead of wrapping.
int SaturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

DrugLabType TypeOf(std::size_t lab) { return static_cast<DrugLabType>(lab); }

}  // namespace

// ---- Wiring and start. ----

void DrugLabs::Wire() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, drugMarketScript, "DrugMarket", kWho);
  FindSibling(game, inventoryScript, "Inventory", kWho);
  FindSibling(game, uiTextManagerScript, "UiTextManager", kWho);
  FindSibling(game, gameManagerScript, "GameManager", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, settingsScript, "Settings", kWho);
  FindSibling(game, drugLabsUpgradesScript, "DrugLabUpgrades", kWho);

  engine::Scene& scene = game.scene;
  myAssetsSection = &scene.RequireObject("myAssetsSection", kWho);
  labCashDisplayPanel = &scene.RequireText("labCashDisplayPanel", kWho);
  labCostDisplay = &scene.RequireText("labCostDisplay", kWho);
  sellDrugLabInventoryDisplay = &scene.RequireText("sellDrugLabInventoryDisplay", kWho);
  sellDrugLabCashDisplay = &scene.RequireText("sellDrugLabCashDisplay", kWho);
  sellLabStorageDisplay = &scene.RequireText("sellLabStorageDisplay", kWho);
  sellLabProducedDrugsDisplay = &scene.RequireText("sellLabProducedDrugsDisplay", kWho);
  collectDrugLabInventoryDisplay = &scene.RequireText("collectDrugLabInventoryDisplay", kWho);
  collectDrugLabCashDisplay = &scene.RequireText("collectDrugLabCashDisplay", kWho);
  maxUnitsCanCollectDisplay = &scene.RequireText("maxUnitsCanCollectDisplay", kWho);
  drugLabMainMenuDisplay = &scene.RequireText("drugLabMainMenuDisplay", kWho);

  const std::string prefix = std::string(kWho) + ".";
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    const std::string s = LabStem(kDrugLabRows[i]);
    const std::string lower = engine::LowerFirst(s);
    Lab& l = labs[i];
    l.labIcon = &scene.RequireImage(lower + "LabIcon", kWho).gameObject();
    l.labBuyButtonInteractable = &scene.RequireButton(lower + "LabBuyButton", kWho);
    l.labBuyButton = &l.labBuyButtonInteractable->gameObject();
    l.closeLabButton = &scene.RequireButton("close" + s + "LabButton", kWho).gameObject();
    l.sellLabIcon = &scene.RequireImage("sell" + s + "LabIcon", kWho).gameObject();
    l.labSellButton = &scene.RequireObject(lower + "LabSellButton", kWho);
    l.closeSellLabButton = &scene.RequireButton("closeSell" + s + "LabButton", kWho).gameObject();
    l.labUpgradeBtnActive = &scene.RequireObject(lower + "LabUpgradeBtnActive", kWho);
    l.labUpgradeStars = &scene.RequireObject(lower + "LabUpgradeStars", kWho);
    l.collectInputField = &scene.RequireInput(lower + "CollectInputField", kWho);
    l.activateCollectInputField = &scene.RequireObject("activateCollect" + s + "InputField", kWho);
    l.closeCollectButton = &scene.RequireButton("closeCollect" + s + "Button", kWho).gameObject();
    l.collectButtonInteractable = &scene.RequireButton("collect" + s + "Button", kWho);
    l.collectButton = &l.collectButtonInteractable->gameObject();
    l.mainLabButton = &scene.RequireButton("main" + s + "LabButton", kWho);
    l.labOwnedIcon = &scene.RequireObject(lower + "LabOwnedIcon", kWho);
    l.ownedLabButton = &scene.RequireButton("owned" + s + "LabButton", kWho).gameObject();
    l.labStorageDisplay = &scene.RequireText(lower + "LabStorageDisplay", kWho);

    const DrugLabType lab = TypeOf(i);
    game.actions.Register(prefix + "OpenBuy" + s + "LabScreen", [this, lab] { OpenBuyLabScreen(lab); });
    game.actions.Register(prefix + "CloseBuy" + s + "LabScreen", [this, lab] { CloseBuyLabScreen(lab); });
    game.actions.Register(prefix + "Buy" + s + "Lab", [this, lab] { BuyLab(lab); });
    game.actions.Register(prefix + "OpenSell" + s + "LabScreen", [this, lab] { OpenSellLabScreen(lab); });
    game.actions.Register(prefix + "CloseSell" + s + "LabScreen", [this, lab] { CloseSellLabScreen(lab); });
    game.actions.Register(prefix + "OpenCollect" + s + "LabScreen", [this, lab] { OpenCollectLabScreen(lab); });
    game.actions.Register(prefix + "CloseCollect" + s + "LabScreen", [this, lab] { CloseCollectLabScreen(lab); });
    game.actions.Register(prefix + "Collect" + s, [this, lab] { Collect(lab); });
    game.actions.RegisterText(prefix + "OnValueChangedCollect" + s,
                              [this, lab](const std::string& text) { OnValueChangedCollect(lab, text); });
  }
  InitializeInputFieldListeners();
}

void DrugLabs::InitializeInputFieldListeners() {
  for (std::size_t i = 0; i < kDrugLabCount; ++i)
    labs[i].collectInputField->onValueChanged = std::string(kWho) + ".OnValueChangedCollect" + LabStem(kDrugLabRows[i]);
}

void DrugLabs::Start() {
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    labs[i].cost = kDrugLabRows[i].price;
    if (labs[i].ownedLabButton->text) labs[i].ownedLabButton->text->SetText(LabName(TypeOf(i)));
  }
  drugLabMainMenuDisplay->SetText(Ios() ? "Dope Labs" : "Drug Labs");
}

bool DrugLabs::Ios() const { return gameManagerScript->isAppleIos; }

std::string DrugLabs::LabName(DrugLabType lab) const {
  return kolvrane::LabName(LabOf(lab), Ios());
}

std::size_t DrugLabs::PictureOf(std::size_t lab) const { return Ios() ? kWeedLab : lab; }

// ---- Every frame. ----

void DrugLabs::Update() {
  UnitsCalculator();
  CheckDrugLabStorage();
  for (std::size_t i = 0; i < kDrugLabCount; ++i) labs[i].labStorageDisplay->SetText(StorageLine(i));
}

int DrugLabs::CollectLimit(DrugLabType lab) const {
  // The free space now, not the marketplace's figure of the last frame: a trade may have moved it.
  const int limit = std::min(Of(lab).storageAmount, inventoryScript->FreeSpace());
  return std::max(limit, 0);
}

void DrugLabs::UnitsCalculator() {
  for (std::size_t i = 0; i < kDrugLabCount; ++i) labs[i].maxUnitsToCollectAmount = CollectLimit(TypeOf(i));
}

void DrugLabs::CheckDrugLabStorage() {
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    const int cap = drugLabsUpgradesScript->labs[i].maxStorage;
    if (labs[i].storageAmount >= cap) labs[i].storageAmount = cap;
  }
}

std::string DrugLabs::InventorySpaceLine() const {
  return "Inventory Space: " + std::to_string(inventoryScript->currentInventorySpace) + "/" +
         std::to_string(inventoryScript->inventoryMaxSpace);
}

std::string DrugLabs::StorageLine(std::size_t lab) const {
  return "Storage: " + std::to_string(labs[lab].storageAmount) + "/" +
         std::to_string(drugLabsUpgradesScript->labs[lab].maxStorage);
}

void DrugLabs::RefreshScreenLines() {
  const std::string cash = engine::FormatMoney(financesScript->cash);
  const std::string space = InventorySpaceLine();
  sellDrugLabCashDisplay->SetText(cash);
  sellDrugLabInventoryDisplay->SetText(space);
  collectDrugLabCashDisplay->SetText(cash);
  collectDrugLabInventoryDisplay->SetText(space);
}

// ---- Buying. ----

void DrugLabs::ShowBuyControls(std::size_t shown) {
  const std::size_t picture = shown == kNone ? kNone : PictureOf(shown);
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    labs[i].labIcon->SetActive(i == picture);
    labs[i].labBuyButton->SetActive(i == shown);
    labs[i].closeLabButton->SetActive(i == shown);
  }
}

void DrugLabs::OpenBuyLabScreen(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  ShowBuyControls(i);
  uiTextManagerScript->OpenBuyLabScreenTextSet(lab);
  RefreshScreenLines();
  labCostDisplay->SetText("Cost: " + engine::FormatMoney(labs[i].cost));
  labs[i].labBuyButtonInteractable->SetInteractable(!labs[i].owned && financesScript->cash >= labs[i].cost);
}

void DrugLabs::CloseBuyLabScreen(DrugLabType) {
  ShowBuyControls(kNone);
  RefreshScreenLines();
  labCostDisplay->SetText("");
}

void DrugLabs::BuyLab(DrugLabType lab) {
  Lab& l = Of(lab);
  // Asked again here: a second tap, or cash spent since the screen opened, buys nothing.
  if (l.owned || financesScript->cash < l.cost) {
    l.labBuyButtonInteractable->SetInteractable(false);
    return;
  }
  const std::int64_t before = financesScript->cash;
  l.owned = true;
  financesScript->cash -= l.cost;
  financesScript->ownedPropertyValue += l.cost;
  l.mainLabButton->SetInteractable(false);
  l.labOwnedIcon->SetActive(true);
  l.ownedLabButton->SetActive(true);
  l.save = 1;
  labCashDisplayPanel->SetText(engine::FormatMoney(financesScript->cash));
  l.producedDrugs = kFirstOutput;
  drugLabsUpgradesScript->Of(lab).maxStorage = kFirstStorage;
  myAssetsSection->SetActive(true);
  l.labBuyButtonInteractable->SetInteractable(false);
  UpdateLastPurchaseInfo(lab, l.cost, before, financesScript->cash);
  uiTextManagerScript->allowCashUpdateUI = false;
  uiAnimationManagerScript->Open(ScreenId::LabBoughtInfoScreen);
  achievementsAndLeaderboardsScript->JesseLetsCook();
  achievementsAndLeaderboardsScript->TheCook();
}

// ---- The owned-lab screen. ----

void DrugLabs::ShowSellControls(std::size_t shown) {
  const std::size_t picture = shown == kNone ? kNone : PictureOf(shown);
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    labs[i].sellLabIcon->SetActive(i == picture);
    labs[i].labUpgradeBtnActive->SetActive(i == shown);
    labs[i].labUpgradeStars->SetActive(i == shown);
    labs[i].closeSellLabButton->SetActive(i == shown);
    labs[i].labSellButton->SetActive(i == shown);
  }
}

void DrugLabs::OpenSellLabScreen(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  DrugLabUpgrades::LabUpgrade& u = drugLabsUpgradesScript->labs[i];
  ShowSellControls(i);
  const std::int64_t cash = financesScript->cash;
  // Left empty when an upgrade is due but unaffordable; a screen closed without its lab's close
  // would otherwise show the last line.
  u.upgradeTimeDisplay->SetText("");
  if (u.upgradeTime > 0) {
    u.upgradeTimeDisplay->SetText("Next Upgrade: " + std::to_string(u.upgradeTime) + " Months");
    u.upgradeLabButton->SetInteractable(false);
    u.upgradeLabMainButton->SetInteractable(false);
  }
  if (u.upgradeTime <= 0 && u.upgradeInt <= DrugLabUpgrades::kLastTimedLevel && cash >= u.upgradeCost) {
    u.upgradeTimeDisplay->SetText("Upgrade Available");
    u.upgradeLabButton->SetInteractable(true);
  }
  if (u.upgradeInt > DrugLabUpgrades::kLastTimedLevel) {
    u.upgradeTimeDisplay->SetText("Upgrade Maxed");
    u.upgradeLabButton->SetInteractable(false);
    u.upgradeLabMainButton->SetInteractable(false);
  }
  if (cash < u.upgradeCost) {
    u.upgradeLabButton->SetInteractable(false);
    u.upgradeLabMainButton->SetInteractable(false);
  }
  if (u.upgradeTime <= 0 && u.upgradeInt <= DrugLabUpgrades::kLastTimedLevel) u.upgradeLabMainButton->SetInteractable(true);
  RefreshScreenLines();
  sellLabProducedDrugsDisplay->SetText("Produced Units Per Year: " + std::to_string(labs[i].producedDrugs));
  sellLabStorageDisplay->SetText(StorageLine(i));
  uiTextManagerScript->OpenSellLabScreenTextSet(lab);
  drugLabsUpgradesScript->UpgradeStarsCheck();
}

void DrugLabs::CloseSellLabScreen(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  ShowSellControls(kNone);
  RefreshScreenLines();
  sellLabStorageDisplay->SetText("");
  drugLabsUpgradesScript->labs[i].upgradeTimeDisplay->SetText("");
  uiTextManagerScript->CloseSellLabScreenTextClear(lab);
}

// ---- Collecting. ----

void DrugLabs::ShowCollectControls(std::size_t shown) {
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    labs[i].closeCollectButton->SetActive(i == shown);
    labs[i].collectButton->SetActive(i == shown);
    labs[i].activateCollectInputField->SetActive(i == shown);
  }
}

void DrugLabs::OpenCollectLabScreen(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  Lab& l = labs[i];
  ShowCollectControls(i);
  RefreshScreenLines();
  uiTextManagerScript->OpenCollectScreenTextSet(lab);
  l.maxUnitsToCollectAmount = CollectLimit(lab);
  // The preset reaches the change handler like a typed amount and sets the button by it.
  l.collectInputField->SetText(std::to_string(l.maxUnitsToCollectAmount));
  l.ownedInputFieldValue = l.maxUnitsToCollectAmount;
  maxUnitsCanCollectDisplay->SetText("You can collect: " + std::to_string(l.maxUnitsToCollectAmount) + " Units");
}

void DrugLabs::OnValueChangedCollect(DrugLabType lab, const std::string& newValue) {
  Lab& l = Of(lab);
  const std::optional<int> value = ParseQuantity(newValue);
  l.ownedInputFieldValue = value.value_or(0);
  if (value) l.collectButtonInteractable->SetInteractable(*value >= 1 && *value <= l.maxUnitsToCollectAmount);
}

void DrugLabs::Collect(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  Lab& l = labs[i];
  const int v = l.ownedInputFieldValue;
  // Asked again here: the storage or the free space may have moved since the field was checked,
  // and a second tap finds the field cleared.
  if (v < 1 || v > CollectLimit(lab)) return;
  l.unitsToAdd = v;
  l.storageAmount -= v;
  DrugMarket::DrugState& drug = drugMarketScript->Of(kDrugLabRows[i].drug);
  drug.brought = SaturatingAdd(drug.brought, v);
  drug.inventoryButton->SetActive(true);
  inventoryScript->currentInventorySpace += v;
  CloseCollectLabScreen(lab);
  uiAnimationManagerScript->Close(ScreenId::CollectDrugScreen);
}

void DrugLabs::CloseCollectLabScreen(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  ShowCollectControls(kNone);
  RefreshScreenLines();
  sellLabStorageDisplay->SetText(StorageLine(i));
  collectDrugLabInventoryDisplay->SetText("");
  uiTextManagerScript->CloseCollectScreenTextClear(lab);
  labs[i].collectInputField->SetText("");
  maxUnitsCanCollectDisplay->SetText("");
}

// ---- The yearly production. ----

void DrugLabs::AddToStorage() {
  if (drugLabTime < std::numeric_limits<int>::max()) ++drugLabTime;
  if (drugLabTime < kMonthsPerYield) return;
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    Lab& l = labs[i];
    // Not capped here: the cap step of the next frame brings it down, after the month's save.
    if (!l.owned || l.storageAmount >= drugLabsUpgradesScript->labs[i].maxStorage) continue;
    l.storageAmount = SaturatingAdd(l.storageAmount, l.producedDrugs);
    if (settingsScript->drugLabsToggle->value() == 1.0f) uiAnimationManagerScript->Open(ScreenId::DrugLabPopUpScreen);
  }
  drugLabTime = 0;
}

}  // namespace kolvrane
