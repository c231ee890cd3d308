/*
 * Checks the upgrade path of the drug labs by pressing the game's own buttons and reading back
 * texts, stars, cash and stored figures. A normal upgrade runs from an opener button to a confirm
 * that pays, sets the new output and storage and starts a wait, which month turns then count down
 * to a notice. Later tests write level and wait straight into the upgrade state to reach a late
 * stage quickly, so they depend on those fields meaning the same as after real presses. The last
 * test uses a bare harness instead of the fixture, to begin from a state that no purchase has
 * touched.
 */
#include <gtest/gtest.h>

#include <string>

#include "LabsFixture.h"
#include "engine/Format.h"
#include "ui/Settings.h"
#include "ui/SoundManager.h"

namespace {

using namespace labs_testing;
using testing_support::Harness;

// The index is the number of stars, so a level from 0 to 4 can be used directly as an index. The
// top level is stored as a larger number and has to be mapped to 5 first.
constexpr const char* kStarWords[] = {"No", "One", "Two", "Three", "Four", "Five"};

// The one star picture of each set that shows, or "" when none or several do.
std::string ShownStars(Harness& h, const std::string& prefix) {
  std::string shown;
  for (const char* word : kStarWords) {
    // Reads each object's own active flag, so the result does not depend on whether the screen
    // around the stars is open.
    if (!h.Object(prefix + word + "Star").activeSelf()) continue;
    if (!shown.empty()) return "";
    shown = word;
  }
  return shown;
}

// Base for the upgrade tests. The constructor flag is passed on to LabsTest so that the iOS tests
// can reuse the same setup and helpers.
class Upgrades : public LabsTest {
 protected:
  explicit Upgrades(bool ios = false) : LabsTest(ios) {
    // Rumours would share the month's pop-ups.
    h.Get<kolvrane::Settings>().drugRumoursToggle->SetValue(0);
  }
  // The count runs on through a whole test, so callers take it before an action and compare the
  // difference afterwards.
  int UpgradeSounds() { return h.Get<kolvrane::SoundManager>().upgradeSound->plays; }
  void CloseOwned(DrugLabType lab) {
    h.Press("closeSell" + Stem(lab) + "LabButton");
    h.StepSeconds(0.6);
  }
};

// Takes one lab through all five upgrades in a single game. The passes depend on each other: each
// starts from the level, output and storage the previous one left, and needs its wait to be over.
TEST_F(Upgrades, EveryLevelWithItsPriceWaitStarsAndTexts) {
  Buy(DrugLabType::WeedLab);
  auto& lab = labs.Of(DrugLabType::WeedLab);
  auto& up = upgrades.Of(DrugLabType::WeedLab);
  struct Case {
    const char* starsBefore;
    const char* outputIncrease;
    const char* storageIncrease;
    int level, output, cap, wait;  // the wait runs out on that many month turns after the confirm
  };
  // The increases add up from the 5 units and 10 storage of a new lab. Output goes 5+5=10,
  // 10+15=25, 25+25=50, 50+25=75, 75+25=100, and storage goes 10+15=25, 25+75=100, 100+25=125,
  // 125+25=150, 150+50=200. The fifth row stores level 24 rather than 5 and has no wait.
  const Case cases[] = {
      {"No", "+5", "+15", 1, 10, 25, 6},       {"One", "+15", "+75", 2, 25, 100, 12},
      {"Two", "+25", "+25", 3, 50, 125, 18},   {"Three", "+25", "+25", 4, 75, 150, 24},
      {"Four", "+25", "+50", 24, 100, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    OpenOwned(DrugLabType::WeedLab);
    EXPECT_EQ(h.Text("weedLabUpgradeTimeDisplay"), "Upgrade Available");
    EXPECT_EQ(h.Text("weedLabUpgradeButtonDisplay"), "Upgrade");
    EXPECT_EQ(ShownStars(h, "weedLabScreen"), c.starsBefore);
    EXPECT_EQ(ShownStars(h, "myWeedLab"), c.starsBefore);
    EXPECT_TRUE(h.Object("upgradeWeedLabMainButton").button->interactable());

    h.Press("upgradeWeedLabButton");
    EXPECT_TRUE(h.Visible("drugLabUpgradeScreen"));
    EXPECT_EQ(h.Text("upgradeDrugLabNameDisplay"), "Weed Lab Upgrade");
    EXPECT_EQ(h.Text("drugLabUpgradeCostDisplay"), "Upgrade Cost: $50,000");
    EXPECT_EQ(h.Text("drugLabUpgradeLabProducedUnits"), std::string("Increased Produced Yearly: ") + c.outputIncrease);
    EXPECT_EQ(h.Text("drugLabIncreaseStorageDisplay"), std::string("Increased Storage: ") + c.storageIncrease);
    // Read again on each pass, so the price check does not depend on what the months in between
    // did to the cash.
    const std::int64_t cash = finances.cash;
    EXPECT_EQ(h.Text("drugLabUpgradeScreenCashDisplay"), engine::FormatMoney(cash));

    h.Press("weedLabUpgradeButton");
    EXPECT_EQ(up.upgradeInt, c.level);
    EXPECT_EQ(finances.cash, cash - 50'000);
    EXPECT_EQ(h.Text("labCashDisplayPanel"), engine::FormatMoney(cash - 50'000));
    EXPECT_EQ(lab.producedDrugs, c.output);
    EXPECT_EQ(up.maxStorage, c.cap);
    EXPECT_EQ(up.upgradeTime, c.wait);
    // Level 2 gives index 2, "Two", while the stored 24 is above 4 and gives index 5, "Five".
    EXPECT_EQ(ShownStars(h, "myWeedLab"), kStarWords[c.level > 4 ? 5 : c.level]);
    EXPECT_FALSE(h.Visible("weedLabUpgradeButton"));
    h.StepSeconds(0.6);
    // Nothing opens the upgraded pop-up.
    EXPECT_FALSE(h.Visible("drugLabUpgradedScreen"));
    EXPECT_FALSE(h.Visible("sellLabScreen"));
    EXPECT_FALSE(h.Visible("drugLabUpgradeScreen"));
    // The top level starts no wait, so the countdown checks below cannot apply. With a wait of 0
    // they would ask for -1 months.
    if (c.wait == 0) break;

    OpenOwned(DrugLabType::WeedLab);
    EXPECT_EQ(h.Text("weedLabUpgradeTimeDisplay"), "Next Upgrade: " + std::to_string(c.wait) + " Months");
    EXPECT_FALSE(h.Object("upgradeWeedLabButton").button->interactable());
    EXPECT_FALSE(h.Object("upgradeWeedLabMainButton").button->interactable());
    CloseOwned(DrugLabType::WeedLab);

    // Taken after the confirm, so a sound played by the upgrade itself is not counted as the
    // notice's.
    const int sounds = UpgradeSounds();
    // Stops one month early to pin the exact turn of the notice: a wait of 6 stands at 1 after
    // five turns, with the notice still shut, and reaches 0 on the sixth.
    Advance(c.wait - 1);
    EXPECT_EQ(up.upgradeTime, 1);
    EXPECT_FALSE(h.Visible("drugLabUpgradeCompleteScreen"));
    Advance();
    EXPECT_EQ(up.upgradeTime, 0);
    EXPECT_EQ(UpgradeSounds(), sounds + 1);
    EXPECT_TRUE(h.Visible("drugLabUpgradeCompleteScreen"));
    EXPECT_EQ(h.Text("upgradeCompleteScreenDrugLabNameDisplay"), "Upgrade Complete");
    EXPECT_EQ(h.Text("upgradeCompleteScreenTextBoxDisplay"),
              "New upgrade available! You can now upgrade <color=purple>Weed Lab</color> to <color=red>the next "
              "level</color>!");
    // The notice must be shut again here, because the next pass expects it hidden until its own
    // wait ends.
    h.Press("CloseDrugLabUpgradeCompleteButton");
  }

  // Reached through the break of the fifth row, so the lab is at its top level with no wait, and
  // the label has to come from the level.
  EXPECT_EQ(h.Text("weedLabUpgradeButtonDisplay"), "Upgrade Maxed");
  OpenOwned(DrugLabType::WeedLab);
  EXPECT_EQ(h.Text("weedLabUpgradeTimeDisplay"), "Upgrade Maxed");
  EXPECT_EQ(ShownStars(h, "weedLabScreen"), "Five");
  EXPECT_FALSE(h.Object("upgradeWeedLabButton").button->interactable());
  EXPECT_FALSE(h.Object("upgradeWeedLabMainButton").button->interactable());
}

TEST_F(Upgrades, AWaitRunOutKeepsCountingBelowZeroAndStillReadsAvailable) {
  Buy(DrugLabType::WeedLab);
  auto& up = upgrades.Of(DrugLabType::WeedLab);
  OpenOwned(DrugLabType::WeedLab);
  h.Press("upgradeWeedLabButton");
  h.Press("weedLabUpgradeButton");
  const int sounds = UpgradeSounds();
  // The first upgrade waits 6 months, so nine turns give 6-9=-3. Code that reads the wait must
  // therefore treat negative values like 0.
  Advance(9);
  EXPECT_EQ(up.upgradeTime, -3);
  EXPECT_EQ(UpgradeSounds(), sounds + 1);  // the notice fires on reaching 0 only
  OpenOwned(DrugLabType::WeedLab);
  EXPECT_EQ(h.Text("weedLabUpgradeTimeDisplay"), "Upgrade Available");
  EXPECT_TRUE(h.Object("upgradeWeedLabButton").button->interactable());
}

// The first four upgrades cost one level each, but the fifth jumps from 4 to a number that differs
// by lab: 24 for the weed lab and 10 for the others. Code that looks for a maxed lab cannot
// compare with 5.
TEST_F(Upgrades, TheFifthUpgradeStoresTheLabsTopLevel) {
  struct Case {
    DrugLabType lab;
    int topLevel;
  };
  const Case cases[] = {{DrugLabType::WeedLab, 24},
                        {DrugLabType::EcstasyLab, 10},
                        {DrugLabType::IceLab, 10},
                        {DrugLabType::CocaineLab, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Stem(c.lab));
    Buy(c.lab);
    // Only the level is raised by hand, so output and storage are still a new lab's 5 and 10.
    // Ending at 100 and 200 shows that the upgrade sets the level's totals: adding the displayed
    // +25 and +50 would give 30 and 60.
    upgrades.Of(c.lab).upgradeInt = 4;
    OpenOwned(c.lab);
    h.Press("upgrade" + Stem(c.lab) + "LabButton");
    EXPECT_EQ(h.Text("upgradeDrugLabNameDisplay"), kolvrane::LabName(Row(c.lab), false) + " Upgrade");
    EXPECT_EQ(h.Text("drugLabUpgradeCostDisplay"), "Upgrade Cost: " + engine::FormatMoney(Row(c.lab).upgradePrice));
    EXPECT_EQ(h.Text("drugLabUpgradeLabProducedUnits"), "Increased Produced Yearly: +25");
    EXPECT_EQ(h.Text("drugLabIncreaseStorageDisplay"), "Increased Storage: +50");
    const std::int64_t cash = finances.cash;
    h.Press(Lower(c.lab) + "LabUpgradeButton");
    EXPECT_EQ(upgrades.Of(c.lab).upgradeInt, c.topLevel);
    EXPECT_EQ(finances.cash, cash - Row(c.lab).upgradePrice);
    EXPECT_EQ(labs.Of(c.lab).producedDrugs, 100);
    EXPECT_EQ(upgrades.Of(c.lab).maxStorage, 200);
    EXPECT_EQ(upgrades.Of(c.lab).upgradeTime, 0);
    EXPECT_EQ(ShownStars(h, "my" + Stem(c.lab) + "Lab"), "Five");
    EXPECT_EQ(h.Text(Lower(c.lab) + "LabUpgradeButtonDisplay"), "Upgrade Maxed");
    h.StepSeconds(0.6);
  }
}

TEST_F(Upgrades, TheConfirmIsRefusedForCashWaitOrLevel) {
  Buy(DrugLabType::WeedLab);
  auto& up = upgrades.Of(DrugLabType::WeedLab);
  const std::string confirm = "weedLabUpgradeButton";

  // Unaffordable: the second button still shows the upgrade, whose confirm stays shut.
  const std::int64_t rich = finances.cash;
  finances.cash = 49'999;
  OpenOwned(DrugLabType::WeedLab);
  EXPECT_FALSE(h.Object("upgradeWeedLabButton").button->interactable());
  // A tap on a disabled button is answered with 409, which lets a refusal be checked without
  // failing the test.
  EXPECT_EQ(h.Tap("upgradeWeedLabButton").status, 409);
  h.Press("upgradeWeedLabMainButton");
  EXPECT_EQ(h.Tap(confirm).status, 409);
  h.Press("weedLabUpgradeButtonClose");

  // Cash spent after the screen opened.
  finances.cash = rich;
  // The screen is opened while the cash is enough, so its confirm can still be pressed after the
  // money is gone. The upgrade then has to check the cash itself, and afterwards the button must
  // be shut too.
  h.Press("upgradeWeedLabMainButton");
  finances.cash = 49'999;
  h.Press(confirm);
  EXPECT_EQ(up.upgradeInt, 0);
  EXPECT_EQ(finances.cash, 49'999);
  EXPECT_FALSE(h.Object(confirm).button->interactable());
  h.Press("weedLabUpgradeButtonClose");

  // A wait pending, then the top level: the confirm run behind the screen pays nothing.
  finances.cash = rich;
  h.Press("upgradeWeedLabMainButton");
  h.Press(confirm);
  // An assertion that stops the test, since the refusals below prove something about a pending
  // wait only if the first upgrade really started one.
  ASSERT_EQ(up.upgradeTime, 6);
  EXPECT_EQ(h.Tap(confirm).status, 409);  // closed with the upgrade
  const std::int64_t afterOne = finances.cash;
  // True tells only that the operation ran. Whether it did anything is read from the level and the
  // cash.
  EXPECT_TRUE(Run("DrugLabUpgrades.UpgradeWeedLab"));
  EXPECT_EQ(up.upgradeInt, 1);
  // The wait is cleared so that it cannot be the reason for the next refusal, which is meant to
  // come from the top level 24.
  up.upgradeTime = 0;
  up.upgradeInt = 24;
  EXPECT_TRUE(Run("DrugLabUpgrades.UpgradeWeedLab"));
  EXPECT_EQ(up.upgradeInt, 24);
  EXPECT_EQ(finances.cash, afterOne);
  // And a lab not owned has nothing to upgrade.
  EXPECT_TRUE(Run("DrugLabUpgrades.UpgradeIceLab"));
  EXPECT_EQ(upgrades.Of(DrugLabType::IceLab).upgradeInt, 0);
  EXPECT_EQ(finances.cash, afterOne);
}

TEST_F(Upgrades, TheSwitchOffKeepsTheNoticeShutButNotItsSoundOrTexts) {
  Buy(DrugLabType::WeedLab);
  auto& up = upgrades.Of(DrugLabType::WeedLab);
  h.Get<kolvrane::Settings>().drugLabsToggle->SetValue(0);
  // Sets up an upgrade one month from its end, so a single turn brings the wait from 1 to 0 and
  // triggers the notice.
  up.upgradeInt = 1;
  up.upgradeTime = 1;
  up.isUpgrading = true;
  const int sounds = UpgradeSounds();
  Advance();
  EXPECT_EQ(UpgradeSounds(), sounds + 1);
  EXPECT_EQ(h.Text("upgradeCompleteScreenDrugLabNameDisplay"), "Upgrade Complete");
  EXPECT_FALSE(h.Visible("drugLabUpgradeCompleteScreen"));
}

class IosUpgrades : public Upgrades {
 protected:
  IosUpgrades() : Upgrades(true) {}
};

// The same names must appear in the upgrade screen's title and in the notice, two texts filled at
// different moments.
TEST_F(IosUpgrades, NameTheLabsByTheirStrains) {
  const struct {
    DrugLabType lab;
    const char* name;
  } cases[] = {{DrugLabType::WeedLab, "Afgan Kush Lab"},
               {DrugLabType::EcstasyLab, "Blue Dream Lab"},
               {DrugLabType::IceLab, "G13 Lab"},
               {DrugLabType::CocaineLab, "Banana OG Lab"}};
  for (const auto& c : cases) {
    Buy(c.lab);
    OpenOwned(c.lab);
    // The main button is used because it opens the upgrade screen even when the upgrade cannot be
    // paid for, so the cash left after each purchase does not matter here.
    h.Press("upgrade" + Stem(c.lab) + "LabMainButton");
    EXPECT_EQ(h.Text("upgradeDrugLabNameDisplay"), std::string(c.name) + " Upgrade");
    h.Press(Lower(c.lab) + "LabUpgradeButtonClose");
    CloseOwned(c.lab);
    // Labs from earlier passes stay owned, but their waits have already reached 0 and now run
    // below it. They send no second notice, so the shared text box holds the name of this pass's
    // lab.
    upgrades.Of(c.lab).upgradeTime = 1;
    upgrades.Of(c.lab).isUpgrading = true;
    Advance();
    EXPECT_EQ(h.Text("upgradeCompleteScreenTextBoxDisplay"),
              std::string("New upgrade available! You can now upgrade <color=purple>") + c.name +
                  "</color> to <color=red>the next level</color>!");
  }
}

// As a load leaves it: the wait restored, the in-progress flag not stored and so down.
TEST(LabUpgradeRestart, AWaitDoesNotGainAMonth) {
  // Ownership, level, wait and storage are written before the first frame runs, so that frame
  // meets them as it would after a load.
  Harness h;
  auto& labs = h.Get<kolvrane::DrugLabs>();
  auto& up = h.Get<kolvrane::DrugLabUpgrades>().Of(DrugLabType::IceLab);
  labs.Of(DrugLabType::IceLab).owned = true;
  up.upgradeInt = 1;
  up.upgradeTime = 3;
  up.maxStorage = 25;
  h.Step();
  // A month added on the first frame would show as 4 here and leave the wait at 1 after the three
  // turns below.
  EXPECT_EQ(h.Text("iceLabUpgradeTimeDisplay"), "Next Upgrade: 3 Months");
  EXPECT_EQ(ShownStars(h, "myIceLab"), "One");
  for (int m = 0; m < 3; ++m) {
    h.Press("AdvanceButton");
    h.Step();
  }
  EXPECT_EQ(up.upgradeTime, 0);
  EXPECT_EQ(h.Text("upgradeCompleteScreenTextBoxDisplay"),
            "New upgrade available! You can now upgrade <color=purple>Ice Lab</color> to <color=red>the next "
            "level</color>!");
}

}  // namespace
