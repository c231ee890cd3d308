/*
 * Steps the drug rumours with scripted random draws and checks their course: cool-down, tip-off,
 * acknowledgement, reveal, second acknowledgement, cool-down again. The draws are queued in the
 * order the game asks for them, so a changed order of draws in the game breaks these tests even if
 * the odds stay the same. The acknowledgements matter as much as the steps, since a rumour that
 * isn't acknowledged repeats its current stage.
 */
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>

#include "core/Airport.h"
#include "core/DrugMarket.h"
#include "core/DrugRumours.h"
#include "core/Finances.h"
#include "crime/Jail.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;

HarnessOptions Scripted(bool ios = false) {
  HarnessOptions o;
  // The tests queue this source's draws. A value beyond the range asked for lands on its nearest
  // end, which is how INT_MIN and INT_MAX pick the lowest and highest result.
  o.random = std::make_unique<engine::ScriptedRandom>();
  o.ios = ios;
  return o;
}

// Rumour numbers: cities in City order, drugs in the rumours' own order.
constexpr int kLasVegas = 1;
constexpr int kLondon = 8;
constexpr int kCocaine = 0;
constexpr int kWeed = 12;
// The draw that starts a rumour; 4 and 10 serve as misses below.
constexpr int kProceed = 5;
constexpr int kRise = 0, kDrop = 1;
constexpr int kTrue = 0, kFalse = 1;

const char* kLasVegasTipOff =
    "There's news of a massive music festival in <color=purple>Las Vegas</color>. <color=purple>Cocaine</color> "
    "prices are likely to <color=green>Rise</color> next month!";

class Rumours : public ::testing::Test {
 protected:
  explicit Rumours(bool ios = false) : h(Scripted(ios)) {
    // Street Rat unlocks the rumours.
    h.Get<Finances>().cash = 100'000;
    h.Step();
    // With 1 left, the next step draws at once instead of waiting out the start cool-down.
    rumours.rumourEventCoolDown = 1;
  }

  // One rumour step with these draws.
  void Chance(std::initializer_list<int> draws) {
    // A draw too many would stay queued and be taken by the following step, so a list must match
    // what the step asks for.
    for (int v : draws) h.random().PushInt(v);
    rumours.RandomDrugRumourChance();
  }
  // A step that starts a rumour takes five draws in this order: go ahead, city, drug, direction,
  // text.
  void TipOff(int city, int drug, int highLow, int text = 0) { Chance({kProceed, city, drug, highLow, text}); }
  // The first acknowledgement moves a tip-off on to its reveal, the second ends the rumour.
  void Acknowledge() { h.Press("CloseDrugRumourButton"); }
  std::int64_t Price(Drug d) { return h.Get<DrugMarket>().Of(d).price; }
  void SetPrice(Drug d, std::int64_t p) { h.Get<DrugMarket>().Of(d).price = p; }
  void PutPlayerIn(City c) { h.Get<Airport>().StartLocation(c); }

  Harness h;
  DrugRumours& rumours = h.Get<DrugRumours>();
};

TEST_F(Rumours, NothingMovesBelowStreetRatOrInJail) {
  struct Case {
    const char* what;
    bool unlocked, inJail;
  };
  for (const Case& c : {Case{"rank Nobody", false, false}, Case{"in jail", true, true}}) {
    SCOPED_TRACE(c.what);
    rumours.hasUnlockedDrugRumours = c.unlocked;
    h.Get<Jail>().inJail = c.inJail;
    // A mark that a drawn city would replace. It stays, as does the cool-down, so a blocked step
    // neither draws a city nor counts down.
    rumours.locations = -1;
    rumours.RandomDrugRumourChance();
    EXPECT_EQ(rumours.rumourEventCoolDown, 1);
    EXPECT_EQ(rumours.locations, -1);
    EXPECT_FALSE(rumours.eventInProgress);
  }
}

TEST_F(Rumours, TheFirstCanComeOnTheEighthStepAfterStartUpAndOneInElevenAfterThat) {
  rumours.rumourEventCoolDown = DrugRumours::kStartCoolDown;
  rumours.locations = -1;
  // Seven steps only count down, and the mark of -1 shows that no city was drawn.
  for (int step = 1; step < 8; ++step) rumours.RandomDrugRumourChance();
  EXPECT_EQ(rumours.locations, -1);

  // The eighth step draws; a miss draws again at the next.
  Chance({4, kLondon, kWeed});
  EXPECT_EQ(rumours.locations, kLondon);
  EXPECT_FALSE(rumours.eventInProgress);
  Chance({10, kLasVegas, kCocaine});
  EXPECT_FALSE(rumours.eventInProgress);
  TipOff(kLondon, kWeed, kDrop);
  EXPECT_TRUE(rumours.eventInProgress);
}

