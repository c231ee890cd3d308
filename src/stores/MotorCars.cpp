/*
 * Runs the car dealer on top of the generic Dealer, adding the panel texts, the rating bars and
 * the state of the vehicle in use. Wire finds the widgets, then Start loads the table's values and
 * selects going on foot, the default that needs no purchase. The selection hooks keep carSpeed and
 * inCar in step with the choice. Each fill hook has a clear hook that switches off the same set of
 * bars, and all of them need the pointers set by Wire.
 */
#include "stores/MotorCars.h"

#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kCarDealer;
constexpr const char* kStatLabel = "Escape Stat:";

// Unlike a plain store, this table also names the selection fields. Vehicle::my serves twice, as a
// mark of ownership and as the entry for selecting the car, while equiptedButton belongs to the
// marks of the car in use.
constexpr StoreSetup<Vehicle> kCarStore{
    .item =
        {
            .cost = &Vehicle::cost,
            .owned = &Vehicle::has,
            .save = &Vehicle::save,
            .forSale = &Vehicle::forSale,
            .ownedMarks = {&Vehicle::ownedIcon, &Vehicle::my},
            .buyPicture = &Vehicle::buyIcon,
            .buyButton = &Vehicle::buyButton,
            .buyControls = {&Vehicle::closeBuyButton},
            .ownedPicture = &Vehicle::sellIcon,
            .ownedControls = {&Vehicle::closeSellButton},
            .isSelected = &Vehicle::isSelected,
            .saveSelected = &Vehicle::saveSelected,
            .selectedMarks = {&Vehicle::selected, &Vehicle::equiptedButton},
            .selectEntry = &Vehicle::my,
            .ownedScreenSelect = &Vehicle::selectedCar,
        },
    .ownedValue = &Finances::ownedCarValue,
    .boughtPopUp = ScreenId::VehicleBoughtInfoScreen,
    .cashDisplay = &UiTextManager::micksMotorsCashDisplay,
    .removal = PopUpRemoval::WithTheClose,
    .equips = true,
};

// A null sellName means the sell screen uses the ordinary name.
const char* SellName(const CarRow& c) { return c.sellName ? c.sellName : c.name; }

}  // namespace

// The vehicles array is a member and is constructed after the Dealer base, so the base constructor
// may bind it but must not read its rows.
MotorCars::MotorCars(engine::Game& game) : Dealer(game, vehicles, kCarStore, kCars) {}

void MotorCars::Wire() {
  WireDealer(kWho);
  engine::Scene& scene = game.scene;
  buyCarNameDisplay = &scene.RequireText("buyCarNameDisplay", kWho);
  buyCarPriceDisplay = &scene.RequireText("buyCarPriceDisplay", kWho);
  buyCarSpeedDisplay = &scene.RequireText("buyCarSpeedDisplay", kWho);
  carLifestyleDisplay = &scene.RequireText("carLifestyleDisplay", kWho);
  sellCarNameDisplay = &scene.RequireText("sellCarNameDisplay", kWho);
  sellCarSpeedDisplay = &scene.RequireText("sellCarSpeedDisplay", kWho);
  ownedCarLifestyleDisplay = &scene.RequireText("ownedCarLifestyleDisplay", kWho);
  buySpeedBars = RequireRatingBars(scene, Rating::BuySpeed, kWho);
  sellSpeedBars = RequireRatingBars(scene, Rating::SellSpeed, kWho);

  WireVehicles(kWho);

  // On foot has no row in vehicles, so its flag and saved value are handed over by address, beside
  // its own widgets and stem.
  WireOnFoot(kWho, kCarOnFootWidgets, &isOnFootSelected, &saveOnFootSelected, kCarOnFoot.stem);
}

// The table's values are the same in every game; the save's restore comes after and puts the
// stored vehicle back in use.
void MotorCars::Start() {
  for (std::size_t i = 0; i < kVehicleCount; ++i) {
    vehicles[i].cost = kCars[i].cost;
    vehicles[i].speed = kCars[i].speed;
    vehicles[i].lifestyle = kCars[i].lifestyle;
  }
  // Set before the selection below, because selecting the default copies onFootSpeed into
  // carSpeed.
  onFootSpeed = kCarOnFoot.speed;
  hasOnFoot = true;
  OnFootSelected();
}

