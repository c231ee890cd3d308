/*
 * Runs the drug labs from purchase to collection. The Store base handles buying and the owned-lab
 * screen through kLabStore and calls the Fill, Clear and OnBought steps here for what is
 * particular to labs. AddToStorage puts each period's output into a lab's storage, Update caps it
 * and refreshes the storage lines, and Collect moves units from there into the inventory and the
 * matching drug's stock. The caps live in DrugLabUpgrades, so the two components must both be
 * wired before either is used.
 */
#include "core/DrugLabs.h"

#include <algorithm>
#include <limits>

#include "core/DrugLabUpgrades.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Siblings.h"
#include "core/TimedUpgrade.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/Settings.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kDrugLabsComponent;
constexpr std::size_t kWeedLab = LabIndex(DrugLabType::WeedLab);

// A stored game may hold any figure; sums stop at the ends of the range instead of wrapping.
int SaturatingAdd(int a, int b) {
  // Adds in 64 bits, where two ints can't overflow, and then clamps: 2147483647 plus 5 stays
  // 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Tells the shared store code which lab field plays which part, by pointers to members, so that
// code needs no knowledge of labs. The designated initializers have to follow the order in which
// the setup types declare their members.
constexpr StoreSetup<DrugLab> kLabStore{
    .item =
        {
            .cost = &DrugLab::cost,
            .owned = &DrugLab::owned,
            .save = &DrugLab::save,
            .forSale = &DrugLab::mainLabButton,
            .ownedMarks = {&DrugLab::labOwnedIcon, &DrugLab::ownedLabButton},
            .buyPicture = &DrugLab::labIcon,
            .buyButton = &DrugLab::labBuyButtonInteractable,
            .buyControls = {&DrugLab::closeLabButton},
            .ownedPicture = &DrugLab::sellLabIcon,
            .ownedControls = {&DrugLab::labUpgradeBtnActive, &DrugLab::labUpgradeStars, &DrugLab::closeSellLabButton,
                              &DrugLab::labSellButton},
        },
    .ownedValue = &Finances::ownedPropertyValue,
    .boughtPopUp = ScreenId::LabBoughtInfoScreen,
    .cashDisplay = &UiTextManager::mainDrugLabCashDisplay,
    .removal = PopUpRemoval::AfterTheSlide,
};

// The collect screen is shared too: one lab's field and buttons at a time.
constexpr std::array<ItemPart<DrugLab>, 3> kCollectControls{&DrugLab::closeCollectButton, &DrugLab::collectButton,
                                                            &DrugLab::activateCollectInputField};

}  // namespace

DrugLabs::DrugLabs(engine::Game& game) : Store(game, labs, kLabStore) {}

// ---- Wiring and start. ----

void DrugLabs::Wire() {
  WireStore(kWho);
  FindSibling(game, drugMarketScript, "DrugMarket", kWho);
  FindSibling(game, inventoryScript, "Inventory", kWho);
  FindSibling(game, gameManagerScript, "GameManager", kWho);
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

  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    const LabNames n = NamesOf(kDrugLabRows[i]);
    Lab& l = labs[i];
    l.labIcon = &scene.RequireImage(n.icon, kWho).gameObject();
    // Kept in two forms: the button to enable or disable it, and its object to show or hide it.
    // The collect button below is handled the same way.
    l.labBuyButtonInteractable = &scene.RequireButton(n.buyButton, kWho);
    l.labBuyButton = &l.labBuyButtonInteractable->gameObject();
    l.closeLabButton = &scene.RequireButton(n.closeButton, kWho).gameObject();
    l.sellLabIcon = &scene.RequireImage(n.sellIcon, kWho).gameObject();
    l.labSellButton = &scene.RequireObject(n.sellButton, kWho);
    l.closeSellLabButton = &scene.RequireButton(n.closeSellButton, kWho).gameObject();
    l.labUpgradeBtnActive = &scene.RequireObject(n.upgradeBtnActive, kWho);
    l.labUpgradeStars = &scene.RequireObject(n.upgradeStars, kWho);
    l.collectInputField = &scene.RequireInput(n.collectInputField, kWho);
    l.activateCollectInputField = &scene.RequireObject(n.activateCollectInputField, kWho);
    l.closeCollectButton = &scene.RequireButton(n.closeCollectButton, kWho).gameObject();
    l.collectButtonInteractable = &scene.RequireButton(n.collectButton, kWho);
    l.collectButton = &l.collectButtonInteractable->gameObject();
    l.mainLabButton = &scene.RequireButton(n.mainButton, kWho);
    l.labOwnedIcon = &scene.RequireObject(n.ownedIcon, kWho);
    l.ownedLabButton = &scene.RequireButton(n.ownedButton, kWho).gameObject();
    l.labStorageDisplay = &scene.RequireText(n.storageDisplay, kWho);

    const DrugLabType lab = TypeOf(i);
    game.actions.Register(n.openCollect, [this, lab] { OpenCollectLabScreen(lab); });
    game.actions.Register(n.closeCollect, [this, lab] { CloseCollectLabScreen(lab); });
    game.actions.Register(n.collect, [this, lab] { Collect(lab); });
    // Registered as a text action, because the handler needs what was typed and not just the fact
    // of a change.
    game.actions.RegisterText(n.collectValueChanged,
                              [this, lab](const std::string& text) { OnValueChangedCollect(lab, text); });
  }
  InitializeInputFieldListeners();
}

