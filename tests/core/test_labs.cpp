/*
 * Checks the labs from purchase through yearly production to collecting the units, mostly by
 * pressing the game's buttons and reading the shared lab, upgrade, inventory and finance state.
 * Buying sets a lab's starting output and storage, month turns outside jail move one clock common
 * to the labs, and collecting moves stored units into the carried drugs within the free space.
 * Many cases write fields directly to stand just before a limit, and then run a frame where the
 * screens or limits must catch up. Several also run an operation without its button, to show that
 * the operation refuses by itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "LabsFixture.h"
#include "core/DrugMarket.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "crime/Jail.h"
#include "engine/Format.h"
#include "ui/Settings.h"
#include "ui/SoundManager.h"
#include "ui/UiTextManager.h"

namespace {

using namespace labs_testing;
using kolvrane::Drug;
using kolvrane::DrugMarket;
using kolvrane::Inventory;

constexpr DrugLabType kAllLabs[] = {DrugLabType::WeedLab, DrugLabType::EcstasyLab, DrugLabType::IceLab,
                                    DrugLabType::CocaineLab};

using Labs = LabsTest;

// Goes through the labs in one game, so each pass starts with the earlier labs owned. Money and
// property figures are therefore compared with values taken in the same pass.
TEST_F(Labs, BuyingEachLab) {
  struct Case {
    DrugLabType lab;
    const char* cost;
  };
  const Case cases[] = {{DrugLabType::WeedLab, "Cost: $50,000"},
                        {DrugLabType::EcstasyLab, "Cost: $500,000"},
                        {DrugLabType::IceLab, "Cost: $2,000,000"},
                        {DrugLabType::CocaineLab, "Cost: $10,000,000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Stem(c.lab));
    const std::string main = "main" + Stem(c.lab) + "LabButton";
    const std::string buy = Lower(c.lab) + "LabBuyButton";
    const std::int64_t price = Row(c.lab).price;
    auto& lab = labs.Of(c.lab);

    // A dollar short: the screen opens, its buy button does not.
    finances.cash = price - 1;
    h.Press(main);
    EXPECT_TRUE(h.Visible("buyLabScreen"));
    EXPECT_TRUE(h.Visible(Lower(c.lab) + "LabIcon"));
    EXPECT_EQ(h.Text("labCostDisplay"), c.cost);
    EXPECT_FALSE(h.Object(buy).button->interactable());
    // The lab's own close button hides its buy button and empties the cost text, so nothing of
    // this lab is left when the screen opens again.
    h.Press("close" + Stem(c.lab) + "LabButton");
    EXPECT_FALSE(h.Visible(buy));
    EXPECT_EQ(h.Text("labCostDisplay"), "");

    // Leaves exactly 2,000,000,000 after the purchase, whatever the price: the cocaine lab takes
    // 2,010,000,000 down by 10,000,000.
    const std::int64_t before = price + 2'000'000'000;
    const std::int64_t property = finances.ownedPropertyValue;
    finances.cash = before;
    // Runs a frame with the new cash before the presses, because the buy button was last seen
    // disabled for a dollar too little.
    h.Step();
    h.Press(main);
    h.Press(buy);
    EXPECT_TRUE(lab.owned);
    EXPECT_EQ(lab.save, 1);
    EXPECT_EQ(finances.cash, before - price);
    EXPECT_EQ(finances.ownedPropertyValue, property + price);
    // A new lab starts with an output of 5, storage for 10 and level 0. The upgrade tests count up
    // from these figures.
    EXPECT_EQ(lab.producedDrugs, 5);
    EXPECT_EQ(upgrades.Of(c.lab).maxStorage, 10);
    EXPECT_EQ(upgrades.Of(c.lab).upgradeInt, 0);
    EXPECT_EQ(lab.storageAmount, 0);
    // The purchase record has to hold the balance from both before and after the payment, so it
    // must be filled around the change of cash and not from the new balance alone.
    EXPECT_EQ(labs.LastPurchaseInfo.businessType, c.lab);
    EXPECT_EQ(labs.LastPurchaseInfo.cost, price);
    EXPECT_EQ(labs.LastPurchaseInfo.prePurchaseCash, before);
    EXPECT_EQ(labs.LastPurchaseInfo.postPurchaseCash, before - price);
    EXPECT_FALSE(h.Object(main).button->interactable());
    EXPECT_TRUE(h.Visible(Lower(c.lab) + "LabOwnedIcon"));
    EXPECT_TRUE(h.Visible("myAssetsSection"));
    EXPECT_EQ(h.Text("labCashDisplayPanel"), engine::FormatMoney(before - price));
    EXPECT_TRUE(h.Visible("labBoughtInfoScreen"));

    // A second tap, and the operation run behind the disabled button, pay nothing more.
    EXPECT_EQ(h.Tap(buy).status, 409);
    // The run reports true although nothing is bought, so the unchanged cash is the real check: an
    // owned lab must not be paid for twice.
    EXPECT_TRUE(Run("DrugLabs.Buy" + Stem(c.lab) + "Lab"));
    EXPECT_EQ(finances.cash, before - price);

    // The labs' cash line holds the old amount until the pop-up closes, then counts down to the new.
    h.Step();
    EXPECT_EQ(h.Text("mainDrugLabCashDisplay"), engine::FormatMoney(before));
    h.Press("CloseLabBoughtInfoButton");
    // Gives the count-down enough time to end, since a reading taken during it would show an
    // amount between the two balances.
    h.StepSeconds(2.5);
    EXPECT_EQ(h.Text("mainDrugLabCashDisplay"), engine::FormatMoney(before - price));
    h.Press("close" + Stem(c.lab) + "LabButton");
  }
}

// Guards against leftovers of the lab opened before. The general close button leaves the ice lab's
// parts as they were, so opening the weed lab has to hide the others as well as show its own.
TEST_F(Labs, TheBuyScreenShowsOnlyTheOpenLab) {
  // Left by the screen's own close, which does not know the lab.
  h.Press("mainIceLabButton");
  h.Press("CloseBuyLabButton");
  h.Press("mainWeedLabButton");
  for (DrugLabType lab : kAllLabs) {
    const bool shown = lab == DrugLabType::WeedLab;
    EXPECT_EQ(h.Visible(Lower(lab) + "LabIcon"), shown) << Stem(lab);
    EXPECT_EQ(h.Visible(Lower(lab) + "LabBuyButton"), shown) << Stem(lab);
  }
}

// Each opens over the screen it is opened from, which stays open beneath it.
TEST_F(Labs, DialogsDrawAboveTheScreensTheyOpenFrom) {
  // Finds a container's place in the scene's object list, where a later object is drawn on top.
  const auto drawIndex = [this](const std::string& container) {
    const auto& objects = h.game().scene.objects();
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i]->name() == container) return i;
    // An unknown name fails the test at once. The 0 returned after it only lets the loop go on,
    // and is written as std::size_t so that both returns of the lambda have the same type.
    ADD_FAILURE() << "no " << container;
    return std::size_t{0};
  };
  // Moving one of these containers in the scene can hide a dialog behind the screen that opened
  // it, although both would still count as visible.
  const struct {
    const char* above;
    const char* below;
  } cases[] = {{"collectDrugScreenIsActive", "sellLabScreenIsActive"},
               {"drugLabUpgradeScreenIsActive", "sellLabScreenIsActive"},
               {"drugLabUpgradedScreenIsActive", "myLabMenuScreenIsActive"},
               {"labBoughtInfoScreenIsActive", "buyLabScreenIsActive"},
               {"buyLabScreenIsActive", "labMenuScreenIsActive"}};
  for (const auto& c : cases) EXPECT_GT(drawIndex(c.above), drawIndex(c.below)) << c.above << " over " << c.below;
}

class IosLabs : public LabsTest {
 protected:
  IosLabs() : LabsTest(true) {}
};

// On iOS the ice lab borrows the weed lab's picture on both the buy and the sell screen. Its
// buttons keep the ice lab's object names, so only pictures and displayed texts differ.
TEST_F(IosLabs, ShowTheWeedLabsPictureAndTheMilderTitle) {
  EXPECT_EQ(h.Text("drugLabMainMenuDisplay"), "Dope Labs");
  h.Press("mainIceLabButton");
  EXPECT_TRUE(h.Visible("weedLabIcon"));
  EXPECT_FALSE(h.Visible("iceLabIcon"));
  h.Press("iceLabBuyButton");
  h.Press("CloseLabBoughtInfoButton");
  h.StepSeconds(2.5);
  OpenOwned(DrugLabType::IceLab);
  EXPECT_TRUE(h.Visible("sellWeedLabIcon"));
  EXPECT_FALSE(h.Visible("sellIceLabIcon"));
  EXPECT_EQ(h.Text("ownedIceLabButton"), "G13 Lab");
}

// ---- The yearly production. ----

class Production : public LabsTest {
 protected:
  // Two labs are owned, so the tests can tell output per lab from output per year, and the ice lab
  // stays unowned as a contrast.
  Production() {
    // Rumours would share the month's pop-ups.
    h.Get<kolvrane::Settings>().drugRumoursToggle->SetValue(0);
    Buy(DrugLabType::WeedLab);
    Buy(DrugLabType::CocaineLab);
  }
  // A running count of alert sounds, useful only as a difference between two readings.
  int PopUps() { return h.Get<kolvrane::SoundManager>().popUpAlertSound->plays; }
  // These references are bound before the constructor body runs and refer to the labs' own state,
  // so they show the purchases made there.
  kolvrane::DrugLabs::Lab& weed = labs.Of(DrugLabType::WeedLab);
  kolvrane::DrugLabs::Lab& cocaine = labs.Of(DrugLabType::CocaineLab);
};

// The clock shows 11 after eleven turns with nothing produced. The twelfth turn adds 5 units to
// each owned lab and sets the clock back to 0.
TEST_F(Production, AYearOutsideJailFillsEveryOwnedLabOnce) {
  Advance(11);
  EXPECT_EQ(weed.storageAmount, 0);
  EXPECT_EQ(labs.drugLabTime, 11);
  const int popUps = PopUps();
  Advance();
  EXPECT_EQ(weed.storageAmount, 5);
  EXPECT_EQ(cocaine.storageAmount, 5);
  EXPECT_EQ(labs.Of(DrugLabType::IceLab).storageAmount, 0);  // not owned
  EXPECT_EQ(labs.drugLabTime, 0);
  // One pop-up for each lab that produced.
  EXPECT_EQ(PopUps(), popUps + 2);
  EXPECT_TRUE(h.Visible("drugLabPopUpScreen"));
  EXPECT_EQ(h.Text("weedLabStorageDisplay"), "Storage: 5/10");
}

// Jail pauses the clock without resetting it. It stays at 10 through twelve turns, the first free
// month brings it to 11 with no output, and the second completes the year.
TEST_F(Production, MonthsInJailDoNotCount) {
  labs.drugLabTime = 10;
  h.Get<kolvrane::Jail>().inJail = true;
  Advance(12);
  EXPECT_EQ(labs.drugLabTime, 10);
  EXPECT_EQ(weed.storageAmount, 0);
  h.Get<kolvrane::Jail>().inJail = false;
  Advance();
  EXPECT_EQ(weed.storageAmount, 0);
  Advance();
  EXPECT_EQ(weed.storageAmount, 5);
  EXPECT_EQ(labs.drugLabTime, 0);
}

// A flight takes a month of the calendar but none of the labs' months, nor of an upgrade's wait.
TEST_F(Production, AFlightCountsNoLabMonth) {
  auto& up = upgrades.Of(DrugLabType::WeedLab);
  up.upgradeTime = 2;
  up.isUpgrading = true;
  // One month short of a year, so a single counted month would fill the storage and reset the
  // clock. Even a small slip would show.
  labs.drugLabTime = 11;
  const int month = h.Get<kolvrane::GameManager>().month;
  h.Press("OpenAirportButton");
  h.Press("openLondonDeparturesButton");
  h.Press("travelToLondonDisableButton");
  h.Step();
  // Proves that the flight took place. Without it the unchanged figures below would also pass if
  // no month had gone by.
  ASSERT_EQ(h.Get<kolvrane::GameManager>().month, month + 1);
  EXPECT_EQ(labs.drugLabTime, 11);
  EXPECT_EQ(weed.storageAmount, 0);
  EXPECT_EQ(up.upgradeTime, 2);
}

TEST_F(Production, TheSwitchOffSilencesThePopUpsNotTheOutput) {
  h.Get<kolvrane::Settings>().drugLabsToggle->SetValue(0);
  labs.drugLabTime = 11;
  const int popUps = PopUps();
  Advance();
  EXPECT_EQ(weed.storageAmount, 5);
  EXPECT_EQ(PopUps(), popUps);
}

TEST_F(Production, AFullStorageYieldsNothingAndANearlyFullOneOverflowsUntilTheNextFrame) {
  // With an output of 5 and a cap of 10, 8 units become 13, since the cap is not applied while
  // producing. A lab already at 10 is skipped, with no units and no pop-up.
  weed.storageAmount = 8;
  cocaine.storageAmount = 10;
  labs.drugLabTime = 11;
  const int popUps = PopUps();
  // The button is pressed directly so that the stored amount can be read before the next frame
  // cuts it back to the cap.
  h.Press("AdvanceButton");
  // What the month's save sees: the whole output, above the cap.
  EXPECT_EQ(weed.storageAmount, 13);
  EXPECT_EQ(cocaine.storageAmount, 10);
  EXPECT_EQ(PopUps(), popUps + 1);  // the weed lab's alone
  EXPECT_EQ(labs.drugLabTime, 0);
  h.Step();
  EXPECT_EQ(weed.storageAmount, 10);
  EXPECT_EQ(h.Text("weedLabStorageDisplay"), "Storage: 10/10");
}

// ---- Collecting. ----

class Collecting : public LabsTest {
 protected:
  // Ten units are stored but only 10-7=3 fit into the inventory, so it is the free space that
  // limits collecting in these tests.
  Collecting() {
    Buy(DrugLabType::WeedLab);
    weed.storageAmount = 10;
    inventory.inventoryMaxSpace = 10;
    inventory.currentInventorySpace = 7;
    // The frame comes after the figures are set and before the screen opens, so the screen is
    // filled from the new values.
    h.Step();
    OpenOwned(DrugLabType::WeedLab);
    h.Press("openCollectWeedButton");
  }
  Inventory& inventory = h.Get<Inventory>();
  DrugMarket::DrugState& held = h.Get<DrugMarket>().Of(Drug::Weed);
  kolvrane::DrugLabs::Lab& weed = labs.Of(DrugLabType::WeedLab);
};

TEST_F(Collecting, PresetsWhatTheFreeSpaceTakesAndGatesTheButtonByIt) {
  EXPECT_TRUE(h.Visible("collectDrugScreen"));
  // The preset is the smaller of the 10 units stored and the 3 that fit.
  EXPECT_EQ(h.Text("weedCollectInputField"), "3");
  EXPECT_EQ(h.Text("maxUnitsCanCollectDisplay"), "You can collect: 3 Units");
  EXPECT_EQ(h.Text("collectDrugLabInventoryDisplay"), "Inventory Space: 7/10");
  EXPECT_FALSE(h.Visible("collectEcstasyButton"));
  struct Case {
    const char* typed;
    bool enabled;
  };
  // The allowed range is 1 to 3 with both ends included, so 0, a negative number and 4 close the
  // button.
  const Case cases[] = {{"4", false}, {"0", false}, {"-1", false}, {"1", true}, {"3", true}};
  for (const Case& c : cases) {
    // Stops the test if the text is not accepted, because the button would then still answer for
    // the previous amount.
    ASSERT_TRUE(h.Type("weedCollectInputField", c.typed).ok());
    EXPECT_EQ(h.Object("collectWeedButton").button->interactable(), c.enabled) << c.typed;
  }
}

TEST_F(Collecting, MovesTheUnitsIntoTheCarriedDrugsOnceOnly) {
  // An unusual value, so a collect that recalculated the average would be noticed. Units from the
  // lab join the carried ones without changing their average price.
  held.averagePrice = 512.5f;
  h.Press("collectWeedButton");
  // The same 3 units must appear in every figure: storage 10-3=7, carried drugs 0+3=3 and used
  // space 7+3=10.
  EXPECT_EQ(weed.storageAmount, 7);
  EXPECT_EQ(weed.unitsToAdd, 3);
  EXPECT_EQ(held.brought, 3);
  EXPECT_EQ(held.averagePrice, 512.5f);
  EXPECT_EQ(inventory.currentInventorySpace, 10);
  EXPECT_TRUE(h.Visible("weedInventoryButton"));
  EXPECT_EQ(h.Text("sellLabStorageDisplay"), "Storage: 7/10");
  // The screen is cleared for the lab: a second tap finds no button, a stale run an empty field.
  EXPECT_EQ(h.Text("weedCollectInputField"), "");
  EXPECT_EQ(h.Tap("collectWeedButton").status, 409);
  // The collect has emptied the input field, and this run without the button reads that empty
  // field. It has to move nothing, or the units would be collected twice.
  EXPECT_TRUE(Run("DrugLabs.CollectWeed"));
  EXPECT_EQ(weed.storageAmount, 7);
  EXPECT_EQ(held.brought, 3);
  h.StepSeconds(0.6);
  EXPECT_FALSE(h.Visible("collectDrugScreen"));
}

// The field still holds 3 but only 10-9=1 unit fits. The collect checks again and refuses the
// whole amount instead of moving the one that would fit, and the screen stays open.
TEST_F(Collecting, AnAmountNoLongerCoveredIsRefused) {
  // Space taken after the field was checked.
  inventory.currentInventorySpace = 9;
  h.Press("collectWeedButton");
  EXPECT_EQ(weed.storageAmount, 10);
  EXPECT_EQ(held.brought, 0);
  EXPECT_EQ(inventory.currentInventorySpace, 9);
  EXPECT_TRUE(h.Visible("collectWeedButton"));
}

TEST_F(Collecting, AFullCarryingSpaceLeavesNothingToCollect) {
  h.Press("closeCollectWeedButton");
  EXPECT_EQ(h.Text("maxUnitsCanCollectDisplay"), "");
  inventory.currentInventorySpace = 12;  // above the capacity, as a stored game may hold
  h.Step();
  h.Press("openCollectWeedButton");
  // The free space is 10-12=-2, which must be shown as 0 and not as a negative amount.
  EXPECT_EQ(h.Text("weedCollectInputField"), "0");
  EXPECT_FALSE(h.Object("collectWeedButton").button->interactable());
}

// Figures no play produces, as a stored game may hold them, run through a month and every screen.
TEST_F(Labs, ExtremeStoredFiguresDoNotBreakPlay) {
  // The purchase comes first because it writes the lab's starting figures, which would replace the
  // extreme ones.
  Buy(DrugLabType::WeedLab);
  auto& weed = labs.Of(DrugLabType::WeedLab);
  auto& up = upgrades.Of(DrugLabType::WeedLab);
  // Adding INT_MAX to INT_MAX-1 does not fit an int, so the output must stop at INT_MAX. Here the
  // cap is INT_MAX too and cannot hide a wrapped sum.
  weed.storageAmount = INT_MAX - 1;
  weed.producedDrugs = INT_MAX;
  up.maxStorage = INT_MAX;
  // The lowest int cannot be counted down any further, so the month turn has to leave it as it is.
  up.upgradeTime = INT_MIN;
  up.upgradeInt = -3;
  up.isUpgrading = true;
  // Far past a full year, so this turn must produce, and it must do so without adding to a clock
  // that has no room left.
  labs.drugLabTime = INT_MAX;
  h.Get<DrugMarket>().Of(Drug::Weed).brought = INT_MAX;
  h.Get<Inventory>().inventoryMaxSpace = INT_MAX;
  Advance();
  EXPECT_EQ(weed.storageAmount, INT_MAX);
  EXPECT_EQ(up.upgradeTime, INT_MIN);
  OpenOwned(DrugLabType::WeedLab);
  h.Press("openCollectWeedButton");
  h.Press("collectWeedButton");
  // The carried amount is already at the largest int and has to stay there when more units are
  // collected.
  EXPECT_EQ(h.Get<DrugMarket>().Of(Drug::Weed).brought, INT_MAX);
  // A negative level is no level: nothing to pay for.
  const std::int64_t cash = finances.cash;
  EXPECT_TRUE(Run("DrugLabUpgrades.UpgradeWeedLab"));
  EXPECT_EQ(finances.cash, cash);
}

}  // namespace
