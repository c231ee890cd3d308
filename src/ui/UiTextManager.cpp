/*
 * Fills the game's texts from the components that own the figures and runs the animated cash
 * counter. Wire resolves the sibling components and scene widgets, mostly through name tables, and
 * has to come first because the later methods use those pointers untested. Start writes the
 * platform-dependent names once, and Update then rewrites the status, money and marketplace texts
 * each frame. The Open and Close pairs fill and empty shared detail screens on demand. Cash counts
 * go through a queue drained by one routine, and allowCashUpdateUI keeps the frame refresh off the
 * money texts while it is false.
 */
#include "ui/UiTextManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/Siblings.h"
#include "engine/Format.h"

#include "core/Airport.h"
#include "core/DrugMarket.h"
#include "core/Labs.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Player.h"

namespace kolvrane {

namespace {

// Passed with each lookup as the name of the component that asks for the sibling or widget.
constexpr const char* kWho = "UiTextManager";

// ---- What the texts show, read from the components that own it. ----

struct DrugFigures {
  // A snapshot of one market row, taken anew for each use. The amounts are copies, but the two
  // input fields are the market's own objects and may be null, so callers test them before
  // writing.
  std::int64_t price;
  std::int64_t qty;
  double averagePrice;
  std::int64_t held;
  std::int64_t maxUnitsToBuy;
  engine::InputField* buyInputField;
  engine::InputField* sellInputField;
};

// Does no range check: callers either loop below kDrugCount or return early on a larger index. The
// market's brought count becomes held here, the amount the sell texts show.
DrugFigures FiguresOf(const DrugMarket& market, std::size_t drug) {
  const auto& d = market.drugs[drug];
  return {d.price, d.qty, d.averagePrice, d.brought, d.maxUnitsToBuy, d.buyInputField, d.sellInputField};
}

// ---- The widget tables. ----

constexpr std::size_t kCrack = static_cast<std::size_t>(Drug::Crack);
// On iOS the dialogs light this row's icon whichever drug is open, so opening and closing have to
// pick it by the same test.
constexpr std::size_t kWeed = static_cast<std::size_t>(Drug::Weed);
// Plays the same part for the collect screen, where one lab icon stands in for the others on iOS.
constexpr std::size_t kWeedLab = static_cast<std::size_t>(DrugLabType::WeedLab);

const char* DrugName(std::size_t drug, bool ios) {
  return engine::Wording(ios, kDrugs[drug].name, kDrugs[drug].iosName);
}

std::string AmmoHeldLabel(const AmmoClassRow& a) { return engine::Spelled(a.heldLabel, std::string(a.name) + ": "); }

// The cash displays in their refresh order; the profile's alone carries a label. The panel is
// where the scene places one; the home screen's sits in its status bar instead.
struct CashDisplayRow {
  // The scene object's name, by which Wire looks the text up; a renamed object needs the same
  // change here.
  const char* name;
  // A pointer to member, so a single loop can wire the displays and another can refresh them
  // without naming each field.
  engine::Text* UiTextManager::*field;
  const char* panel;
  bool labelled = false;
};

// Drives the wiring, the frame refresh and CashDisplayPlacements, so a new cash display needs its
// field and a row here. The size has to match the number of rows: too small does not compile,
// while too large leaves trailing rows with a null name and field, which Wire would then use.
constexpr std::array<CashDisplayRow, 33> kCashDisplays{{
    {"cashHomeDisplay", &UiTextManager::cashHomeDisplay, nullptr},
    {"companyCashDisplay", &UiTextManager::companyCashDisplay, "businessMenuScreen"},
    {"residentialCashDisplay", &UiTextManager::residentialCashDisplay, "residentialMenuScreen"},
    {"mainDrugLabCashDisplay", &UiTextManager::mainDrugLabCashDisplay, "labMenuScreen"},
    {"buyDrugLabCashDisplay", &UiTextManager::buyDrugLabCashDisplay, "buyLabScreen"},
    {"profileCashDisplay", &UiTextManager::profileCashDisplay, "profileScreen", true},
    {"gunstoreCashDisplay", &UiTextManager::gunstoreCashDisplay, "gunStoreScreen"},
    {"micksMotorsCashDisplay", &UiTextManager::micksMotorsCashDisplay, "micksMotorsScreen"},
    {"aircraftCashDisplay", &UiTextManager::aircraftCashDisplay, "aircraftScreen"},
    {"crimeScreenCashDisplay", &UiTextManager::crimeScreenCashDisplay, "crimeScreen"},
    {"jewlerryStoreCashDisplay", &UiTextManager::jewlerryStoreCashDisplay, "jewleryMenuScreen"},
    {"buyGunCashDisplay", &UiTextManager::buyGunCashDisplay, "buyGunScreen"},
    {"sellGunCashDisplay", &UiTextManager::sellGunCashDisplay, "sellGunScreen"},
    {"buyAmmoCashDisplay", &UiTextManager::buyAmmoCashDisplay, "buyAmmoScreen"},
    {"buyCarCashDisplay", &UiTextManager::buyCarCashDisplay, "buyCarScreen"},
    {"sellCarCashDisplay", &UiTextManager::sellCarCashDisplay, "sellCarScreen"},
    {"buyAircraftCashDisplay", &UiTextManager::buyAircraftCashDisplay, "buyPlaneScreen"},
    {"sellAircraftCashDisplay", &UiTextManager::sellAircraftCashDisplay, "sellPlaneScreen"},
    {"buyCompanyCashDisplay", &UiTextManager::buyCompanyCashDisplay, "buyCompanyScreen"},
    {"sellCompanyCashDisplay", &UiTextManager::sellCompanyCashDisplay, "sellCompanyScreen"},
    {"buyResidentialCashDisplay", &UiTextManager::buyResidentialCashDisplay, "buyResidentialScreen"},
    {"sellResidentialCashDisplay", &UiTextManager::sellResidentialCashDisplay, "sellResidentialScreen"},
    {"buyJewleryCashDisplay", &UiTextManager::buyJewleryCashDisplay, "buyJewleryScreen"},
    {"sellJewleryCashDisplay", &UiTextManager::sellJewleryCashDisplay, "sellJewleryScreen"},
    {"airportCashDisplay", &UiTextManager::airportCashDisplay, "airportScreen"},
    {"visitDoctorsCashDisplay", &UiTextManager::visitDoctorsCashDisplay, "doctorsScreen"},
    {"takeDrivingTestCashDisplay", &UiTextManager::takeDrivingTestCashDisplay, "drivingTestScreen"},
    {"takeAircraftTestCashDisplay", &UiTextManager::takeAircraftTestCashDisplay, "aircraftTestScreen"},
    {"playLottoCashDisplay", &UiTextManager::playLottoCashDisplay, "lottoScreen"},
    {"bribeCopsCashDisplay", &UiTextManager::bribeCopsCashDisplay, "bribeCopsScreen"},
    {"myJobsCashDisplay", &UiTextManager::myJobsCashDisplay, "myJobScreen"},
    {"availableJobsCashDisplay", &UiTextManager::availableJobsCashDisplay, "legalJobsScreen"},
    {"departuresCashDisplay", &UiTextManager::departuresCashDisplay, "departuresScreen"},
}};

struct TextFieldRow {
  const char* name;
  engine::Text* UiTextManager::*field;
};

// These texts share only their wiring. Each is written by the method that knows its content, so a
// new row is found in the scene but stays out of the cash loop in UpdateUI.
constexpr std::array<TextFieldRow, 23> kOtherTexts{{
    {"cashBuyMarketplaceDisplay", &UiTextManager::cashBuyMarketplaceDisplay},
    {"cashSellMarketplaceDisplay", &UiTextManager::cashSellMarketplaceDisplay},
    {"netWorthDisplay", &UiTextManager::netWorthDisplay},
    {"monthlyIncomeDisplay", &UiTextManager::monthlyIncomeDisplay},
    {"ageDisplay", &UiTextManager::ageDisplay},
    {"dateDisplay", &UiTextManager::dateDisplay},
    {"inventorySpaceText", &UiTextManager::inventorySpaceText},
    {"inventorySpaceBuyDrugScreenDisplay", &UiTextManager::inventorySpaceBuyDrugScreenDisplay},
    {"inventorySpaceSellDrugScreenDisplay", &UiTextManager::inventorySpaceSellDrugScreenDisplay},
    {"buyDrugNameDisplay", &UiTextManager::buyDrugNameDisplay},
    {"buyDrugPriceDisplay", &UiTextManager::buyDrugPriceDisplay},
    {"MaxUnitsCanBuyDisplay", &UiTextManager::MaxUnitsCanBuyDisplay},
    {"sellDrugNameDisplay", &UiTextManager::sellDrugNameDisplay},
    {"sellDrugPriceDisplay", &UiTextManager::sellDrugPriceDisplay},
    {"MaxUnitsCanSellDisplay", &UiTextManager::MaxUnitsCanSellDisplay},
    {"buyAmmoNameDisplay", &UiTextManager::buyAmmoNameDisplay},
    {"buyAmmoPriceDisplay", &UiTextManager::buyAmmoPriceDisplay},
    {"MaxAmmoUnitsCanBuyDisplay", &UiTextManager::MaxAmmoUnitsCanBuyDisplay},
    {"currentAmmoDisplay", &UiTextManager::currentAmmoDisplay},
    {"buyLabNameDisplay", &UiTextManager::buyLabNameDisplay},
    {"sellLabNameDisplay", &UiTextManager::sellLabNameDisplay},
    {"collectLabNameDisplay", &UiTextManager::collectLabNameDisplay},
    {"mainMenuBottomBarGameNameTextDisplay", &UiTextManager::mainMenuBottomBarGameNameTextDisplay},
}};

// The lists whose contents scroll back to the top, each with the panel the scene places it in;
// the marketplace lists sit inside the home screen's marketplace instead.
struct ScrollListRow {
  const char* name;
  const char* panel;
};

// Row order is the index order of listContents, which Wire fills in step with this table. The size
// comes from kScrollListCount in the header, so adding a list means raising that constant too.
constexpr std::array<ScrollListRow, kScrollListCount> kScrollLists{{
    {"buyDrugMarketplacePositionReset", nullptr},
    {"sellDrugMarketplacePositionReset", nullptr},
    {"shoppingListPositionReset", "shoppingMenuScreen"},
    {"businessListPositionReset", "businessMenuScreen"},
    {"myBusinessListPositionReset", "myBusinessMenuScreen"},
    {"residentialListPositionReset", "residentialMenuScreen"},
    {"myResidentialListPositionReset", "myResidentialMenuScreen"},
    {"gunstoreListPositionReset", "gunStoreScreen"},
    {"myWeaponsListPositionReset", "myGunsScreen"},
    {"meleeListPositionReset", "meleeWeaponsScreen"},
    {"handgunListPositionReset", "handgunWeaponsScreen"},
    {"shotgunListPositionReset", "shotgunWeaponsScreen"},
    {"assualtRifleListPositionReset", "machinegunWeaponsScreen"},
    {"submachineGunListPositionReset", "submachinegunWeaponsScreen"},
    {"sniperRifleListPositionReset", "sniperRifleWeaponsScreen"},
    {"micksMotorsListPositionReset", "micksMotorsScreen"},
    {"standardCarsListPositionReset", "standardCarMenuScreen"},
    {"midRangeCarsListPositionReset", "midRangeCarMenuScreen"},
    {"eliteCarsListPositionReset", "eliteCarMenuScreen"},
    {"myCarsListPositionReset", "myCarsScreen"},
    {"aircraftsListPositionReset", "aircraftScreen"},
    {"helicoptersListPositionReset", "helicopterScreen"},
    {"smallPlanesListPositionReset", "smallPlaneScreen"},
    {"jetPlaneListPositionReset", "jetPlaneScreen"},
    {"myAircraftsListPositionReset", "myAircraftScreen"},
    {"jewleryListPositionReset", "jewleryMenuScreen"},
    {"myJewleryListPositionReset", "myJewleryMenuScreen"},
    {"fightScreenListPositonReset", "fightScreen"},
    {"airportListPositionReset", "airportScreen"},
    {"jobsListPositionReset", "legalJobsScreen"},
    {"crimeListPositionReset", "crimeScreen"},
}};

// Writes bare digits without grouping, so 12500 gives "12500". That suits the input fields as well
// as the labels.
std::string Plain(std::int64_t v) { return std::to_string(v); }

// Steps from `from` toward `to` by the fraction t of the way, never past `to`: the span of two
// 64-bit amounts may not fit in 64 signed bits, so it is measured unsigned.
std::int64_t Interpolate(std::int64_t from, std::int64_t to, double t) {
  // The exact ends are returned before any floating point work, so a finished count lands on the
  // precise amount even where a double could not hold it.
  if (t >= 1) return to;
  if (t <= 0) return from;
  const bool rising = to > from;
  // Subtracting as unsigned gives the true distance even across zero: from -10 to 5 the span is
  // 15.
  const std::uint64_t span = rising ? static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from)
                                    : static_cast<std::uint64_t>(from) - static_cast<std::uint64_t>(to);
  // Truncation keeps the steps whole and on the near side of the target. From 1000 to 1999 at t =
  // 0.25 the span is 999, 249.75 becomes 249 and the result is 1249; counting down from 1999 to
  // 1000 gives 1750.
  const double step = std::trunc(static_cast<double>(span) * t);
  // A very large span can round up when it becomes a double, as far as 2^64, which no longer fits
  // the unsigned type. Comparing before the cast keeps the conversion in range and the step within
  // the span.
  const std::uint64_t s = step >= static_cast<double>(span) ? span : static_cast<std::uint64_t>(step);
  const std::uint64_t base = static_cast<std::uint64_t>(from);
  // The unsigned sum may wrap, and the cast back undoes it: from -10 to 5 at t = 0.5 the step is
  // 7, and the wrapped base plus 7 reads as -3.
  return static_cast<std::int64_t>(rising ? base + s : base - s);
}

// Channels run from 0 to 1, so values on the 0 to 255 scale are divided down: 206 becomes about
// 0.81.
constexpr engine::Color kRisingColor{206.0f / 255.0f, 1.0f, 185.0f / 255.0f, 1.0f};
constexpr engine::Color kFallingColor{1.0f, 0.0f, 81.0f / 255.0f, 1.0f};
// The font size reached at the end of a count, relative to the display's own: a size of 40 grows
// to 48.
constexpr float kGrowth = 1.2f;

}  // namespace

