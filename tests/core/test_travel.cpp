/*
 * Flies the player between cities and checks what a flight costs, what it sets off and what the
 * airport's boards show. Chance comes from a scripted source in most tests: values are queued in
 * the order the game will draw them, so a test also pins down that order. TravelTo makes a real
 * flight, with its fare, month and events, while StartLocation just places the player, and the
 * tests use it to set up a city without side effects. The last tests cover the city across a
 * restart, the wording of the boards on both platforms, and the start of a new game.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "core/Airport.h"
#include "core/DrugMarket.h"
#include "core/DrugRumours.h"
#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "crime/Battle.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "support/Harness.h"
#include "ui/Settings.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;

constexpr double kScreenGone = 0.35;  // a close's slide and removal

// The options own their random source, so a harness needs a fresh set; the result is moved, not
// copied.
HarnessOptions Scripted(bool ios = false) {
  HarnessOptions o;
  o.random = std::make_unique<engine::ScriptedRandom>();
  o.ios = ios;
  return o;
}

// The enum's value is the index into the airport's arrays as well as kFares.
std::size_t At(City c) { return static_cast<std::size_t>(c); }

// The fare ranges as the game's designers set them: at least lo, below hi.
struct FareRange {
  const char* stem;
  int lo, hi;
};
// Rows must stand in the order of City, because loops use one index for this table and for the
// airport's arrays. The stems must match the scene's object names letter for letter, LasVagas
// included.
constexpr std::array<FareRange, kCityCount> kFares{{
    {"NewYork", 1000, 2400},     {"LasVagas", 1000, 1700},   {"Miami", 1200, 1800},
    {"LosAngeles", 1300, 1800},  {"Chicago", 1100, 2400},    {"Houston", 1300, 1900},
    {"Philadelphia", 1000, 1800}, {"SanDiego", 1200, 2600},  {"London", 1500, 2200},
    {"Manchester", 1200, 1600},  {"Liverpool", 1000, 1800},  {"Leeds", 900, 1800},
    {"Glasgow", 1000, 1600},     {"Edinburgh", 1200, 1800},  {"Birmingham", 1300, 2300},
    {"Sydney", 1800, 2800},      {"Amsterdam", 1000, 1500},  {"Moscow", 900, 1100},
    {"Istanbul", 900, 1800},     {"RioDeJaneiro", 2000, 2800}, {"MexicoCity", 1200, 1800},
}};

// Needs a non-empty string that starts with a capital A to Z: NewYork becomes newYork, as the fare
// list's names begin in lower case.
std::string LowerFirst(std::string s) {
  s[0] = static_cast<char>(s[0] - 'A' + 'a');
  return s;
}

class Travel : public ::testing::Test {
 protected:
  // Replaces the drawn fare directly, so a test need not script the draw.
  void SetFare(City c, std::int64_t fare) { airport.travelCost[At(c)] = fare; }
  // The player's way to a flight: the airport, the city's departure board, its fly control.
  void FlyVia(const std::string& stem) {
    h.Press("OpenAirportButton");
    h.Press("open" + stem + "DeparturesButton");
    h.Press("travelTo" + stem + "DisableButton");
  }
  // Tests expect 1 from this. On the way it checks for every city that the saved number agrees
  // with the live flag, so a move that updates one array and forgets the other fails here, under
  // the city's name.
  int CurrentCities() const {
    int n = 0;
    for (std::size_t i = 0; i < kCityCount; ++i) {
      EXPECT_EQ(airport.saveLocation[i], airport.isAt[i] ? 1 : 0) << kFares[i].stem;
      n += airport.isAt[i];
    }
    return n;
  }

  // Declared first because the references below are taken from it.
  Harness h{Scripted()};
  Airport& airport = h.Get<Airport>();
  Finances& finances = h.Get<Finances>();
  GameManager& gm = h.Get<GameManager>();
};

TEST_F(Travel, DrawsEachFareFromItsRangeAndShowsItInTheList) {
  for (const bool top : {false, true}) {
    SCOPED_TRACE(top ? "top" : "bottom");
    // One draw per city. INT_MIN and INT_MAX lie outside every range, so the scripted source
    // brings them to its ends: New York gets 1,000 and 2,399, the upper bound being exclusive.
    for (std::size_t i = 0; i < kCityCount; ++i) h.random().PushInt(top ? INT_MAX : INT_MIN);
    airport.TravelPriceSet();
    for (std::size_t i = 0; i < kCityCount; ++i) {
      const int expected = top ? kFares[i].hi - 1 : kFares[i].lo;
      EXPECT_EQ(airport.travelCost[i], expected) << kFares[i].stem;
      EXPECT_EQ(h.Text(LowerFirst(kFares[i].stem) + "ButtonTravelDisplay"), "($" + engine::FormatN0(expected) + ")");
    }
  }
}

TEST_F(Travel, OpeningTheAirportLetsOnlyFaresBelowTheCashBeFlown) {
  struct Case {
    std::int64_t cash;
    bool flyable;
  };
  SetFare(City::London, 1850);
  SetFare(City::Moscow, 950);
  // The cash must exceed the fare, so 1,850 against 1,850 is refused and the player can't fly down
  // to exactly zero. The two large amounts lie outside the range of a 32-bit int.
  for (const Case& c : {Case{1849, false}, Case{1850, false}, Case{1851, true}, Case{-5'000'000'000, false},
                        Case{5'000'000'000, true}}) {
    SCOPED_TRACE(c.cash);
    finances.cash = c.cash;
    // The buttons are set as the airport opens, so it is pressed again after each change of cash.
    h.Press("OpenAirportButton");
    EXPECT_EQ(h.Object("travelToLondonDisableButton").button->interactable(), c.flyable);
    // With 1,849 in cash Moscow can be flown to while London can't: each button goes by its own
    // fare.
    EXPECT_EQ(h.Object("travelToMoscowDisableButton").button->interactable(), c.cash > 950);
  }
}

TEST_F(Travel, AFlightChargesTheFareMovesTheCityAndTakesAMonthWithoutTheMonthTurn) {
  SetFare(City::London, 1850);
  finances.cash = 10'000;
  gm.month = 12;
  const int year = gm.year;
  // The customs search is the first thing a flight draws for, so this value goes to it.
  h.random().PushInt(1);  // no customs search

  FlyVia("London");

  EXPECT_EQ(finances.cash, 10'000 - 1850);
  EXPECT_EQ(gm.month, 13);  // no rollover: that waits for the next month turn
  EXPECT_EQ(gm.year, year);
  EXPECT_TRUE(airport.IsAt(City::London));
  EXPECT_EQ(CurrentCities(), 1);
  EXPECT_EQ(h.Text("locationDisplay"), "London, UK");
  EXPECT_TRUE(h.Visible("isAtLondonButton"));
  EXPECT_FALSE(h.Visible("isAtNewYorkButton"));
  // The city just reached loses its entry among the destinations, and the one just left gets its
  // entry back.
  EXPECT_FALSE(h.Object("travelToLondonButton").activeSelf());
  EXPECT_TRUE(h.Object("travelToNewYorkButton").activeSelf());
  EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().travelTimes, 1);

  // Both travel screens slide away; the home cash counts down to the new cash.
  h.StepSeconds(1.6);
  EXPECT_FALSE(h.Visible("departuresScreenIsActive"));
  EXPECT_FALSE(h.Visible("airportScreenIsActive"));
  EXPECT_FALSE(h.Visible("randomEventScreenIsActive"));
  EXPECT_EQ(h.Text("cashHomeDisplay"), "$8,150");
}

TEST_F(Travel, AFlightIsSearchedAtCustomsThenRedrawsTheMarketThenGivesARumourItsChance) {
  SetFare(City::LasVagas, 1200);
  finances.cash = 10'000;
  DrugRumours& rumours = h.Get<DrugRumours>();
  rumours.hasUnlockedDrugRumours = true;
  // With the cooldown at 1, this single flight is enough to let a rumour start.
  rumours.rumourEventCoolDown = 1;
  h.Get<Settings>().drugRumoursToggle->SetValue(0);  // the switch holds back month turns, not flights

  // From here the script follows the order of the flight's steps. A step moved, or one more draw
  // put in, would hand the later steps values meant for others.
  h.random().PushInt(3);  // the customs search
  // The redraw: every price and stock at its floor, Las Vegas's two favourites included.
  for (std::size_t n = 0; n < 2 * kDrugCount + 2; ++n) h.random().PushInt(INT_MIN);
  // The rumour step: it proceeds, Las Vegas, cocaine, a rise, the first rise text.
  for (int v : {5, 1, 0, 0, 0}) h.random().PushInt(v);

  FlyVia("LasVagas");

  // Nothing left over shows that no step was skipped.
  EXPECT_EQ(h.random().pendingInts(), 0u);
  EXPECT_EQ(h.Text("eventEnemyNameDisplay"), "Border Control");
  EXPECT_TRUE(h.Visible("randomEventScreenIsActive"));
  // Las Vegas favours cocaine, so its floor is the city's, not the base range's.
  EXPECT_EQ(h.Get<DrugMarket>().Of(Drug::Cocaine).price, 7000);
  // Crack is not among the city's favourites, so it lands on the base range's floor. Cocaine is
  // still at its own floor although the rumour is of a rise: announcing it doesn't move the price
  // at once.
  EXPECT_EQ(h.Get<DrugMarket>().Of(Drug::Crack).price, 3800);
  EXPECT_TRUE(rumours.eventInProgress);
  EXPECT_TRUE(h.Visible("drugRumourScreenIsActive"));
}

TEST_F(Travel, AFlightIsRefusedForItsCashOrItsDestinationAndNeverChargedTwice) {
  struct Case {
    const char* what;
    City from;
    std::int64_t cash;
  };
  SetFare(City::Miami, 1500);
  // Each row leaves one reason to refuse: the first two have too little cash for a valid
  // destination, and the third has plenty of cash but is already in Miami.
  for (const Case& c : {Case{"cash equal to the fare", City::NewYork, 1500}, Case{"in debt", City::NewYork, -20},
                        Case{"already there", City::Miami, 100'000}}) {
    SCOPED_TRACE(c.what);
    airport.StartLocation(c.from);
    finances.cash = c.cash;
    const int month = gm.month;
    // Called directly, past the buttons, so the refusal has to come from the flight's own checks.
    airport.TravelTo(City::Miami);
    EXPECT_EQ(finances.cash, c.cash);
    EXPECT_EQ(gm.month, month);
    EXPECT_TRUE(airport.IsAt(c.from));
    EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().travelTimes, 0);
  }

  // A second tap while the board slides away finds the player already there.
  airport.StartLocation(City::NewYork);
  finances.cash = 10'000;
  h.Press("OpenAirportButton");
  h.Press("openMiamiDeparturesButton");
  h.Press("travelToMiamiDisableButton");
  // After the first flight 8,500 is left, enough for a second fare of 1,500, so it is the
  // destination and not the cash that stops this one.
  h.Press("travelToMiamiDisableButton");
  EXPECT_EQ(finances.cash, 10'000 - 1500);
  EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().travelTimes, 1);
}

TEST_F(Travel, TheDepartureBoardShowsOneDestinationAtATimeAndEmptiesOnClose) {
  SetFare(City::NewYork, 2399);
  SetFare(City::Miami, 1250);
  airport.StartLocation(City::London);
  h.Press("OpenAirportButton");
  h.Press("openNewYorkDeparturesButton");
  // New York's board is not closed first. Opening Miami's has to clear the other city's icon and
  // button itself, or both would show on the one screen.
  h.Press("openMiamiDeparturesButton");
  EXPECT_EQ(h.Text("departuresLocationDisplay"), "Miami, Usa");
  EXPECT_EQ(h.Text("departuresTravelCostDisplay"), "Travel Cost: $1,250");
  for (const FareRange& c : kFares) {
    const bool miami = std::string(c.stem) == "Miami";
    EXPECT_EQ(h.Visible(std::string("departures") + c.stem + "Icon"), miami) << c.stem;
    EXPECT_EQ(h.Visible(std::string("departuresTravel") + c.stem + "Button"), miami) << c.stem;
  }

  h.Press("CloseDeparturesButton");
  // Read straight after the press, with no frame between: the board empties as it is closed, not
  // when its slide ends.
  EXPECT_EQ(h.Text("departuresLocationDisplay"), "");
  EXPECT_EQ(h.Text("departuresTravelCostDisplay"), "");
  EXPECT_EQ(h.Text("departuresFavoredDrugsDisplay"), "");
  EXPECT_FALSE(h.Object("departuresMiamiIcon").activeSelf());
  EXPECT_FALSE(h.Object("departuresTravelMiamiButton").activeSelf());
}

// Placing the player must not act like a flight: no fare, no month, no market redraw and nothing
// added to the travel count. Otherwise setting the city again would change the game's state.
TEST_F(Travel, RestoringACityMovesNothingButTheCity) {
  finances.cash = 4321;
  const int month = gm.month;
  const std::int64_t crack = h.Get<DrugMarket>().Of(Drug::Crack).price;
  airport.StartLocation(City::Sydney);
  EXPECT_TRUE(airport.IsAt(City::Sydney));
  EXPECT_EQ(CurrentCities(), 1);
  EXPECT_EQ(h.Text("locationDisplay"), "Sydney, Australia");
  EXPECT_TRUE(h.Object("isAtSydneyButton").activeSelf());
  EXPECT_FALSE(h.Object("travelToSydneyButton").activeSelf());
  EXPECT_EQ(finances.cash, 4321);
  EXPECT_EQ(gm.month, month);
  EXPECT_EQ(h.Get<DrugMarket>().Of(Drug::Crack).price, crack);
  EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().travelTimes, 0);
}

// The city reaches the store with the month turn's save, not with the flight.
TEST(TravelAcrossRestarts, ARestartFindsTheCityOfTheLastSave) {
  // The memory is shared so that it outlives a harness; each launch wraps it in a new backend,
  // which plays the part of the same disk after a restart.
  auto disk = std::make_shared<engine::MemoryBackend>();
  auto launch = [&disk] {
    HarnessOptions o;
    o.store = std::make_unique<testing_support::SharedMemoryBackend>(disk);
    return std::make_unique<Harness>(std::move(o));
  };
  // Returns nothing because ASSERT_TRUE needs a void function. The cash is topped up so that no
  // fare can cause a refusal.
  auto fly = [](Harness& h, City to) {
    h.Get<Finances>().cash = 100'000;
    h.Get<Airport>().TravelTo(to);
    ASSERT_TRUE(h.Get<Airport>().IsAt(to));
  };
  {
    // This harness is destroyed at the end of the block, before the second launch. London is
    // followed by a month turn and so is saved; Sydney is not, and must be lost.
    auto h = launch();
    h->Press("AdvanceButton");
    fly(*h, City::London);
    h->Press("AdvanceButton");
    fly(*h, City::Sydney);  // never saved
  }
  auto h = launch();
  Airport& airport = h->Get<Airport>();
  EXPECT_TRUE(airport.IsAt(City::London));
  // The restored numbers must mark London alone, with no trace of the starting city or of Sydney.
  for (std::size_t i = 0; i < kCityCount; ++i) EXPECT_EQ(airport.saveLocation[i], i == At(City::London) ? 1 : 0);
  EXPECT_EQ(h->Text("locationDisplay"), "London, UK");
  EXPECT_TRUE(h->Object("isAtLondonButton").activeSelf());
  EXPECT_FALSE(h->Object("travelToLondonButton").activeSelf());
}

// ---- The boards' texts, in both wordings. ----

struct BoardCase {
  City city;
  const char* stem;
  bool ios;
  const char* name;
  const char* population;
  const char* departuresDrugs;
  const char* myLocationDrugs;
  const char* homeLabel;
};

// Holds no harness of its own, since the platform comes from the parameter and must be known
// before the harness is built.
class Boards : public ::testing::TestWithParam<BoardCase> {};

TEST_P(Boards, ShowTheCityInTheWordingOfThePlatform) {
  const BoardCase& c = GetParam();
  Harness h(Scripted(c.ios));
  Airport& airport = h.Get<Airport>();
  airport.travelCost[At(c.city)] = 2399;
  // The player has to start somewhere else for the city to be a destination. Leeds serves, with
  // London in its place should a case be about Leeds.
  airport.StartLocation(c.city == City::Leeds ? City::London : City::Leeds);

  h.Press("OpenAirportButton");
  h.Press(std::string("open") + c.stem + "DeparturesButton");
  EXPECT_EQ(h.Text("departuresLocationDisplay"), c.name);
  EXPECT_EQ(h.Text("departuresTravelCostDisplay"), "Travel Cost: $2,399");
  EXPECT_EQ(h.Text("departuresFavoredDrugsDisplay"), c.departuresDrugs);
  EXPECT_TRUE(h.Visible(std::string("departures") + c.stem + "Icon"));

  // The my-location board is reached from the current city's entry.
  airport.StartLocation(c.city);
  // The city's entry as the current one shows up once StartLocation has made it so; the airport
  // list is still open from above.
  h.Press(std::string("isAt") + c.stem + "Button");
  EXPECT_TRUE(h.Visible("myLocationScreenIsActive"));
  EXPECT_EQ(h.Text("myLocationDisplay"), c.name);
  EXPECT_EQ(h.Text("myLocationPopulationDisplay"), c.population);
  EXPECT_EQ(h.Text("myLocationFavoredDrugsDisplay"), c.myLocationDrugs);
  EXPECT_TRUE(h.Visible(std::string("myLocation") + c.stem + "Icon"));
  EXPECT_EQ(h.Text("locationDisplay"), c.homeLabel);

  h.Press("CloseMyLocationButton");
  // Closing clears this board as well, so an old city's lines can't show when it next opens.
  EXPECT_EQ(h.Text("myLocationDisplay"), "");
  EXPECT_EQ(h.Text("myLocationPopulationDisplay"), "");
  EXPECT_FALSE(h.Object(std::string("myLocation") + c.stem + "Icon").activeSelf());
}

// The name of a case is its stem plus the platform, such as NewYorkIos and NewYorkStandard.
// GoogleTest wants these names unique and free of punctuation, so a city can appear once per
// platform.
INSTANTIATE_TEST_SUITE_P(
    Cities, Boards,
    ::testing::Values(
        BoardCase{City::NewYork, "NewYork", false, "New York, Usa", "Population: 18 Million",
                  "Favored Drugs: Heroin, Xanax", "Favored Drugs: Heroin, Xanax", "New York, USA"},
        BoardCase{City::NewYork, "NewYork", true, "New York, Usa", "Population: 18 Million",
                  "Favored Drugs: Durban Poison, Diesel", "Favored Drugs: Durban Poison, Diesel", "New York, USA"},
        BoardCase{City::LasVagas, "LasVagas", false, "Las Vegas, Usa", "Population: 2 Million",
                  "Favored Drugs: Cocaine, Heroin", "Favored Drugs: Cocaine, Heroin", "Las Vegas, USA"},
        BoardCase{City::Miami, "Miami", true, "Miami, Usa", "Population: 486,388", "Favored Drugs: Blue Dream, G13",
                  "Favored Drugs: Blue Dream, G13", "Miami, USA"},
        BoardCase{City::Manchester, "Manchester", false, "Manchester, Uk", "Population: 550 Thousand",
                  "Favored Drugs: Morphine, Xanax", "Favored Drugs: Morphine, Xanax", "Manchester, UK"},
        BoardCase{City::Manchester, "Manchester", true, "Manchester, Uk", "Population: 550 Thousand",
                  "Favored Drugs: Og Kush, Diesel", "Favored Drugs: OG Kush, Diesel", "Manchester, UK"},
        BoardCase{City::Birmingham, "Birmingham", true, "Birmingham, Uk", "Population: 1 Million",
                  "Favored Drugs: Afgan Kush, Blue Dream", "Favored Drugs: Afghan Kush, Blue Dream", "Birmingham, UK"},
        BoardCase{City::RioDeJaneiro, "RioDeJaneiro", false, "Rio De Janeiro, Brazil", "Population: 6 Million",
                  "Favored Drugs: Cocaine, Weed", "Favored Drugs: Cocaine, Weed", "Rio De Janeiro, Brazil"},
        BoardCase{City::MexicoCity, "MexicoCity", true, "Mexico City, Mexico", "Population: 8 Million",
                  "Favored Drugs: Blue Dream, Afghan Kush", "Favored Drugs: Blue Dream, Afghan Kush",
                  "Mexico City, Mexico"}),
    [](const auto& info) { return std::string(info.param.stem) + (info.param.ios ? "Ios" : "Standard"); });

// No city is current before the game is loaded, so a new game's first market is drawn without any
// city's favourites; the game then starts in New York.
TEST(FirstStart, TheFirstMarketIsDrawnBeforeAnyCityIsCurrent) {
  HarnessOptions o;
  o.random = std::make_unique<engine::ScriptedRandom>();
  // Queued before the harness is built, because the first market is drawn during its construction.
  // Left-over values do no harm, as nothing here counts them.
  for (int n = 0; n < 2000; ++n) o.random->PushInt(INT_MIN);  // every draw at its floor
  Harness h(std::move(o));
  DrugMarket& market = h.Get<DrugMarket>();
  // New York would have drawn them from 2,000 and 300.
  EXPECT_EQ(market.Of(Drug::Heroin).price, 1800);
  EXPECT_EQ(market.Of(Drug::Xanax).price, 200);
  // New York is current by now although the prices above are the plain floors, which shows that
  // the city was set after the draw.
  EXPECT_TRUE(h.Get<Airport>().IsAt(City::NewYork));
  EXPECT_EQ(h.Text("locationDisplay"), "New York, USA");
}

}  // namespace
