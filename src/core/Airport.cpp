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

constexpr const char* kWho = "Airport";

struct CityRow {
  const char* stem;   // "LasVagas": fields, widgets and actions
  const char* lower;  // "lasVagas": where a widget name begins with it
  const char* name;   // "Las Vegas"
  // The home label writes "USA", the boards "Usa".
  const char* country;
  const char* boardCountry;
  int fareLo, fareHi;  // the fare is at least lo and below hi
  const char* population;
  const char* favored;
  const char* favoredIos;
  // Two boards spell an iOS strain differently; null where they agree.
  const char* favoredIosDepartures = nullptr;
};

constexpr std::array<CityRow, kCityCount> kCities{{
    {"NewYork", "newYork", "New York", "USA", "Usa", 1000, 2400, "18 Million", "Heroin, Xanax",
     "Durban Poison, Diesel"},
    {"LasVagas", "lasVagas", "Las Vegas", "USA", "Usa", 1000, 1700, "2 Million", "Cocaine, Heroin",
     "Banana OG, Durban Poison"},
    {"Miami", "miami", "Miami", "USA", "Usa", 1200, 1800, "486,388", "Ecstasy, Ice", "Blue Dream, G13"},
    {"LosAngeles", "losAngeles", "Los Angeles", "USA", "Usa", 1300, 1800, "12 Million", "Cocaine, Morphine",
     "Banana OG, OG Kush"},
    {"Chicago", "chicago", "Chicago", "USA", "Usa", 1100, 2400, "8 Million", "Ketamine, Crack", "Grapefruit, Amnesia"},
    {"Houston", "houston", "Houston", "USA", "Usa", 1300, 1900, "2 Million", "Weed, Speed", "Afghan Kush, Cheese"},
    {"Philadelphia", "philadelphia", "Philadelphia", "USA", "Usa", 1000, 1800, "2 Million", "Hashish, Ketamine",
     "Blueberry, Grapefruit"},
    {"SanDiego", "sanDiego", "San Diego", "USA", "Usa", 1200, 2600, "1 Million", "Mushrooms, Lsd",
     "Kali Mist, Master Kush"},
    {"London", "london", "London", "UK", "Uk", 1500, 2200, "9 Million", "Weed, Lsd", "Afghan Kush, Master Kush"},
    {"Manchester", "manchester", "Manchester", "UK", "Uk", 1200, 1600, "550 Thousand", "Morphine, Xanax",
     "OG Kush, Diesel", "Og Kush, Diesel"},
    {"Liverpool", "liverpool", "Liverpool", "UK", "Uk", 1000, 1800, "500 Thousand", "Cocaine, Ecstasy",
     "Banana OG, Blue Dream"},
    {"Leeds", "leeds", "Leeds", "UK", "Uk", 900, 1800, "800 Thousand", "Ecstasy, Mushrooms", "Blue Dream, Kali Mist"},
    {"Glasgow", "glasgow", "Glasgow", "UK", "Uk", 1000, 1600, "650 Thousand", "Ice, Heroin", "G13, Durban Poison"},
    {"Edinburgh", "edinburgh", "Edinburgh", "UK", "Uk", 1200, 1800, "500 Thousand", "Heroin, Mushrooms",
     "Durban Poison, Kali Mist"},
    {"Birmingham", "birmingham", "Birmingham", "UK", "Uk", 1300, 2300, "1 Million", "Weed, Ecstasy",
     "Afghan Kush, Blue Dream", "Afgan Kush, Blue Dream"},
    {"Sydney", "sydney", "Sydney", "Australia", "Australia", 1800, 2800, "5 Million", "Lsd, Ketamine",
     "Master Kush, Grapefruit"},
    {"Amsterdam", "amsterdam", "Amsterdam", "Netherlands", "Netherlands", 1000, 1500, "1 Million", "Hashish, Weed",
     "Blueberry, Afghan Kush"},
    {"Moscow", "moscow", "Moscow", "Russia", "Russia", 900, 1100, "11 Million", "Ice, Xanax", "G13, Diesel"},
    {"Istanbul", "istanbul", "Istanbul", "Turkey", "Turkey", 900, 1800, "15 Million", "Hashish, Mushrooms",
     "Blueberry, Kali Mist"},
    {"RioDeJaneiro", "rioDeJaneiro", "Rio De Janeiro", "Brazil", "Brazil", 2000, 2800, "6 Million", "Cocaine, Weed",
     "Banana OG, Afghan Kush"},
    {"MexicoCity", "mexicoCity", "Mexico City", "Mexico", "Mexico", 1200, 1800, "8 Million", "Ecstasy, Weed",
     "Blue Dream, Afghan Kush"},
}};

