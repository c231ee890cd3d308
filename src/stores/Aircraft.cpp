/*
 * Supplies the aircraft side of a Dealer store: which Plane fields and widgets it works with, what
 * the detail screens show and what a purchase reports. Wire looks up the widgets, then Start
 * copies the figures of kAircraftTypes into the planes. One index i means the same aircraft in the
 * aircraft array and in that table, so their order must match. The selection methods keep
 * aircraftAvoidance equal to the figure of the current choice, a plane or on foot.
 */
#include "stores/Aircraft.h"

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

constexpr const char* kWho = kAircraftDealer;
constexpr const char* kStatLabel = "Escape Stat:";

// Pointers to members tell the dealer which Plane field plays which part. Two names are easy to
// mix up: the selection flag is Plane::selected, while Plane::isSelected is one of the marks.
// Plane::my serves twice, as an owned mark and as the select entry.
constexpr StoreSetup<Plane> kAircraftStore{
    .item =
        {
            .cost = &Plane::cost,
            .owned = &Plane::has,
            .save = &Plane::save,
            .forSale = &Plane::forSale,
            .ownedMarks = {&Plane::ownedIcon, &Plane::my},
            .buyPicture = &Plane::buyIcon,
            .buyButton = &Plane::buyButton,
            .buyControls = {&Plane::closeBuyButton},
            .ownedPicture = &Plane::sellIcon,
            .ownedControls = {&Plane::closeSellButton},
            .isSelected = &Plane::selected,
            .saveSelected = &Plane::saveAircraftSelected,
            .selectedMarks = {&Plane::isSelected, &Plane::equiptedButton},
            .selectEntry = &Plane::my,
            .ownedScreenSelect = &Plane::selectedCar,
        },
    .ownedValue = &Finances::ownedAircraftValue,
    .boughtPopUp = ScreenId::AircraftBoughtInfoScreen,
    .cashDisplay = &UiTextManager::aircraftCashDisplay,
    .removal = PopUpRemoval::WithTheClose,
    .equips = true,
};

}  // namespace

Aircraft::Aircraft(engine::Game& game) : Dealer(game, aircraft, kAircraftStore, kAircraftTypes) {}

void Aircraft::Wire() {
  WireDealer(kWho);
  engine::Scene& scene = game.scene;
  buyAircraftNameDisplay = &scene.RequireText("buyAircraftNameDisplay", kWho);
  buyAircraftPriceDisplay = &scene.RequireText("buyAircraftPriceDisplay", kWho);
  // These strings are lookup keys into the scene, unusual spelling included, so one can change
  // only together with the scene's own name.
  buyAircraftAdvoidanceDisplay = &scene.RequireText("buyAircraftAdvoidanceDisplay", kWho);
  aircraftLifestyleDisplay = &scene.RequireText("aircraftLifestyleDisplay", kWho);
  sellAircraftNameDisplay = &scene.RequireText("sellAircraftNameDisplay", kWho);
  sellAircraftAdvoidanceisplay = &scene.RequireText("sellAircraftAdvoidanceisplay", kWho);
  ownedAircraftLifestyleDisplay = &scene.RequireText("ownedAircraftLifestyleDisplay", kWho);
  buyEscapeBars = RequireRatingBars(scene, Rating::BuyEscape, kWho);
  sellEscapeBars = RequireRatingBars(scene, Rating::SellEscape, kWho);

  WireVehicles(kWho);
  for (std::size_t i = 0; i < kAircraftCount; ++i)
    aircraft[i].sellButton = &scene.RequireObject(WidgetsOf(kAircraftTypes[i]).sellButton, kWho);

  // On foot is no entry of the aircraft array and has no index, so its widgets and the addresses
  // of its two flags are passed separately.
  WireOnFoot(kWho, kAircraftOnFootWidgets, &onFootSelected, &saveAircraftOnFootSelected, kAircraftOnFoot.stem);
}

// The table first, so that on foot's avoidance is the table's and not whatever the field held.
void Aircraft::Start() {
  // Overwrites these three fields, so the table decides them whatever a plane held before.
  for (std::size_t i = 0; i < kAircraftCount; ++i) {
    aircraft[i].cost = kAircraftTypes[i].cost;
    aircraft[i].avoidance = kAircraftTypes[i].avoidance;
    aircraft[i].lifestyle = kAircraftTypes[i].lifestyle;
  }
  onFootAvoidance = kAircraftOnFoot.avoidance;
  hasOnFoot = true;
  OnFootSelected();
}