// Static and built from the constant table alone, so it works without a scene or a wired
// component. The returned names point at string literals and stay valid for the life of the
// program.
std::vector<UiTextManager::Placement> UiTextManager::CashDisplayPlacements() {
  std::vector<Placement> rows;
  for (const CashDisplayRow& row : kCashDisplays) rows.push_back({row.name, row.panel, row.labelled});
  return rows;
}

std::vector<UiTextManager::Placement> UiTextManager::ScrollListPlacements() {
  std::vector<Placement> rows;
  // A list has no text to label, so the labelled flag is false for each row.
  for (const ScrollListRow& row : kScrollLists) rows.push_back({row.name, row.panel, false});
  return rows;
}

// ---- Wiring and start. ----

void UiTextManager::InitializeScripts() {
  // Fills the pointers that the texts are read through. Ios, the refresh and the dialogs
  // dereference them directly, so this has to run before any of those.
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, gameManagerScript, "GameManager", kWho);
  FindSibling(game, playerScript, "Player", kWho);
  FindSibling(game, inventoryScript, "Inventory", kWho);
  FindSibling(game, drugMarketScript, "DrugMarket", kWho);
  FindSibling(game, airportScript, "Airport", kWho);
  FindSibling(game, gunStoreScript, "GunStore", kWho);
}