TEST_F(Rumours, ATipOffNamesTheDrugAndTheCityOnItsScreenAndAtTheAirport) {
  struct Case {
    int city, drug, highLow, text;
    const char* rumour;
    const char* airportLine;
  };
  for (const Case& c : {
           Case{kLasVegas, kCocaine, kRise, 0, kLasVegasTipOff,
                "Tip Off: <color=purple>Cocaine</color> prices might <color=green>Rise</color> in "
                "<color=purple>Las Vegas</color>"},
           Case{kLondon, kWeed, kDrop, 11,
                "Big drug bust in <color=purple>London</color> targetting <color=purple>Weed</color> dealers. Prices "
                "could <color=red>Fall</color> as a result.",
                "Tip Off: <color=purple>Weed</color> prices might <color=red>Drop</color> in "
                "<color=purple>London</color>"},
           // A new rumour never reaches the last city or the last drug.
           Case{INT_MAX, INT_MAX, kDrop, 1,
                "<color=purple>Weed</color> has been coming in by the boatload prices are expected to "
                "<color=red>Fall</color> in <color=purple>Rio De Janeiro</color> next month!",
                "Tip Off: <color=purple>Weed</color> prices might <color=red>Drop</color> in "
                "<color=purple>Rio De Janeiro</color>"},
       }) {
    SCOPED_TRACE(c.rumour);
    // Clears the previous case's rumour, which would otherwise repeat; the cool-down is then
    // shortened again so that this step draws.
    rumours.ResetRumour();
    rumours.rumourEventCoolDown = 1;
    TipOff(c.city, c.drug, c.highLow, c.text);
    EXPECT_EQ(h.Text("rumourDisplay"), c.rumour);
    EXPECT_EQ(h.Text("rumourAirportDisplay"), c.airportLine);
    EXPECT_TRUE(h.Visible("drugRumourScreenIsActive"));
    // The airport line sits inside the airport screen, so it can only be seen once that is open.
    h.Press("OpenAirportButton");
    EXPECT_TRUE(h.Visible("rumourAirportContainer"));
  }
}

TEST_F(Rumours, ARevealComesTrueOnlyForAPlayerInTheCity) {
  struct Case {
    const char* what;
    City at;
    int highLow, truth;
    int priceDraw;       // 0: the reveal draws no price
    std::int64_t price;  // cocaine's, after the reveal
    const char* text;
  };
  const std::string trueRise =
      "The rumours are true! The price of <color=purple>Cocaine</color> <color=green>Rises</color> in "
      "<color=purple>Las Vegas</color>";
  const std::string trueDrop =
      "The rumours are true! The price of <color=purple>Cocaine</color> <color=red>Drops</color> in "
      "<color=purple>Las Vegas</color>";
  const std::string untrue =
      "Sorry Boss, the rumours are false! <color=purple>Cocaine</color> Prices remain the same! In "
      "<color=purple>Las Vegas</color>";
  // A true rise in the city takes its price from a range topped by 11999, a true drop from one
  // that starts at 4000. Elsewhere the text still says the rumour is true, but the price stays at
  // 7500 and no price is drawn.
  for (const Case& c : {
           Case{"true rise, there", City::LasVagas, kRise, kTrue, INT_MAX, 11999, trueRise.c_str()},
           Case{"true drop, there", City::LasVagas, kDrop, kTrue, INT_MIN, 4000, trueDrop.c_str()},
           Case{"true rise, elsewhere", City::Miami, kRise, kTrue, 0, 7500, trueRise.c_str()},
           Case{"false, there", City::LasVagas, kRise, kFalse, 0, 7500, untrue.c_str()},
       }) {
    SCOPED_TRACE(c.what);
    rumours.ResetRumour();
    rumours.rumourEventCoolDown = 1;
    PutPlayerIn(c.at);
    SetPrice(Drug::Cocaine, 7500);
    TipOff(kLasVegas, kCocaine, c.highLow);
    EXPECT_EQ(Price(Drug::Cocaine), 7500);  // a tip-off moves nothing
    Acknowledge();

    // Truth is drawn before the price, so it has to be queued first.
    h.random().PushInt(c.truth);
    if (c.priceDraw != 0) h.random().PushInt(c.priceDraw);
    rumours.RandomDrugRumourChance();
    // An empty queue proves that the reveal took exactly the draws listed, with no price draw in
    // the last two cases.
    EXPECT_EQ(h.random().pendingInts(), 0u);
    EXPECT_EQ(Price(Drug::Cocaine), c.price);
    EXPECT_EQ(h.Text("rumourDisplay"), c.text);
    EXPECT_EQ(h.Text("rumourAirportDisplay"), "");
    // Asks for the container's own state, as it would be invisible anyway with the airport closed.
    EXPECT_FALSE(h.Object("rumourAirportContainer").activeSelf());
    EXPECT_TRUE(h.Visible("drugRumourScreenIsActive"));

    // The second acknowledgement closes the rumour and starts the cool-down.
    Acknowledge();
    EXPECT_FALSE(rumours.eventInProgress);
    EXPECT_EQ(rumours.advanceRumour, 0);
    EXPECT_EQ(rumours.rumourEventCoolDown, DrugRumours::kCoolDown);
    EXPECT_EQ(h.Text("rumourDisplay"), "");
  }
}