void Aircraft::FillBuyScreen(std::size_t i) {
  const AircraftRow& a = kAircraftTypes[i];
  buyAircraftNameDisplay->SetText(engine::Wording(gameManagerScript->isAppleIos, a.name, a.iosName));
  buyAircraftPriceDisplay->SetText(engine::FormatMoney(aircraft[i].cost));
  buyAircraftAdvoidanceDisplay->SetText(a.buyStatLabel ? a.buyStatLabel : kStatLabel);
  // Bars count from 1 and the array from 0: a bar of 3 lights buyEscapeBars[2] and turns the
  // others off. A value outside the range lights none.
  for (std::size_t n = 0; n < buyEscapeBars.size(); ++n) buyEscapeBars[n]->SetActive(static_cast<int>(n) + 1 == a.bar);
  aircraftLifestyleDisplay->SetText("Lifestyle: +" + std::to_string(aircraft[i].lifestyle));
}

// The index goes unused because all aircraft share the widgets of the buy screen.
void Aircraft::ClearBuyScreen(std::size_t) {
  for (engine::GameObject* bar : buyEscapeBars) bar->SetActive(false);
  buyAircraftNameDisplay->SetText("");
  buyAircraftPriceDisplay->SetText("");
  buyAircraftAdvoidanceDisplay->SetText("");
  aircraftLifestyleDisplay->SetText("");
}

void Aircraft::FillSellScreen(std::size_t i) {
  const AircraftRow& a = kAircraftTypes[i];
  const bool chosen = aircraft[i].selected;
  const char* name = engine::Wording(gameManagerScript->isAppleIos, a.name, a.iosName);
  // The alternative name applies only while the plane is not the selected one, and then on both
  // platforms, ahead of iosName. A null alternative falls back to the usual name; the label below
  // works the same way.
  sellAircraftNameDisplay->SetText(!chosen && a.sellNameOther ? a.sellNameOther : name);
  sellAircraftAdvoidanceisplay->SetText(!chosen && a.sellStatLabelOther ? a.sellStatLabelOther : kStatLabel);
  for (std::size_t n = 0; n < sellEscapeBars.size(); ++n)
    sellEscapeBars[n]->SetActive(static_cast<int>(n) + 1 == a.bar);
  ownedAircraftLifestyleDisplay->SetText("Lifestyle: +" + std::to_string(aircraft[i].lifestyle));
  // Each plane has its own button here, so the loop also hides those of the others. Opened for
  // plane 2, only aircraft[2]'s button shows, and none if that plane is already selected.
  for (std::size_t p = 0; p < kAircraftCount; ++p) aircraft[p].sellButton->SetActive(p == i && !chosen);
}

void Aircraft::ClearSellScreen(std::size_t i) {
  for (engine::GameObject* bar : sellEscapeBars) bar->SetActive(false);
  sellAircraftNameDisplay->SetText("");
  sellAircraftAdvoidanceisplay->SetText("");
  ownedAircraftLifestyleDisplay->SetText("");
  // Hiding one button is enough, since FillSellScreen leaves at most this one on.
  aircraft[i].sellButton->SetActive(false);
}

void Aircraft::FillDefaultSellScreen() {
  // On foot has no sell button, so whichever plane's button was showing has to go.
  for (Plane& p : aircraft) p.sellButton->SetActive(false);
  sellAircraftNameDisplay->SetText(kAircraftOnFoot.name);
  sellAircraftAdvoidanceisplay->SetText(kStatLabel);
  for (std::size_t n = 0; n < sellEscapeBars.size(); ++n)
    sellEscapeBars[n]->SetActive(static_cast<int>(n) + 1 == kAircraftOnFoot.bar);
  ownedAircraftLifestyleDisplay->SetText("Lifestyle: N/A");
}

void Aircraft::ClearDefaultSellScreen() {
  for (engine::GameObject* bar : sellEscapeBars) bar->SetActive(false);
  sellAircraftNameDisplay->SetText("");
  sellAircraftAdvoidanceisplay->SetText("");
  ownedAircraftLifestyleDisplay->SetText("");
}

// Chosen from the detail panel, the panel's choose control goes with the choice.
void Aircraft::OnSelected(std::size_t i) {
  // A copy, not a link: a later change to the plane's avoidance counts only after the plane is
  // selected again.
  aircraftAvoidance = aircraft[i].avoidance;
  aircraft[i].sellButton->SetActive(false);
}

void Aircraft::OnDefaultSelected(bool selected) {
  // Nothing happens on false, because the plane chosen instead sets its own figure in OnSelected
  // and must not be overwritten.
  if (selected) aircraftAvoidance = onFootAvoidance;
}

void Aircraft::ReportPurchase(std::size_t i) {
  AchievementsAndLeaderboards& a = *achievementsAndLeaderboardsScript;
  // The category decides the first report, and AirFleet follows for every purchase. A jet, for
  // example, reports GetSetJet and then AirFleet. A new category needs its own case, or only
  // AirFleet is reported.
  switch (kAircraftTypes[i].category) {
    case AircraftCategory::Helicopter:
      a.Choppa();
      break;
    case AircraftCategory::SmallPlane:
      a.ClearSkies();
      break;
    case AircraftCategory::JetPlane:
      a.GetSetJet();
      break;
  }
  a.AirFleet();
}

}  // namespace kolvrane