void DrugLabs::InitializeInputFieldListeners() {
  // The field holds the name of an action, not a function. It must match the name registered in
  // Wire, so both are taken from NamesOf.
  for (std::size_t i = 0; i < kDrugLabCount; ++i)
    labs[i].collectInputField->onValueChanged = NamesOf(kDrugLabRows[i]).collectValueChanged;
}

void DrugLabs::Start() {
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    labs[i].cost = kDrugLabRows[i].price;
    // An owned-lab button may come without a text child, hence the test. The name depends on the
    // platform flag, so GameManager must already have been found.
    if (labs[i].ownedLabButton->text) labs[i].ownedLabButton->text->SetText(LabName(TypeOf(i)));
  }
  drugLabMainMenuDisplay->SetText(Ios() ? "Dope Labs" : "Drug Labs");
}

bool DrugLabs::Ios() const { return gameManagerScript->isAppleIos; }

std::string DrugLabs::LabName(DrugLabType lab) const {
  return kolvrane::LabName(LabOf(lab), Ios());
}

std::string DrugLabs::OperationItem(StoreOperation, std::size_t lab) const {
  return LabItemOf(kDrugLabRows[lab]);
}

// On iOS the weed lab's picture stands for every lab.
std::size_t DrugLabs::PictureOf(std::size_t lab) const { return Ios() ? kWeedLab : lab; }

// ---- Every frame. ----

void DrugLabs::Update() {
  UnitsCalculator();
  // Runs before the storage lines are written, so a line doesn't show more than the cap.
  CheckDrugLabStorage();
  for (std::size_t i = 0; i < kDrugLabCount; ++i) labs[i].labStorageDisplay->SetText(StorageLine(i));
}

int DrugLabs::CollectLimit(DrugLabType lab) const {
  // The free space now, not the marketplace's figure of the last frame: a trade may have moved it.
  const int limit = std::min(Of(lab).storageAmount, inventoryScript->FreeSpace());
  // Free space below zero would otherwise give a negative limit. With 40 units stored and room for
  // 25 the limit is 25; with room for -5 it is 0.
  return std::max(limit, 0);
}

void DrugLabs::UnitsCalculator() {
  for (std::size_t i = 0; i < kDrugLabCount; ++i) labs[i].maxUnitsToCollectAmount = CollectLimit(TypeOf(i));
}

void DrugLabs::CheckDrugLabStorage() {
  // Brings down what AddToStorage let past the cap: at level 1, 20 stored units plus a yield of 10
  // make 30, and this step leaves 25. A lab whose cap is still 0 is held at 0 units.
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    const int cap = drugLabsUpgradesScript->labs[i].maxStorage;
    if (labs[i].storageAmount >= cap) labs[i].storageAmount = cap;
  }
}

