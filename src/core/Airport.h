#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Cities.h"
#include "engine/Game.h"

namespace kolvrane {

class Finances;
class UiAnimationManager;
class GameManager;
class EventManager;
class DrugRumours;
class DrugMarket;
class AchievementsAndLeaderboards;
class UiTextManager;

// Where the player is, what flying costs, the flight itself, and the departure and my-location boards.
class Airport : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override;

  bool IsAt(City city) const { return isAt[Index(city)]; }
  std::int64_t Fare(City city) const { return travelCost[Index(city)]; }

  // Draws the 21 fares; once per run.
  void TravelPriceSet();
  void CanAffordTravelChecker();
  // TravelTo<Stem>. Refused while the fare can't be paid or the player is
  // already there, so a stale control or a second tap changes nothing.
  virtual void TravelTo(City city);
  virtual void TravelAchievements();

  // Set<Stem>DeparturesScreen: empties the board first, so it only ever shows one destination.
  void SetDeparturesScreen(City city);
  void ClearDeparturesText();
  // Set<Stem>MyLocationScreen
  void SetMyLocationScreen(City city);
  void ClearMyLocationText();

  // StartLocation<Stem>: puts the player in a city without flying.
  virtual void StartLocation(City city);

  // isAt<Stem>, in City order. None until the stored or new game is loaded, so a new game's first
  // market is drawn without a city's favourites.
  std::array<bool, kCityCount> isAt{};
  // saveLocation<Stem> ("PlayerStartLocation" + stem): 1 for the current city.
  std::array<std::int32_t, kCityCount> saveLocation{};
  // travelCost<Stem> (the first spelled "travelCostNewyork"): drawn once per run, never stored.
  std::array<std::int64_t, kCityCount> travelCost{};

  // One city's widgets on the airport list and the two boards.
  struct CityWidgets {
    engine::GameObject* isAtButton = nullptr;             // isAt<Stem>Button
    engine::GameObject* travelToButton = nullptr;         // travelTo<Stem>Button
    engine::Button* travelToDisableButton = nullptr;      // travelTo<Stem>DisableButton
    engine::Text* buttonTravelDisplay = nullptr;          // <stem>ButtonTravelDisplay
    engine::GameObject* departuresIcon = nullptr;         // departures<Stem>Icon
    engine::GameObject* departuresTravelButton = nullptr;  // departuresTravel<Stem>Button
    engine::GameObject* myLocationIcon = nullptr;         // myLocation<Stem>Icon
  };
  std::array<CityWidgets, kCityCount> cities{};

  engine::Text* locationDisplay = nullptr;
  engine::Text* departuresLocationDisplay = nullptr;
  engine::Text* departuresTravelCostDisplay = nullptr;
  engine::Text* departuresFavoredDrugsDisplay = nullptr;
  engine::Text* myLocationDisplay = nullptr;
  engine::Text* myLocationPopulationDisplay = nullptr;
  engine::Text* myLocationFavoredDrugsDisplay = nullptr;

  Finances* financesScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  GameManager* gamemanagerScript = nullptr;
  EventManager* eventManagerScript = nullptr;
  DrugRumours* drugRumoursScript = nullptr;
  DrugMarket* drugMarketScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;
  UiTextManager* uiTextManagerScript = nullptr;

 private:
  static std::size_t Index(City city) { return static_cast<std::size_t>(city); }
  void InitilizeScripts();
  // What a flight and a restore share: markers, flags, stored copy and label.
  void MakeCurrent(City city);
};

}  // namespace kolvrane
