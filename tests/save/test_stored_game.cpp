/*
 * Checks what a played game leaves in its key-value store and what the next start makes of it. The
 * tests share the fixture's disk, which outlives the launched game: a restart is the end of an
 * inner block, which drops one harness, followed by another Launch over the same values. Some
 * tests play through buttons and input fields, others edit the stored values by key before
 * launching. Replacements() then gives the log lines for stored values the load did not accept, so
 * an empty list means the store was taken as it stood. A hand-built list of key names, a
 * field-by-field snapshot and a table of damages are what the results are held against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Airport.h"
#include "core/DrugLabUpgrades.h"
#include "core/DrugLabs.h"
#include "core/DrugMarket.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "crime/Enemy.h"
#include "crime/Lawyers.h"
#include "crime/NameGen.h"
#include "crime/PlayerPicker.h"
#include "save/SaveData.h"
#include "save/SaveFixture.h"
#include "services/AchievementsAndLeaderboards.h"
#include "stores/AircraftLicence.h"
#include "stores/DrivingLicence.h"
#include "stores/GunStore.h"

namespace {

using namespace kolvrane;
using save_testing::Disk;
using save_testing::SaveTest;
using testing_support::Harness;

// Splits on whitespace, so the adjacent literals in the lists below need a space at the end of
// each piece; without it the last word of one piece and the first of the next would join into one
// stem.
std::vector<std::string> Words(const char* list) {
  std::istringstream in(list);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The three types a stored value is counted under: Int stands for a 64-bit integer, Float for a
// single-precision float and Text for a string, as the switch in the catalogue test spells out.
enum class Kind { Int, Float, Text };

// The stored game as the game has always spelled it, built from the families' patterns so that
// a slip in the writer's own tables shows.
std::map<std::string, Kind> Catalogue() {
  // Keys are collected with their expected type. The names must match the store letter for letter,
  // odd spellings included, because a corrected spelling here would be a different key.
  std::map<std::string, Kind> keys;
  // A name that two families both produce fails here and is named, since emplace refuses the
  // second one. Without this the map would quietly shrink and only the total of 567 would be off.
  auto add = [&keys](const std::string& key, Kind kind = Kind::Int) {
    EXPECT_TRUE(keys.emplace(key, kind).second) << key;
  };
  for (const char* k : {"SavedGameSlot1", "Temp", "Year", "Month", "PlayerWantedLevel", "PlayerCharacterPicker",
                        "PlayerImage", "SpecialPlayerImage", "PlayerSelectedPlayer", "PlayerAge",
                        "PlayerCurrentRespect", "PlayerMaxRespect", "PlayerCurrentLifestyle", "PlayerMaxLifestyle",
                        "PlayerCurrentInventory", "PlayerMaxInventory", "PlayerHasDrivingLicence",
                        "PlayerHasAircraftLicence", "PlayerPropertyEarnings", "PlayerOwnedPropertyValue",
                        "PlayerOwnedCarValue", "PlayerOwnedAircraftValue", "PlayerOwnedGunValue",
                        "PlayerOwnedJewleryValue", "PlayerOwnedDrugLabTime", "PlayerOwnedHandgunAmmo",
                        "PlayerOwnedShotgunAmmo", "PlayerOwnedAssaultRifleAmmo", "PlayerOwnedSubmachineGunAmmo",
                        "PlayerOwnedSniperRifleAmmo", "PlayerSelectedOnFoot", "PlayerSelectedAircraftOnFoot",
                        "PlayerDrivingTestQuestion", "PlayerCrimeJobLimit", "PlayerSimpleCrimeLimit"})
    add(k);
  for (const char* k : {"PlayerHealth", "PlayerCurrentHealth", "PlayerMaxHealth"}) add(k, Kind::Float);
  // Cash and net worth are expected as text, unlike the other sums in this list, which are
  // integers or floats.
  for (const char* k : {"PlayerFirstName", "PlayerLastName", "PlayerSpecialFirstName", "PlayerSpecialLastName",
                        "PlayerCash", "PlayerNetWorth"})
    add(k, Kind::Text);
  for (const auto& c : Words("NewYork LasVagas Miami LosAngeles Chicago Houston Philadelphia SanDiego London "
                             "Manchester Liverpool Leeds Glasgow Edinburgh Birmingham Sydney Amsterdam Moscow "
                             "Istanbul RioDeJaneiro MexicoCity"))
    add("PlayerStartLocation" + c);
  // Each of the 14 drugs gives six keys, four integers and two floats: 84 in all. The two
  // cumulative keys start with the drug's name and carry no "Player" in front.
  for (const auto& d : Words("Crack Cocaine Ecstasy Hashish Heroin Ice Ketamine Lean Lsd Mushrooms Morphine Speed "
                             "Weed Xanax")) {
    add("Player" + d + "Owned");
    add("Player" + d + "Price");
    add("Player" + d + "Qty");
    add("PlayerBrought" + d + "Price", Kind::Float);
    add(d + "CumulativeSpending", Kind::Float);
    add(d + "CumulativeQuantity");
  }
  // Six keys fit one pattern for the four labs. The upgrade costs do not, as the weed name lacks
  // "Lab" and the ice name says "Club", so they are written out in full after this loop.
  for (const auto& lab : Words("Cocaine Weed Ecstasy Ice")) {
    add("PlayerOwned" + lab + "Lab");
    add("PlayerOwned" + lab + "LabStorage");
    add("PlayerProduced" + lab + "Amount");
    add("Player" + lab + "LabMaxStorage");
    add("PlayerUpgrade" + lab + "LabInt");
    add("Player" + lab + "LabUpgradeTime");
  }
  for (const char* k : {"PlayerCocaineLabUpgradeCost", "PlayerWeedUpgradeCost", "PlayerEcstasyLabUpgradeCost",
                        "PlayerIceClubUpgradeCost"})
    add(k);
  for (const auto& b : Words("NightClub Casino EstateAgency Restaurant Bar Warehouse TaxiOffice Factory Laundrette "
                             "NewspaperStand Hotel IceCreamVan CarWash BarberShop TravelAgency SnookerClub GolfClub "
                             "Spa CoffeeShop BurgerVan ConstructionCompany SportsBar ClothingStore DoughnutStore "
                             "CornerStore RumFactory SoftDrinkCompany HairSalon PetShop Pharmacy TattooStudio "
                             "LiquorStore Arcade CigaretteCompany Airline OilCompany MotorCarCompany CourierCompany "
                             "LawFirm Zoo ArtMuseum FightClub")) {
    // One stem has a different spelling in its owned key alone; its other four keys use the
    // regular stem, so the exception has to stay on this line and not move into the word list.
    add(b == "CigaretteCompany" ? "PlayerOwnedCigareetteCompany" : "PlayerOwned" + b);
    add("Player" + b + "MonthlyEarnings");
    add("PlayerUpgrade" + b + "Int");
    add("Player" + b + "UpgradeTime");
    add("Player" + b + "UpgradeCost");
  }
  for (const auto& h : Words("Hostel Shack Motel Caravan BoatHouse StudioApartment Apartment Bungalow Cottage House "
                             "LuxuryApartment Penthouse Villa Mansion Town Island"))
    add("PlayerOwned" + h);
  for (const auto& w : Words("Knife BaseballBat Axe Sword Glock17 Beretta92 SmithAndWeston HKUSP FNFiveSeven "
                             "BerettaDT11 BlasterF3 Remington870 BrowningBPS ConnecticutShotgun M16 FNScar Galil Ak47 "
                             "Ak103 Mp5 Uzi FNP90 UMP Mac10 BerettaM82 SteyrSSG69 BerettaM95 M24 Tac50")) {
    add("PlayerOwned" + w);
    add("PlayerSelected" + w);
  }
  // This one has a selected key but no owned key, so it cannot go through the loop above, which
  // adds both.
  add("PlayerSelectedKnuckleDuster");
  for (const auto& v : Words("Scooter Skateboard GolfCart Bicycle RollerSkates FordMondeo MazdaMx5 LexusLs "
                             "ToyotaCorolla GolfGti ToyotaCelica MazdaRx8 FordEscort RangeRover MustangGT Bmw3Series "
                             "AudiA5 BmwX3 MercadesCClass JaguarXf BmwZ4 FerrariF8 AstonMartinVantage AudiR8 BentleyGT "
                             "McLarenMp4 BuggatiVeyron")) {
    add("PlayerOwned" + v);
    add("PlayerSelected" + v);
  }
  // Aircraft differ from the vehicles above in the second key, which has "Aircraft" between
  // "PlayerSelected" and the stem.
  for (const auto& a : Words("AugustaWestland139 Bell206BJetRanger Bell222 Eurocopter120Colibri RobinsonR22 Cessna172 "
                             "CirrusSR22 DiamondDA40 MooneyM20 PiperPA28Cherokee EmbraerLegacy600 GulfstreamG550 "
                             "Hawker4000 Learjet45")) {
    add("PlayerOwned" + a);
    add("PlayerSelectedAircraft" + a);
  }
  for (const auto& j : Words("GoldWatch SmartWatch BlueFaceGoldWatch RarePocketWatch BlackWatch BlueWatch RedWatch "
                             "SkullRing DiamondRing GoldRing EmeraldRing RubyRing GoldBoxRing DiamondNecklace "
                             "DollarNecklace GoldNecklace LocketNecklace MedallionNecklace PearlNecklace"))
    add("PlayerOwned" + j);
  for (const char* n : {"One", "Two", "Three", "Four"}) add(std::string("PlayerLawyer") + n + "SaveInt");
  return keys;
}

// Counters are kept apart from the catalogue so that its totals stay those of the game's own
// fields. They must be on the disk after a save, but their stored type is not looked at.
const std::set<std::string> kCounterKeys{
    "SavedDrugSales",          "SavedTimesTravelled",        "SavedCarCollectionAmount",
    "SavedAircraftCollectionAmount", "SavedJeweleryCollectionAmount", "SavedHealedTimesAmount",
    "SavedBribedTimesAmount",  "SavedCrimeTimesAmount",      "SavedEscapedTimesAmount",
    "SavedSurrenderedTimesAmount", "SavedTimesEscapedJailAmount", "SavedParoleTimesAmount",
    "SavedOwnedCompaniesAmount", "SavedOwnedPropertiesAmount", "SavedOwnedDrugLabsAmount",
    "SavedEnimiesKilledAmount"};
// Written by the settings and the update announcement, under keys of their own.
const std::set<std::string> kOtherPartsKeys{"isSoundMutedKey",       "isHapticMutedKey",
                                            "isDrugLabsMutedKey",    "isDrugRumoursMutedKey",
                                            "UpdatePopupShown_IOS_1_15", "UpdatePopupShown_Android_1_37",
                                            "RateCheck"};

TEST_F(SaveTest, ASaveWritesTheWholeCatalogueAndNothingElse) {
  const auto catalogue = Catalogue();
  // 567 is 530 integers, 31 floats and 6 texts. Checking the list's own size first keeps a stem
  // dropped from a word list from passing as a smaller save; losing one drug, for example, would
  // give 561.
  ASSERT_EQ(catalogue.size(), 567u);
  StoreAFirstMonth();

  int ints = 0, floats = 0, texts = 0;
  for (const auto& [key, kind] : catalogue) {
    const auto it = disk->values.find(key);
    // A missing key is reported and skipped, so one run lists all the missing ones and the end
    // iterator is not dereferenced below.
    if (it == disk->values.end()) {
      ADD_FAILURE() << "not written: " << key;
      continue;
    }
    // holds_alternative gives a bool that counts as 0 or 1, so a key stored under another type
    // leaves its total short. PlayerHealth written as an integer would give 30 floats instead of
    // 31.
    switch (kind) {
      case Kind::Int: ints += std::holds_alternative<std::int64_t>(it->second); break;
      case Kind::Float: floats += std::holds_alternative<float>(it->second); break;
      case Kind::Text: texts += std::holds_alternative<std::string>(it->second); break;
    }
  }
  EXPECT_EQ(ints, 530);
  EXPECT_EQ(floats, 31);
  EXPECT_EQ(texts, 6);
  // The reverse direction: whatever is on the disk has to belong to one of the three sets. Keys of
  // the other parts are allowed here but not demanded, while the counters are demanded by the loop
  // that follows.
  for (const auto& [key, value] : disk->values)
    EXPECT_TRUE(catalogue.count(key) || kCounterKeys.count(key) || kOtherPartsKeys.count(key)) << "stray key " << key;
  for (const std::string& key : kCounterKeys) EXPECT_TRUE(disk->values.count(key)) << key;
}

// ---- A game played, stored, and played on after a restart. ----

// The restored fields by name, so a difference says where it is.
using Snapshot = std::map<std::string, std::string>;

// Default stream formatting prints a true bool as 1 and rounds floats to six significant digits.
// The restart test therefore also compares the stored values themselves, key by key, after the
// second save.
template <class T>
std::string Str(const T& v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Reads the live objects and not the disk, so it shows what the load put into the game. A field
// that must survive a restart is covered by the restart test once it has an entry here, since that
// test loops over whatever names this map holds.
Snapshot SnapshotOf(Harness& h) {
  Snapshot s;
  const auto& f = h.Get<Finances>();
  const auto& p = h.Get<Player>();
  s["cash"] = Str(f.cash);
  s["netWorth"] = Str(f.netWorth);
  s["year"] = Str(h.Get<GameManager>().year);
  s["month"] = Str(h.Get<GameManager>().month);
  s["age"] = Str(p.playerAge);
  s["respect"] = Str(p.currentRespect);
  s["lifestyle"] = Str(p.currentLifestyle) + "/" + Str(p.maxLifestyle);
  s["health"] = Str(p.playerHealth) + "/" + Str(p.maxHealth);
  s["wanted"] = Str(h.Get<Enemy>().wantedLevel);
  s["inventory"] = Str(h.Get<Inventory>().currentInventorySpace) + "/" + Str(h.Get<Inventory>().inventoryMaxSpace);
  const auto& market = h.Get<DrugMarket>();
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    const auto& d = market.drugs[i];
    s["drug" + Str(i)] = Str(d.brought) + " held, $" + Str(d.price) + " x" + Str(d.qty) + ", average " +
                         Str(d.averagePrice) + ", spent " + Str(d.cumulativeSpending) + " on " +
                         Str(d.cumulativeQuantity);
  }
  // Two digits a city: whether the player is there, then the flag kept for saving. "11" means both
  // agree on the current city, "00" that both agree the player is elsewhere.
  for (std::size_t c = 0; c < kCityCount; ++c)
    s["city" + Str(c)] = Str(h.Get<Airport>().isAt[c]) + Str(h.Get<Airport>().saveLocation[c]);
  // The lab's own state and its upgrade state live in two objects under the same index, and are
  // joined here into one line. The text starts with the owned and save flags, which the restart
  // test reads as the first two characters.
  for (std::size_t l = 0; l < kDrugLabCount; ++l) {
    const auto& lab = h.Get<DrugLabs>().labs[l];
    const auto& up = h.Get<DrugLabUpgrades>().labs[l];
    s["lab" + Str(l)] = Str(lab.owned) + Str(lab.save) + ", storage " + Str(lab.storageAmount) + ", produces " +
                        Str(lab.producedDrugs) + ", level " + Str(up.upgradeInt) + ", wait " + Str(up.upgradeTime) +
                        ", cap " + Str(up.maxStorage) + ", cost " + Str(up.upgradeCost);
  }
  s["labTime"] = Str(h.Get<DrugLabs>().drugLabTime);
  for (std::size_t a = 0; a < kAmmoKinds; ++a) s["ammo" + Str(a)] = Str(h.Get<GunStore>().ammo[a].held);
  s["licences"] = Str(h.Get<DrivingLicence>().ownedDriversLicence) + Str(h.Get<AircraftLicence>().ownedAircraftLicence);
  const auto& picker = h.Get<PlayerPicker>();
  s["portrait"] =
      Str(picker.characterPickerSelect) + "/" + Str(picker.counter) + "/" + Str(picker.specialCharacterCounter);
  const auto& names = h.Get<NameGen>();
  s["names"] = Str(names.selectedPlayer) + " " + names.playerFirstName + " " + names.playerLastName + " " +
               names.specialPlayerFirstName + " " + names.specialPlayerLastName;
  const auto& lawyers = h.Get<Lawyers>();
  s["lawyer"] = lawyers.myLawyersName + ", " + lawyers.myLawyersRank + ", $" + Str(lawyers.lawyerCostToDuduct) +
                ", " + Str(lawyers.lawyerNotGuiltyChance);
  return s;
}

// Plays a game through purchases, a lab, months and flights, saves it, and compares both the
// restored fields and a second save with the first. Whatever is lost on the way out or on the way
// in shows as a named field or key.
TEST_F(SaveTest, ARestartedGameIsTheGameThatWasSaved) {
  Disk first;
  Snapshot saved;
  {
    auto h = Launch();
    // These two presses lead from a launch over an empty store into play. The tests that launch
    // over a stored month and then play press CloseTitleButton alone.
    h->Press("CloseTitleButton");
    h->Press("CloseCreatePlayerButton");
    auto& f = h->Get<Finances>();
    auto& market = h->Get<DrugMarket>();
    // Rich enough for every rank, a lab and a few flights.
    f.cash = 30'000'000;
    h->Get<Inventory>().inventoryMaxSpace = 500;
    // 100 units of each drug on offer and a capacity of 500 leave room for the 7, 12 and 5 units
    // bought below.
    for (auto& d : market.drugs) d.qty = 100;
    h->Step();
    // Buys through the screen as a player would. The stem "Crack" gives openBuyCrackScreenButton,
    // buyCrackInputField and, with its first letter lowered, crackBuyButton. ASSERT_TRUE returns
    // from the lambda and not from the test, so a failed entry skips this purchase and the test
    // goes on.
    auto buy = [&h](const std::string& stem, int units) {
      h->Press("openBuy" + stem + "ScreenButton");
      ASSERT_TRUE(h->Type("buy" + stem + "InputField", std::to_string(units)).ok());
      std::string lower = stem;
      lower[0] = static_cast<char>(std::tolower(lower[0]));
      h->Press(lower + "BuyButton");
      h->StepSeconds(0.5);
    };
    buy("Crack", 7);
    buy("Heroin", 12);
    h->Press("OpenLabMenuButton");
    h->Press("mainWeedLabButton");
    h->Press("weedLabBuyButton");
    h->Press("CloseLabBoughtInfoButton");
    h->StepSeconds(2.5);
    for (int m = 0; m < 3; ++m) {
      h->Press("AdvanceButton");
      h->Step();
    }
    h->Get<Airport>().TravelTo(City::Glasgow);
    h->Step();
    buy("Ice", 5);
    // Sells 3 of the 7 crack bought, so that 4 are still held at the save and its inventory button
    // has to be there after the restart.
    h->Press("crackInventoryButton");
    ASSERT_TRUE(h->Type("sellCrackInputField", "3").ok());
    h->Press("crackSellButton");
    h->StepSeconds(0.5);
    h->Get<Airport>().TravelTo(City::Moscow);
    h->Step();

    // What no screen can reach yet, set as its features will.
    h->Get<DrivingLicence>().ownedDriversLicence = 1;
    h->Get<AircraftLicence>().ownedAircraftLicence = 1;
    auto& names = h->Get<NameGen>();
    names.playerFirstName = "Noah";
    names.playerLastName = "Cullen";
    names.specialPlayerFirstName = "Ezra";
    names.specialPlayerLastName = "Roberts";
    names.selectedPlayer = 1;
    h->Get<PlayerPicker>().characterPickerSelect = 1;
    h->Get<PlayerPicker>().specialCharacterCounter = 6;
    h->Get<GunStore>().ammo[1].held = 40;
    auto& lawyers = h->Get<Lawyers>();  // lawyer Three hired
    // The catalogue has a key for each of the four flags but none for the lawyer's name, rank,
    // cost or chance. A load can get those back only from the flag, so the values set here have to
    // be the ones that belong to lawyer Three.
    lawyers.save = {0, 0, 1, 0};
    lawyers.isHired = {false, false, true, false};
    lawyers.myLawyersName = "Victor Rodriguez";
    lawyers.myLawyersRank = "Senior Attorney";
    lawyers.lawyerCostToDuduct = 5000;
    lawyers.lawyerNotGuiltyChance = 0.75f;
    h->Get<Enemy>().wantedLevel = 35;
    h->Get<Player>().currentRespect = 42;
    // Set by hand on the lab bought above; the press of AdvanceButton that follows still acts on
    // the wait, and the snapshot is taken after it.
    h->Get<DrugLabUpgrades>().labs[LabIndex(DrugLabType::WeedLab)].upgradeInt = 2;
    h->Get<DrugLabUpgrades>().labs[LabIndex(DrugLabType::WeedLab)].upgradeTime = 9;
    // Past 32 bits, where a narrowing would show.
    f.cash += 5'000'000'000;
    h->Press("AdvanceButton");
    // Disk and fields are copied at the same moment, right after the month is advanced, with no
    // step between. Further play here would make the snapshot differ from what was stored.
    first = disk->values;
    saved = SnapshotOf(*h);
  }
  ASSERT_EQ(std::get<std::int64_t>(first.at("SavedGameSlot1")), 1);
  // 2 to the 32nd is 4,294,967,296, so the 5,000,000,000 added before the save puts the cash above
  // it. This guards the test itself: with a smaller sum a cut to 32 bits would go unnoticed.
  EXPECT_GT(std::stoll(saved["cash"]), std::int64_t{1} << 32);
  EXPECT_EQ(saved["lab0"].substr(0, 2), "11") << "the weed lab was bought";
  EXPECT_EQ(saved["city" + Str(static_cast<std::size_t>(City::Moscow))], "11");

  auto h = Launch(99);
  EXPECT_TRUE(Replacements().empty()) << Replacements().front();
  Snapshot restored = SnapshotOf(*h);
  EXPECT_EQ(restored["lawyer"], "Victor Rodriguez, Senior Attorney, $5000, 0.75");
  for (const auto& [field, value] : saved) EXPECT_EQ(restored[field], value) << field;
  // The screens have to follow the loaded state as well: held crack has its button, cocaine that
  // was not bought has none, and the owned weed lab can't be bought again while the ice lab still
  // can.
  EXPECT_TRUE(h->Visible("crackInventoryButton"));
  EXPECT_FALSE(h->Visible("cocaineInventoryButton"));
  EXPECT_FALSE(h->Object("mainWeedLabButton").button->interactable());
  EXPECT_TRUE(h->Object("mainIceLabButton").button->interactable());
  EXPECT_TRUE(h->Object("weedLabOwnedIcon").activeSelf());

  h->Get<SaveData>().SaveGameData();
  // Equal sizes together with each old key found equal make the two stores the same. Without the
  // size check, keys added by the second save would slip through.
  ASSERT_EQ(disk->values.size(), first.size());
  for (const auto& [key, value] : first) EXPECT_TRUE(disk->values.at(key) == value) << key;
}

// ---- The money texts and the format before them. ----

// Play past the bound a stored game may hold stops at it, so the next start loads the same sums.
TEST_F(SaveTest, CashPastTheStoredBoundStopsThereAndLoadsBackTheSame) {
  // The bound, 10 to the 18th, lies well under the 64-bit limit of about 9.2 times 10 to the 18th,
  // so a bounded sum plus an ordinary amount can be formed before it is cut back.
  constexpr std::int64_t kBound = 1'000'000'000'000'000'000;
  std::int64_t cash = 0, worth = 0;
  {
    auto h = Launch();
    h->Press("CloseTitleButton");
    h->Press("CloseCreatePlayerButton");
    auto& f = h->Get<Finances>();
    f.cash = 1'000'000;
    for (auto& d : h->Get<DrugMarket>().drugs) d.qty = 100;
    h->Step();
    h->Press("openBuyCrackScreenButton");
    ASSERT_TRUE(h->Type("buyCrackInputField", "5").ok());
    h->Press("crackBuyButton");
    h->StepSeconds(0.5);
    // Set after the purchase and 10 below the bound, so that the sale of the five units carries
    // the cash past it and the result must be the bound exactly.
    f.cash = kBound - 10;
    f.ownedCarValue = 5'000;  // the net worth goes past the bound too
    h->Press("crackInventoryButton");
    ASSERT_TRUE(h->Type("sellCrackInputField", "5").ok());
    h->Press("crackSellButton");
    h->StepSeconds(0.5);
    EXPECT_EQ(f.cash, kBound);
    h->Press("AdvanceButton");
    h->Step();
    // Taken after the month has advanced, since that is the state the save holds. The cash is read
    // back and not assumed to be at the bound still; the net worth is checked against it below.
    cash = f.cash;
    worth = f.netWorth;
  }
  EXPECT_EQ(std::get<std::string>(disk->values.at("PlayerCash")), std::to_string(cash));
  EXPECT_EQ(worth, kBound);
  auto h = Launch();
  EXPECT_TRUE(Replacements().empty()) << Replacements().front();
  EXPECT_EQ(h->Get<Finances>().cash, cash);
  EXPECT_EQ(h->Get<Finances>().netWorth, worth);
}

// What the held units cost in all stops at the bound the save keeps, however much more is bought.
TEST_F(SaveTest, SpendingPastTheStoredBoundStopsThereAndLoadsBackTheSame) {
  const std::size_t crack = static_cast<std::size_t>(Drug::Crack);
  {
    auto h = Launch();
    h->Press("CloseTitleButton");
    h->Press("CloseCreatePlayerButton");
    h->Get<Finances>().cash = 100'000'000;
    auto& d = h->Get<DrugMarket>().drugs[crack];
    d.qty = 100;
    // Five units at this price cost 50,000,000, which the 100,000,000 in cash covers. A cheap
    // purchase could vanish in the rounding of the float, and the sum would then stay at the bound
    // even without a limit.
    d.price = 10'000'000;  // dear enough to move a sum of this size in single precision
    d.cumulativeSpending = kMaxCumulativeSpending;
    d.cumulativeQuantity = 1;
    h->Step();
    h->Press("openBuyCrackScreenButton");
    ASSERT_TRUE(h->Type("buyCrackInputField", "5").ok());
    h->Press("crackBuyButton");
    EXPECT_EQ(d.cumulativeSpending, kMaxCumulativeSpending);
    h->StepSeconds(0.5);
    h->Press("AdvanceButton");
    h->Step();
  }
  auto h = Launch();
  EXPECT_TRUE(Replacements().empty()) << Replacements().front();
  EXPECT_EQ(h->Get<DrugMarket>().drugs[crack].cumulativeSpending, kMaxCumulativeSpending);
}

// The Temp marker tells how the money is stored: missing or 0 means integers, 1 means text. Each
// case loads one form, expects the marker to be 1 in memory afterwards, and checks that the next
// save writes text, so an older store is converted by one load and save.
TEST_F(SaveTest, MoneyComesBackFromEitherStoredFormat) {
  struct Case {
    const char* what;
    std::optional<std::int64_t> temp;  // none: no marker at all
    engine::StoreValue cash;
    std::int64_t expected;
  };
  for (const Case& c : {
           Case{"no marker, integer", std::nullopt, std::int64_t{150'000}, 150'000},
           Case{"marker 0, negative integer", 0, std::int64_t{-2500}, -2500},
           Case{"text", 1, std::string("-2500"), -2500},
           Case{"text past 32 bits", 1, std::string("9000000000"), 9'000'000'000},
       }) {
    SCOPED_TRACE(c.what);
    // Starts each case from a fresh stored month, because the save at the end of the case before
    // has already turned the store into text with marker 1.
    disk->values.clear();
    StoreAFirstMonth();
    if (c.temp)
      disk->values["Temp"] = *c.temp;
    else
      disk->values.erase("Temp");
    disk->values["PlayerCash"] = c.cash;
    disk->values["PlayerNetWorth"] = c.cash;

    auto h = Launch();
    EXPECT_TRUE(Replacements().empty()) << Replacements().front();
    EXPECT_EQ(h->Get<Finances>().cash, c.expected);
    EXPECT_EQ(h->Get<Finances>().netWorth, c.expected);
    EXPECT_EQ(h->Get<SaveData>().temp, 1);
    h->Get<SaveData>().SaveGameData();
    EXPECT_EQ(std::get<std::string>(disk->values.at("PlayerCash")), std::to_string(c.expected));
    EXPECT_EQ(StoredInt("Temp"), 1);
  }
}

// ---- Damaged stores: each loads, plays a month and stores a game that loads cleanly. ----

struct Damage {
  // Searched for as a case-sensitive part of a log line, so a plain word serves too where the
  // message is about a group of keys, as "current" and "lawyer" do. It also becomes part of the
  // test's name.
  const char* key;  // the key the log must name
  std::function<void(Disk&)> damage;
  // Runs right after the first load, before a step or a month can change the values.
  std::function<void(Harness&)> check;
};

// A row a test, so that ctest runs the rows side by side.
std::vector<Damage> Damages() {
  // Both helpers return a function that runs later, in the test, so the key pointer and the value
  // are captured by copy; references to the parameters would be dangling by then.
  auto set = [](const char* key, engine::StoreValue v) { return [key, v](Disk& d) { d[key] = v; }; };
  auto erase = [](const char* key) { return [key](Disk& d) { d.erase(key); }; };
  // NaN compares false with everything, so a check of the form "below the minimum or above the
  // maximum" lets it through. The health row makes sure it is caught.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Text must be a whole number that fits: "12,000" gives 0 and not 12, and twenty nines exceed 64
  // bits. What replaces a bad value depends on the field: a limit of 0 goes back to its default, a
  // negative amount becomes 0, and an empty net worth is taken from the cash. The year 2 to the
  // 40th would become 0 if cut to 32 bits, which its check would accept, so there the log line is
  // what proves a replacement.
  return {
      {"PlayerCash", set("PlayerCash", std::string("12,000")),
       [](Harness& h) { EXPECT_EQ(h.Get<Finances>().cash, 0); }},
      {"PlayerCash", set("PlayerCash", std::string("99999999999999999999")),
       [](Harness& h) { EXPECT_EQ(h.Get<Finances>().cash, 0); }},
      {"PlayerNetWorth", set("PlayerNetWorth", std::string("")),
       [](Harness& h) { EXPECT_EQ(h.Get<Finances>().netWorth, h.Get<Finances>().cash); }},
      {"PlayerMaxHealth", set("PlayerMaxHealth", 0.0f), [](Harness& h) { EXPECT_EQ(h.Get<Player>().maxHealth, 100); }},
      {"PlayerHealth", set("PlayerHealth", nan), [](Harness& h) { EXPECT_EQ(h.Get<Player>().playerHealth, 100); }},
      {"PlayerMaxRespect", set("PlayerMaxRespect", std::int64_t{0}),
       [](Harness& h) { EXPECT_EQ(h.Get<Player>().maxRespect, 100); }},
      {"PlayerMaxInventory", set("PlayerMaxInventory", std::int64_t{0}),
       [](Harness& h) { EXPECT_EQ(h.Get<Inventory>().inventoryMaxSpace, 10); }},
      {"PlayerCurrentInventory", set("PlayerCurrentInventory", std::int64_t{-8}),
       [](Harness& h) { EXPECT_EQ(h.Get<Inventory>().currentInventorySpace, 0); }},
      {"PlayerAge", set("PlayerAge", std::string("old")), [](Harness& h) { EXPECT_EQ(h.Get<Player>().playerAge, 20); }},
      {"Month", erase("Month"), [](Harness& h) { EXPECT_EQ(h.Get<GameManager>().month, 1); }},
      {"Year", set("Year", std::int64_t{1} << 40), [](Harness& h) { EXPECT_LT(h.Get<GameManager>().year, 1 << 30); }},
      {"PlayerImage", set("PlayerImage", std::int64_t{57}),
       [](Harness& h) { EXPECT_EQ(h.Get<PlayerPicker>().counter, 19); }},
      {"PlayerCrackOwned", set("PlayerCrackOwned", std::int64_t{-5}),
       [](Harness& h) {
         EXPECT_EQ(h.Get<DrugMarket>().Of(Drug::Crack).brought, 0);
         // No units held must also mean no button in the inventory, so the screen is checked along
         // with the number.
         EXPECT_FALSE(h.Visible("crackInventoryButton"));
       }},
      {"PlayerCrackQty", set("PlayerCrackQty", std::int64_t{-3}),
       [](Harness& h) { EXPECT_EQ(h.Get<DrugMarket>().Of(Drug::Crack).qty, 0); }},
      {"PlayerBroughtCrackPrice", set("PlayerBroughtCrackPrice", -1.0f),
       [](Harness& h) { EXPECT_EQ(h.Get<DrugMarket>().Of(Drug::Crack).averagePrice, 0); }},
      {"PlayerCrackPrice", set("PlayerCrackPrice", std::int64_t{0}),
       [](Harness& h) {
         // Looks at each drug and not at Crack alone, so replacing one price must not leave
         // another at 0.
         for (const auto& d : h.Get<DrugMarket>().drugs) EXPECT_GT(d.price, 0);
       }},
      {"PlayerOwnedWeedLab", set("PlayerOwnedWeedLab", std::int64_t{3}),
       [](Harness& h) { EXPECT_FALSE(h.Get<DrugLabs>().Of(DrugLabType::WeedLab).owned); }},
      {"PlayerOwnedHandgunAmmo", set("PlayerOwnedHandgunAmmo", std::int64_t{-20}),
       [](Harness& h) { EXPECT_EQ(h.Get<GunStore>().ammo[0].held, 0); }},
      {"PlayerWantedLevel", set("PlayerWantedLevel", std::int64_t{-1}),
       [](Harness& h) { EXPECT_EQ(h.Get<Enemy>().wantedLevel, 0); }},
      {"SavedDrugSales", set("SavedDrugSales", std::int64_t{-4}),
       [](Harness& h) { EXPECT_EQ(h.Get<AchievementsAndLeaderboards>().drugSales, 0); }},
      {"SavedGameSlot1", set("SavedGameSlot1", std::int64_t{7}),
       [](Harness& h) { EXPECT_EQ(h.Get<SaveData>().hasSaved, 1); }},
      {"current",
       [](Disk& d) {
         // Leaves no city marked as the current one; the player is then put in New York.
         d["PlayerStartLocationNewYork"] = std::int64_t{0};
       },
       [](Harness& h) { EXPECT_TRUE(h.Get<Airport>().IsAt(City::NewYork)); }},
      {"PlayerStartLocationSydney",
       [](Disk& d) {
         // Clears New York so that exactly two cities are marked. Miami, the earlier one in the
         // list, is kept; Sydney is dropped from the saved flags too, or the next save would store
         // two cities again.
         d["PlayerStartLocationNewYork"] = std::int64_t{0};
         d["PlayerStartLocationMiami"] = std::int64_t{1};
         d["PlayerStartLocationSydney"] = std::int64_t{1};
       },
       [](Harness& h) {
         const auto& airport = h.Get<Airport>();
         EXPECT_TRUE(airport.IsAt(City::Miami));
         EXPECT_FALSE(airport.IsAt(City::Sydney));
         EXPECT_EQ(airport.saveLocation[static_cast<std::size_t>(City::Sydney)], 0);
       }},
      {"lawyer",
       [](Disk& d) {
         // Two lawyers marked as hired where one is allowed: the first is kept with its name and
         // cost, and the second flag is cleared so that the next save holds one.
         d["PlayerLawyerOneSaveInt"] = std::int64_t{1};
         d["PlayerLawyerTwoSaveInt"] = std::int64_t{1};
       },
       [](Harness& h) {
         const auto& lawyers = h.Get<Lawyers>();
         EXPECT_EQ(lawyers.myLawyersName, "Jake Thompson");
         EXPECT_EQ(lawyers.lawyerCostToDuduct, 0);
         EXPECT_EQ(lawyers.save, (std::array<std::int32_t, 4>{1, 0, 0, 0})) << "the free lawyer is hired";
       }},
  };
}

class DamagedStore : public SaveTest, public ::testing::WithParamInterface<Damage> {};

// The first launch has to name the damage and hold valid values, then play a month, which stores
// the game. The second launch must find nothing to replace, which shows that the corrected values
// were written and not just used in memory.
TEST_P(DamagedStore, LoadsWithValidValuesAndSaysWhatItReplaced) {
  const Damage& c = GetParam();
  StoreAFirstMonth();
  c.damage(disk->values);
  {
    auto h = Launch();
    const auto lines = Replacements();
    bool named = false;
    // One matching line is enough, in whatever place, since a single damage may lead to further
    // replacements with lines of their own.
    for (const std::string& line : lines) named = named || line.find(c.key) != std::string::npos;
    EXPECT_TRUE(named) << (lines.empty() ? "nothing replaced" : lines.front());
    c.check(*h);
    h->Step();
    h->Press("AdvanceButton");
    h->Step();
  }
  auto h = Launch();
  EXPECT_TRUE(Replacements().empty()) << Replacements().front();
}
INSTANTIATE_TEST_SUITE_P(SaveTest, DamagedStore, ::testing::ValuesIn(Damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           // The row number keeps the names unique, as two rows share the key
                           // PlayerCash and become 0_PlayerCash and 1_PlayerCash. GoogleTest
                           // accepts letters, digits and underscores here, so a row's key must
                           // have nothing else in it.
                           return std::to_string(info.index) + "_" + info.param.key;
                         });

}  // namespace

namespace {

// ---- What play writes, and what it must add up to. ----

// The space in use is what the drugs held take, whatever was stored beside them; what is held past
// the capacity stays held but leaves nothing to buy until it is sold down.
TEST_F(SaveTest, TheSpaceInUseIsWhatTheDrugsHeldTake) {
  struct Case {
    std::int64_t storedSpace, crackHeld;
    int space;     // in use after the load
    bool warned;
  };
  // The space is recounted from the units held: 50 stored beside 10 crack becomes 10 with a
  // warning, 7 beside 7 is left alone. In the second case 100 units stay held over a capacity of
  // 10, which a load must not trim.
  const Case cases[] = {{50, 10, 10, true}, {0, 100, 100, true}, {7, 7, 7, false}, {3, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedSpace);
    disk->values.clear();
    StoreAFirstMonth();
    disk->values["PlayerCurrentInventory"] = c.storedSpace;
    disk->values["PlayerCrackOwned"] = c.crackHeld;
    disk->values["PlayerMaxInventory"] = std::int64_t{10};
    // Plenty of cash and 500 weed on offer, so the capacity is the limit that decides how much can
    // be bought.
    disk->values["PlayerCash"] = std::string("100000000");
    disk->values["PlayerWeedQty"] = std::int64_t{500};
    auto h = Launch();
    const auto lines = Replacements();
    EXPECT_EQ(!lines.empty(), c.warned) << (lines.empty() ? "" : lines.front());
    if (c.warned) {
      // The quotes around the key make this a match of the whole name and not of a longer key that
      // contains it.
      EXPECT_NE(lines.front().find("\"PlayerCurrentInventory\""), std::string::npos);
    }
    EXPECT_EQ(h->Get<Inventory>().currentInventorySpace, c.space);
    EXPECT_EQ(h->Get<DrugMarket>().Of(Drug::Crack).brought, c.crackHeld);
    h->Press("CloseTitleButton");
    h->Step();
    h->Press("openBuyWeedScreenButton");
    // With a capacity of 10 the four cases leave 0, 0, 3 and 10. The second would be 10 - 100 =
    // -90, hence the floor at 0, where the buy button must be off as well.
    const int room = std::max(10 - c.space, 0);
    EXPECT_EQ(h->Text("buyWeedInputField"), std::to_string(room));
    EXPECT_EQ(h->Object("weedBuyButton").button->interactable(), room > 0);
    h->Press("CloseBuyMarketplaceButton");
    h->StepSeconds(0.5);
  }

  // Sold down below the capacity, buying is possible again.
  disk->values.clear();
  StoreAFirstMonth();
  // 100 held less 93 sold leaves 7, and the 3 offered below is 10 - 7. The capacity is not set in
  // this part, so the figure rests on the stored first month having a capacity of 10.
  disk->values["PlayerCrackOwned"] = std::int64_t{100};
  disk->values["PlayerWeedQty"] = std::int64_t{500};
  disk->values["PlayerCash"] = std::string("100000000");
  auto h = Launch();
  h->Press("CloseTitleButton");
  h->Step();
  h->Press("crackInventoryButton");
  ASSERT_TRUE(h->Type("sellCrackInputField", "93").ok());
  h->Press("crackSellButton");
  h->StepSeconds(0.5);
  EXPECT_EQ(h->Get<Inventory>().currentInventorySpace, 7);
  h->Step();
  h->Press("openBuyWeedScreenButton");
  EXPECT_EQ(h->Text("buyWeedInputField"), "3");
  EXPECT_TRUE(h->Object("weedBuyButton").button->interactable());
}

// A lab's wait counts its months from the confirm, a restart in between or not, and goes on
// below 0 once run out; every value of it comes back as stored.
TEST_F(SaveTest, ALabWaitKeepsItsMonthsAcrossRestartsAndPastZero) {
  StoreAFirstMonth();
  // Written as text, the form that goes with the marker a current save stores. It has to cover
  // both the lab and its upgrade.
  disk->values["PlayerCash"] = std::string("30000000");
  {
    auto h = Launch();
    h->Press("CloseTitleButton");
    h->Step();
    h->Press("OpenLabMenuButton");
    h->Press("mainWeedLabButton");
    h->Press("weedLabBuyButton");
    h->Press("CloseLabBoughtInfoButton");
    h->StepSeconds(2.5);
    h->Press("OpenMyLabMenuButton");
    h->Press("ownedWeedLabButton");
    h->Press("upgradeWeedLabButton");
    h->Press("weedLabUpgradeButton");
    // The wait falls by one a month, so 4 left after two months means the confirm set it to 6.
    for (int m = 0; m < 2; ++m) h->Press("AdvanceButton");
    EXPECT_EQ(h->Get<DrugLabUpgrades>().Of(DrugLabType::WeedLab).upgradeTime, 4);
  }
  {
    auto h = Launch();
    EXPECT_TRUE(Replacements().empty()) << Replacements().front();
    auto& up = h->Get<DrugLabUpgrades>().Of(DrugLabType::WeedLab);
    EXPECT_EQ(up.upgradeTime, 4);
    h->Step();
    // The months go on from the loaded 4 and reach 0 at the fourth press, when the completion
    // screen appears. Two more take the wait to -2, which the next start must accept as an
    // ordinary value.
    for (int m = 0; m < 4; ++m) h->Press("AdvanceButton");
    EXPECT_EQ(up.upgradeTime, 0);
    EXPECT_EQ(h->Text("upgradeCompleteScreenDrugLabNameDisplay"), "Upgrade Complete");
    for (int m = 0; m < 2; ++m) h->Press("AdvanceButton");
    EXPECT_EQ(up.upgradeTime, -2);
  }
  {
    auto h = Launch();
    EXPECT_TRUE(Replacements().empty()) << Replacements().front();
    EXPECT_EQ(h->Get<DrugLabUpgrades>().Of(DrugLabType::WeedLab).upgradeTime, -2);
  }
  // The lowest int is still a valid stored wait, so it loads without a replacement. Taking one
  // more month from it would overflow, which is undefined for a signed int, so the wait has to
  // stay where it is.
  disk->values["PlayerWeedLabUpgradeTime"] = std::int64_t{std::numeric_limits<int>::min()};
  auto h = Launch();
  EXPECT_TRUE(Replacements().empty()) << Replacements().front();
  h->Step();
  h->Press("AdvanceButton");
  EXPECT_EQ(h->Get<DrugLabUpgrades>().Of(DrugLabType::WeedLab).upgradeTime, std::numeric_limits<int>::min());
}

}  // namespace