// Despite its name, currentInventorySpace counts the units carried, not the room left: Collect
// raises it by the amount taken.
std::string DrugLabs::InventorySpaceLine() const {
  return "Inventory Space: " + std::to_string(inventoryScript->currentInventorySpace) + "/" +
         std::to_string(inventoryScript->inventoryMaxSpace);
}

std::string DrugLabs::StorageLine(std::size_t lab) const {
  return "Storage: " + std::to_string(labs[lab].storageAmount) + "/" +
         std::to_string(drugLabsUpgradesScript->labs[lab].maxStorage);
}

// Writes the owned-lab and the collect screen together, so callers needn't know which is showing.
// A caller that wants one of these lines blank has to clear it afterwards.
void DrugLabs::RefreshScreenLines() {
  const std::string cash = engine::FormatMoney(financesScript->cash);
  const std::string space = InventorySpaceLine();
  sellDrugLabCashDisplay->SetText(cash);
  sellDrugLabInventoryDisplay->SetText(space);
  collectDrugLabCashDisplay->SetText(cash);
  collectDrugLabInventoryDisplay->SetText(space);
}

// ---- The store's own steps. ----

void DrugLabs::FillBuyScreen(std::size_t i) {
  uiTextManagerScript->OpenBuyLabScreenTextSet(TypeOf(i));
  RefreshScreenLines();
  labCostDisplay->SetText("Cost: " + engine::FormatMoney(labs[i].cost));
}

void DrugLabs::ClearBuyScreen(std::size_t) {
  RefreshScreenLines();
  labCostDisplay->SetText("");
}

void DrugLabs::OnBought(std::size_t i) {
  labCashDisplayPanel->SetText(engine::FormatMoney(financesScript->cash));
  labs[i].producedDrugs = kFirstOutput;
  // Without a cap above 0 the lab would count as full: AddToStorage would skip it and the step in
  // every frame would hold its storage at 0.
  drugLabsUpgradesScript->labs[i].maxStorage = kFirstStorage;
  myAssetsSection->SetActive(true);
}

void DrugLabs::ReportPurchase(std::size_t) {
  achievementsAndLeaderboardsScript->JesseLetsCook();
  achievementsAndLeaderboardsScript->TheCook();
}

// The owned-lab screen offers no sale: it leads to collecting and upgrading.
void DrugLabs::FillSellScreen(std::size_t i) {
  const DrugLabType lab = TypeOf(i);
  // Read with the price held now; the stars check below sets it afresh.
  const UpgradeStatus status = drugLabsUpgradesScript->ShowStatus(lab);
  drugLabsUpgradesScript->labs[i].upgradeLabMainButton->SetInteractable(status.offered);
  RefreshScreenLines();
  sellLabProducedDrugsDisplay->SetText("Produced Units Per Year: " + std::to_string(labs[i].producedDrugs));
  sellLabStorageDisplay->SetText(StorageLine(i));
  uiTextManagerScript->OpenSellLabScreenTextSet(lab);
  // Also refreshes the increases that SetLabUpgrade shows if the player goes on from here to the
  // upgrade screen.
  drugLabsUpgradesScript->UpgradeStarsCheck();
}

void DrugLabs::ClearSellScreen(std::size_t i) {
  RefreshScreenLines();
  sellLabStorageDisplay->SetText("");
  // The months line belongs to the upgrade component's row, yet it appears on this screen and so
  // is cleared along with it.
  drugLabsUpgradesScript->labs[i].upgradeTimeDisplay->SetText("");
  uiTextManagerScript->CloseSellLabScreenTextClear(TypeOf(i));
}

// ---- Collecting. ----

void DrugLabs::OpenCollectLabScreen(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  Lab& l = labs[i];
  ShowOnly(kCollectControls, i);
  RefreshScreenLines();
  uiTextManagerScript->OpenCollectScreenTextSet(lab);
  // Has to be set before the preset below, because the change handler compares the field's amount
  // with this limit. With 40 stored and room for 25, the preset is 25 and the button is enabled;
  // with no room it is 0 and the button is disabled.
  l.maxUnitsToCollectAmount = CollectLimit(lab);
  // The preset reaches the change handler like a typed amount and sets the button by it.
  l.collectInputField->SetText(std::to_string(l.maxUnitsToCollectAmount));
  // Collect takes its amount from here, not from the input field's text.
  l.ownedInputFieldValue = l.maxUnitsToCollectAmount;
  maxUnitsCanCollectDisplay->SetText("You can collect: " + std::to_string(l.maxUnitsToCollectAmount) + " Units");
}

