/*
 * Gives the shop tests a running game and short helpers that drive it by pressing the scene's
 * buttons by name. The constructor sets up the money and leaves the shopping menu open, and each
 * helper starts from there by opening its own store's menu. Button names are built from the
 * catalogue rows, so a row's stem has to match the scene's spelling. The references all look into
 * the one harness, so a test can press a button and then read the result directly.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Finances.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "crime/Battle.h"
#include "stores/GunStore.h"
#include "stores/JewleryStore.h"
#include "stores/Residential.h"
#include "stores/Weapons.h"
#include "support/Harness.h"

namespace shops_testing {

using namespace kolvrane;

// A player whose fortune has opened every rank gate, at the shopping menu.
class ShopsTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kKingpinWorth = 2'000'000'000;

  ShopsTest() {
    finances.cash = kKingpinWorth;
    h.Step();
    player.maxLifestyle = 1'000'000;
    h.Press("OpenShoppingMenuButton");
  }

  // Calls an operation by name without pressing a button, so a test can reach it even when its
  // button can't be tapped.
  bool Run(const std::string& action) { return h.game().actions.Run(action); }
  bool Interactable(const std::string& button) { return h.Object(button).button->interactable(); }

  // ---- The gun store. ----
  static std::string ClassListButton(const WeaponRow& w) {
    // Indexed by the numeric value of weaponClass, so the order here must follow that enum: value
    // 0 gives the melee button, 5 the sniper rifles.
    static const char* kButtons[] = {"OpenMeleeWeaponsButton",          "OpenHandgunWeaponsButton",
                                     "OpenShotgunWeaponsButton",        "OpenMachinegunWeaponsButton",
                                     "OpenSubmachinegunWeaponsButton",  "OpenSniperRifleWeaponsButton"};
    return kButtons[static_cast<std::size_t>(w.weaponClass)];
  }
  void OpenGunOffer(const WeaponRow& w) {
    h.Press("OpenGunStoreButton");
    h.Press(ClassListButton(w));
    h.Press(FieldStemOf(w) + "ForSale");
  }
  // Through the class list and the buy panel; the bought notice closed and its roll done.
  void BuyWeapon(const WeaponRow& w) {
    OpenGunOffer(w);
    h.Press("buy" + std::string(w.stem) + "Button");
    h.Press("CloseWeaponBoughtInfoButton");
    h.StepSeconds(2.5);
  }
  // The entry's name depends on use: "equipted" + stem + "Button" when equipped, otherwise "my" +
  // stem.
  void OpenOwnedWeapon(const WeaponRow& w, bool inUse) {
    h.Press("OpenGunStoreButton");
    h.Press("OpenMyGunsButton");
    h.Press((inUse ? "equipted" : "my") + std::string(w.stem) + (inUse ? "Button" : ""));
  }
  // Needs a row whose type is set, as it is dereferenced unchecked.
  GunStore::Weapon& Bought(const WeaponRow& w) { return gunStore.Of(*w.type); }

  // ---- Jewellery and safe houses. ----
  void BuyJewel(const JewelRow& j) {
    h.Press("OpenJewleryMenuButton");
    h.Press("main" + std::string(j.stem) + "Button");
    h.Press(engine::LowerFirst(j.stem) + "BuyButton");
    h.Press("CloseJewleryBoughtInfoButton");
    h.StepSeconds(2.5);
  }
  void BuyHouse(const SafeHouseRow& s) {
    h.Press("OpenResidentialMenuButton");
    h.Press("main" + std::string(s.stem) + "Button");
    h.Press(engine::LowerFirst(s.stem) + "BuyButton");
    h.Press("CloseInventoryIncreaseButton");
    h.StepSeconds(2.5);
  }

  // Must stay declared first: members initialise in declaration order, and the references below
  // are taken from it.
  testing_support::Harness h;
  Finances& finances = h.Get<Finances>();
  Player& player = h.Get<Player>();
  Inventory& inventory = h.Get<Inventory>();
  GunStore& gunStore = h.Get<GunStore>();
  Weapons& weapons = h.Get<Weapons>();
  Battle& battle = h.Get<Battle>();
  JewleryStore& jewellery = h.Get<JewleryStore>();
  Residential& residential = h.Get<Residential>();
};

}  // namespace shops_testing
