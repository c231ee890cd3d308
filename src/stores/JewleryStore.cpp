/*
 * Runs the jewellery shop on top of the generic Store, which is given the fields of a Jewel as
 * pointers to members in kJewelleryStore. Wire looks up the Player and the scene's widgets, Start
 * copies prices and lifestyle values from kJewels, and the remaining methods are hooks that work
 * on one piece by its index. That index means the same piece in kJewels and in jewels. The screen
 * hooks dereference pointers that stay null until Wire has run, and a buy screen filled before
 * Start would show zero values.
 */
#include "stores/JewleryStore.h"

#include <algorithm>
#include <limits>

#include "core/Finances.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kJewelleryStoreComponent;

// The buyButton entry takes the Button component, while the GameObject of the same widget sits in
// Jewel::buyButton and is not in this table. C++ requires designated initializers in declaration
// order, so a new entry must go where StoreSetup declares it.
constexpr StoreSetup<Jewel> kJewelleryStore{
    .item =
        {
            .cost = &Jewel::cost,
            .owned = &Jewel::owned,
            .save = &Jewel::save,
            .forSale = &Jewel::mainButton,
            .ownedMarks = {&Jewel::ownedIcon, &Jewel::ownedButton},
            .buyPicture = &Jewel::icon,
            .buyButton = &Jewel::buyButtonInteractable,
            .buyControls = {&Jewel::closeButton},
            .ownedPicture = &Jewel::sellIcon,
            .ownedControls = {&Jewel::closeSellButton},
        },
    .ownedValue = &Finances::ownedJewleryValue,
    .boughtPopUp = ScreenId::JewleryBoughtInfoScreen,
    .cashDisplay = &UiTextManager::jewlerryStoreCashDisplay,
    .removal = PopUpRemoval::WithTheClose,
};

}  // namespace

// The Store base is constructed before the jewels member, so its constructor may bind the array
// but must not read any row.
JewleryStore::JewleryStore(engine::Game& game) : Store(game, jewels, kJewelleryStore) {}

void JewleryStore::Wire() {
  WireStore(kWho);
  FindSibling(game, playerScript, "Player", kWho);
  engine::Scene& scene = game.scene;
  myAssetsSection = &scene.RequireObject("myAssetsSection", kWho);
  const auto text = [&](const std::string& name) { return &scene.RequireText(name, kWho); };
  jewleryNameDisplay = text("jewleryNameDisplay");
  jewleryCostDisplay = text("jewleryCostDisplay");
  jewleryLifestyleDisplay = text("jewleryLifestyleDisplay");
  ownedJewleryNameDisplay = text("ownedJewleryNameDisplay");
  ownedJewleryLifestyleDisplay = text("ownedJewleryLifestyleDisplay");
  for (std::size_t i = 0; i < kJewelCount; ++i) {
    const ItemWidgets w = WidgetsOf(kJewels[i]);
    Jewel& j = jewels[i];
    j.mainButton = &scene.RequireButton(w.mainButton, kWho);
    j.ownedIcon = &scene.RequireImage(w.ownedIcon, kWho).gameObject();
    j.icon = &scene.RequireImage(w.icon, kWho).gameObject();
    j.buyButtonInteractable = &scene.RequireButton(w.buyButton, kWho);
    // Derived from the component found just above, so both pointers refer to one widget and the
    // lookup has to come first.
    j.buyButton = &j.buyButtonInteractable->gameObject();
    j.closeButton = &scene.RequireButton(w.closeButton, kWho).gameObject();
    j.ownedButton = &scene.RequireButton(w.ownedButton, kWho).gameObject();
    j.sellIcon = &scene.RequireImage(w.sellIcon, kWho).gameObject();
    j.closeSellButton = &scene.RequireButton(w.closeSellButton, kWho).gameObject();
  }
}

// Sets only the catalogue values; owned and save are left as they are.
void JewleryStore::Start() {
  for (std::size_t i = 0; i < kJewelCount; ++i) {
    jewels[i].cost = kJewels[i].cost;
    jewels[i].lifestyle = kJewels[i].lifestyle;
  }
}

std::string JewleryStore::OperationItem(StoreOperation, std::size_t piece) const { return kJewels[piece].stem; }

// The five screen and buy operations take their names from the piece's own row, so a piece may
// depart from the common pattern; any other operation is named from its stem.
std::string JewleryStore::OperationName(StoreOperation op, std::size_t piece) const {
  const ItemOperations ops = OperationsOf(kJewels[piece]);
  switch (op) {
    case StoreOperation::Buy: return ops.buy;
    case StoreOperation::OpenBuyScreen: return ops.openBuy;
    case StoreOperation::CloseBuyScreen: return ops.closeBuy;
    case StoreOperation::OpenSellScreen: return ops.openSell;
    case StoreOperation::CloseSellScreen: return ops.closeSell;
    default: return StoreOperationName(op, kJewels[piece].stem);
  }
}

void JewleryStore::FillBuyScreen(std::size_t i) {
  jewleryNameDisplay->SetText(kJewels[i].name);
  jewleryCostDisplay->SetText("Cost: " + engine::FormatMoney(jewels[i].cost));
  jewleryLifestyleDisplay->SetText("Lifestyle: +" + std::to_string(jewels[i].lifestyle));
}

// The labels are shared by the whole shop, so the index is not needed to blank them.
void JewleryStore::ClearBuyScreen(std::size_t) {
  for (engine::Text* t : {jewleryNameDisplay, jewleryCostDisplay, jewleryLifestyleDisplay}) t->SetText("");
}

void JewleryStore::FillSellScreen(std::size_t i) {
  ownedJewleryNameDisplay->SetText(engine::Spelled(kJewels[i].sellName, kJewels[i].name));
  ownedJewleryLifestyleDisplay->SetText("Lifestyle: +" + std::to_string(jewels[i].lifestyle));
}

void JewleryStore::ClearSellScreen(std::size_t) {
  for (engine::Text* t : {ownedJewleryNameDisplay, ownedJewleryLifestyleDisplay}) t->SetText("");
}

// Twice the price: the net worth rises by the price once the price has left the cash.
void JewleryStore::BookOwnedValue(std::size_t i) { financesScript->ownedJewleryValue += 2 * jewels[i].cost; }

void JewleryStore::OnBought(std::size_t i) {
  // Added in 64 bits and capped at the largest int, so lifestyle cannot wrap to a negative number:
  // 2,147,483,640 plus 10 is stored as 2,147,483,647. Only the upper end is capped.
  const std::int64_t sum = static_cast<std::int64_t>(playerScript->currentLifestyle) + jewels[i].lifestyle;
  playerScript->currentLifestyle = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
  myAssetsSection->SetActive(true);
  // The Blue Watch alone clears its offer from the panel.
  if (TypeOf(i) == JewleryType::BlueWatch) CloseBuyScreen(JewleryType::BlueWatch);
}

// Neither call is told which piece was bought, so both are made for every reported purchase.
void JewleryStore::ReportPurchase(std::size_t) {
  achievementsAndLeaderboardsScript->BlingBling();
  achievementsAndLeaderboardsScript->GotTheDrip();
}

}  // namespace kolvrane
