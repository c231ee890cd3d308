#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "stores/AircraftTypes.h"
#include "stores/Cars.h"
#include "stores/Jewels.h"
#include "stores/SafeHouses.h"
#include "stores/WeaponTypes.h"

// What the static_asserts of the catalogues cannot see: a row copied and left with another row's
// stem or override. Two items sharing a stored key would overwrite each other's save, two sharing
// an operation would answer each other's buttons, two gates sharing a lock icon would unlock
// together.
namespace {

using namespace kolvrane;

// Adds every name to `seen`, failing on an empty one or one met before.
void ExpectNew(std::set<std::string>& seen, const std::vector<std::string>& names, const std::string& what) {
  for (const std::string& name : names) {
    EXPECT_FALSE(name.empty()) << what;
    EXPECT_TRUE(seen.insert(name).second) << what << ": " << name << " twice";
  }
}

TEST(Catalogues, NoTwoItemsShareAStoredKey) {
  std::set<std::string> keys;
  for (const CarRow& c : kCars) ExpectNew(keys, {StoredKeysOf(c).owned, StoredKeysOf(c).selected}, c.stem);
  ExpectNew(keys, {StoredKeysOf(kCarOnFoot).selected}, "car on foot");
  for (const AircraftRow& a : kAircraftTypes)
    ExpectNew(keys, {StoredKeysOf(a).owned, StoredKeysOf(a).selected}, a.stem);
  ExpectNew(keys, {StoredKeysOf(kAircraftOnFoot).selected}, "aircraft on foot");
  for (const WeaponRow& w : kWeapons) {
    ExpectNew(keys, {StoredKeysOf(w).selected}, w.stem);
    if (w.type) {
      ExpectNew(keys, {StoredKeysOf(w).owned}, w.stem);
    } else {
      EXPECT_EQ(StoredKeysOf(w).owned, "") << w.stem;
    }
  }
  for (const AmmoClassRow& a : kAmmoClasses) ExpectNew(keys, {StoredKeysOf(a).held}, a.stem);
  for (const JewelRow& j : kJewels) ExpectNew(keys, {StoredKeysOf(j).owned}, j.stem);
  for (const SafeHouseRow& h : kSafeHouses) ExpectNew(keys, {StoredKeysOf(h).owned}, h.stem);
}

// Each store component answers its own operations; on foot's are fixed names of its own.
TEST(Catalogues, NoTwoItemsOfAStoreShareAnOperation) {
  std::set<std::string> cars{"OnFootSelected", "OnFootDeSelected", "OpenSellOnFootScreen", "CloseSellOnFootScreen"};
  for (const CarRow& c : kCars) {
    const ItemOperations o = OperationsOf(c);
    ExpectNew(cars, {o.buy, o.openBuy, o.closeBuy, o.openSell, o.closeSell, o.selected, o.deSelected}, c.stem);
  }
  std::set<std::string> aircraft{"OnFootSelected", "OnFootDeSelected", "OpenSellOnFootScreen",
                                 "CloseSellOnFootScreen"};
  for (const AircraftRow& a : kAircraftTypes) {
    const ItemOperations o = OperationsOf(a);
    ExpectNew(aircraft, {o.buy, o.openBuy, o.closeBuy, o.openSell, o.closeSell, o.selected, o.deSelected}, a.stem);
  }
  // GunStore holds the weapons' buy and panel operations and the ammunition's; Weapons the equip ones.
  std::set<std::string> gunStore, weapons;
  for (const WeaponRow& w : kWeapons) {
    const WeaponOperations o = OperationsOf(w);
    if (w.type) ExpectNew(gunStore, {o.buy, o.openBuy, o.closeBuy}, w.stem);
    ExpectNew(gunStore, {o.openSell, o.closeSell}, w.stem);
    ExpectNew(weapons, {o.select, o.deselect}, w.stem);
  }
  std::set<std::string> texts;  // UiTextManager's
  for (const AmmoClassRow& a : kAmmoClasses) {
    const AmmoOperations o = OperationsOf(a);
    ExpectNew(gunStore, {o.openBuy, o.closeBuy, o.buy, o.onValueChanged}, a.stem);
    ExpectNew(texts, {o.openTextSet, o.closeTextClear}, a.stem);
  }
  std::set<std::string> jewels;
  for (const JewelRow& j : kJewels) {
    const ItemOperations o = OperationsOf(j);
    ExpectNew(jewels, {o.buy, o.openBuy, o.closeBuy, o.openSell, o.closeSell}, j.stem);
  }
  std::set<std::string> houses;
  for (const SafeHouseRow& h : kSafeHouses) {
    const ItemOperations o = OperationsOf(h);
    ExpectNew(houses, {o.buy, o.openBuy, o.closeBuy, o.openSell, o.closeSell}, h.stem);
  }
}

TEST(Catalogues, NoTwoGatesShareAnOperationOrALockIcon) {
  std::set<std::string> operations, icons;
  auto add = [&](const StoreGate& g, const std::string& what) {
    if (!Gated(g)) return;
    ExpectNew(operations, {g.operation}, what);
    ExpectNew(icons, {g.lockIcon}, what);
    EXPECT_NE(g.rank, Rank::Nobody) << what;
    EXPECT_STRNE(g.word, "") << what;
  };
  for (const CarMenuRow& m : kCarMenus) add(m.gate, "car menu");
  for (const AircraftCategoryRow& c : kAircraftCategories) add(c.gate, "aircraft section");
  for (const WeaponClassRow& c : kWeaponClasses) add(c.gate, c.flag);
  add(kJewelleryGate, "jewellery");
  for (const SafeHouseRow& h : kSafeHouses) add(h.gate, h.stem);
}

// The ammunition a gun class fires is its own.
TEST(Catalogues, EachGunClassFiresItsOwnAmmunition) {
  std::set<AmmoKind> fired;
  for (const WeaponClassRow& c : kWeaponClasses)
    if (c.ammo) {
      EXPECT_TRUE(fired.insert(*c.ammo).second) << c.flag;
    }
  EXPECT_EQ(fired.size(), kAmmoClasses.size());
}

}  // namespace