void UiTextManager::Wire() {
  InitializeScripts();
  engine::Scene& scene = game.scene;
  // Stores each found text in the field its row names; from here on UpdateUI can walk the same
  // table without checking for null.
  for (const auto& row : kCashDisplays) this->*row.field = &scene.RequireText(row.name, kWho);
  for (const auto& row : kOtherTexts) this->*row.field = &scene.RequireText(row.name, kWho);

  for (std::size_t i = 0; i < kDrugCount; ++i) {
    // The widget names are derived from the drug's catalogue row, so a drug added there needs
    // scene objects with the matching names.
    const DrugMarketNames n = MarketNamesOf(kDrugs[i]);
    DrugWidgets& w = drugs[i];
    // Looked up as an image but kept as its game object, since the code only switches icons on and
    // off.
    w.buyMainMarketIcon = &scene.RequireImage(n.buy.mainMarketIcon, kWho).gameObject();
    w.buyWeedMainMarketIcon = &scene.RequireImage(n.buy.weedMainMarketIcon, kWho).gameObject();
    w.buyDrugNameDisplay = &scene.RequireText(n.buy.drugNameDisplay, kWho);
    w.buyPriceDisplay = &scene.RequireText(n.buy.priceDisplay, kWho);
    w.buyQtyDisplay = &scene.RequireText(n.buy.qtyDisplay, kWho);
    w.sellMainMarketIcon = &scene.RequireImage(n.sell.mainMarketIcon, kWho).gameObject();
    w.sellWeedMainMarketIcon = &scene.RequireImage(n.sell.weedMainMarketIcon, kWho).gameObject();
    w.sellDrugNameDisplay = &scene.RequireText(n.sell.drugNameDisplay, kWho);
    w.sellAveragePriceDisplay = &scene.RequireText(n.sell.priceDisplay, kWho);
    w.sellQtyDisplay = &scene.RequireText(n.sell.qtyDisplay, kWho);
    w.buyIcon = &scene.RequireImage(n.buy.icon, kWho).gameObject();
    w.sellIcon = &scene.RequireImage(n.sell.icon, kWho).gameObject();
  }
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    const LabNames n = NamesOf(kDrugLabRows[i]);
    labs[i].labNameDisplay = &scene.RequireText(n.nameDisplay, kWho);
    labs[i].myLabsDisplay = &scene.RequireText(n.myLabsDisplay, kWho);
    labs[i].collectIcon = &scene.RequireImage(n.collectIcon, kWho).gameObject();
  }
  // Index i means the same list in both arrays, which is what ties a row's name to its contents.
  for (std::size_t i = 0; i < kScrollListCount; ++i) listContents[i] = &scene.RequireRect(kScrollLists[i].name, kWho);

  // The registered action keeps a pointer to this component, so the component has to outlive any
  // call of it.
  game.actions.Register("UiTextManager.ListContentScrollReset", [this] { ListContentScrollReset(); });
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    // A fresh constant for each turn, captured by value: the action runs long after the loop, when
    // a reference to it would dangle.
    const auto lab = static_cast<DrugLabType>(i);
    game.actions.Register(NamesOf(kDrugLabRows[i]).closeBuyTextClear, [this, lab] { CloseBuyLabScreenTextClear(lab); });
  }
}

