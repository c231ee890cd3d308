#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "business/Businesses.h"
#include "business/Companies.h"
#include "core/Drugs.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "save/SaveData.h"
#include "stores/Aircraft.h"
#include "stores/GunStore.h"
#include "stores/JewleryStore.h"
#include "stores/MotorCars.h"
#include "stores/Residential.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, engine::StoreValue>;
using testing_support::Harness;
using testing_support::HarnessOptions;

// Written by the game as it was before the catalogues, every stored value set away from its
// new-game value: all four labs owned, lawyer Three hired, Sydney current, every drug held and
// the stores' and businesses' flags and figures set.
const fs::path kOlderSave = fs::path(__FILE__).parent_path() / "data" / "before-catalogues.db";

std::string Show(const engine::StoreValue& v) {
  std::ostringstream out;
  std::visit([&out](const auto& x) { out << x; }, v);
  return out.str() + (v.index() == 0 ? " (integer)" : v.index() == 1 ? " (float)" : " (text)");
}

std::vector<std::string> Replacements() {
  std::vector<std::string> lines;
  for (const engine::LogEntry& e : engine::Log::Entries())
    if (e.level == engine::LogLevel::Warning && e.message.rfind("Stored game: ", 0) == 0) lines.push_back(e.message);
  return lines;
}

// The game services' stand-in keeps what the player earned in the same store, beside the game.
bool ServicesKey(const std::string& key) { return key.rfind("GameServices", 0) == 0; }

// Every key of `expected` with its value in `actual`, and nothing more.
void ExpectSameStore(const Values& actual, const Values& expected) {
  for (const auto& [key, value] : expected) {
    const auto it = actual.find(key);
    if (it == actual.end())
      ADD_FAILURE() << "lost: " << key;
    else
      EXPECT_TRUE(it->second == value) << key << ": " << Show(it->second) << ", stored " << Show(value);
  }
  for (const auto& [key, value] : actual)
    if (!expected.count(key) && !ServicesKey(key)) ADD_FAILURE() << "added: " << key << " = " << Show(value);
}

// Every business's and store item's owned state: the flag the game tests, then its stored twin.
std::vector<std::pair<bool, std::int32_t>> Owned(Harness& h) {
  std::vector<std::pair<bool, std::int32_t>> all;
  for (const auto& b : h.Get<kolvrane::Companies>().businesses) all.emplace_back(b.owned, b.save);
  for (const auto& s : h.Get<kolvrane::Residential>().houses) all.emplace_back(s.owned, s.save);
  for (const auto& w : h.Get<kolvrane::GunStore>().weapons) all.emplace_back(w.has, w.save);
  for (const auto& v : h.Get<kolvrane::MotorCars>().vehicles) all.emplace_back(v.has, v.save);
  for (const auto& a : h.Get<kolvrane::Aircraft>().aircraft) all.emplace_back(a.has, a.save);
  for (const auto& j : h.Get<kolvrane::JewleryStore>().jewels) all.emplace_back(j.owned, j.save);
  return all;
}

