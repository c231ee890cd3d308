/*
 * Moves the player between cities for a fare and keeps the airport list and the two city boards in
 * step with that. Wire resolves the siblings and widgets and registers the button actions; Start
 * then draws the fares into travelCost, which the affordability check, the departures board and
 * the flight itself read. A flight and a restore meet in MakeCurrent, which rewrites the flags
 * that IsAt answers from. The per-city arrays are indexed by City, so they depend on kCities
 * keeping the enum's order.
 */
#include "core/Airport.h"

#include <string>

#include "core/DrugMarket.h"
#include "core/DrugRumours.h"
#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kAirport;

// For London this gives "London, UK" for the home label, while BoardName gives "London, Uk" for
// the boards.
std::string LocationText(const CityRow& c) { return std::string(c.name) + ", " + c.country; }
std::string BoardName(const CityRow& c) { return std::string(c.name) + ", " + c.boardCountry; }

}  // namespace


void Airport::InitilizeScripts() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, gamemanagerScript, "GameManager", kWho);
  FindSibling(game, eventManagerScript, "EventManager", kWho);
  FindSibling(game, drugRumoursScript, "DrugRumours", kWho);
  FindSibling(game, drugMarketScript, "DrugMarket", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, uiTextManagerScript, "UiTextManager", kWho);
}

void Airport::Wire() {
  InitilizeScripts();
  engine::Scene& scene = game.scene;
  locationDisplay = &scene.RequireText("locationDisplay", kWho);
  departuresLocationDisplay = &scene.RequireText("departuresLocationDisplay", kWho);
  departuresTravelCostDisplay = &scene.RequireText("departuresTravelCostDisplay", kWho);
  departuresFavoredDrugsDisplay = &scene.RequireText("departuresFavoredDrugsDisplay", kWho);
  myLocationDisplay = &scene.RequireText("myLocationDisplay", kWho);
  myLocationPopulationDisplay = &scene.RequireText("myLocationPopulationDisplay", kWho);
  myLocationFavoredDrugsDisplay = &scene.RequireText("myLocationFavoredDrugsDisplay", kWho);

  game.actions.Register("Airport.CanAffordTravelChecker", [this] { CanAffordTravelChecker(); });
  game.actions.Register("Airport.ClearDeparturesText", [this] { ClearDeparturesText(); });
  game.actions.Register("Airport.ClearMyLocationText", [this] { ClearMyLocationText(); });
  for (std::size_t i = 0; i < kCityCount; ++i) {
    const CityNames n = NamesOf(kCities[i]);
    CityWidgets& w = cities[i];
    w.isAtButton = &scene.RequireObject(n.isAtButton, kWho);
    w.travelToButton = &scene.RequireObject(n.travelToButton, kWho);
    w.travelToDisableButton = &scene.RequireButton(n.travelToDisableButton, kWho);
    w.buttonTravelDisplay = &scene.RequireText(n.buttonTravelDisplay, kWho);
    w.departuresIcon = &scene.RequireObject(n.departuresIcon, kWho);
    w.departuresTravelButton = &scene.RequireObject(n.departuresTravelButton, kWho);
    w.myLocationIcon = &scene.RequireObject(n.myLocationIcon, kWho);

    // The actions capture a copy of the city, because i changes with the loop and is gone by the
    // time a button is pressed.
    const City city = static_cast<City>(i);
    game.actions.Register(n.travelTo, [this, city] { TravelTo(city); });
    game.actions.Register(n.setDepartures, [this, city] { SetDeparturesScreen(city); });
    game.actions.Register(n.setMyLocation, [this, city] { SetMyLocationScreen(city); });
  }
}

void Airport::Start() { TravelPriceSet(); }

// The upper end is excluded, so New York, with 1000 and 2400, costs from 1000 to 2399. The labels
// are copies of the fares, so drawing again without rewriting them would leave old prices on the
// list.
void Airport::TravelPriceSet() {
  for (std::size_t i = 0; i < kCityCount; ++i) travelCost[i] = game.random->Range(kCities[i].fareLo, kCities[i].fareHi);
  for (std::size_t i = 0; i < kCityCount; ++i)
    cities[i].buttonTravelDisplay->SetText("($" + engine::FormatN0(travelCost[i]) + ")");
}

// Needs strictly more cash than the fare, the same test TravelTo makes: at a fare of 1,000, cash
// of 1,000 leaves the control disabled and 1,001 enables it. Change both together, or an enabled
// control could do nothing when pressed.
void Airport::CanAffordTravelChecker() {
  for (std::size_t i = 0; i < kCityCount; ++i)
    cities[i].travelToDisableButton->SetInteractable(financesScript->cash > travelCost[i]);
}