// Needs gameManagerScript, so it can be called only once InitializeScripts has found the game
// manager.
bool UiTextManager::Ios() const { return gameManagerScript->isAppleIos; }

// The list names and icons are chosen once, here, while the detail screens ask Ios at each
// opening. A platform flag changed after Start would therefore reach the dialogs but not the
// lists.
void UiTextManager::Start() {
  const bool ios = Ios();
  mainMenuBottomBarGameNameTextDisplay->SetText(ios ? "Kolvrane 1.15" : "Kolvrane 1.37");
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    DrugWidgets& w = drugs[i];
    const char* name = DrugName(i, ios);
    w.buyDrugNameDisplay->SetText(name);
    w.sellDrugNameDisplay->SetText(name);
    // The two icons of a row get opposite states, so exactly one of them shows on each side of the
    // market.
    w.buyMainMarketIcon->SetActive(!ios);
    w.sellMainMarketIcon->SetActive(!ios);
    w.buyWeedMainMarketIcon->SetActive(ios);
    w.sellWeedMainMarketIcon->SetActive(ios);
  }
  for (std::size_t i = 0; i < kDrugLabCount; ++i) {
    const std::string name = LabName(kDrugLabRows[i], ios);
    labs[i].labNameDisplay->SetText(name);
    labs[i].myLabsDisplay->SetText("My " + name);
  }
}