// Two copies of the older save in a directory of their own: one to play on, one to compare with.
class OlderSave : public ::testing::Test {
 protected:
  OlderSave() {
    std::string pattern = (fs::temp_directory_path() / "kolvrane-older-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    fs::copy_file(kOlderSave, Played());
    fs::copy_file(kOlderSave, dir_ / "original.db");
    original = engine::SqliteBackend((dir_ / "original.db").string()).LoadAll();
  }
  ~OlderSave() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string Played() const { return (dir_ / "played.db").string(); }
  std::unique_ptr<Harness> Launch() {
    HarnessOptions o;
    o.store = std::make_unique<engine::SqliteBackend>(Played());
    return std::make_unique<Harness>(std::move(o));
  }
  Values OnDisk() const { return engine::SqliteBackend(Played()).LoadAll(); }

  Values original;

 private:
  fs::path dir_;
};

// The keys the older save does not have: a game without them has neither a test in progress nor
// a crime done this month.
const char* const kAddedKeys[] = {"PlayerDrivingTestQuestion", "PlayerCrimeJobLimit", "PlayerSimpleCrimeLimit"};

// What the older save holds once loaded and written back. Its used carrying space (137) is out of
// step with the 231 units it holds: the one value the load puts right, and says so. Loading also
// sets each business's next upgrade price by its level; a maxed one keeps its stored one.
Values WrittenBack(const Values& original) {
  Values expected = original;
  for (const char* key : kAddedKeys) {
    EXPECT_FALSE(original.count(key)) << key;
    expected[key] = std::int64_t{0};
  }
  std::int64_t held = 0;
  for (const kolvrane::DrugRow& d : kolvrane::kDrugs) held += std::get<std::int64_t>(original.at(StoredKeysOf(d).held));
  EXPECT_EQ(held, 231);
  expected["PlayerCurrentInventory"] = held;
  for (const kolvrane::BusinessRow& b : kolvrane::kBusinesses) {
    const kolvrane::BusinessKeys k = kolvrane::StoredKeysOf(b);
    const std::int64_t level = std::get<std::int64_t>(original.at(k.upgradeInt));
    if (level <= 4) expected[k.upgradeCost] = level == 0 ? b.firstUpgradeCost : b.laterUpgradeCost;
  }
  return expected;
}

TEST_F(OlderSave, LoadsAndIsWrittenBackKeyForKey) {
  ASSERT_EQ(original.size(), 581u);
  const Values expected = WrittenBack(original);
  {
    auto h = Launch();
    h->Get<kolvrane::SaveData>().SaveGameData();
    ASSERT_EQ(Replacements().size(), 1u) << testing::PrintToString(Replacements());
    EXPECT_NE(Replacements().front().find("\"PlayerCurrentInventory\""), std::string::npos) << Replacements().front();
    ExpectSameStore(h->store().values(), expected);

    int owned = 0;
    for (const auto& [flag, stored] : Owned(*h)) {
      EXPECT_EQ(flag, stored == 1);
      owned += flag;
    }
    EXPECT_EQ(owned, 70);
  }
  ExpectSameStore(OnDisk(), expected);
}

// One row whose type is none of the store's costs that key alone: it reads as a damaged value
// does, the rest of the game loads, and the file is not set aside.
TEST_F(OlderSave, OneBadRowCostsItsKeyOnly) {
  const kolvrane::BusinessRow& casino = kolvrane::kBusinesses[1];
  const std::string bad = kolvrane::StoredKeysOf(casino).monthlyEarnings;
  ASSERT_EQ(bad, "PlayerCasinoMonthlyEarnings");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Played().c_str(), &db), SQLITE_OK);
    const std::string sql = "PRAGMA ignore_check_constraints = ON; UPDATE kv SET type = 9 WHERE key = '" + bad + "'";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  Values expected = WrittenBack(original);
  expected[bad] = std::int64_t{0};
  {
    auto h = Launch();
    EXPECT_FALSE(engine::Log::Contains("is damaged"));
    h->Get<kolvrane::SaveData>().SaveGameData();
    ASSERT_EQ(Replacements().size(), 2u) << testing::PrintToString(Replacements());
    const std::vector<std::string> lines = Replacements();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find("\"" + bad + "\" is missing") != std::string::npos; }));
    EXPECT_TRUE(engine::Log::Contains("key \"" + bad + "\" has an unreadable value (type 9); ignored"));
    ExpectSameStore(h->store().values(), expected);
  }
  ExpectSameStore(OnDisk(), expected);
}

// The new-game half of the same tables: what a new game over the older save stores at its first
// month, for the families whose values no other test starts from.
TEST_F(OlderSave, ANewGameOverItStoresTheNewGameValues) {
  {
    auto h = Launch();
    h->Press("OpenMoreMenuButton");
    h->Press("OpenSettingsButton");
    h->Press("OpenConfirmNewGameButton");
    h->Press("ConfirmNewGameButton");
    h->Step(40);
    for (const auto& item : Owned(*h)) EXPECT_FALSE(item.first);
    h->Press("CloseCreatePlayerButton");
    h->Press("AdvanceButton");
  }
  Values disk = OnDisk();
  // The rate prompt's month count, the game services' keys and the added keys are the ones the
  // older save did not have.
  std::erase_if(disk, [](const auto& kv) {
    return ServicesKey(kv.first) || kv.first == "RateCheck" ||
           std::find(std::begin(kAddedKeys), std::end(kAddedKeys), kv.first) != std::end(kAddedKeys);
  });
  ASSERT_EQ(disk.size(), original.size());
  auto at = [&disk](const std::string& key) { return std::get<std::int64_t>(disk.at(key)); };
  int flags = 0;
  for (const auto& [key, value] : disk) {
    const bool owned = key.rfind("PlayerOwned", 0) == 0 && key.find("Value") == std::string::npos &&
                       key.find("Ammo") == std::string::npos && key.find("Lab") == std::string::npos;
    const bool inUse = key.rfind("PlayerSelected", 0) == 0 && key != "PlayerSelectedPlayer";
    if (!owned && !inUse) continue;
    ++flags;
    const bool startsInUse = key == "PlayerSelectedKnuckleDuster" || key == "PlayerSelectedOnFoot" ||
                             key == "PlayerSelectedAircraftOnFoot";
    EXPECT_EQ(at(key), startsInUse ? 1 : 0) << key;
  }
  EXPECT_EQ(flags, 42 + 16 + 29 + 30 + 27 + 28 + 14 + 15 + 19);

  struct Business {
    const char* stem;
    std::size_t row;
  };
  for (const Business& b : {Business{"Casino", 1}, Business{"CigaretteCompany", 33}, Business{"FightClub", 41}}) {
    const std::string s = b.stem;
    SCOPED_TRACE(s);
    EXPECT_EQ(at("Player" + s + "MonthlyEarnings"), kolvrane::kBusinesses[b.row].newGameMonthlyEarnings);
    EXPECT_EQ(at("PlayerUpgrade" + s + "Int"), 0);
    EXPECT_EQ(at("Player" + s + "UpgradeTime"), 0);
  }
}

}  // namespace
