/*
 * Presses the advance button of a test game and checks which components the month turn calls, in
 * what order and in what state. The fixture points GameManager's component pointers at recording
 * fakes, and their methods add an entry to one shared Journal before they touch any cash. An entry
 * holds the month, the Crack price and the cash display as they stood at the call, so the order of
 * steps that have no fake of their own can be proved too. Further tests cover the year's end,
 * retirement, adverts in and out of jail, the rumour switch and inheritance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/Companies.h"
#include "business/CompanyUpgrades.h"
#include "core/DrugLabUpgrades.h"
#include "core/DrugLabs.h"
#include "core/DrugMarket.h"
#include "core/DrugRumours.h"
#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "crime/Battle.h"
#include "crime/Crime.h"
#include "crime/CrimeManager.h"
#include "crime/Enemy.h"
#include "crime/Jail.h"
#include "crime/Lawyers.h"
#include "crime/LegalJobs.h"
#include "crime/Lotto.h"
#include "engine/Format.h"
#include "save/SaveData.h"
#include "services/AdvertManager.h"
#include "services/RateAppManager.h"
#include "stores/DrivingLicence.h"
#include "support/Harness.h"
#include "ui/Settings.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::Scripted;

// "$1,234" as a number.
std::int64_t MoneyOf(const std::string& text) {
  // Keeps only digits and minus signs, so "$1,234" becomes "1234" before it is parsed. A text with
  // none of them gives -1 instead of the exception std::stoll throws on an empty string.
  std::string digits;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '-') digits += c;
  return digits.empty() ? -1 : std::stoll(digits);
}

// What the game looked like when a fake was called.
struct Call {
  std::string name;
  int month;
  std::int64_t crackPrice;
  std::string crackPriceText;
  // True while the text manager is still counting an amount towards its final value; the tests
  // read it from the save, the last entry of a plain turn.
  bool cashCounting;
  std::string cashText;
};

// Refers to the harness rather than copying it, so a note reads the live game.
struct Journal {
  Harness& h;
  std::vector<Call> calls;
  // Copies the values at the moment of the call, so later steps of the same turn can't alter an
  // entry. The two texts come from the display objects, which shows whether a change had reached
  // the screen and not just the model.
  void Note(const std::string& name) {
    calls.push_back({name, h.Get<GameManager>().month, h.Get<DrugMarket>().Of(Drug::Crack).price,
                     h.Text("buyCrackPriceDisplay"), h.Get<UiTextManager>().isAnimating, h.Text("cashHomeDisplay")});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.name);
    return names;
  }
};

// Recording fakes for every component the month turn calls; some move money, so the cash shown at
// the end can be told from the cash noted at the start.
struct FakeCompanies : Companies {
  // The base class gets the harness's own game, and the journal is kept by reference, so both must
  // outlive the fake.
  FakeCompanies(Harness& h, Journal& j) : Companies(h.game()), journal(j) {}
  void MonthlyIncome() override {
    journal.Note("Companies.MonthlyIncome");
    // The three fakes that move money use different amounts (1000, 200 and 50), so the final cash
    // shows if one of them was skipped or booked twice.
    journal.h.Get<Finances>().cash += 1000;
  }
  Journal& journal;
};
struct FakeDrivingLicence : DrivingLicence {
  FakeDrivingLicence(Harness& h, Journal& j) : DrivingLicence(h.game()), journal(j) {}
  void Resetlimit() override { journal.Note("DrivingLicence.Resetlimit"); }
  Journal& journal;
};
struct FakeLotto : Lotto {
  FakeLotto(Harness& h, Journal& j) : Lotto(h.game()), journal(j) {}
  void ResetMonthlyLimit() override { journal.Note("Lotto.ResetMonthlyLimit"); }
  Journal& journal;
};
struct FakeLegalJobs : LegalJobs {
  FakeLegalJobs(Harness& h, Journal& j) : LegalJobs(h.game()), journal(j) {}
  void PayDay() override {
    journal.Note("LegalJobs.PayDay");
    journal.h.Get<Finances>().cash += 200;
  }
  void SetSalary() override { journal.Note("LegalJobs.SetSalary"); }
  // Not a step of the month turn: it is reached by inheriting, and the heir test counts it.
  void ResignJob() override { journal.Note("LegalJobs.ResignJob"); }
  Journal& journal;
};
struct FakeEventManager : EventManager {
  FakeEventManager(Harness& h, Journal& j) : EventManager(h.game()), journal(j) {}
  void FightEventPicker() override { journal.Note("EventManager.FightEventPicker"); }
  Journal& journal;
};
struct FakeRateAppManager : RateAppManager {
  FakeRateAppManager(Harness& h, Journal& j) : RateAppManager(h.game()), journal(j) {}
  void RateAppAdvanceChecker() override { journal.Note("RateAppManager.RateAppAdvanceChecker"); }
  Journal& journal;
};
struct FakeCompanyUpgrades : CompanyUpgrades {
  FakeCompanyUpgrades(Harness& h, Journal& j) : CompanyUpgrades(h.game()), journal(j) {}
  void UpgradeTime() override { journal.Note("CompanyUpgrades.UpgradeTime"); }
  Journal& journal;
};
struct FakeDrugLabUpgrades : DrugLabUpgrades {
  FakeDrugLabUpgrades(Harness& h, Journal& j) : DrugLabUpgrades(h.game()), journal(j) {}
  void DrugLabUpgradeTime() override { journal.Note("DrugLabUpgrades.DrugLabUpgradeTime"); }
  Journal& journal;
};
struct FakeLawyers : Lawyers {
  FakeLawyers(Harness& h, Journal& j) : Lawyers(h.game()), journal(j) {}
  void DeductMonthlyCost() override {
    journal.Note("Lawyers.DeductMonthlyCost");
    journal.h.Get<Finances>().cash -= 50;
  }
  Journal& journal;
};
struct FakeSaveData : SaveData {
  FakeSaveData(Harness& h, Journal& j) : SaveData(h.game()), journal(j) {}
  void SaveGameData() override { journal.Note("SaveData.SaveGameData"); }
  Journal& journal;
};
struct FakeDrugRumours : DrugRumours {
  FakeDrugRumours(Harness& h, Journal& j) : DrugRumours(h.game()), journal(j) {}
  void RandomDrugRumourChance() override { journal.Note("DrugRumours.RandomDrugRumourChance"); }
  Journal& journal;
};
struct FakeDrugLabs : DrugLabs {
  FakeDrugLabs(Harness& h, Journal& j) : DrugLabs(h.game()), journal(j) {}
  void AddToStorage() override { journal.Note("DrugLabs.AddToStorage"); }
  Journal& journal;
};
struct FakeCrimeManager : CrimeManager {
  FakeCrimeManager(Harness& h, Journal& j) : CrimeManager(h.game()), journal(j) {}
  void ResetCrimeLimit() override { journal.Note("CrimeManager.ResetCrimeLimit"); }
  Journal& journal;
};
struct FakeCrime : Crime {
  FakeCrime(Harness& h, Journal& j) : Crime(h.game()), journal(j) {}
  void ResetLimit() override { journal.Note("Crime.ResetLimit"); }
  Journal& journal;
};
struct FakeBattle : Battle {
  FakeBattle(Harness& h, Journal& j) : Battle(h.game()), journal(j) {}
  void ResetFight() override { journal.Note("Battle.ResetFight"); }
  Journal& journal;
};
struct FakeAdverts : AdvertManager {
  FakeAdverts(Harness& h, Journal& j) : AdvertManager(h.game()), journal(j) {}
  // Loading and showing are noted under separate names because they fall on different turns.
  void LoadInterstitialAd() override { journal.Note("AdvertManager.LoadInterstitialAd"); }
  void ShowInterstitialAd() override { journal.Note("AdvertManager.ShowInterstitialAd"); }
  Journal& journal;
};

// A game whose month turn calls the fakes above in place of the real components.
class MonthTurn : public ::testing::Test {
 protected:

  // The member initialisers have already built the harness and the fakes when this body runs, so
  // the addresses stored here are valid for the whole test.
  MonthTurn() {
    GameManager& gm = h.Get<GameManager>();
    gm.companiesScript = &companies;
    gm.drivingTestScript = &drivingLicence;
    gm.lottoScript = &lotto;
    gm.legalJobsScript = &legalJobs;
    gm.eventManagerScript = &eventManager;
    gm.rateAppManagerScript = &rateApp;
    gm.companyUpgradesScript = &companyUpgrades;
    gm.DrugLabUpgradesScript = &labUpgrades;
    gm.lawyersScript = &lawyers;
    gm.saveDataScript = &saveData;
    gm.drugRumoursScript = &rumours;
    gm.drugLabsScript = &labs;
    gm.crimeManagerScript = &crimeManager;
    gm.crimeScript = &crime;
    gm.battleScript = &battle;
    gm.advertManager = &adverts;
    // Runs a frame after the swap, so the displays are up to date before a test reads them.
    h.Step();
  }

  // One press is one month. Slides and cash counts that a turn starts are left for the caller to
  // finish with StepSeconds.
  void Advance(int months = 1) {
    for (int m = 0; m < months; ++m) h.Press("AdvanceButton");
  }
  // The comparison adds 0 or 1 per entry. The journal isn't cleared between turns, so this is a
  // running total since the fixture was built.
  int Count(const std::string& name) const {
    int n = 0;
    for (const Call& c : journal.calls) n += c.name == name;
    return n;
  }

  // Declared first, so it is built first and destroyed last: the journal and the fakes keep
  // references to it. Its random source is scripted, which lets a test choose the draws.
  Harness h{Scripted()};
  // Stays above the fakes, which hold a reference to it and so must be destroyed before it.
  Journal journal{h, {}};
  FakeCompanies companies{h, journal};
  FakeDrivingLicence drivingLicence{h, journal};
  FakeLotto lotto{h, journal};
  FakeLegalJobs legalJobs{h, journal};
  FakeEventManager eventManager{h, journal};
  FakeRateAppManager rateApp{h, journal};
  FakeCompanyUpgrades companyUpgrades{h, journal};
  FakeDrugLabUpgrades labUpgrades{h, journal};
  FakeLawyers lawyers{h, journal};
  FakeSaveData saveData{h, journal};
  FakeDrugRumours rumours{h, journal};
  FakeDrugLabs labs{h, journal};
  FakeCrimeManager crimeManager{h, journal};
  FakeCrime crime{h, journal};
  FakeBattle battle{h, journal};
  FakeAdverts adverts{h, journal};
};

// The list has no advert entry because a first turn is far from the 18th, where loading starts,
// and no ResignJob or ResetFight because those belong to inheriting.
TEST_F(MonthTurn, RunsItsStepsInOrder) {
  h.random().PushInt(4321);  // the next draw is Crack's price
  const std::int64_t startCash = h.Get<Finances>().cash;
  const int startMonth = h.Get<GameManager>().month;
  Advance();

  EXPECT_EQ(journal.Names(), (std::vector<std::string>{
                                 "DrugRumours.RandomDrugRumourChance",
                                 "DrugLabs.AddToStorage",
                                 "CrimeManager.ResetCrimeLimit",
                                 "Crime.ResetLimit",
                                 "Companies.MonthlyIncome",
                                 "DrivingLicence.Resetlimit",
                                 "Lotto.ResetMonthlyLimit",
                                 "LegalJobs.PayDay",
                                 "LegalJobs.SetSalary",
                                 "EventManager.FightEventPicker",
                                 "RateAppManager.RateAppAdvanceChecker",
                                 "CompanyUpgrades.UpgradeTime",
                                 "DrugLabUpgrades.DrugLabUpgradeTime",
                                 "Lawyers.DeductMonthlyCost",
                                 "SaveData.SaveGameData",
                             }));
  // The redraw and the refreshed price texts came before the calendar step, the calendar before
  // the bookings.
  for (const Call& c : journal.calls) {
    // Checked on the first entry as well as the last: price, text and month were settled before
    // any booking and still stood at the save.
    EXPECT_EQ(c.month, startMonth + 1) << c.name;
    EXPECT_EQ(c.crackPrice, 4321) << c.name;
    EXPECT_EQ(c.crackPriceText, "$4,321") << c.name;
  }
  // The home cash counts from the cash noted first to the cash after the lawyer, before the save.
  const Call& save = journal.calls.back();
  // Companies pay 1000, the job 200, and the lawyer takes 50: a net rise of 1150.
  const std::int64_t endCash = startCash + 1000 + 200 - 50;
  EXPECT_EQ(h.Get<Finances>().cash, endCash);
  EXPECT_TRUE(save.cashCounting);
  const std::int64_t shown = MoneyOf(save.cashText);
  // At the save the display may still show the starting amount or be part of the way up, but must
  // not have arrived.
  EXPECT_GE(shown, startCash);
  EXPECT_LT(shown, endCash);
  // Long enough for the count to end, after which the display must match the real cash exactly.
  h.StepSeconds(1.6);
  EXPECT_EQ(h.Text("cashHomeDisplay"), engine::FormatMoney(endCash));
}

// Puts the real companies, jobs and lawyers back, since the fakes would raise the cash by 1150. In
// a new game they are expected to book nothing, so the turn has no difference to count and writes
// the amount at once.
TEST_F(MonthTurn, ShowsUnchangedCashWithoutCounting) {
  GameManager& gm = h.Get<GameManager>();
  gm.companiesScript = &h.Get<Companies>();
  gm.legalJobsScript = &h.Get<LegalJobs>();
  gm.lawyersScript = &h.Get<Lawyers>();
  // A leftover text that the turn has to overwrite; otherwise a turn that never touched the
  // display could pass.
  h.Object("cashHomeDisplay").text->SetText("stale");
  Advance();
  EXPECT_FALSE(journal.calls.back().cashCounting);
  EXPECT_EQ(journal.calls.back().cashText, engine::FormatMoney(h.Get<Finances>().cash));
}

TEST_F(MonthTurn, RollsTheCalendarOverOnceAfterFlights) {
  GameManager& gm = h.Get<GameManager>();
  Player& player = h.Get<Player>();
  gm.year = 3;
  // The turn goes to month 1, not to 14 + 1 - 12 = 3, and adds one year and one birthday however
  // far past December the month stood.
  gm.month = 14;  // two flights from December
  player.playerAge = 30;
  Advance();
  EXPECT_EQ(gm.year, 4);
  EXPECT_EQ(gm.month, 1);
  EXPECT_EQ(player.playerAge, 31);
  // An ordinary turn from 1 to 2, which shows that the surplus months weren't saved up for later.
  Advance();
  EXPECT_EQ(gm.year, 4);
  EXPECT_EQ(gm.month, 2);
  EXPECT_EQ(player.playerAge, 31);
}

// The birthday comes before the age check: 59 turns 60 and hears of 10 years, 64 turns 65 and
// hears of 5, 68 turns 69 and hears of 1. The ages 61 and 66 become 62 and 67, which bring no
// warning.
TEST_F(MonthTurn, WarnsOfRetirementAndEndsTheGameAtSeventy) {
  struct Case {
    int age;  // before the December turn
    // Null means that the turn must leave the text empty and the warning screen closed.
    const char* warning;
  };
  const Case cases[] = {
      {59, "You had a good run and have decided to retire in the next 10 years! (<color=red>10 Years "
           "remaining</color>)"},
      {64, "You're nearing the retirement age of 70. (<color=red>5 Years remaining</color>)"},
      {68, "Sights are set on retirement next year. Sell all your product before the end of the year so they can "
           "be counted towards your final score! (<color=red>1 Year remaining</color>)"},
      {61, nullptr},
      {66, nullptr},
  };
  GameManager& gm = h.Get<GameManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    // Month and age are set again for each case because all cases share one game and the turns
    // before have moved them.
    gm.month = 12;
    h.Get<Player>().playerAge = c.age;
    // Removes what the previous case left behind. The screen needs the half second to slide away,
    // or it could still count as visible.
    gm.warrningDisplayText->SetText("");
    h.Get<UiAnimationManager>().Close(ScreenId::WarningScreen);
    h.StepSeconds(0.5);
    Advance();
    h.StepSeconds(0.5);
    EXPECT_EQ(gm.warrningDisplayText->text(), c.warning ? c.warning : "");
    EXPECT_EQ(h.Visible("warningScreen"), c.warning != nullptr);
    // Only the turn into January warns.
    gm.warrningDisplayText->SetText("");
    // January to February leaves the age as it was, so a warning tied to the age alone would
    // appear a second time here.
    Advance();
    EXPECT_EQ(gm.warrningDisplayText->text(), "");
  }

  gm.month = 12;
  // 69 becomes 70, the age at which the game ends.
  h.Get<Player>().playerAge = 69;
  Advance();
  h.StepSeconds(0.5);
  EXPECT_EQ(h.Get<Player>().playerAge, 70);
  EXPECT_TRUE(h.Visible("gameOverScreen"));
  EXPECT_NE(gm.warrningDisplayText->text().find("Inherit"), std::string::npos);
  // Every later turn shows it again, and the turn itself still runs.
  h.Press("CloseGameOverButton");
  // Emptied so that the text found after the next turn must have been written by that turn.
  gm.warrningDisplayText->SetText("");
  h.StepSeconds(0.5);
  EXPECT_FALSE(h.Visible("gameOverScreen"));
  // The turn before led into January, so adding one below doesn't run into the year's end.
  const int month = gm.month;
  Advance();
  h.StepSeconds(0.5);
  EXPECT_TRUE(h.Visible("gameOverScreen"));
  EXPECT_NE(gm.warrningDisplayText->text().find("age catches up with everybody"), std::string::npos);
  EXPECT_EQ(gm.month, month + 1);
}

// The counter adPlay rises by one on a turn outside jail and stands still inside. It loads an
// advert at 18 and shows one at 24; a player jailed at either value stays on it, so that action
// repeats with each turn.
TEST_F(MonthTurn, CountsAdvertMonthsOutsideJailAndRepeatsInside) {
  GameManager& gm = h.Get<GameManager>();
  Jail& jail = h.Get<Jail>();
  Advance(17);
  EXPECT_EQ(Count("AdvertManager.LoadInterstitialAd"), 0);
  Advance();
  EXPECT_EQ(Count("AdvertManager.LoadInterstitialAd"), 1);
  EXPECT_TRUE(h.Logged("Loaded Ad"));
  // Jail at the 18th: the counter stands and the load repeats.
  jail.inJail = true;
  // One load from the 18th turn and two repeats make 3.
  Advance(2);
  EXPECT_EQ(gm.adPlay, 18);
  EXPECT_EQ(Count("AdvertManager.LoadInterstitialAd"), 3);
  jail.inJail = false;
  // 18 + 6 = 24, the turn that shows the advert.
  Advance(6);
  EXPECT_EQ(Count("AdvertManager.ShowInterstitialAd"), 1);
  jail.inJail = true;
  // Three jail turns at 24 add three shows to the first.
  Advance(3);
  EXPECT_EQ(Count("AdvertManager.ShowInterstitialAd"), 4);
  jail.inJail = false;
  // Two more turns outside bring the counter back to 0 for the next round.
  Advance(2);
  EXPECT_EQ(gm.adPlay, 0);
  // In jail the labs do not produce; the calendar and the crime limit still move.
  const int labMonths = Count("DrugLabs.AddToStorage");
  const int crimeMonths = Count("CrimeManager.ResetCrimeLimit");
  jail.inJail = true;
  // Compared for inequality only, since after so many turns this one may go from 12 to 1 instead
  // of adding one.
  const int month = gm.month;
  Advance();
  EXPECT_EQ(Count("DrugLabs.AddToStorage"), labMonths);
  EXPECT_EQ(Count("CrimeManager.ResetCrimeLimit"), crimeMonths + 1);
  EXPECT_NE(gm.month, month);
}

// The switch is read anew at each turn. The total of 1 after the second turn shows that the chance
// missed while it was off isn't made up.
TEST_F(MonthTurn, GivesRumoursTheirChanceOnlyWhileTheSwitchIsOn) {
  h.Get<Settings>().drugRumoursToggle->SetValue(0);
  Advance();
  EXPECT_EQ(Count("DrugRumours.RandomDrugRumourChance"), 0);
  h.Get<Settings>().drugRumoursToggle->SetValue(1);
  Advance();
  EXPECT_EQ(Count("DrugRumours.RandomDrugRumourChance"), 1);
}

// Ends one life at seventy and inherits, to separate what starts again (age, health, calendar,
// wanted level, goods held) from what is kept (cash and the buying averages).
TEST_F(MonthTurn, AnHeirStartsAgainWithTheFortune) {
  GameManager& gm = h.Get<GameManager>();
  Player& player = h.Get<Player>();
  DrugMarket& market = h.Get<DrugMarket>();
  Finances& finances = h.Get<Finances>();
  DrugMarket::DrugState& crack = market.Of(Drug::Crack);
  // Four units bought for 16000 average 16000 / 4 = 4000. The used inventory space is set to the
  // same four, so that both records of the goods agree.
  crack.brought = 4;
  crack.cumulativeQuantity = 4;
  crack.cumulativeSpending = 16000;
  crack.averagePrice = 4000;
  h.Get<Inventory>().currentInventorySpace = 4;
  h.Get<Enemy>().wantedLevel = 3;
  player.playerHealth = 35;
  player.playerAge = 69;
  gm.month = 12;
  gm.year = 50;
  Advance();
  // Set after the turn, whose bookings would otherwise shift the amount by 1150.
  finances.cash = 1'234'567;
  h.StepSeconds(0.5);
  // Stops the test if the screen is missing, because the presses below depend on it.
  ASSERT_TRUE(h.Visible("gameOverScreen"));

  h.Press("InheritButton");
  EXPECT_EQ(player.playerAge, 20);
  EXPECT_EQ(player.playerHealth, 100);
  EXPECT_EQ(gm.year, 1);
  EXPECT_EQ(gm.month, 1);
  EXPECT_EQ(h.Get<Enemy>().wantedLevel, 0);
  EXPECT_EQ(crack.brought, 0);
  EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 0);
  EXPECT_EQ(Count("Battle.ResetFight"), 1);
  EXPECT_EQ(Count("LegalJobs.ResignJob"), 1);
  // The fortune and the buying record carry over.
  EXPECT_EQ(finances.cash, 1'234'567);
  EXPECT_EQ(crack.averagePrice, 4000);
  EXPECT_EQ(crack.cumulativeQuantity, 4);

  // A second tap while the game-over screen slides away leaves the heir alone.
  crack.brought = 2;
  h.Get<Inventory>().currentInventorySpace = 2;
  h.Press("InheritButton");
  EXPECT_EQ(crack.brought, 2);
  EXPECT_EQ(Count("LegalJobs.ResignJob"), 1);
  h.StepSeconds(0.5);
  // Inheriting leads to the creation of a new player, not straight back to the game menu.
  EXPECT_TRUE(h.Visible("createPlayerScreen"));
  EXPECT_FALSE(h.Visible("gameOverScreen"));
  EXPECT_FALSE(h.Visible("gameMenuScreen"));
}

// Calls InheritGame directly on a game with its real components. The 2 is a leftover cool-down
// that must be replaced by the full one, not kept.
TEST(Inherit, SetsTheEncounterCoolDown) {
  Harness h;
  h.Get<Player>().playerAge = 70;
  h.Get<EventManager>().fightEventCoolDown = 2;
  h.Get<GameManager>().InheritGame();
  EXPECT_EQ(h.Get<EventManager>().fightEventCoolDown, EventManager::kCoolDownMonths);
}

}  // namespace