std::string LocationText(const CityRow& c) { return std::string(c.name) + ", " + c.country; }
std::string BoardName(const CityRow& c) { return std::string(c.name) + ", " + c.boardCountry; }

}  // namespace

const char* CityStem(City city) { return kCities[static_cast<std::size_t>(city)].stem; }
const char* CityName(City city) { return kCities[static_cast<std::size_t>(city)].name; }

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
    const CityRow& row = kCities[i];
    const std::string s = row.stem;
    CityWidgets& w = cities[i];
    w.isAtButton = &scene.RequireObject("isAt" + s + "Button", kWho);
    w.travelToButton = &scene.RequireObject("travelTo" + s + "Button", kWho);
    w.travelToDisableButton = &scene.RequireButton("travelTo" + s + "DisableButton", kWho);
    w.buttonTravelDisplay = &scene.RequireText(std::string(row.lower) + "ButtonTravelDisplay", kWho);
    w.departuresIcon = &scene.RequireObject("departures" + s + "Icon", kWho);
    w.departuresTravelButton = &scene.RequireObject("departuresTravel" + s + "Button", kWho);
    w.myLocationIcon = &scene.RequireObject("myLocation" + s + "Icon", kWho);

    const City city = static_cast<City>(i);
    game.actions.Register("Airport.TravelTo" + s, [this, city] { TravelTo(city); });
    game.actions.Register("Airport.Set" + s + "DeparturesScreen", [this, city] { SetDeparturesScreen(city); });
    game.actions.Register("Airport.Set" + s + "MyLocationScreen", [this, city] { SetMyLocationScreen(city); });
  }
}

void Airport::Start() { TravelPriceSet(); }

void Airport::TravelPriceSet() {
  for (std::size_t i = 0; i < kCityCount; ++i) travelCost[i] = game.random->Range(kCities[i].fareLo, kCities[i].fareHi);
  for (std::size_t i = 0; i < kCityCount; ++i)
    cities[i].buttonTravelDisplay->SetText("($" + engine::FormatN0(travelCost[i]) + ")");
}

void Airport::CanAffordTravelChecker() {
  for (std::size_t i = 0; i < kCityCount; ++i)
    cities[i].travelToDisableButton->SetInteractable(financesScript->cash > std::int64_t{travelCost[i]});
}

void Airport::MakeCurrent(City city) {
  const std::size_t at = Index(city);
  for (std::size_t i = 0; i < kCityCount; ++i) {
    const bool here = i == at;
    cities[i].isAtButton->SetActive(here);
    cities[i].travelToButton->SetActive(!here);
    isAt[i] = here;
    saveLocation[i] = here ? 1 : 0;
  }
  locationDisplay->SetText(LocationText(kCities[at]));
  // No key of its own: the city reaches the store with the next save.
  game.store->Save();
}

void Airport::TravelTo(City city) {
  const std::int64_t fare = travelCost[Index(city)];
  const std::int64_t before = financesScript->cash;
  if (IsAt(city) || before <= fare) return;

  financesScript->cash = before - fare;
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
  const char* iosDrugs = row.favoredIosDepartures ? row.favoredIosDepartures : row.favoredIos;
  departuresFavoredDrugsDisplay->SetText(std::string("Favored Drugs: ") +
                                         (gamemanagerScript->isAppleIos ? iosDrugs : row.favored));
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
  myLocationFavoredDrugsDisplay->SetText(std::string("Favored Drugs: ") +
                                         (gamemanagerScript->isAppleIos ? row.favoredIos : row.favored));
}

void Airport::StartLocation(City city) { MakeCurrent(city); }

}  // namespace kolvrane
