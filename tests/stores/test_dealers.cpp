#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Finances.h"
#include "core/Player.h"
#include "engine/Catalogue.h"
#include "engine/Format.h"
#include "stores/Aircraft.h"
#include "stores/AircraftLicence.h"
#include "stores/DrivingLicence.h"
#include "stores/MotorCars.h"
#include "support/Harness.h"
#include "ui/UiTextManager.h"

// The two dealers, the driving test and the pilot licence, played through the shipped scene.
namespace {

using namespace kolvrane;
using testing_support::Harness;

constexpr int kPopUpGone = 20;   // frames until a closed pop-up is hidden and its roll starts
constexpr int kRollDone = 100;   // frames the cash roll takes after that

class Dealers : public ::testing::Test {
 protected:
  Dealers() {
    h.Press("CloseTitleButton");
    h.Press("CloseCreatePlayerButton");
    h.Step(kPopUpGone);
  }

  // Rich enough for every rank gate, with both licences: the rank climbs one step a frame.
  void Kingpin(std::int64_t cash = 1'000'000'000'000) {
    finances.cash = cash;
    h.Get<DrivingLicence>().ownedDriversLicence = 1;
    h.Get<AircraftLicence>().ownedAircraftLicence = 1;
    h.Step(10);
  }
  void OpenCarMenus() {
    for (const char* b : {"OpenShoppingMenuButton", "OpenMicksMotorsButton", "OpenAlternativeTransportMenuButton",
                          "OpenStandardCarMenuButton", "OpenMidRangeCarMenuButton", "OpenEliteCarMenuButton",
                          "OpenMyCarsButton"})
      h.Press(b);
  }
  void OpenAircraftSections() {
    for (const char* b : {"OpenShoppingMenuButton", "OpenAircraftButton", "OpenHelicopterButton",
                          "OpenSmallPlaneButton", "OpenJetPlaneButton", "OpenMyAircraftButton"})
      h.Press(b);
  }
  void BuyCar(const CarRow& c) {
    h.Press(engine::LowerFirst(c.stem) + "ForSale");
    h.Press(std::string("buy") + c.stem + "Button");
  }
  void BuyPlane(const AircraftRow& a) {
    h.Press(engine::LowerFirst(a.stem) + "ForSale");
    h.Press(std::string("buy") + a.stem + "Button");
  }
  int CarsInUse() {
    int n = cars.isOnFootSelected;
    for (const Vehicle& v : cars.vehicles) n += v.isSelected;
    return n;
  }
  int PlanesInUse() {
    int n = planes.onFootSelected;
    for (const Plane& p : planes.aircraft) n += p.selected;
    return n;
  }
  bool Shown(const std::string& name) { return h.Object(name).activeSelf(); }
  bool Clickable(const std::string& name) { return h.Object(name).button->interactable(); }

