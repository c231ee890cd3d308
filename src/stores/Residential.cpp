/*
 * Runs the safe-house shop on top of the generic Store, where each purchase raises the player's
 * carrying limit and lifestyle. Wire finds the Inventory, the Player and the widgets, and Start
 * copies cost, lifestyle and space from kSafeHouses into houses. The screen hooks then read those
 * copies, and OnBought adds them to the totals held by Inventory and Player. Both arrays are
 * indexed by SafeHouseType, not by the order in which the save walks the houses.
 */
#include "stores/Residential.h"

#include <algorithm>
#include <limits>

#include "core/Finances.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kResidentialComponent;

// The owned marks pair the icon on the shop's list with the entry among the owned houses. The buy
// button is given as its Button component, not as the GameObject kept in SafeHouse::buyButton.
constexpr StoreSetup<SafeHouse> kResidential{
    .item =
        {
            .cost = &SafeHouse::cost,
            .owned = &SafeHouse::owned,
            .save = &SafeHouse::save,
            .forSale = &SafeHouse::mainButton,
            .ownedMarks = {&SafeHouse::ownedIcon, &SafeHouse::ownedButton},
            .buyPicture = &SafeHouse::icon,
            .buyButton = &SafeHouse::buyButtonInteractable,
            .buyControls = {&SafeHouse::closeButton},
            .ownedPicture = &SafeHouse::sellIcon,
            .ownedControls = {&SafeHouse::closeSellButton},
        },
    .ownedValue = &Finances::ownedPropertyValue,
    .boughtPopUp = ScreenId::InventoryIncreaseScreen,
    .cashDisplay = &UiTextManager::residentialCashDisplay,
    .removal = PopUpRemoval::AfterTheSlide,
};

// Adds in 64 bits and clamps to the int range at both ends, because signed overflow is undefined
// in C++. With a limit of 2,147,483,000, the island's 10,000 gives 2,147,483,647, and the excess
// is lost.
int SaturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The houses array is constructed after the Store base, so the base constructor may bind it but
// must not read its rows.
Residential::Residential(engine::Game& game) : Store(game, houses, kResidential) {}

void Residential::Wire() {
  WireStore(kWho);
  FindSibling(game, inventoryScript, "Inventory", kWho);
  FindSibling(game, playerScript, "Player", kWho);
  engine::Scene& scene = game.scene;
  myAssetsSection = &scene.RequireObject("myAssetsSection", kWho);
  const auto text = [&](const std::string& name) { return &scene.RequireText(name, kWho); };
  residentialNameDisplay = text("residentialNameDisplay");
  residentialCostDisplay = text("residentialCostDisplay");
  residentialInventoryDisplay = text("residentialInventoryDisplay");
  residentialLifestyleDisplay = text("residentialLifestyleDisplay");
  ownedResidentialNameDisplay = text("ownedResidentialNameDisplay");
  ownedResidentalInventory = text("ownedResidentalInventory");
  ownedResidentialSpaceToAdd = text("ownedResidentialSpaceToAdd");
  ownedResidentialLifestyleDisplay = text("ownedResidentialLifestyleDisplay");
  for (std::size_t i = 0; i < kSafeHouseCount; ++i) {
    // WidgetsOf replaces the common owned-icon name with the stem's own pattern, so the stem Shack
    // gives shackOwnedIcon. A renamed stem therefore needs matching widget names in the scene.
    const ItemWidgets w = WidgetsOf(kSafeHouses[i]);
    House& h = houses[i];
    h.icon = &scene.RequireImage(w.icon, kWho).gameObject();
    h.buyButtonInteractable = &scene.RequireButton(w.buyButton, kWho);
    h.buyButton = &h.buyButtonInteractable->gameObject();
    h.closeButton = &scene.RequireButton(w.closeButton, kWho).gameObject();
    h.mainButton = &scene.RequireButton(w.mainButton, kWho);
    h.ownedIcon = &scene.RequireImage(w.ownedIcon, kWho).gameObject();
    h.ownedButton = &scene.RequireButton(w.ownedButton, kWho).gameObject();
    h.sellIcon = &scene.RequireImage(w.sellIcon, kWho).gameObject();
    h.closeSellButton = &scene.RequireButton(w.closeSellButton, kWho).gameObject();
  }
}

// Until this has run, cost, lifestyle and space are zero, and a purchase would add nothing to the
// totals.
void Residential::Start() {
  for (std::size_t i = 0; i < kSafeHouseCount; ++i) {
    houses[i].cost = kSafeHouses[i].cost;
    houses[i].lifestyle = kSafeHouses[i].lifestyle;
    houses[i].inventorySpace = kSafeHouses[i].inventorySpace;
  }
}

// The stem can differ from the enumerator: MotelRoom yields Motel. The operation plays no part.
std::string Residential::OperationItem(StoreOperation, std::size_t house) const { return kSafeHouses[house].stem; }

void Residential::FillBuyScreen(std::size_t i) {
  const House& h = houses[i];
  residentialNameDisplay->SetText(kSafeHouses[i].name);
  residentialCostDisplay->SetText("Cost: " + engine::FormatMoney(h.cost));
  residentialInventoryDisplay->SetText("Inventory Space: +" + std::to_string(h.inventorySpace));
  residentialLifestyleDisplay->SetText("Lifestyle: +" + std::to_string(h.lifestyle));
}

void Residential::ClearBuyScreen(std::size_t) {
  for (engine::Text* t : {residentialNameDisplay, residentialCostDisplay, residentialInventoryDisplay,
                          residentialLifestyleDisplay})
    t->SetText("");
}

void Residential::FillSellScreen(std::size_t i) {
  const House& h = houses[i];
  // Shows the player's total use and limit as they stand when the screen is filled, while
  // ownedResidentialSpaceToAdd shows this house's share. A later change in the inventory appears
  // only after another fill.
  ownedResidentalInventory->SetText("Inventory Space: " + std::to_string(inventoryScript->currentInventorySpace) + "/" +
                                    std::to_string(inventoryScript->inventoryMaxSpace));
  ownedResidentialNameDisplay->SetText(kSafeHouses[i].name);
  ownedResidentialSpaceToAdd->SetText("Inventory Space: +" + std::to_string(h.inventorySpace));
  ownedResidentialLifestyleDisplay->SetText("Lifestyle: +" + std::to_string(h.lifestyle));
}

void Residential::ClearSellScreen(std::size_t) {
  for (engine::Text* t : {ownedResidentialNameDisplay, ownedResidentalInventory, ownedResidentialSpaceToAdd,
                          ownedResidentialLifestyleDisplay})
    t->SetText("");
}

// Gains add up across houses and do not replace one another: the hostel's 10 and the shack's 25
// raise the limit by 35, and lifestyle by 3 + 5 = 8. Each call adds again, so it must run once per
// purchase. The space already in use is not touched.
void Residential::OnBought(std::size_t i) {
  const House& h = houses[i];
  inventoryScript->inventoryMaxSpace = SaturatingAdd(inventoryScript->inventoryMaxSpace, h.inventorySpace);
  myAssetsSection->SetActive(true);
  playerScript->currentLifestyle = SaturatingAdd(playerScript->currentLifestyle, h.lifestyle);
}

// Both calls are made for any house, the hostel included, because the index is not passed on.
void Residential::ReportPurchase(std::size_t) {
  achievementsAndLeaderboardsScript->AmericanDream();
  achievementsAndLeaderboardsScript->ThePropertyMagnete();
}

}  // namespace kolvrane