void DrugLabs::OnValueChangedCollect(DrugLabType lab, const std::string& newValue) {
  Lab& l = Of(lab);
  const std::optional<int> value = ParseQuantity(newValue);
  // Text that gives no number counts as 0, which Collect refuses, so the button can be left as it
  // was. An amount over the limit is still kept, for example 30 against 25; the button is then
  // disabled and Collect checks again.
  l.ownedInputFieldValue = value.value_or(0);
  if (value) l.collectButtonInteractable->SetInteractable(*value >= 1 && *value <= l.maxUnitsToCollectAmount);
}

void DrugLabs::Collect(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  Lab& l = labs[i];
  // Copied because closing the screen further down clears the field, and the change handler then
  // overwrites this value.
  const int v = l.ownedInputFieldValue;
  // Asked again here: the storage or the free space may have moved since the field was checked,
  // and a second tap finds the field cleared.
  if (v < 1 || v > CollectLimit(lab)) return;
  l.unitsToAdd = v;
  // Can't go below zero, as the limit just checked is at most the stored amount.
  l.storageAmount -= v;
  DrugMarket::DrugState& drug = drugMarketScript->Of(kDrugLabRows[i].drug);
  // The units join those already held of the lab's drug, and its inventory button is shown in case
  // there were none before.
  drug.brought = SaturatingAdd(drug.brought, v);
  drug.inventoryButton->SetActive(true);
  inventoryScript->currentInventorySpace += v;
  // Comes after the figures have moved, so the lines it rewrites show the new state. Taking 25 of
  // 40 units with 75 of 100 carried leaves 15 in storage and the inventory at 100/100.
  CloseCollectLabScreen(lab);
  uiAnimationManagerScript->Close(ScreenId::CollectDrugScreen);
}

void DrugLabs::CloseCollectLabScreen(DrugLabType lab) {
  const std::size_t i = LabIndex(lab);
  if (i >= kDrugLabCount) return;
  // With kNoItem no lab is chosen, so the collect controls of all labs are hidden.
  ShowOnly(kCollectControls, kNoItem);
  RefreshScreenLines();
  sellLabStorageDisplay->SetText(StorageLine(i));
  // Must follow RefreshScreenLines, which has just written this same line.
  collectDrugLabInventoryDisplay->SetText("");
  uiTextManagerScript->CloseCollectScreenTextClear(lab);
  labs[i].collectInputField->SetText("");
  maxUnitsCanCollectDisplay->SetText("");
}

// ---- The yearly production. ----

void DrugLabs::AddToStorage() {
  // One call counts as one month, and the counter stops at the largest int instead of overflowing.
  // It is shared by all labs, so one bought a month before the yield still receives its full
  // yearly output.
  if (drugLabTime < std::numeric_limits<int>::max()) ++drugLabTime;
  // A stored counter already past the threshold pays out on the next call and gives one yield, not
  // several.
  if (drugLabTime < kMonthsPerYield) return;
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    Lab& l = labs[i];
    // Not capped here: the cap step of the next frame brings it down, after the month's save.
    if (!l.owned || l.storageAmount >= drugLabsUpgradesScript->labs[i].maxStorage) continue;
    // At level 2, 90 stored units plus 25 make 115, which the next frame cuts to 100. A lab that
    // is already full is skipped above and so opens no pop-up either.
    l.storageAmount = SaturatingAdd(l.storageAmount, l.producedDrugs);
    if (settingsScript->drugLabsToggle->value() == 1.0f) uiAnimationManagerScript->Open(ScreenId::DrugLabPopUpScreen);
  }
  // Restarts the count even when no lab could take a yield, so a missed one isn't made up later.
  drugLabTime = 0;
}

}  // namespace kolvrane