// ---- The per-frame refresh. ----

void UiTextManager::Update() {
  // AfterInput repeats only this first half, so after input the status and money texts are current
  // at once, while the marketplace rows follow at the next Update.
  UpdateUI();
  MarketplacePriceAndQtyTextChecker();
}

std::string UiTextManager::InventorySpaceLine() const {
  return "Inventory Space: " + Plain(inventoryScript->currentInventorySpace) + "/" +
         Plain(inventoryScript->inventoryMaxSpace);
}

// Kept apart from the money texts so that age and date go on changing while those are held.
void UiTextManager::Checker() {
  ageDisplay->SetText("Age:" + Plain(playerScript->playerAge));
  dateDisplay->SetText(" Year " + Plain(gameManagerScript->year) + " Month " + Plain(gameManagerScript->month));
}

void UiTextManager::UpdateUI() {
  Checker();
  inventorySpaceText->SetText(InventorySpaceLine());
  // Holds back net worth and monthly income as well as the cash displays. Without this return, the
  // refresh would put the final cash on a display before its count has run.
  if (!allowCashUpdateUI) return;
  netWorthDisplay->SetText("Networth: " + engine::FormatMoney(financesScript->netWorth));
  monthlyIncomeDisplay->SetText("Monthly Income: " + engine::FormatMoney(financesScript->monthlyEarnings));
  // Formatted once and shared by the whole table, so all cash displays show the same amount within
  // a refresh.
  const std::string cash = engine::FormatMoney(financesScript->cash);
  const std::string labelled = "Cash: " + cash;
  for (const auto& row : kCashDisplays) (this->*row.field)->SetText(row.labelled ? labelled : cash);
}

