/*
 * Plays the gun store as a customer would, for weapons and ammunition, and compares the outcome
 * with the tables that hold prices, names and ranges. The fixture's h presses widgets by name,
 * while cash is written straight into finances to set up a case. Press and Tap follow the player's
 * route and can be refused; Run calls an operation by name even when its button is refused. The
 * checks then read finances, gunStore, weapons and battle, and the texts on screen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "ShopsFixture.h"
#include "engine/Format.h"
#include "ui/Screens.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace shops_testing;

using GunStoreTest = ShopsTest;

// Exactly the one weapon in use, and its class's flag alone raised.
void ExpectInUse(Weapons& weapons, const WeaponRow& w) {
  for (const WeaponRow& other : kWeapons) {
    EXPECT_EQ(weapons.Of(other.id).isSelected, other.id == w.id) << other.stem;
    // The saved flag of the others only has to differ from 1, so whatever else it holds passes;
    // the weapon in use must hold exactly 1.
    if (other.id != w.id) {
      EXPECT_NE(weapons.Of(other.id).saveSelected, 1) << other.stem;
    }
  }
  EXPECT_EQ(weapons.Of(w.id).saveSelected, 1);
  for (const WeaponClassRow& c : kWeaponClasses) EXPECT_EQ(weapons.Using(c.id), c.id == w.weaponClass) << c.flag;
}

TEST_F(GunStoreTest, EveryWeaponIsBoughtOnceAndEquipped) {
  for (const WeaponRow& w : kWeapons) {
    // A row with no type is left out of the purchases; the check also makes the dereference of
    // w.type further down valid.
    if (!w.type) continue;
    SCOPED_TRACE(w.stem);
    const std::string buy = "buy" + std::string(w.stem) + "Button";

    // A dollar short: the offer opens, its buy button does not.
    finances.cash = w.cost - 1;
    OpenGunOffer(w);
    EXPECT_TRUE(h.Visible("buy" + std::string(w.stem) + "Icon"));
    EXPECT_EQ(h.Text("buyGunNameDisplay"), w.name);
    EXPECT_EQ(h.Text("buyGunPriceDisplay"), engine::FormatMoney(w.cost));
    EXPECT_TRUE(h.Visible("buyDamageBar" + std::to_string(w.damageBar)));
    EXPECT_TRUE(h.Visible("buyAccuracyBar" + std::to_string(w.accuracyBar)));
    EXPECT_FALSE(Interactable(buy));
    h.Press("closeBuy" + std::string(w.stem) + "Button");
    EXPECT_FALSE(h.Visible(buy));
    EXPECT_EQ(h.Text("buyGunNameDisplay"), "");

    // Above the 32-bit range the cash is still whole, before and after.
    const std::int64_t before = w.cost + 3'000'000'000LL;
    // Weapons bought on earlier turns stay owned, so the value is read afresh and only the rise by
    // w.cost is compared.
    const std::int64_t gunValue = finances.ownedGunValue;
    finances.cash = before;
    OpenGunOffer(w);
    ASSERT_TRUE(Interactable(buy));
    h.Press(buy);
    // A signed 32-bit number ends at 2,147,483,647; cut to that size, this balance would read
    // -1,294,967,296.
    EXPECT_EQ(finances.cash, 3'000'000'000LL);
    EXPECT_EQ(finances.ownedGunValue, gunValue + w.cost);
    EXPECT_TRUE(Bought(w).has);
    EXPECT_EQ(Bought(w).save, 1);
    EXPECT_FALSE(Interactable(FieldStemOf(w) + "ForSale"));
    EXPECT_TRUE(h.Object(FieldStemOf(w) + "OwnedIcon").activeSelf());
    EXPECT_EQ(gunStore.LastPurchaseInfo.businessType, *w.type);
    EXPECT_EQ(gunStore.LastPurchaseInfo.cost, w.cost);
    EXPECT_EQ(gunStore.LastPurchaseInfo.prePurchaseCash, before);
    EXPECT_EQ(gunStore.LastPurchaseInfo.postPurchaseCash, 3'000'000'000LL);
    EXPECT_TRUE(h.Visible("weaponBoughtInfoScreen"));
    ExpectInUse(weapons, w);
    // activeSelf reads the object's own switch, so these two checks do not depend on whether a
    // parent screen is open; Visible would need the parents active as well.
    EXPECT_TRUE(h.Object("equipted" + std::string(w.stem) + "Button").activeSelf());
    EXPECT_FALSE(h.Object("my" + std::string(w.stem)).activeSelf());
    EXPECT_EQ(battle.playersAccuracy, w.accuracy);
    h.Press("CloseWeaponBoughtInfoButton");
    h.StepSeconds(2.5);
    EXPECT_EQ(h.Text("gunstoreCashDisplay"), "$3,000,000,000");
  }
}

TEST_F(GunStoreTest, AStaleTapOrOneAfterTheCashFellBuysNothing) {
  const WeaponRow& glock = WeaponOf(WeaponId::Glock17);
  const WeaponRow& m24 = WeaponOf(WeaponId::M24);

  // Exact cash buys; the second tap while the notice slides in finds the weapon owned.
  finances.cash = glock.cost;
  OpenGunOffer(glock);
  h.Press("buyGlock17Button");
  EXPECT_EQ(finances.cash, 0);
  // Tap returns the refusal for the test to inspect, where Press would fail the test.
  EXPECT_FALSE(h.Tap("buyGlock17Button").ok());
  // Plenty of cash again, so that a shortage can't be what stops the second purchase.
  finances.cash = 1'000'000;
  // True does not mean that something was bought; the unchanged cash and a gun value of one price
  // show that nothing was.
  EXPECT_TRUE(Run("GunStore.BuyGlock17"));
  EXPECT_EQ(finances.cash, 1'000'000);
  EXPECT_EQ(finances.ownedGunValue, glock.cost);
  h.Press("CloseWeaponBoughtInfoButton");
  h.StepSeconds(2.5);

  // The offer opened with the cash, which was spent before the tap.
  finances.cash = m24.cost;
  OpenGunOffer(m24);
  ASSERT_TRUE(Interactable("buyM24Button"));
  // No frame runs between this drop and the tap, so the button still accepts it and the purchase
  // itself has to compare the cash with the price.
  finances.cash = m24.cost - 1;
  h.Press("buyM24Button");
  EXPECT_EQ(finances.cash, m24.cost - 1);
  EXPECT_FALSE(Bought(m24).has);
  EXPECT_FALSE(Interactable("buyM24Button"));
  EXPECT_FALSE(h.Visible("weaponBoughtInfoScreen"));
  ExpectInUse(weapons, glock);
}

TEST_F(GunStoreTest, EquippingKeepsExactlyOneWeaponInUse) {
  for (WeaponId id : {WeaponId::Knife, WeaponId::Glock17, WeaponId::UMP, WeaponId::Tac50}) BuyWeapon(WeaponOf(id));
  ExpectInUse(weapons, WeaponOf(WeaponId::Tac50));

  struct Case {
    WeaponId id;
    const char* message;
  };
  // The order matters: each row picks a weapon other than the one in use, which is the Tac50 at
  // first, then the Knife and so on, since the equip control is hidden for the weapon in use. The
  // Knuckle Duster is not bought above, so it must be owned from the start.
  const Case cases[] = {{WeaponId::Knife, "Knife Selected"},
                        {WeaponId::KnuckleDuster, "Knuckle Duster Selected"},
                        {WeaponId::UMP, "UMP Selected"},
                        {WeaponId::Glock17, "Glock 17 Selected"}};
  for (const Case& c : cases) {
    const WeaponRow& w = WeaponOf(c.id);
    SCOPED_TRACE(w.stem);
    OpenOwnedWeapon(w, false);
    const std::string equip = "selected" + std::string(w.stem);
    ASSERT_TRUE(h.Visible(equip));
    h.Press(equip);
    ExpectInUse(weapons, w);
    EXPECT_EQ(h.Text("battleDisplay"), c.message);
    EXPECT_EQ(battle.playersAccuracy, w.accuracy);
    // Accuracy is fixed in the row, but damage is drawn from a range, so it is compared with the
    // value the weapon holds now.
    EXPECT_EQ(battle.playersAttackDamage, weapons.Of(c.id).attackDamage);
    EXPECT_FALSE(h.Visible(equip));
    h.Press("closeSell" + std::string(w.stem) + "Button");
    // The panel of the weapon in use offers no equip control.
    OpenOwnedWeapon(w, true);
    EXPECT_FALSE(h.Visible(equip));
    Run("UiAnimationManager.CloseSellGunScreen");
  }

  // A weapon never bought is not handed over, and its entries stay hidden.
  EXPECT_FALSE(Run("Weapons.SelectM24") && weapons.Of(WeaponId::M24).isSelected);
  Run("Weapons.DeselectM24");
  EXPECT_FALSE(h.Object("myM24").activeSelf());
  EXPECT_FALSE(h.Object("m24").activeSelf());
  ExpectInUse(weapons, WeaponOf(WeaponId::Glock17));
}

TEST_F(GunStoreTest, TheOwnedWeaponPanelShowsItsClassAmmunition) {
  for (WeaponId id : {WeaponId::Axe, WeaponId::Glock17, WeaponId::UMP, WeaponId::M24}) BuyWeapon(WeaponOf(id));
  // Both counts are above 999, so the labels compared at the end can show whether they use
  // thousands separators.
  gunStore.AmmoOf(AmmoKind::Handgun).held = 1200;
  gunStore.AmmoOf(AmmoKind::SniperRifle).held = 1500;
  h.Step();

  // Left by the panel's own close, the axe's equip control does not follow onto the Glock's panel.
  OpenOwnedWeapon(WeaponOf(WeaponId::Axe), false);
  EXPECT_TRUE(h.Visible("selectedAxe"));
  h.Press("CloseSellGunButton");
  OpenOwnedWeapon(WeaponOf(WeaponId::Glock17), false);
  EXPECT_FALSE(h.Visible("selectedAxe"));
  EXPECT_TRUE(h.Visible("selectedGlock17"));
  h.Press("closeSellGlock17Button");

  OpenOwnedWeapon(WeaponOf(WeaponId::Axe), false);
  EXPECT_EQ(h.Text("gunSellScreenAmmoDisplay"), "Current Ammo: N/A");
  EXPECT_EQ(h.Text("sellGunNameDisplay"), "Axe");
  h.Press("closeSellAxeButton");
  EXPECT_EQ(h.Text("gunSellScreenAmmoDisplay"), "");
  OpenOwnedWeapon(WeaponOf(WeaponId::Glock17), false);
  EXPECT_EQ(h.Text("gunSellScreenAmmoDisplay"), "Current Ammo: 1200");
  h.Press("closeSellGlock17Button");
  OpenOwnedWeapon(WeaponOf(WeaponId::KnuckleDuster), false);
  EXPECT_TRUE(h.Visible("sellKnuckleDusterIcon"));
  EXPECT_TRUE(h.Visible("sellDamageBar1"));
  EXPECT_TRUE(h.Visible("sellAccuracyBar3"));
  h.Press("closeSellKnuckleDusterButton");

  // The UMP is "Ump" while in use.
  OpenOwnedWeapon(WeaponOf(WeaponId::UMP), false);
  EXPECT_EQ(h.Text("sellGunNameDisplay"), "UMP");
  h.Press("selectedUMP");
  h.Press("closeSellUMPButton");
  OpenOwnedWeapon(WeaponOf(WeaponId::UMP), true);
  EXPECT_EQ(h.Text("sellGunNameDisplay"), "Ump");

  // The M24's in-use label alone shows its count without separators.
  EXPECT_EQ(h.Text("mySelectedWeaponsM24AmmoDisplay"), "Ammo: 1500");
  EXPECT_EQ(h.Text("myWeaponsM24AmmoDisplay"), "Ammo: 1,500");
  // The Tac50 is not bought here, yet its label shows the sniper rifle count: ammunition is held
  // by class and not by weapon.
  EXPECT_EQ(h.Text("mySelectedWeaponsTac50AmmoDisplay"), "Ammo: 1,500");
  EXPECT_EQ(h.Text("myWeaponsGlock17AmmoDisplay"), "Ammo: 1,200");
}

TEST_F(GunStoreTest, DamageIsDrawnFromEachRangeClassByClass) {
  // The first twenty draws are the melee weapons, handguns, shotguns and submachine guns: scripted
  // high, they land on their ranges' tops; the assault and sniper rifles' draws, scripted low, on
  // their bottoms.
  auto scripted = std::make_unique<engine::ScriptedRandom>();
  // The reference is taken before the move: afterwards the pointer here is empty, while the source
  // lives on inside the game.
  engine::ScriptedRandom& random = *scripted;
  h.game().random = std::move(scripted);
  // Twenty and ten have to match the order in which SetWeaponDamage draws. One extra draw early on
  // would hand a low value to the last of the first group, which would then land on its range's
  // bottom.
  for (int n = 0; n < 20; ++n) random.PushInt(INT_MAX);
  for (int n = 0; n < 10; ++n) random.PushInt(INT_MIN);
  ASSERT_TRUE(Run("Weapons.SetWeaponDamage"));
  for (const WeaponRow& w : kWeapons) {
    SCOPED_TRACE(w.stem);
    const bool high = w.weaponClass != WeaponClass::AssaultRifle && w.weaponClass != WeaponClass::SniperRifle;
    EXPECT_EQ(weapons.Of(w.id).attackDamage, high ? w.damage.hi : w.damage.lo);
  }
  // Written out as numbers because the loop compares with the table alone and would follow a
  // change made there.
  EXPECT_EQ(weapons.Of(WeaponId::KnuckleDuster).attackDamage, 6);
  EXPECT_EQ(weapons.Of(WeaponId::BerettaM95).attackDamage, 20);
}

// ---- Ammunition. ----

TEST_F(GunStoreTest, TheAmmunitionLimitsFollowTheWholeCash) {
  struct Case {
    std::int64_t cash;
    std::int64_t limits[5];
  };
  // Each limit is the cash divided by the unit price, rounded down. The prices that fit the rows
  // are 50, 200, 300, 400 and 500: 1,234 gives 24, 6, 4, 3 and 2. The last row is 2^32 + 50, which
  // cut to 32 bits would leave 50 and a limit of one handgun unit.
  const Case cases[] = {
      {1'234, {24, 6, 4, 3, 2}},
      {49, {0, 0, 0, 0, 0}},
      {3'000'000'000, {60'000'000, 15'000'000, 10'000'000, 7'500'000, 6'000'000}},
      {4'294'967'346, {85'899'346, 21'474'836, 14'316'557, 10'737'418, 8'589'934}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    finances.cash = c.cash;
    h.Step();
    for (std::size_t a = 0; a < kAmmoKinds; ++a) EXPECT_EQ(gunStore.ammo[a].maxUnitsToBuy, c.limits[a]) << a;
  }
}

TEST_F(GunStoreTest, TypedAmountsEnableTheBuyButtonOnlyWithinTheLimit) {
  finances.cash = 1'234;
  h.Step();
  h.Press("OpenGunStoreButton");
  h.Press("OpenBuyAmmoButton");
  h.Press("openHandgunAmmoButton");
  EXPECT_EQ(h.Object("handgunAmmoInputField").input->text(), "0");
  EXPECT_FALSE(Interactable("handgunAmmoBuyButton"));
  EXPECT_EQ(h.Text("ammoTotalCostText"), "Total Cost: $0");
  EXPECT_EQ(h.Text("gunBuyScreenAmmoDisplay"), "Ammo: 0");

  struct Case {
    const char* text;
    bool enabled;
    const char* total;
  };
  // Blanks around the number and a plus sign are accepted. At 50 a unit, 24 costs 1,200 of the
  // 1,234, while 25 would cost 1,250 and is over the limit. Zero, negative, empty, fractional and
  // comma-separated texts count as no amount, and the total falls back to $0.
  const Case cases[] = {
      {"24", true, "Total Cost: $1,200"}, {" 1 ", true, "Total Cost: $50"},  {"+3", true, "Total Cost: $150"},
      {"25", false, "Total Cost: $0"},    {"0", false, "Total Cost: $0"},    {"-5", false, "Total Cost: $0"},
      {"abc", false, "Total Cost: $0"},   {"", false, "Total Cost: $0"},     {"1,0", false, "Total Cost: $0"},
      {"2.5", false, "Total Cost: $0"},   {"99999999999", false, "Total Cost: $0"},
  };
  auto& field = *h.Object("handgunAmmoInputField").input;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    field.SetText(c.text);
    EXPECT_EQ(Interactable("handgunAmmoBuyButton"), c.enabled);
    EXPECT_EQ(h.Text("ammoTotalCostText"), c.total);
  }

  // Typed as a player types; the purchase leaves the rest and counts the display down.
  ASSERT_TRUE(h.Type("handgunAmmoInputField", "24").ok());
  h.Press("handgunAmmoBuyButton");
  EXPECT_EQ(finances.cash, 34);
  EXPECT_EQ(gunStore.AmmoOf(AmmoKind::Handgun).held, 24);
  // A second tap while the panel slides away buys nothing more.
  EXPECT_FALSE(h.Tap("handgunAmmoBuyButton").ok());
  EXPECT_TRUE(Run("GunStore.BuyHandgunAmmo"));
  EXPECT_EQ(finances.cash, 34);
  EXPECT_EQ(gunStore.AmmoOf(AmmoKind::Handgun).held, 24);
  h.StepSeconds(2.5);
  EXPECT_EQ(h.Text("gunstoreCashDisplay"), "$34");
}

// However the panel was left, the store's "Ammo" entry opens it on the class it showed with
// nothing typed, and with the limit of the cash as it is now.
TEST_F(GunStoreTest, TheAmmunitionPanelOpensAgainFromNothingTyped) {
  struct Case {
    const char* what;
    const char* leave;  // the button that leaves the panel with "100" typed
    std::int64_t held;  // handgun units afterwards
  };
  const Case cases[] = {
      {"bought", "handgunAmmoBuyButton", 100},
      {"the screen's own close", "CloseBuyAmmoButton", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gunStore.AmmoOf(AmmoKind::Handgun).held = 0;
    finances.cash = kKingpinWorth;
    h.Step();
    h.Press("OpenGunStoreButton");
    h.Press("OpenBuyAmmoButton");
    h.Press("openHandgunAmmoButton");
    EXPECT_EQ(h.Text("MaxAmmoUnitsCanBuyDisplay"), "You can buy: 40,000,000 Units");
    ASSERT_TRUE(h.Type("handgunAmmoInputField", "100").ok());
    h.Press(c.leave);
    h.StepSeconds(1);
    ASSERT_FALSE(h.Visible("buyAmmoScreenIsActive"));

    h.Press("OpenBuyAmmoButton");
    // No class button is pressed this time: handgun is still chosen from before, but the typed 100
    // is gone.
    EXPECT_EQ(h.Object("handgunAmmoInputField").input->text(), "0");
    EXPECT_FALSE(Interactable("handgunAmmoBuyButton"));
    EXPECT_EQ(h.Text("ammoTotalCostText"), "Total Cost: $0");
    // After buying 100 units at 50, 5,000 of the cash is gone and the limit falls from 40,000,000
    // to 39,999,900; after a plain close it is unchanged.
    EXPECT_EQ(h.Text("MaxAmmoUnitsCanBuyDisplay"),
              "You can buy: " + engine::FormatN0((kKingpinWorth - c.held * 50) / 50) + " Units");
    EXPECT_EQ(h.Text("gunBuyScreenAmmoDisplay"), "Ammo: " + engine::FormatN0(c.held));
    EXPECT_EQ(gunStore.AmmoOf(AmmoKind::Handgun).held, c.held);
    h.Press("closeHandgunAmmoButton");
    h.Press("CloseGunStoreButton");
    h.StepSeconds(1);
  }
}

TEST_F(GunStoreTest, AmmunitionAtTheLimits) {
  struct Case {
    AmmoKind kind;
    std::int64_t cash;
    const char* typed;
    bool buys;
    std::int64_t cashAfter;
  };
  // At 500 a unit, 6,000,000 sniper units take all 3,000,000,000. At 200 a unit, 21,474,836
  // shotgun units cost 4,294,967,200 and leave 146.
  const Case cases[] = {
      {AmmoKind::Handgun, 1'200, "24", true, 0},                         // exact cash
      {AmmoKind::Handgun, 1'199, "24", false, 1'199},                    // a dollar short
      {AmmoKind::SniperRifle, 3'000'000'000, "6000000", true, 0},        // above 2^31
      {AmmoKind::Shotgun, 4'294'967'346, "21474836", true, 146},        // above 2^32
      {AmmoKind::Submachinegun, 399, "1", false, 399},                   // less than one unit
  };
  for (const Case& c : cases) {
    const AmmoClassRow& row = AmmoClassOf(c.kind);
    SCOPED_TRACE(std::string(row.stem) + " " + c.typed);
    const std::string s = row.stem;
    // Widget names use the stem in two spellings: Handgun gives handgunAmmoBuyButton but
    // openHandgunAmmoButton.
    const std::string buy = engine::LowerFirst(s) + "AmmoBuyButton";
    GunStore::Ammo& ammo = gunStore.AmmoOf(c.kind);
    ammo.held = 0;
    finances.cash = c.cash;
    h.Step();
    h.Press("OpenGunStoreButton");
    h.Press("OpenBuyAmmoButton");
    h.Press("open" + s + "AmmoButton");
    ASSERT_TRUE(h.Type(AmmoInputFieldOf(row), c.typed).ok());
    EXPECT_EQ(Interactable(buy), c.buys);
    // Press fails the test on a refused tap, so it is left out where the button has to be off.
    if (c.buys) h.Press(buy);
    EXPECT_EQ(finances.cash, c.cashAfter);
    EXPECT_EQ(ammo.held, c.buys ? std::stoll(c.typed) : 0);
    h.Press("close" + s + "AmmoButton");
    EXPECT_FALSE(h.Object("activate" + s + "AmmoBuyButton").activeSelf());
    h.StepSeconds(1);
  }

  // The amount was typed while the cash allowed it; the cash fell before the tap.
  finances.cash = 1'234;
  h.Step();
  h.Press("OpenBuyAmmoButton");
  h.Press("openHandgunAmmoButton");
  ASSERT_TRUE(h.Type("handgunAmmoInputField", "24").ok());
  // No frame follows, so the button still stands as it did at 1,234; the purchase has to check a
  // cost of 1,200 against the 100 now there.
  finances.cash = 100;
  h.Press("handgunAmmoBuyButton");
  EXPECT_EQ(finances.cash, 100);
  EXPECT_EQ(gunStore.AmmoOf(AmmoKind::Handgun).held, 0);
  EXPECT_FALSE(Interactable("handgunAmmoBuyButton"));
}

}  // namespace