TEST_F(Rumours, AnUnacknowledgedScreenComesBackAtTheNextStep) {
  TipOff(kLasVegas, kCocaine, kRise);
  // The same city and drug, with a new direction and text.
  Chance({kDrop, 11});
  EXPECT_EQ(rumours.isHighLow, kDrop);
  EXPECT_EQ(h.Text("rumourAirportDisplay"),
            "Tip Off: <color=purple>Cocaine</color> prices might <color=red>Drop</color> in "
            "<color=purple>Las Vegas</color>");
  EXPECT_EQ(rumours.advanceRumour, 0);

  Acknowledge();
  PutPlayerIn(City::LasVagas);
  // This reveal isn't acknowledged, so the next step draws the truth afresh. The direction is
  // still the drop drawn above, whose lowest price is 4000.
  Chance({kFalse});
  Chance({kTrue, INT_MIN});  // revealed again, and this time true
  EXPECT_EQ(Price(Drug::Cocaine), 4000);
  EXPECT_EQ(rumours.advanceRumour, 1);
}

TEST_F(Rumours, OnlyARumourOnScreenCanBeAcknowledged) {
  TipOff(kLasVegas, kCocaine, kRise);
  Acknowledge();
  // Must not count as a second acknowledgement, which would end the rumour before its reveal.
  Acknowledge();  // the same screen, sliding away
  EXPECT_TRUE(rumours.eventInProgress);
  EXPECT_EQ(rumours.advanceRumour, 1);

  Chance({kFalse});
  Acknowledge();
  EXPECT_FALSE(rumours.eventInProgress);
  // A tap after the close doesn't carry over to the next rumour, which starts as a tip-off.
  Acknowledge();
  EXPECT_EQ(rumours.advanceRumour, 0);
  rumours.rumourEventCoolDown = 1;
  TipOff(kLondon, kWeed, kRise);
  EXPECT_EQ(rumours.advanceRumour, 0);
  EXPECT_FALSE(h.Text("rumourAirportDisplay").empty());
}

TEST_F(Rumours, AFlightToTheTippedCityRevealsAfterItsRedraw) {
  // Well within the 100,000 cash the fixture gives, so the flight can be paid.
  h.Get<Airport>().travelCost[static_cast<std::size_t>(City::LasVagas)] = 1000;
  TipOff(kLasVegas, kCocaine, kRise);
  Acknowledge();

  h.random().PushInt(1);  // no customs search
  // The city's redraw takes 2 * kDrugCount + 2 draws, all at their lowest. The truth and the price
  // of the reveal are queued behind them because the reveal comes last.
  for (std::size_t n = 0; n < 2 * kDrugCount + 2; ++n) h.random().PushInt(INT_MIN);
  for (int v : {kTrue, INT_MIN}) h.random().PushInt(v);
  h.Press("OpenAirportButton");
  h.Press("openLasVagasDeparturesButton");
  h.Press("travelToLasVagasDisableButton");

  EXPECT_EQ(h.random().pendingInts(), 0u);
  // If the reveal ran before the redraw, this price would be overwritten.
  EXPECT_EQ(Price(Drug::Cocaine), 9000);  // the rise's floor, over the city's redraw
  EXPECT_EQ(Price(Drug::Heroin), 2000);   // the city's other favourite, as redrawn
}

class IosRumours : public Rumours {
 protected:
  IosRumours() : Rumours(true) {}
};

TEST_F(IosRumours, NameTheDrugsByTheirStrains) {
  // The same drug number 0 that reads Cocaine elsewhere; only the name depends on the platform.
  TipOff(kLondon, kCocaine, kRise);
  EXPECT_EQ(h.Text("rumourAirportDisplay"),
            "Tip Off: <color=purple>Banana OG</color> prices might <color=green>Rise</color> in "
            "<color=purple>London</color>");
}

}  // namespace