// Does not look at allowCashUpdateUI: prices and quantities stay live during a purchase. The buy
// side shows the market's quantity, the sell side what the player holds.
void UiTextManager::MarketplacePriceAndQtyTextChecker() {
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    const DrugFigures f = FiguresOf(*drugMarketScript, i);
    DrugWidgets& w = drugs[i];
    w.buyPriceDisplay->SetText(engine::FormatMoney(f.price));
    w.buyQtyDisplay->SetText(Plain(f.qty));
    std::string average = "$";
    // The average is a double, so it is formatted as a plain number with the dollar sign put in
    // front by hand.
    average += engine::FormatN0(f.averagePrice);
    w.sellAveragePriceDisplay->SetText(average);
    w.sellQtyDisplay->SetText(Plain(f.held));
  }
}

void UiTextManager::ListContentScrollReset() {
  // Moves each list, on screen or not, back to its origin, so whichever is shown next starts at
  // the top.
  for (engine::RectTransform* list : listContents) list->SetAnchoredPosition({0, 0});
}


// ---- Drug detail screens. ----

// The dialog can also be closed by its plain close, which clears nothing: hiding the other drugs'
// icons here keeps one from lingering into the next drug's dialog.
void UiTextManager::ShowOnly(engine::GameObject* DrugWidgets::*icon, std::size_t shown) {
  // The icon is given as a member, so the buy and sell dialogs share this loop. Since it sets
  // every row, the right icon is lit whatever state the last dialog left behind.
  for (std::size_t i = 0; i < kDrugCount; ++i) (drugs[i].*icon)->SetActive(i == shown);
}

void UiTextManager::OpenBuyDrugScreenTextSet(std::size_t drug) {
  // An index outside the catalogue leaves the screen untouched instead of reading past the arrays.
  if (drug >= kDrugCount) return;
  const bool ios = Ios();
  const DrugFigures f = FiguresOf(*drugMarketScript, drug);
  // The name and figures come from the drug itself; on iOS only the icon is swapped for the shared
  // one.
  ShowOnly(&DrugWidgets::buyIcon, ios ? kWeed : drug);
  buyDrugNameDisplay->SetText(DrugName(drug, ios));
  buyDrugPriceDisplay->SetText("Price Per Unit: " + engine::FormatMoney(f.price));
  inventorySpaceBuyDrugScreenDisplay->SetText(InventorySpaceLine());
  // This text is not in the cash table, so the frame refresh leaves it as written here.
  cashBuyMarketplaceDisplay->SetText(engine::FormatMoney(financesScript->cash));
  MaxUnitsCanBuyDisplay->SetText("You can buy: " + Plain(f.maxUnitsToBuy) + " Units");
  // Goes through the field's change handler, as typed input would.
  if (f.buyInputField) f.buyInputField->SetText(Plain(f.maxUnitsToBuy));
}

// Expects the same drug as the opening, because the icon and the input field are picked by it; the
// texts are shared by all drugs.
void UiTextManager::CloseBuyDrugScreenTextClear(std::size_t drug) {
  if (drug >= kDrugCount) return;
  // Mirrors the choice made on opening. Using the drug's own row on iOS would leave the shared
  // icon lit.
  drugs[Ios() ? kWeed : drug].buyIcon->SetActive(false);
  buyDrugNameDisplay->SetText("");
  buyDrugPriceDisplay->SetText("$");
  inventorySpaceBuyDrugScreenDisplay->SetText("");
  cashBuyMarketplaceDisplay->SetText("");
  MaxUnitsCanBuyDisplay->SetText("");
  if (auto* field = FiguresOf(*drugMarketScript, drug).buyInputField) field->SetText("");
}

void UiTextManager::OpenSellDrugScreenTextSet(std::size_t drug) {
  if (drug >= kDrugCount) return;
  const bool ios = Ios();
  const DrugFigures f = FiguresOf(*drugMarketScript, drug);
  // The sell dialog has its own icon set, so this leaves the buy icons as they are.
  ShowOnly(&DrugWidgets::sellIcon, ios ? kWeed : drug);
  sellDrugNameDisplay->SetText(DrugName(drug, ios));
  sellDrugPriceDisplay->SetText("Price Per Unit: " + engine::FormatMoney(f.price));
  inventorySpaceSellDrugScreenDisplay->SetText(InventorySpaceLine());
  const std::string cash = engine::FormatMoney(financesScript->cash);
  // Crack outside iOS is the one case with a label: with a formatted amount of $500 it reads
  // "Cash: $500", the others "$500".
  cashSellMarketplaceDisplay->SetText(drug == kCrack && !ios ? "Cash: " + cash : cash);
  // The limit is the amount held, and the input field starts at the same number, so confirming
  // unchanged offers the whole stock.
  MaxUnitsCanSellDisplay->SetText("You can sell: " + Plain(f.held) + " Units");
  if (f.sellInputField) f.sellInputField->SetText(Plain(f.held));
}

