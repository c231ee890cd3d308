#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "core/Drugs.h"
#include "engine/Catalogue.h"

namespace kolvrane {

// The cities, in the departure boards' order.
enum class City : std::size_t {
  NewYork, LasVagas, Miami, LosAngeles, Chicago, Houston, Philadelphia, SanDiego, London, Manchester, Liverpool,
  Leeds, Glasgow, Edinburgh, Birmingham, Sydney, Amsterdam, Moscow, Istanbul, RioDeJaneiro, MexicoCity,
};

// A favoured drug drawn again from a higher floor after the month's base draw.
struct CityRedraw {
  Drug drug;
  engine::IntRange price;
};

// One city. Its names in fields, widgets, actions and stored keys carry the stem, the game's own
// spelling ("LasVagas"); texts use the name.
struct CityRow {
  City id;
  const char* stem;
  const char* name;
  // The home label writes "USA", the boards "Usa".
  const char* country;
  const char* boardCountry;
  int fareLo, fareHi;  // the fare is at least lo and below hi
  const char* population;
  std::array<Drug, 2> favoured;  // as the boards name them
  std::array<CityRedraw, 2> redraws;
  std::size_t redrawCount = 2;
  // Where the iOS departure board spells the strains otherwise than the rest of the game.
  const char* iosDeparturesFavoured = nullptr;
};

inline constexpr std::array<CityRow, 21> kCities{{
    {City::NewYork, "NewYork", "New York", "USA", "Usa", 1000, 2400, "18 Million", {Drug::Heroin, Drug::Xanax},
     {{{Drug::Heroin, {2000, 2599}}, {Drug::Xanax, {300, 499}}}}},
    {City::LasVagas, "LasVagas", "Las Vegas", "USA", "Usa", 1000, 1700, "2 Million", {Drug::Cocaine, Drug::Heroin},
     {{{Drug::Cocaine, {7000, 8099}}, {Drug::Heroin, {2000, 2599}}}}},
    {City::Miami, "Miami", "Miami", "USA", "Usa", 1200, 1800, "486,388", {Drug::Ecstasy, Drug::Ice},
     {{{Drug::Ecstasy, {600, 899}}, {Drug::Ice, {2000, 2299}}}}},
    {City::LosAngeles, "LosAngeles", "Los Angeles", "USA", "Usa", 1300, 1800, "12 Million",
     {Drug::Cocaine, Drug::Morphine}, {{{Drug::Cocaine, {7000, 8099}}, {Drug::Morphine, {8000, 8899}}}}},
    {City::Chicago, "Chicago", "Chicago", "USA", "Usa", 1100, 2400, "8 Million", {Drug::Ketamine, Drug::Crack},
     {{{Drug::Ketamine, {400, 499}}, {Drug::Crack, {4000, 4799}}}}},
    {City::Houston, "Houston", "Houston", "USA", "Usa", 1300, 1900, "2 Million", {Drug::Weed, Drug::Speed},
     {{{Drug::Weed, {600, 799}}, {Drug::Speed, {600, 949}}}}},
    {City::Philadelphia, "Philadelphia", "Philadelphia", "USA", "Usa", 1000, 1800, "2 Million",
     {Drug::Hashish, Drug::Ketamine}, {{{Drug::Hashish, {500, 799}}, {Drug::Ketamine, {400, 499}}}}},
    {City::SanDiego, "SanDiego", "San Diego", "USA", "Usa", 1200, 2600, "1 Million", {Drug::Mushrooms, Drug::Lsd},
     {{{Drug::Mushrooms, {500, 599}}, {Drug::Lsd, {800, 1199}}}}},
    // The board names them the other way round from the redraw.
    {City::London, "London", "London", "UK", "Uk", 1500, 2200, "9 Million", {Drug::Weed, Drug::Lsd},
     {{{Drug::Lsd, {800, 1199}}, {Drug::Weed, {600, 799}}}}},
    {City::Manchester, "Manchester", "Manchester", "UK", "Uk", 1200, 1600, "550 Thousand",
     {Drug::Morphine, Drug::Xanax}, {{{Drug::Morphine, {8000, 8899}}, {Drug::Xanax, {400, 599}}}}, 2,
     "Og Kush, Diesel"},
    {City::Liverpool, "Liverpool", "Liverpool", "UK", "Uk", 1000, 1800, "500 Thousand", {Drug::Cocaine, Drug::Ecstasy},
     {{{Drug::Cocaine, {7000, 8099}}, {Drug::Ecstasy, {600, 899}}}}},
    {City::Leeds, "Leeds", "Leeds", "UK", "Uk", 900, 1800, "800 Thousand", {Drug::Ecstasy, Drug::Mushrooms},
     {{{Drug::Ecstasy, {600, 899}}, {Drug::Mushrooms, {400, 599}}}}},
    {City::Glasgow, "Glasgow", "Glasgow", "UK", "Uk", 1000, 1600, "650 Thousand", {Drug::Ice, Drug::Heroin},
     {{{Drug::Ice, {2000, 2299}}, {Drug::Heroin, {2000, 2599}}}}},
    {City::Edinburgh, "Edinburgh", "Edinburgh", "UK", "Uk", 1200, 1800, "500 Thousand", {Drug::Heroin, Drug::Mushrooms},
     {{{Drug::Heroin, {2000, 2599}}, {Drug::Mushrooms, {400, 599}}}}},
    {City::Birmingham, "Birmingham", "Birmingham", "UK", "Uk", 1300, 2300, "1 Million", {Drug::Weed, Drug::Ecstasy},
     {{{Drug::Weed, {600, 799}}, {Drug::Ecstasy, {600, 899}}}}, 2, "Afgan Kush, Blue Dream"},
    {City::Sydney, "Sydney", "Sydney", "Australia", "Australia", 1800, 2800, "5 Million", {Drug::Lsd, Drug::Ketamine},
     {{{Drug::Lsd, {800, 1199}}, {Drug::Ketamine, {400, 499}}}}},
    {City::Amsterdam, "Amsterdam", "Amsterdam", "Netherlands", "Netherlands", 1000, 1500, "1 Million",
     {Drug::Hashish, Drug::Weed}, {{{Drug::Hashish, {500, 799}}, {Drug::Weed, {600, 799}}}}},
    {City::Moscow, "Moscow", "Moscow", "Russia", "Russia", 900, 1100, "11 Million", {Drug::Ice, Drug::Xanax},
     {{{Drug::Ice, {2000, 2299}}, {Drug::Xanax, {300, 499}}}}},
    {City::Istanbul, "Istanbul", "Istanbul", "Turkey", "Turkey", 900, 1800, "15 Million",
     {Drug::Hashish, Drug::Mushrooms}, {{{Drug::Hashish, {500, 799}}, {Drug::Mushrooms, {400, 599}}}}},
    // Its board names two drugs, but its market favours none.
    {City::RioDeJaneiro, "RioDeJaneiro", "Rio De Janeiro", "Brazil", "Brazil", 2000, 2800, "6 Million",
     {Drug::Cocaine, Drug::Weed}, {}, 0},
    {City::MexicoCity, "MexicoCity", "Mexico City", "Mexico", "Mexico", 1200, 1800, "8 Million",
     {Drug::Ecstasy, Drug::Weed}, {{{Drug::Ecstasy, {600, 899}}, {Drug::Weed, {600, 799}}}}},
}};
static_assert(engine::RowsInOrder(kCities));
inline constexpr std::size_t kCityCount = kCities.size();
// Where a game starts, and where a stored game that names no city resumes.
inline constexpr City kStartCity = City::NewYork;

inline const CityRow& CityOf(City city) { return kCities[static_cast<std::size_t>(city)]; }
inline const char* CityStem(City city) { return CityOf(city).stem; }
inline const char* CityName(City city) { return CityOf(city).name; }

// "Heroin, Xanax", or the strains of the iOS wording.
inline std::string FavouredDrugs(const CityRow& c, bool ios) {
  const DrugRow& a = DrugOf(c.favoured[0]);
  const DrugRow& b = DrugOf(c.favoured[1]);
  return std::string(engine::Wording(ios, a.name, a.iosName)) + ", " + engine::Wording(ios, b.name, b.iosName);
}

// The component whose actions the city boards' buttons run ("Airport.TravelToLondon").
inline constexpr const char* kAirport = "Airport";

// One city's widgets and the actions of its buttons, as the airport looks them up and registers
// them and the scene generator makes them.
struct CityNames {
  std::string isAtButton;              // isAtXButton: the airport's entry for the current city
  std::string travelToButton;          // travelToXButton: the entry for any other city
  std::string openDeparturesButton;    // openXDeparturesButton: in it, the board's opener
  std::string buttonTravelDisplay;     // xButtonTravelDisplay: in it, the fare
  std::string departuresIcon;          // departuresXIcon
  std::string departuresTravelButton;  // departuresTravelXButton: the holder of the fly control
  std::string travelToDisableButton;   // travelToXDisableButton: the fly control
  std::string myLocationIcon;          // myLocationXIcon
  std::string travelTo, setDepartures, setMyLocation;  // actions: fly, show the boards
};
inline CityNames NamesOf(const CityRow& c) {
  const std::string s = c.stem;
  return {"isAt" + s + "Button",
          "travelTo" + s + "Button",
          "open" + s + "DeparturesButton",
          engine::LowerFirst(s) + "ButtonTravelDisplay",
          "departures" + s + "Icon",
          "departuresTravel" + s + "Button",
          "travelTo" + s + "DisableButton",
          "myLocation" + s + "Icon",
          engine::ActionName(kAirport, "TravelTo" + s),
          engine::ActionName(kAirport, "Set" + s + "DeparturesScreen"),
          engine::ActionName(kAirport, "Set" + s + "MyLocationScreen")};
}

// "PlayerStartLocation" + stem: 1 for the current city.
inline std::string StoredLocationKey(const CityRow& c) { return std::string("PlayerStartLocation") + c.stem; }

}  // namespace kolvrane
