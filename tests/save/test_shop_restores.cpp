/*
 * Checks that weapons, houses and jewellery bought in the shops survive a restart, are cleared by
 * a new game, and come back sensibly when the stored flags contradict each other. PlayAndBuy makes
 * the purchases through the shop buttons and Advance turns the month, which stores them; a second
 * Launch then reads them back. The Expect helpers compare the owned or selected state with the
 * objects on screen, so a load that restores the data but not the display fails as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Finances.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "save/SaveFixture.h"
#include "stores/GunStore.h"
#include "stores/JewleryStore.h"
#include "stores/Residential.h"
#include "stores/Weapons.h"

namespace {

using namespace kolvrane;
using save_testing::SaveTest;
using testing_support::Harness;

class ShopRestores : public SaveTest {
 protected:
  // A first game, rich enough for every store, with these bought through the shops.
  std::unique_ptr<Harness> PlayAndBuy(const std::vector<WeaponId>& guns, const std::vector<SafeHouseType>& houses,
                                      const std::vector<JewleryType>& jewels) {
    auto h = Launch();
    h->Press("CloseTitleButton");
    h->Press("CloseCreatePlayerButton");
    h->Get<Finances>().cash = 2'000'000'000;
    h->Step();
    h->Press("OpenShoppingMenuButton");
    // Indexed by the weapon's class, so the order must match the values of WeaponClass. Only
    // weapons of these six classes may be passed in.
    static const char* kLists[] = {"OpenMeleeWeaponsButton",         "OpenHandgunWeaponsButton",
                                   "OpenShotgunWeaponsButton",       "OpenMachinegunWeaponsButton",
                                   "OpenSubmachinegunWeaponsButton", "OpenSniperRifleWeaponsButton"};
    for (WeaponId id : guns) {
      const WeaponRow& w = WeaponOf(id);
      h->Press("OpenGunStoreButton");
      h->Press(kLists[static_cast<std::size_t>(w.weaponClass)]);
      // Object names are built from the row's stem: the stem M24 gives buyM24Button here and
      // equiptedM24Button once it is in use.
      h->Press(FieldStemOf(w) + "ForSale");
      h->Press("buy" + std::string(w.stem) + "Button");
      h->Press("CloseWeaponBoughtInfoButton");
      h->StepSeconds(1);
    }
    for (SafeHouseType type : houses) {
      const std::string s = SafeHouseOf(type).stem;
      // The stem is used as it stands in some names and with a small first letter in others: a
      // stem "Villa" gives mainVillaButton, then villaBuyButton.
      h->Press("OpenResidentialMenuButton");
      h->Press("main" + s + "Button");
      h->Press(engine::LowerFirst(s) + "BuyButton");
      h->Press("CloseInventoryIncreaseButton");
      h->StepSeconds(1);
    }
    for (JewleryType type : jewels) {
      const std::string s = JewelOf(type).stem;
      h->Press("OpenJewleryMenuButton");
      h->Press("main" + s + "Button");
      h->Press(engine::LowerFirst(s) + "BuyButton");
      h->Press("CloseJewleryBoughtInfoButton");
      h->StepSeconds(1);
    }
    return h;
  }

  // Goes back to the game menu first, since the purchases end in the shopping screens. The turn is
  // what puts them on the disk.
  static void Advance(Harness& h) {
    h.Press("OpenGameMenuButton");
    h.Press("AdvanceButton");
    h.Step();
  }

  // Walks every weapon and every class, not just the expected one, so a second weapon left
  // selected, or the class of a former one left set, fails too.
  static void ExpectInUse(Harness& h, WeaponId id) {
    Weapons& weapons = h.Get<Weapons>();
    for (const WeaponRow& w : kWeapons) EXPECT_EQ(weapons.Of(w.id).isSelected, w.id == id) << w.stem;
    const WeaponClass c = WeaponOf(id).weaponClass;
    for (const WeaponClassRow& row : kWeaponClasses) EXPECT_EQ(weapons.Using(row.id), row.id == c) << row.flag;
    EXPECT_TRUE(h.Object("equipted" + std::string(WeaponOf(id).stem) + "Button").activeSelf());
  }

  // Owned and shown as owned, or not and buyable.
  static void ExpectWeapon(Harness& h, WeaponId id, bool owned) {
    const WeaponRow& w = WeaponOf(id);
    SCOPED_TRACE(w.stem);
    EXPECT_EQ(h.Get<GunStore>().Has(id), owned);
    // An owned weapon must not be for sale again, so the shop button is the exact reverse of
    // `owned`.
    EXPECT_EQ(h.Object(FieldStemOf(w) + "ForSale").button->interactable(), !owned);
    EXPECT_EQ(h.Object(FieldStemOf(w) + "OwnedIcon").activeSelf(), owned);
    const bool plain = h.Object("my" + std::string(w.stem)).activeSelf();
    const bool inUse = h.Object("equipted" + std::string(w.stem) + "Button").activeSelf();
    // An owned weapon appears either under its plain button or under the one for the weapon in
    // use, and one not owned under neither. Either is accepted, as ExpectInUse settles which
    // weapon is selected.
    EXPECT_EQ(plain || inUse, owned);
  }
  static void ExpectHouse(Harness& h, SafeHouseType type, bool owned) {
    const std::string s = SafeHouseOf(type).stem;
    SCOPED_TRACE(s);
    EXPECT_EQ(h.Get<Residential>().Of(type).owned, owned);
    EXPECT_EQ(h.Object("main" + s + "Button").button->interactable(), !owned);
    EXPECT_EQ(h.Object(engine::LowerFirst(s) + "OwnedIcon").activeSelf(), owned);
    EXPECT_EQ(h.Object("owned" + s + "Button").activeSelf(), owned);
  }
  static void ExpectJewel(Harness& h, JewleryType type, bool owned) {
    const std::string s = JewelOf(type).stem;
    SCOPED_TRACE(s);
    EXPECT_EQ(h.Get<JewleryStore>().Of(type).owned, owned);
    EXPECT_EQ(h.Object("main" + s + "Button").button->interactable(), !owned);
    // The icon is named the other way round from the houses' icons: "owned" comes before the stem
    // here, and "OwnedIcon" after it there.
    EXPECT_EQ(h.Object("owned" + s + "Icon").activeSelf(), owned);
    EXPECT_EQ(h.Object("owned" + s + "Button").activeSelf(), owned);
  }
};

TEST_F(ShopRestores, AFirstStartOwnsNothingButTheKnuckleDuster) {
  auto h = Launch();
  ExpectInUse(*h, WeaponId::KnuckleDuster);
  EXPECT_EQ(h->Text("battleDisplay"), "Knuckle Duster Selected");
  // Rows without a `type` are skipped here and in the restart test. The knuckle duster is covered
  // by ExpectInUse above.
  for (const WeaponRow& w : kWeapons)
    if (w.type) ExpectWeapon(*h, w.id, false);
  for (const SafeHouseRow& s : kSafeHouses) ExpectHouse(*h, s.id, false);
  for (const JewelRow& j : kJewels) ExpectJewel(*h, j.id, false);
}

TEST_F(ShopRestores, ARestartFindsWhatWasBoughtWithoutAddingItAgain) {
  // Kept outside the scope because the first harness is gone when they are compared. A load that
  // applied the purchases' bonuses a second time would end above these figures.
  std::int64_t space = 0, lifestyle = 0;
  {
    auto h = PlayAndBuy({WeaponId::Knife, WeaponId::Glock17}, {SafeHouseType::Cottage, SafeHouseType::island},
                        {JewleryType::LocketNecklace});
    h->Get<GunStore>().AmmoOf(AmmoKind::Handgun).held = 1'234;
    Advance(*h);
    space = h->Get<Inventory>().inventoryMaxSpace;
    lifestyle = h->Get<Player>().currentLifestyle;
  }
  auto h = Launch();
  // The Glock was bought after the knife and is the weapon in use. The knife and the knuckle
  // duster stay with the player under their plain buttons.
  ExpectInUse(*h, WeaponId::Glock17);
  EXPECT_EQ(h->Text("battleDisplay"), "Glock 17 Selected");
  EXPECT_TRUE(h->Object("myKnuckleDuster").activeSelf());
  EXPECT_TRUE(h->Object("myKnife").activeSelf());
  for (const WeaponRow& w : kWeapons)
    if (w.type) ExpectWeapon(*h, w.id, w.id == WeaponId::Knife || w.id == WeaponId::Glock17);
  for (const SafeHouseRow& s : kSafeHouses)
    ExpectHouse(*h, s.id, s.id == SafeHouseType::Cottage || s.id == SafeHouseType::island);
  // The locket and the diamond necklace are kept apart.
  for (const JewelRow& j : kJewels) ExpectJewel(*h, j.id, j.id == JewleryType::LocketNecklace);
  EXPECT_TRUE(h->Object("myAssetsSection").activeSelf());
  EXPECT_EQ(h->Get<Inventory>().inventoryMaxSpace, space);
  EXPECT_EQ(h->Get<Player>().currentLifestyle, lifestyle);
  EXPECT_EQ(h->Get<GunStore>().AmmoOf(AmmoKind::Handgun).held, 1'234);
  // The value of the single locket necklace. Adding it again on load would give 120,000,000.
  EXPECT_EQ(h->Get<Finances>().ownedJewleryValue, 60'000'000);
}

TEST_F(ShopRestores, ANewGameAfterOwningItemsStartsFromNothing) {
  {
    auto h = PlayAndBuy({WeaponId::M24}, {SafeHouseType::Villa}, {JewleryType::PearlNecklace});
    Advance(*h);
  }
  auto h = Launch();
  ExpectInUse(*h, WeaponId::M24);
  h->game().actions.Run("SaveData.OpenConfirmNewGame");
  h->Press("ConfirmNewGameButton");
  ExpectInUse(*h, WeaponId::KnuckleDuster);
  EXPECT_FALSE(h->Object("equiptedM24Button").activeSelf());
  // The stored twin of the selection must be cleared along with the button, or the next save would
  // bring the M24 back into use.
  EXPECT_EQ(h->Get<Weapons>().Of(WeaponId::M24).saveSelected, 0);
  ExpectWeapon(*h, WeaponId::M24, false);
  ExpectHouse(*h, SafeHouseType::Villa, false);
  ExpectJewel(*h, JewleryType::PearlNecklace, false);
  EXPECT_EQ(h->Get<GunStore>().AmmoOf(AmmoKind::SniperRifle).held, 0);
  // The my-assets section, once shown, stays.
  EXPECT_TRUE(h->Object("myAssetsSection").activeSelf());

  h->Press("CloseCreatePlayerButton");
  // The month turn has to come first: confirming a new game leaves older keys on the disk, and the
  // first month overwrites them.
  Advance(*h);
  for (const char* key : {"PlayerOwnedM24", "PlayerSelectedM24", "PlayerOwnedVilla", "PlayerOwnedPearlNecklace"})
    EXPECT_EQ(StoredInt(key), 0) << key;
  EXPECT_EQ(StoredInt("PlayerSelectedKnuckleDuster"), 1);
}

TEST_F(ShopRestores, TheWeaponInUseComesBackWhateverTheStoredFlagsSay) {
  struct Case {
    const char* name;
    // Both lists hold weapon stems, from which the stored key names are built. `warned` tells
    // whether the load must report a value it replaced.
    std::vector<const char*> owned;
    std::vector<const char*> inUse;
    WeaponId expected;
    bool warned;
  };
  // A contradiction is settled with a warning. With no weapon flagged, the fallback is the knuckle
  // duster and not the knife that is owned; a flagged M24 that is not owned falls back the same
  // way.
  const Case cases[] = {
      {"the knuckle duster with a shotgun owned", {"Remington870"}, {"KnuckleDuster"}, WeaponId::KnuckleDuster, false},
      {"two in use: the later one", {"Axe", "Uzi"}, {"Axe", "Uzi"}, WeaponId::Uzi, true},
      {"none in use", {"Knife"}, {}, WeaponId::KnuckleDuster, true},
      {"one in use that is not owned", {}, {"M24"}, WeaponId::KnuckleDuster, true},
  };
  StoreAFirstMonth();
  const auto stored = disk->values;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same stored month, so nothing an earlier case set or saved carries
    // over.
    disk->values = stored;
    // Every selection is zeroed first, because the stored month already has a weapon in use, which
    // would otherwise add a second flag to the cases.
    for (const WeaponRow& w : kWeapons) disk->values["PlayerSelected" + std::string(w.stem)] = std::int64_t{0};
    for (const char* w : c.owned) disk->values["PlayerOwned" + std::string(w)] = std::int64_t{1};
    for (const char* w : c.inUse) disk->values["PlayerSelected" + std::string(w)] = std::int64_t{1};
    // Warnings from an earlier case would otherwise count towards this one.
    engine::Log::Clear();
    auto h = Launch();
    ExpectInUse(*h, c.expected);
    for (const char* w : c.owned) {
      // The result is dereferenced unchecked, so each stem in `owned` must exist in kWeapons.
      const WeaponRow& row = *std::find_if(kWeapons.begin(), kWeapons.end(),
                                           [w](const WeaponRow& r) { return std::string(r.stem) == w; });
      ExpectWeapon(*h, row.id, true);
    }
    // No case owns the M24, so this holds for all of them. It matters most in the last, where
    // being flagged as in use must not make it owned.
    EXPECT_FALSE(h->Get<GunStore>().Has(WeaponId::M24));
    EXPECT_EQ(!Replacements().empty(), c.warned);
  }
}

}  // namespace