void UiTextManager::CloseSellDrugScreenTextClear(std::size_t drug) {
  if (drug >= kDrugCount) return;
  drugs[Ios() ? kWeed : drug].sellIcon->SetActive(false);
  sellDrugNameDisplay->SetText("");
  sellDrugPriceDisplay->SetText("");
  // For crack the space line is refreshed and stays on the screen; for the other drugs it is
  // emptied.
  inventorySpaceSellDrugScreenDisplay->SetText(drug == kCrack ? InventorySpaceLine() : "");
  cashSellMarketplaceDisplay->SetText("");
  MaxUnitsCanSellDisplay->SetText("");
}


// ---- Ammunition. ----

void UiTextManager::OpenBuyAmmoScreenTextSet(AmmoKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  // One check covers both kAmmoClasses and the store's ammo array, which are indexed alike. A
  // negative kind would become a huge unsigned number and be turned away here too.
  if (i >= kAmmoKinds) return;
  const GunStore::Ammo& a = gunStoreScript->ammo[i];
  buyAmmoNameDisplay->SetText(engine::Wording(Ios(), kAmmoClasses[i].name, kAmmoClasses[i].iosName));
  buyAmmoPriceDisplay->SetText(engine::FormatMoney(a.cost));
  currentAmmoDisplay->SetText(AmmoHeldLabel(kAmmoClasses[i]) + engine::FormatN0(a.held));
  MaxAmmoUnitsCanBuyDisplay->SetText("You can buy: " + engine::FormatN0(a.maxUnitsToBuy) + " Units");
  // Starts the field at the largest amount that can be bought; a kind without a field still gets
  // its texts.
  if (a.inputField) a.inputField->SetText(engine::FormatN0(a.maxUnitsToBuy));
}

void UiTextManager::CloseBuyAmmoScreenTextClear(AmmoKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  if (i >= kAmmoKinds) return;
  buyAmmoNameDisplay->SetText("");
  buyAmmoPriceDisplay->SetText("$");
  currentAmmoDisplay->SetText("");
  MaxAmmoUnitsCanBuyDisplay->SetText("");
  // The field belongs to the ammo kind, unlike the shared texts above, so the kind has to be the
  // one that was opened.
  if (auto* field = gunStoreScript->ammo[i].inputField) field->SetText("");
}

// ---- Drug labs. ----

void UiTextManager::OpenBuyLabScreenTextSet(DrugLabType lab) {
  const auto i = static_cast<std::size_t>(lab);
  if (i >= kDrugLabCount) return;
  // The buy screen is shared by the labs, so the name is all that changes here from one lab to the
  // next.
  buyLabNameDisplay->SetText(LabScreenName(kDrugLabRows[i], Ios()));
}

// The lab is ignored because one name text serves them all. The parameter stays so the call
// matches its opening counterpart and the close action registered for each lab.
void UiTextManager::CloseBuyLabScreenTextClear(DrugLabType) { buyLabNameDisplay->SetText(""); }

void UiTextManager::OpenSellLabScreenTextSet(DrugLabType lab) {
  const auto i = static_cast<std::size_t>(lab);
  if (i >= kDrugLabCount) return;
  sellLabNameDisplay->SetText(LabScreenName(kDrugLabRows[i], Ios()));
}

void UiTextManager::CloseSellLabScreenTextClear(DrugLabType) { sellLabNameDisplay->SetText(""); }

void UiTextManager::OpenCollectScreenTextSet(DrugLabType lab) {
  const auto i = static_cast<std::size_t>(lab);
  if (i >= kDrugLabCount) return;
  const bool ios = Ios();
  // The icon is shared on iOS but the name below is not, so the row index is still needed for the
  // text.
  labs[ios ? kWeedLab : i].collectIcon->SetActive(true);
  collectLabNameDisplay->SetText(LabCollectName(kDrugLabRows[i], ios));
}