void MotorCars::FillBuyScreen(std::size_t i) {
  const CarRow& c = kCars[i];
  buyCarNameDisplay->SetText(engine::Wording(gameManagerScript->isAppleIos, c.name, c.iosName));
  buyCarPriceDisplay->SetText("Value: $" + engine::FormatN0(vehicles[i].cost));
  buyCarSpeedDisplay->SetText(kStatLabel);
  // Index n stands for rating n + 1. With a bar of 4, only n = 3 is switched on and the other nine
  // are switched off, which also removes the bar of a car shown earlier. A bar outside 1 to 10
  // would leave them all off.
  for (std::size_t n = 0; n < buySpeedBars.size(); ++n) buySpeedBars[n]->SetActive(static_cast<int>(n) + 1 == c.bar);
  carLifestyleDisplay->SetText("Lifestyle: +" + std::to_string(vehicles[i].lifestyle));
}

void MotorCars::ClearBuyScreen(std::size_t) {
  for (engine::GameObject* bar : buySpeedBars) bar->SetActive(false);
  buyCarNameDisplay->SetText("");
  buyCarPriceDisplay->SetText("");
  buyCarSpeedDisplay->SetText("");
  carLifestyleDisplay->SetText("");
}

void MotorCars::FillSellScreen(std::size_t i) {
  const CarRow& c = kCars[i];
  sellCarNameDisplay->SetText(SellName(c));
  sellCarSpeedDisplay->SetText(kStatLabel);
  for (std::size_t n = 0; n < sellSpeedBars.size(); ++n) sellSpeedBars[n]->SetActive(static_cast<int>(n) + 1 == c.bar);
  ownedCarLifestyleDisplay->SetText("Lifestyle: +" + std::to_string(vehicles[i].lifestyle));
}

void MotorCars::ClearSellScreen(std::size_t) {
  for (engine::GameObject* bar : sellSpeedBars) bar->SetActive(false);
  sellCarNameDisplay->SetText("");
  sellCarSpeedDisplay->SetText("");
  ownedCarLifestyleDisplay->SetText("");
}

// On foot is described by kCarOnFoot instead of a vehicle row, and it gives no lifestyle, hence
// the fixed text.
void MotorCars::FillDefaultSellScreen() {
  sellCarNameDisplay->SetText(kCarOnFoot.name);
  sellCarSpeedDisplay->SetText(kStatLabel);
  for (std::size_t n = 0; n < sellSpeedBars.size(); ++n)
    sellSpeedBars[n]->SetActive(static_cast<int>(n) + 1 == kCarOnFoot.bar);
  ownedCarLifestyleDisplay->SetText("Lifestyle: N/A");
}

// The lifestyle text stays until the next sell screen sets it.
void MotorCars::ClearDefaultSellScreen() {
  for (engine::GameObject* bar : sellSpeedBars) bar->SetActive(false);
  sellCarNameDisplay->SetText("");
  sellCarSpeedDisplay->SetText("");
}

// Only the speed changes here; inCar is written by OnDefaultSelected.
void MotorCars::OnSelected(std::size_t i) { carSpeed = vehicles[i].speed; }

// Leaving the default sets inCar but keeps carSpeed, since the vehicle's own speed comes from
// OnSelected. The two hooks can therefore run in either order when the player goes from walking to
// driving.
void MotorCars::OnDefaultSelected(bool selected) {
  inCar = !selected;
  if (selected) carSpeed = onFootSpeed;
}

// Both calls are made whichever vehicle was bought, as neither takes the index.
void MotorCars::ReportPurchase(std::size_t) {
  achievementsAndLeaderboardsScript->GetSomeWheels();
  achievementsAndLeaderboardsScript->CarCollector();
}

}  // namespace kolvrane
