/*
 * Seeds a store with chosen vehicle and aircraft flags, launches the game on it, and checks that
 * the dealers' state and their scene objects agree. The tests share one in-memory disk per test: a
 * first launch writes a complete save, the flags are then edited directly in that disk, and a
 * later launch reads them back. Two of the tests also save again and read the stored integers, so
 * a repaired or reset choice is checked on disk as well as in the running game.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "core/Finances.h"
#include "save/SaveData.h"
#include "save/SaveFixture.h"
#include "stores/Aircraft.h"
#include "stores/MotorCars.h"

// The vehicles' and aircraft's restore: what a stored game owns and has in use comes back through
// the dealers' own operations, after their start; a new game forgets it all.
namespace {

using namespace kolvrane;
using save_testing::SaveTest;
using testing_support::Harness;

class DealerRestore : public SaveTest {
 protected:
  // A stored game whose vehicle and aircraft keys are `keys`, every other in-use flag 0.
  void Store(const std::map<std::string, std::int64_t>& keys) {
    // Runs first, because the game played here writes its own values and would overwrite keys set
    // earlier. It also expects a fresh store, so a test that stores twice clears the disk in
    // between.
    StoreAFirstMonth();
    // With both on-foot flags at 0 the store holds no choice, and the one in use comes from the
    // given keys alone. They are zeroed before the keys are applied, so a case can still set
    // PlayerSelectedOnFoot back to 1.
    disk->values[StoredKeysOf(kCarOnFoot).selected] = std::int64_t{0};
    disk->values[StoredKeysOf(kAircraftOnFoot).selected] = std::int64_t{0};
    for (const auto& [key, value] : keys) disk->values[key] = value;
  }
  // Reads the object's own active flag, so the answer does not depend on whether the menu around
  // it is open.
  static bool Shown(Harness& h, const std::string& name) { return h.Object(name).activeSelf(); }
  // On foot counts as one choice beside the vehicles, so a consistent state gives exactly 1. A
  // result of 0 means nothing is in use, and 2 means an old choice was not let go. PlanesInUse
  // counts the same way.
  static int CarsInUse(MotorCars& cars) {
    int n = cars.isOnFootSelected;
    for (const Vehicle& v : cars.vehicles) n += v.isSelected;
    return n;
  }
  static int PlanesInUse(Aircraft& planes) {
    int n = planes.onFootSelected;
    for (const Plane& p : planes.aircraft) n += p.selected;
    return n;
  }
  static void ExpectNothingOwned(Harness& h) {
    MotorCars& cars = h.Get<MotorCars>();
    Aircraft& planes = h.Get<Aircraft>();
    for (const CarRow& c : kCars) {
      // Object names that begin with the stem have its first letter in lower case, while those
      // with a prefix such as "my" keep it as it stands.
      const std::string x = engine::LowerFirst(c.stem);
      EXPECT_FALSE(cars.Of(c.id).has) << c.stem;
      EXPECT_FALSE(cars.Of(c.id).isSelected) << c.stem;
      EXPECT_TRUE(h.Object(x + "ForSale").button->interactable()) << c.stem;
      EXPECT_FALSE(Shown(h, x + "OwnedIcon")) << c.stem;
      EXPECT_FALSE(Shown(h, std::string("my") + c.stem)) << c.stem;
      EXPECT_FALSE(Shown(h, std::string("equipted") + c.stem + "Button")) << c.stem;
    }
    for (const AircraftRow& a : kAircraftTypes) {
      EXPECT_FALSE(planes.Of(a.id).has) << a.stem;
      EXPECT_FALSE(planes.Of(a.id).selected) << a.stem;
      EXPECT_TRUE(h.Object(engine::LowerFirst(a.stem) + "ForSale").button->interactable()) << a.stem;
      EXPECT_FALSE(Shown(h, OwnedIconOf(a))) << a.stem;
      EXPECT_FALSE(Shown(h, std::string("my") + a.stem)) << a.stem;
      EXPECT_FALSE(Shown(h, std::string("equipted") + a.stem + "Button")) << a.stem;
    }
    EXPECT_TRUE(cars.isOnFootSelected);
    EXPECT_FALSE(cars.inCar);
    EXPECT_FLOAT_EQ(cars.carSpeed, 0.2f);
    EXPECT_TRUE(planes.onFootSelected);
    EXPECT_FLOAT_EQ(planes.aircraftAvoidance, 0.2f);
    EXPECT_TRUE(Shown(h, "equiptedOnFootButton"));
    EXPECT_TRUE(Shown(h, "aircraftEquiptedOnFootButton"));
  }
};

// An empty store is not a damaged one: missing keys give the defaults without a replacement line,
// unlike the zeroed flags in the test without a choice.
TEST_F(DealerRestore, AFirstStartIsOnFootWithNothingOwned) {
  auto h = Launch();
  ExpectNothingOwned(*h);
  EXPECT_TRUE(Replacements().empty());
}

// The stored choice comes back in use, the other owned items owned and not in use.
TEST_F(DealerRestore, AStoredGameComesBackWithItsChoiceInUse) {
  struct Case {
    const char* what;
    std::map<std::string, std::int64_t> keys;
    CarType car;  // owned and in use; the on-foot rows have none
    bool carOnFoot;
    AircraftType plane;
    bool planeOnFoot;
  };
  const Case cases[] = {
      {"the Range Rover and the Robinson in use",
       {{"PlayerOwnedBicycle", 1}, {"PlayerOwnedRangeRover", 1}, {"PlayerSelectedRangeRover", 1},
        {"PlayerOwnedRobinsonR22", 1}, {"PlayerOwnedCessna172", 1}, {"PlayerSelectedAircraftRobinsonR22", 1}},
       CarType::RangeRover, false, AircraftType::RobinsonR22, false},
      {"on foot in both, the scooter and the Bell owned",
       {{"PlayerSelectedOnFoot", 1}, {"PlayerOwnedScooter", 1}, {"PlayerSelectedAircraftOnFoot", 1},
        {"PlayerOwnedBell206BJetRanger", 1}},
       CarType::Scooter, true, AircraftType::Bell206BJetRanger, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Drops what the previous case stored, so its owned items cannot leak into this one and the
    // first month starts on a fresh store.
    disk->values.clear();
    Store(k.keys);
    auto h = Launch();
    MotorCars& cars = h->Get<MotorCars>();
    Aircraft& planes = h->Get<Aircraft>();
    EXPECT_EQ(CarsInUse(cars), 1);
    EXPECT_EQ(PlanesInUse(planes), 1);
    EXPECT_TRUE(cars.Of(k.car).has);
    EXPECT_EQ(cars.Of(k.car).isSelected, !k.carOnFoot);
    EXPECT_EQ(cars.isOnFootSelected, k.carOnFoot);
    EXPECT_EQ(cars.inCar, !k.carOnFoot);
    EXPECT_FLOAT_EQ(cars.carSpeed, k.carOnFoot ? 0.2f : CarOf(k.car).speed);
    // A "my" object is shown for what could be chosen but is not in use now. With the Range Rover
    // in use myOnFoot is shown; on foot it is hidden.
    EXPECT_EQ(Shown(*h, "myOnFoot"), !k.carOnFoot);
    EXPECT_FALSE(h->Object(engine::LowerFirst(CarOf(k.car).stem) + "ForSale").button->interactable());
    EXPECT_TRUE(Shown(*h, engine::LowerFirst(CarOf(k.car).stem) + "OwnedIcon"));
    EXPECT_TRUE(planes.Of(k.plane).has);
    EXPECT_EQ(planes.Of(k.plane).selected, !k.planeOnFoot);
    EXPECT_EQ(planes.onFootSelected, k.planeOnFoot);
    EXPECT_FLOAT_EQ(planes.aircraftAvoidance, k.planeOnFoot ? 0.2f : AircraftOf(k.plane).avoidance);
    EXPECT_TRUE(Shown(*h, OwnedIconOf(AircraftOf(k.plane))));
    // The same rule for an owned aircraft: the Robinson is in use in the first case, so its object
    // is hidden, while the Bell waits in the second and is shown.
    EXPECT_EQ(Shown(*h, std::string("my") + AircraftOf(k.plane).stem), k.planeOnFoot);
    EXPECT_TRUE(Replacements().empty());
  }
  // The bicycle and the Cessna of the first case, owned and waiting.
  disk->values.clear();
  // The loop ended on the second case, which owns neither item, so the first is stored again.
  Store(cases[0].keys);
  auto h = Launch();
  EXPECT_TRUE(Shown(*h, "myBicycle"));
  EXPECT_TRUE(Shown(*h, "myCessna172"));
  EXPECT_FALSE(h->Get<Aircraft>().Of(AircraftType::Cessna172).selected);
}

// What no game of its own writes: nothing in use loads as on foot and says so; an item in use that
// is not owned is in use, as stored, and the next choice lets go of it.
TEST_F(DealerRestore, AStoreWithoutAChoiceOrWithAnUnownedOneStaysPlayable) {
  Store({});
  {
    auto h = Launch();
    EXPECT_TRUE(h->Get<MotorCars>().isOnFootSelected);
    EXPECT_FALSE(h->Get<MotorCars>().inCar);
    EXPECT_TRUE(h->Get<Aircraft>().onFootSelected);
    // Two lines, since the vehicle choice and the aircraft choice are both missing.
    EXPECT_EQ(Replacements().size(), 2u);
    // Saving writes the replaced choice back, which turns the stored zeros into the ones checked
    // below.
    h->Get<SaveData>().SaveGameData();
  }
  EXPECT_EQ(StoredInt("PlayerSelectedOnFoot"), 1);
  EXPECT_EQ(StoredInt("PlayerSelectedAircraftOnFoot"), 1);

  disk->values.clear();
  Store({{"PlayerSelectedMustangGT", 1}, {"PlayerSelectedAircraftHawker4000", 1}});
  auto h = Launch();
  MotorCars& cars = h->Get<MotorCars>();
  EXPECT_TRUE(cars.Of(CarType::MustangGT).isSelected);
  EXPECT_FALSE(cars.Of(CarType::MustangGT).has);
  EXPECT_TRUE(cars.inCar);
  EXPECT_FLOAT_EQ(cars.carSpeed, 0.5f);
  EXPECT_FLOAT_EQ(h->Get<Aircraft>().aircraftAvoidance, 0.8f);
  // Choosing on foot must release the Mustang although it is not owned. The count would be 2 if it
  // stayed selected, and its "my" object stays hidden because there is nothing owned to go back
  // to.
  ASSERT_TRUE(h->game().actions.Run("MotorCars.OnFootSelected"));
  EXPECT_EQ(CarsInUse(cars), 1);
  EXPECT_FALSE(Shown(*h, "myMustangGT"));
  EXPECT_FALSE(Shown(*h, "equiptedMustangGTButton"));
  EXPECT_EQ(cars.Of(CarType::MustangGT).saveSelected, 0);
}

// A new game after a rich one: every item forgotten, owned or merely in use, on foot stored, and
// both licence tests offered again.
TEST_F(DealerRestore, ANewGameForgetsEveryVehicleAndAircraft) {
  // Two aircraft are marked in use at once and the Learjet is not owned, so a reset that visited
  // only owned items would leave its flag behind.
  Store({{"PlayerOwnedFerrariF8", 1}, {"PlayerSelectedFerrariF8", 1}, {"PlayerOwnedBicycle", 1},
         {"PlayerOwnedGulfstreamG550", 1}, {"PlayerSelectedAircraftGulfstreamG550", 1},
         {"PlayerSelectedAircraftLearjet45", 1}, {"PlayerHasDrivingLicence", 1}, {"PlayerHasAircraftLicence", 1}});
  {
    auto h = Launch();
    h->Step();
    // Brings up both passed screens first; otherwise finding them hidden after the reset would
    // prove nothing.
    ASSERT_TRUE(h->game().actions.Run("DrivingLicence.CanAffordChecker"));
    ASSERT_TRUE(h->game().actions.Run("AircraftLicence.CheckAffordAircraftLicence"));
    ASSERT_TRUE(Shown(*h, "passedDrivingTest"));
    ASSERT_TRUE(Shown(*h, "aircraftLicencePassedScreen"));
    ASSERT_TRUE(h->Get<MotorCars>().Of(CarType::FerrariF8).isSelected);
    ASSERT_TRUE(h->Get<Aircraft>().Of(AircraftType::Learjet45).selected);  // the later one, not owned
    h->Press("CloseTitleButton");
    for (const char* b : {"OpenMoreMenuButton", "OpenSettingsButton", "OpenConfirmNewGameButton",
                          "ConfirmNewGameButton"})
      h->Press(b);
    // Checked in the running game before any relaunch, so the reset itself has to clear the
    // dealers and their objects.
    ExpectNothingOwned(*h);
    EXPECT_TRUE(Shown(*h, "startDrivingTestScreen"));
    EXPECT_FALSE(Shown(*h, "passedDrivingTest"));
    EXPECT_TRUE(Shown(*h, "aircraftLicenceStartScreen"));
    EXPECT_FALSE(Shown(*h, "aircraftLicencePassedScreen"));
    h->Get<SaveData>().SaveGameData();
  }
  // StoredInt throws on a missing key, so these need the flags written as 0, not merely absent.
  EXPECT_EQ(StoredInt("PlayerOwnedFerrariF8"), 0);
  EXPECT_EQ(StoredInt("PlayerSelectedFerrariF8"), 0);
  EXPECT_EQ(StoredInt("PlayerSelectedOnFoot"), 1);
  EXPECT_EQ(StoredInt("PlayerOwnedGulfstreamG550"), 0);
  EXPECT_EQ(StoredInt("PlayerSelectedAircraftGulfstreamG550"), 0);
  EXPECT_EQ(StoredInt("PlayerSelectedAircraftLearjet45"), 0);
  EXPECT_EQ(StoredInt("PlayerSelectedAircraftOnFoot"), 1);
  auto h = Launch();
  ExpectNothingOwned(*h);
}

}  // namespace