void UiTextManager::CloseCollectScreenTextClear(DrugLabType lab) {
  const auto i = static_cast<std::size_t>(lab);
  if (i >= kDrugLabCount) return;
  collectLabNameDisplay->SetText("");
  // Has to resolve to the same icon as the opening did, and so repeats its platform test.
  labs[Ios() ? kWeedLab : i].collectIcon->SetActive(false);
}


// ---- The cash counter. ----

void UiTextManager::AnimateCashDisplay(engine::Text& cashTextUI, std::int64_t startAmount, std::int64_t endAmount) {
  bool merged = false;
  for (AnimationRequest& queued : animationQueue) {
    // Only waiting requests are found here, as a running count has already left the queue. With
    // 100 to 80 waiting, a call for 80 to 50 turns the entry into 80 to 50. The start amount
    // passed in is not used in that case.
    if (queued.cashTextUI == &cashTextUI) {
      queued.startAmount = queued.endAmount;
      queued.endAmount = endAmount;
      merged = true;
      // One match is enough: requests made through this method leave at most one waiting entry per
      // display.
      break;
    }
  }
  if (!merged) animationQueue.push_back({&cashTextUI, startAmount, endAmount});
  // A routine already at work picks up the new entry by itself, since it tests the queue again
  // after each count. Starting a second one would let two counts run side by side.
  if (!isAnimating) StartRoutine(ProcessAnimationQueue());
}

engine::Routine UiTextManager::ProcessAnimationQueue() {
  isAnimating = true;
  while (!animationQueue.empty()) {
    // Copied and removed before the wait, because the queue can change while the count runs. A new
    // request for the same display is then appended and counted afterwards, without disturbing the
    // one in progress.
    const AnimationRequest next = animationQueue.front();
    animationQueue.pop_front();
    co_await StartRoutine(CountCashAnimation(next.cashTextUI, next.startAmount, next.endAmount));
  }
  // Cleared only once the queue is empty, so that the next request starts a new routine.
  isAnimating = false;
}

engine::Routine UiTextManager::CountCashAnimation(engine::Text* cashTextUI, std::int64_t startAmount,
                                                  std::int64_t endAmount) {
  double elapsed = 0;
  // The resting look is read from the display itself. That relies on counts running one at a time:
  // a second count on the same text would take a half-blended colour and size as its normal ones.
  const engine::Color startColor = cashTextUI->color();
  const float startSize = static_cast<float>(cashTextUI->fontSize());
  // Equal amounts take the falling colour, as only a strictly higher end counts as rising.
  const engine::Color target = endAmount > startAmount ? kRisingColor : kFallingColor;
  const float targetSize = startSize * kGrowth;

  // Frame times summed in floating point fall a hair short of 1.5 s after 90 frames of 1/60 s.
  constexpr double kTolerance = 1e-6;
  // Uses the same tolerance as the fraction below, so the pass that draws the full amount is also
  // the last one.
  while (elapsed + kTolerance < kCountSeconds) {
    // Time is added before drawing, so the first frame already shows some progress. When the frame
    // time is zero the count stands still and resumes with the clock.
    elapsed += game.deltaTime;
    // After 0.75 s the fraction is 0.5. Within the tolerance of the end it is set to exactly 1,
    // which makes Interpolate return the end amount itself.
    const double t = elapsed + kTolerance >= kCountSeconds ? 1.0 : std::clamp(elapsed / kCountSeconds, 0.0, 1.0);
    const float tf = static_cast<float>(t);
    cashTextUI->SetText(engine::FormatMoney(Interpolate(startAmount, endAmount, t)));
    cashTextUI->SetColor({startColor.r + (target.r - startColor.r) * tf, startColor.g + (target.g - startColor.g) * tf,
                          startColor.b + (target.b - startColor.b) * tf, startColor.a + (target.a - startColor.a) * tf});
    // Font sizes are whole numbers, so the blend is rounded: a size of 40 heading for 48 is 44
    // halfway.
    cashTextUI->SetFontSize(static_cast<int>(std::nearbyint(startSize + (targetSize - startSize) * tf)));
    co_await engine::NextFrame{};
  }
  // The last pass leaves the text at full colour and size for one frame; this returns it to the
  // look it had before the count.
  cashTextUI->SetColor(startColor);
  cashTextUI->SetFontSize(static_cast<int>(startSize));
  // Written again after the wait, so the display ends on the exact amount even if something else
  // set the text in between.
  cashTextUI->SetText(engine::FormatMoney(endAmount));
}

}  // namespace kolvrane