void Airport::MakeCurrent(City city) {
  const std::size_t at = Index(city);
  // Visits every city instead of just the old and the new one, so exactly one flag, marker and
  // stored 1 remain whatever was set before. For London, index 8, isAt[8] becomes true and the
  // other entries false.
  for (std::size_t i = 0; i < kCityCount; ++i) {
    const bool here = i == at;
    cities[i].isAtButton->SetActive(here);
    cities[i].travelToButton->SetActive(!here);
    isAt[i] = here;
    saveLocation[i] = here ? 1 : 0;
  }
  locationDisplay->SetText(LocationText(kCities[at]));
  // No key of its own: the city reaches the store with the next save.
  game.store->WriteOut();
}

void Airport::TravelTo(City city) {
  const std::int64_t fare = travelCost[Index(city)];
  // Kept for the cash animation at the end, which runs from this figure to whatever cash is left
  // after the events in between.
  const std::int64_t before = financesScript->cash;
  if (IsAt(city) || before <= fare) return;

  financesScript->cash = before - fare;
  // Comes before the market is redrawn below, because that draw depends on the current city's
  // favourites.
  MakeCurrent(city);
  // Only the calendar moves: no rollover at 12, no ageing, none of the month turn's bookings.
  ++gamemanagerScript->month;
  uiAnimationManagerScript->Close(ScreenId::DeparturesScreen);
  uiAnimationManagerScript->Close(ScreenId::AirportScreen);
  eventManagerScript->ChanceOfBeingCaught();
  eventManagerScript->BorderControl();
  drugMarketScript->MarketplaceChange();
  drugRumoursScript->RandomDrugRumourChance();
  uiTextManagerScript->AnimateCashDisplay(*uiTextManagerScript->cashHomeDisplay, before, financesScript->cash);
  TravelAchievements();
}

void Airport::TravelAchievements() {
  achievementsAndLeaderboardsScript->JetSetter();
  achievementsAndLeaderboardsScript->TravelTracker();
}

void Airport::ClearDeparturesText() {
  for (CityWidgets& w : cities) {
    w.departuresIcon->SetActive(false);
    w.departuresTravelButton->SetActive(false);
  }
  departuresLocationDisplay->SetText("");
  departuresTravelCostDisplay->SetText("");
  departuresFavoredDrugsDisplay->SetText("");
}

void Airport::SetDeparturesScreen(City city) {
  ClearDeparturesText();
  const CityRow& row = kCities[Index(city)];
  CityWidgets& w = cities[Index(city)];
  w.departuresIcon->SetActive(true);
  departuresLocationDisplay->SetText(BoardName(row));
  departuresTravelCostDisplay->SetText("Travel Cost: $" + engine::FormatN0(travelCost[Index(city)]));
  const bool ios = gamemanagerScript->isAppleIos;
  // A row's own iOS text wins where it has one: on iOS Manchester reads "Og Kush, Diesel", while
  // London, whose entry is null, falls back to FavouredDrugs. The null test is needed because a
  // std::string can't be built from a null pointer.
  const std::string favoured =
      ios && row.iosDeparturesFavoured ? row.iosDeparturesFavoured : FavouredDrugs(row, ios);
  departuresFavoredDrugsDisplay->SetText("Favored Drugs: " + favoured);
  w.travelToButton->SetActive(true);
  w.departuresTravelButton->SetActive(true);
}

void Airport::ClearMyLocationText() {
  for (CityWidgets& w : cities) w.myLocationIcon->SetActive(false);
  myLocationDisplay->SetText("");
  myLocationPopulationDisplay->SetText("");
  myLocationFavoredDrugsDisplay->SetText("");
}

void Airport::SetMyLocationScreen(City city) {
  const CityRow& row = kCities[Index(city)];
  cities[Index(city)].myLocationIcon->SetActive(true);
  myLocationDisplay->SetText(BoardName(row));
  myLocationPopulationDisplay->SetText(std::string("Population: ") + row.population);
  myLocationFavoredDrugsDisplay->SetText("Favored Drugs: " + FavouredDrugs(row, gamemanagerScript->isAppleIos));
}

// Skips the fare, the month step, the border events and the achievements that TravelTo adds around
// the same change of city.
void Airport::StartLocation(City city) { MakeCurrent(city); }

}  // namespace kolvrane