  Harness h;
  Finances& finances = h.Get<Finances>();
  Player& player = h.Get<Player>();
  MotorCars& cars = h.Get<MotorCars>();
  Aircraft& planes = h.Get<Aircraft>();
};

// Every vehicle, bought in catalogue order by a rich player: the price goes, the value is booked,
// the net worth holds, the record is the purchase's, the dealer's display rolls to the new cash,
// and the vehicle is owned and in use.
TEST_F(Dealers, EveryVehicleCanBeBoughtAndIsPutInUse) {
  Kingpin();
  OpenCarMenus();
  for (const CarRow& c : kCars) {
    SCOPED_TRACE(c.stem);
    const std::string s = c.stem, x = engine::LowerFirst(s);
    h.Step();
    const std::int64_t cash = finances.cash, worth = finances.netWorth, value = finances.ownedCarValue;
    const int lifestyle = player.currentLifestyle;
    BuyCar(c);
    EXPECT_EQ(finances.cash, cash - c.cost);
    EXPECT_EQ(finances.ownedCarValue, value + c.cost);
    EXPECT_EQ(player.currentLifestyle, lifestyle + c.lifestyle);
    EXPECT_EQ(cars.LastPurchaseInfo.businessType, c.id);
    EXPECT_EQ(cars.LastPurchaseInfo.cost, c.cost);
    EXPECT_EQ(cars.LastPurchaseInfo.prePurchaseCash, cash);
    EXPECT_EQ(cars.LastPurchaseInfo.postPurchaseCash, cash - c.cost);
    EXPECT_EQ(cars.Of(c.id).save, 1);
    EXPECT_FALSE(Clickable(x + "ForSale"));
    EXPECT_TRUE(Shown(x + "OwnedIcon"));
    EXPECT_TRUE(Shown("equipted" + s + "Button"));
    EXPECT_FALSE(Shown("my" + s));
    EXPECT_EQ(cars.carSpeed, c.speed);
    EXPECT_TRUE(cars.inCar);
    EXPECT_EQ(CarsInUse(), 1);

    ASSERT_TRUE(Shown("vehicleBoughtInfoScreenIsActive"));
    h.Press("CloseVehicleBoughtInfoButton");
    h.Step(kPopUpGone);
    EXPECT_EQ(finances.netWorth, worth);
    h.Step(kRollDone);
    EXPECT_EQ(h.Text("micksMotorsCashDisplay"), engine::FormatMoney(cash - c.cost));
    h.Press("closeBuy" + s + "Button");
  }
  EXPECT_TRUE(Shown("myOnFoot"));
}

TEST_F(Dealers, EveryAircraftCanBeBoughtAndIsChosen) {
  Kingpin();
  OpenAircraftSections();
  for (const AircraftRow& a : kAircraftTypes) {
    SCOPED_TRACE(a.stem);
    const std::string s = a.stem;
    h.Step();
    const std::int64_t cash = finances.cash, worth = finances.netWorth, value = finances.ownedAircraftValue;
    const int lifestyle = player.currentLifestyle;
    BuyPlane(a);
    EXPECT_EQ(finances.cash, cash - a.cost);
    EXPECT_EQ(finances.ownedAircraftValue, value + a.cost);
    EXPECT_EQ(player.currentLifestyle, lifestyle + a.lifestyle);
    EXPECT_EQ(planes.LastPurchaseInfo.businessType, a.id);
    EXPECT_EQ(planes.LastPurchaseInfo.cost, a.cost);
    EXPECT_EQ(planes.LastPurchaseInfo.prePurchaseCash, cash);
    EXPECT_EQ(planes.LastPurchaseInfo.postPurchaseCash, cash - a.cost);
    EXPECT_EQ(planes.Of(a.id).save, 1);
    EXPECT_FALSE(Clickable(engine::LowerFirst(s) + "ForSale"));
    EXPECT_TRUE(Shown(OwnedIconOf(a)));
    EXPECT_TRUE(Shown("equipted" + s + "Button"));
    EXPECT_FALSE(Shown("my" + s));
    EXPECT_EQ(planes.aircraftAvoidance, a.avoidance);
    EXPECT_EQ(PlanesInUse(), 1);

    h.Press("CloseAircraftBoughtInfoButton");
    h.Step(kPopUpGone);
    EXPECT_EQ(finances.netWorth, worth);
    h.Step(kRollDone);
    EXPECT_EQ(h.Text("aircraftCashDisplay"), engine::FormatMoney(cash - a.cost));
    h.Press("closeBuy" + s + "Button");
  }
  EXPECT_TRUE(Shown("aircraftMyOnFoot"));
}

// The buy button is set as its screen opens, on the full 64-bit cash; the record keeps exact sums.
TEST_F(Dealers, TheBuyButtonFollowsTheCashAndTheRecordIsExact) {
  struct Case {
    CarType car;
    std::int64_t cash;
    bool clickable;
  };
  Kingpin();
  OpenCarMenus();
  for (const Case k : {Case{CarType::FordEscort, 20'000, true}, Case{CarType::FordEscort, 19'999, false},
                       Case{CarType::BugattiVeyron, 49'999'999, false}}) {
    finances.cash = k.cash;
    h.Press(engine::LowerFirst(CarOf(k.car).stem) + "ForSale");
    EXPECT_EQ(Clickable(std::string("buy") + CarOf(k.car).stem + "Button"), k.clickable) << CarOf(k.car).stem;
  }
  // With exactly the price.
  finances.cash = 20'000;
  BuyCar(CarOf(CarType::FordEscort));
  EXPECT_EQ(finances.cash, 0);
  EXPECT_EQ(cars.LastPurchaseInfo.businessType, CarType::FordEscort);
  EXPECT_EQ(cars.LastPurchaseInfo.prePurchaseCash, 20'000);
  EXPECT_EQ(cars.LastPurchaseInfo.postPurchaseCash, 0);
  EXPECT_FLOAT_EQ(cars.carSpeed, 0.3f);

  // Beyond 32 bits nothing is cut.
  finances.cash = 3'000'000'000;
  BuyCar(CarOf(CarType::AudiR8));
  EXPECT_EQ(cars.LastPurchaseInfo.prePurchaseCash, 3'000'000'000);
  EXPECT_EQ(cars.LastPurchaseInfo.postPurchaseCash, 2'993'000'000);
  EXPECT_EQ(finances.cash, 2'993'000'000);
}

// A second tap while the buy screen slides out, or a tap after the cash fell below the price, pays
// nothing and changes nothing; only the cash that fell says so on screen.
TEST_F(Dealers, AStaleTapBuysNothing) {
  Kingpin();
  OpenCarMenus();
  OpenAircraftSections();
  struct Case {
    const char* entry;
    const char* buy;
    const char* action;
    std::int64_t price;
    const std::int64_t* value;
  };
  const Case cases[] = {
      {"scooterForSale", "buyScooterButton", "MotorCars.BuyScooter", 500, &finances.ownedCarValue},
      {"cessna172ForSale", "buyCessna172Button", "Aircraft.BuyCessna172", 2'200'000, &finances.ownedAircraftValue},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.buy);
    // The cash falls while the screen is open.
    finances.cash = k.price;
    h.Press(k.entry);
    finances.cash = k.price - 1;
    h.Press(k.buy);
    EXPECT_EQ(finances.cash, k.price - 1);
    EXPECT_EQ(*k.value, 0);
    EXPECT_TRUE(h.Visible("warningScreenIsActive"));
    EXPECT_FALSE(Clickable(k.buy));
    h.Press("CloseWarningButton");

    // Bought, then tapped again as the screen goes.
    finances.cash = 10 * k.price;
    h.Press(k.entry);
    h.Press(k.buy);
    const std::int64_t after = finances.cash;
    EXPECT_EQ(h.Tap(k.buy).status, 409);
    ASSERT_TRUE(h.game().actions.Run(k.action));
    EXPECT_EQ(finances.cash, after);
    EXPECT_EQ(*k.value, k.price);
    EXPECT_EQ(h.Tap(k.entry).status, 409);
  }
  EXPECT_EQ(cars.LastPurchaseInfo.cost, 500);
  EXPECT_EQ(planes.LastPurchaseInfo.cost, 2'200'000);
}

// One in use per dealer: owned vehicles and on foot through the sell screen's button, never one that
// is not owned; the speed, inCar and the avoidance follow.
TEST_F(Dealers, ExactlyOneIsInUsePerDealer) {
  Kingpin();
  OpenCarMenus();
  BuyCar(CarOf(CarType::BugattiVeyron));
  BuyCar(CarOf(CarType::Skateboard));
  EXPECT_TRUE(cars.inCar);  // the skateboard counts as a vehicle
  EXPECT_FLOAT_EQ(cars.carSpeed, 0.25f);

  h.Press("myBuggatiVeyron");
  EXPECT_EQ(h.Text("sellCarNameDisplay"), "Buggati Veyron");
  h.Press("selectedBuggatiVeyronCar");
  EXPECT_FLOAT_EQ(cars.carSpeed, 0.9f);
  EXPECT_FALSE(h.Visible("selectedBuggatiVeyronCar"));
  EXPECT_TRUE(Shown("mySkateboard"));
  EXPECT_EQ(CarsInUse(), 1);
  h.Press("closeSellBuggatiVeyronButton");
  EXPECT_FALSE(Shown("sellBuggatiVeyronIcon"));
  for (int n = 1; n <= 10; ++n) EXPECT_FALSE(Shown("sellSpeedBar" + std::to_string(n)));

  h.Press("myOnFoot");
  EXPECT_EQ(h.Text("ownedCarLifestyleDisplay"), "Lifestyle: N/A");
  EXPECT_TRUE(Shown("sellSpeedBar1"));
  h.Press("selectedOnfootCar");
  EXPECT_FLOAT_EQ(cars.carSpeed, 0.2f);
  EXPECT_FALSE(cars.inCar);
  EXPECT_TRUE(Shown("myBuggatiVeyron"));
  EXPECT_EQ(CarsInUse(), 1);
  h.Press("closeSellOnFootButton");

  // Not owned: no entry to tap, and the operation refuses.
  EXPECT_FALSE(h.Visible("myFerrariF8"));
  ASSERT_TRUE(h.game().actions.Run("MotorCars.FerrariF8Selected"));
  EXPECT_FALSE(cars.Of(CarType::FerrariF8).isSelected);
  EXPECT_TRUE(cars.isOnFootSelected);
  EXPECT_FLOAT_EQ(cars.carSpeed, 0.2f);

  OpenAircraftSections();
  BuyPlane(AircraftOf(AircraftType::GulfstreamG550));
  EXPECT_FLOAT_EQ(planes.aircraftAvoidance, 0.9f);
  BuyPlane(AircraftOf(AircraftType::Bell206BJetRanger));
  EXPECT_FLOAT_EQ(planes.aircraftAvoidance, 0.3f);
  EXPECT_EQ(PlanesInUse(), 1);
  EXPECT_TRUE(cars.isOnFootSelected);  // the car dealer's on foot is its own

  h.Press("myGulfstreamG550");
  EXPECT_TRUE(h.Visible("selectedGulfstreamG550Car"));
  h.Press("selectedGulfstreamG550Car");
  EXPECT_FLOAT_EQ(planes.aircraftAvoidance, 0.9f);
  EXPECT_FALSE(h.Visible("sellGulfstreamG550Button"));
  h.Press("closeSellGulfstreamG550Button");
  h.Press("aircraftMyOnFoot");
  h.Press("aircraftSelectedOnfootCar");
  EXPECT_FLOAT_EQ(planes.aircraftAvoidance, 0.2f);
  EXPECT_EQ(PlanesInUse(), 1);
  ASSERT_TRUE(h.game().actions.Run("Aircraft.Learjet45Selected"));
  EXPECT_TRUE(planes.onFootSelected);
}

// The names and labels as the dealers spell them.
TEST_F(Dealers, ScreensShowTheDealersOwnSpellings) {
  Kingpin();
  OpenCarMenus();
  h.Press("mazdaMx5ForSale");
  EXPECT_EQ(h.Text("buyCarNameDisplay"), "Mazda Mx-5");
  EXPECT_EQ(h.Text("buyCarPriceDisplay"), "Value: $55,000");
  EXPECT_EQ(h.Text("carLifestyleDisplay"), "Lifestyle: +1");
  h.Press("buyMazdaMx5Button");
  h.Press("equiptedMazdaMx5Button");
  EXPECT_EQ(h.Text("sellCarNameDisplay"), "Mazda Mx5");
  EXPECT_FALSE(h.Visible("selectedMazdaMx5Car"));  // in use
  h.Press("closeSellMazdaMx5Button");
  EXPECT_EQ(h.Text("sellCarNameDisplay"), "");

  OpenAircraftSections();
  h.Press("augustaWestland139ForSale");
  EXPECT_EQ(h.Text("buyAircraftAdvoidanceDisplay"), "Escape Stat");
  EXPECT_EQ(h.Text("buyAircraftPriceDisplay"), "$1,000,000");
  EXPECT_TRUE(Shown("buyEscapeBar4"));
  h.Press("closeBuyAugustaWestland139Button");
  EXPECT_FALSE(Shown("buyEscapeBar4"));
  BuyPlane(AircraftOf(AircraftType::RobinsonR22));
  BuyPlane(AircraftOf(AircraftType::Eurocopter120));
  h.Press("myRobinsonR22");
  EXPECT_EQ(h.Text("sellAircraftNameDisplay"), "RobinsonR22");
  h.Press("closeSellRobinsonR22Button");
  h.Press("equiptedEurocopter120ColibriButton");
  EXPECT_EQ(h.Text("sellAircraftAdvoidanceisplay"), "Escape Stat:");
  h.Press("closeSellEurocopter120ColibriButton");
  h.Press("myOnFoot");  // the car dealer's: the other dealer's panel is untouched
  EXPECT_EQ(h.Text("sellAircraftNameDisplay"), "");
}

// The test: its fee is asked as the screen opens and again as it is paid; one question, answered
// once; a wrong answer takes the licence and closes the test until the next month.
TEST_F(Dealers, TheDrivingTestOffersOneAttemptAMonth) {
  DrivingLicence& licence = h.Get<DrivingLicence>();
  const auto question = [&]() -> const DrivingQuestionRow* {
    for (const DrivingQuestionRow& q : kDrivingQuestions)
      if (h.Visible(q.panel)) return &q;
    return nullptr;
  };
  const auto answer = [&](bool right) {
    const DrivingQuestionRow* q = question();
    ASSERT_NE(q, nullptr);
    int shown = 0;
    for (const DrivingQuestionRow& other : kDrivingQuestions) shown += h.Visible(other.panel);
    EXPECT_EQ(shown, 1);
    const int n = right ? q->right : (q->right + 1) % 3;
    const std::string button = std::string(q->panel) + "Answer" + std::to_string(n + 1);
    h.Press(button);
    EXPECT_FALSE(h.Tap(button).ok()) << "answered twice";
  };
  const auto open = [&] {
    h.Press("OpenShoppingMenuButton");
    h.Press("OpenMicksMotorsButton");
    h.Press("OpenDrivingTestButton");
  };

  finances.cash = 499;
  open();
  EXPECT_EQ(h.Tap("payButton").status, 409);

  // The fee is asked again as it is paid.
  finances.cash = 500;
  open();
  finances.cash = 499;
  h.Press("payButton");
  EXPECT_EQ(finances.cash, 499);
  EXPECT_EQ(question(), nullptr);
  EXPECT_TRUE(h.Visible("startDrivingTestScreen"));
  h.Press("CloseWarningButton");

  finances.cash = 500;
  open();
  h.Press("payButton");
  EXPECT_EQ(finances.cash, 0);
  answer(false);
  EXPECT_TRUE(h.Visible("failedDrivingTest"));
  EXPECT_FALSE(licence.hasDrivingLicence);
  EXPECT_FALSE(h.Visible("startDrivingTestScreen"));
  EXPECT_FALSE(h.Tap("payButton").ok());

  // The next month offers it again.
  h.Press("CloseDrivingTestButton");
  h.Press("AdvanceButton");
  h.Step(kPopUpGone);
  finances.cash = 50'000;  // and a Street Rat, for the standard cars
  h.Step(3);
  open();
  EXPECT_TRUE(h.Visible("startDrivingTestScreen"));
  EXPECT_FALSE(h.Visible("failedDrivingTest"));
  h.Press("payButton");
  answer(true);
  EXPECT_TRUE(licence.hasDrivingLicence);
  EXPECT_EQ(licence.ownedDriversLicence, 1);
  EXPECT_TRUE(h.Visible("passedDrivingTest"));
  h.Press("OpenStandardCarMenuButton");
  EXPECT_TRUE(h.Visible("standardCarMenuScreenIsActive"));
  EXPECT_FALSE(h.Visible("drivingLicenceWarningScreenIsActive"));

  // A licence holder is not offered the test again, whatever the month turn shows.
  h.Press("CloseDrivingTestButton");
  h.Press("AdvanceButton");
  h.Step(kPopUpGone);
  const std::int64_t cash = finances.cash;
  open();
  EXPECT_TRUE(h.Visible("passedDrivingTest"));
  EXPECT_FALSE(h.Visible("startDrivingTestScreen"));
  ASSERT_TRUE(h.game().actions.Run("DrivingLicence.PayDrivingTest"));
  EXPECT_EQ(finances.cash, cash);
}

TEST_F(Dealers, ThePilotLicenceIsBoughtOnceAndOpensTheDealer) {
  AircraftLicence& licence = h.Get<AircraftLicence>();
  h.Press("OpenShoppingMenuButton");
  h.Press("OpenAircraftButton");
  EXPECT_TRUE(h.Visible("aircraftLicenceWarningScreenIsActive"));
  EXPECT_FALSE(h.Visible("aircraftScreenIsActive"));

  finances.cash = 99'999;
  h.Press("OpenPilotLicenceButton");
  EXPECT_TRUE(h.Visible("aircraftTestScreenIsActive"));
  EXPECT_EQ(h.Tap("BuyAircraftLicenceButton").status, 409);

  finances.cash = 100'000;
  ASSERT_TRUE(h.game().actions.Run("AircraftLicence.CheckAffordAircraftLicence"));
  finances.cash = 99'999;  // fell while the screen was open
  h.Press("BuyAircraftLicenceButton");
  EXPECT_EQ(finances.cash, 99'999);
  EXPECT_FALSE(licence.hasAircraftLicence);
  h.Press("CloseWarningButton");

  finances.cash = 100'000;
  ASSERT_TRUE(h.game().actions.Run("AircraftLicence.CheckAffordAircraftLicence"));
  h.Press("BuyAircraftLicenceButton");
  EXPECT_EQ(finances.cash, 0);
  EXPECT_TRUE(licence.hasAircraftLicence);
  EXPECT_EQ(licence.ownedAircraftLicence, 1);
  EXPECT_TRUE(h.Visible("aircraftLicencePassedScreen"));
  EXPECT_FALSE(h.Visible("aircraftScreenIsActive"));  // buying does not open the dealer
  finances.cash = 1'000'000;
  ASSERT_TRUE(h.game().actions.Run("AircraftLicence.BuyAircraftLicence"));
  EXPECT_EQ(finances.cash, 1'000'000);

  h.Press("CloseAircraftTestButton");
  h.Press("OpenAircraftButton");
  EXPECT_TRUE(h.Visible("aircraftScreenIsActive"));
}

}  // namespace
