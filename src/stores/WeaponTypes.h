#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Catalogue.h"
#include "stores/StoreGate.h"
#include "stores/StoreOperations.h"
#include "ui/Screens.h"

namespace kolvrane {

// The gun store's catalogue: the knuckle duster, held from the start, then
// the 29 weapons that can be bought. WeaponId numbers all 30 in catalogue order; WeaponType, the
// store's own enumeration, numbers the 29 buyable ones from the knife.
enum class WeaponId : std::int32_t {
  KnuckleDuster,
  Knife, BaseballBat, Axe, Sword,
  Glock17, Beretta92, SmithAndWeston, HKUSP, FnFiveSeven,
  BerettaDT11, BlasterF3, Remington870, BrowningBPS, ConnecticutShotgun,
  M16, FnScar, Galil, AK47, Ak103,
  MP5, Uzi, FNP90, UMP, Mac10,
  BerettaM82, SteyrSSG69, BerettaM95, M24, Tac50,
};

enum class WeaponType : std::int32_t {
  Knife, BaseballBat, Axe, Sword,
  Glock17, Beretta92, SmithAndWeston, HKUSP, FnFiveSeven,
  BerettaDT11, BlasterF3, Remington870, BrowningBPS, ConnecticutShotgun,
  M16, FnScar, Galil, AK47, Ak103,
  MP5, Uzi, FNP90, UMP, Mac10,
  BerettaM82, SteyrSSG69, BerettaM95, M24, Tac50,
};

// The five ammunition classes, one per gun class.
enum class AmmoKind : std::size_t { Handgun, Shotgun, AssaultRifle, Submachinegun, SniperRifle };

// One ammunition class. Its fields, operations and stored key carry the stem ("myHandgunAmmo",
// "handgunAmmoInputField", "BuyHandgunAmmo", "PlayerOwnedHandgunAmmo"); the spellings that
// depart from it are the row's own.
struct AmmoClassRow {
  AmmoKind id;
  const char* stem;
  const char* name;     // the ammunition panel's name text
  const char* iosName;  // null: the same on iOS
  std::int64_t cost;    // per unit
  const char* heldLabel = nullptr;  // the units-held label; null: the name and ": "
  const char* storedKey = nullptr;
  const char* openTextSetOp = nullptr;  // UiTextManager's; null: OpenBuy<C>AmmoScreenTextSet
};

inline constexpr std::array<AmmoClassRow, 5> kAmmoClasses{{
    {AmmoKind::Handgun, "Handgun", "Handgun Ammo", nullptr, 50},
    {AmmoKind::Shotgun, "Shotgun", "Shotgun Ammo", nullptr, 200},
    {.id = AmmoKind::AssaultRifle, .stem = "AssaultRifle", .name = "Assault Rifle Ammo", .iosName = nullptr,
     .cost = 300, .openTextSetOp = "OpenBuyAk47AmmoScreenTextSet"},
    {.id = AmmoKind::Submachinegun, .stem = "Submachinegun", .name = "Submachinegun Ammo", .iosName = nullptr,
     .cost = 400, .heldLabel = "Submachine Gun Ammo: ", .storedKey = "PlayerOwnedSubmachineGunAmmo"},
    {AmmoKind::SniperRifle, "SniperRifle", "Sniper Rifle Ammo", nullptr, 500},
}};
static_assert(engine::RowsInOrder(kAmmoClasses));
inline constexpr std::size_t kAmmoClassCount = kAmmoClasses.size();

inline const AmmoClassRow& AmmoClassOf(AmmoKind kind) { return kAmmoClasses[static_cast<std::size_t>(kind)]; }

// The class's input field on the ammunition panel.
inline std::string AmmoInputFieldOf(const AmmoClassRow& a) { return engine::LowerFirst(a.stem) + "AmmoInputField"; }

// The stores whose actions the weapons' and ammunition's buttons run ("GunStore.BuyGlock",
// "Weapons.SelectGlock").
inline constexpr const char* kGunStoreComponent = "GunStore";
inline constexpr const char* kWeaponsComponent = "Weapons";

// One ammunition class's controls on the ammunition panel, as the gun store looks them up.
struct AmmoWidgets {
  std::string inputField, activateInputField, buyButton, activateBuyButton, activateCloseButton;
};
inline AmmoWidgets WidgetsOf(const AmmoClassRow& a) {
  const std::string s = a.stem;
  return {AmmoInputFieldOf(a), "activate" + s + "AmmoInputField", engine::LowerFirst(s) + "AmmoBuyButton",
          "activate" + s + "AmmoBuyButton", "activateClose" + s + "AmmoButton"};
}

struct AmmoOperations {
  std::string openBuy, closeBuy, buy, onValueChanged, openTextSet, closeTextClear;
};
inline AmmoOperations OperationsOf(const AmmoClassRow& a) {
  const std::string s = a.stem;
  return {"OpenBuy" + s + "AmmoScreen",
          "CloseBuy" + s + "AmmoScreen",
          "Buy" + s + "Ammo",
          "OnValueChanged" + s + "Ammo",
          engine::Spelled(a.openTextSetOp, "OpenBuy" + s + "AmmoScreenTextSet"),
          "CloseBuy" + s + "AmmoScreenTextClear"};
}

struct AmmoKeys {
  std::string held;
};
inline AmmoKeys StoredKeysOf(const AmmoClassRow& a) {
  return {engine::Spelled(a.storedKey, "PlayerOwned" + std::string(a.stem) + "Ammo")};
}

// The six weapon classes: the class flag of Weapons that equipping raises, the ammunition the
// guns of the class fire, the rank gate of the class's list and the achievement a purchase
// submits. The assault rifles are "machinegun" in their flag and gate.
enum class WeaponClass : std::int32_t { Melee, Handgun, Shotgun, AssaultRifle, Submachinegun, SniperRifle };

struct WeaponClassRow {
  WeaponClass id;
  const char* flag;
  std::optional<AmmoKind> ammo;  // none for melee weapons
  StoreGate gate;                // none for melee weapons
  const char* achievement;
  ScreenId screen;               // the class's list
};

inline constexpr std::array<WeaponClassRow, 6> kWeaponClasses{{
    {WeaponClass::Melee, "usingMelee", std::nullopt, {}, "LetsFight", ScreenId::MeleeWeaponsScreen},
    {WeaponClass::Handgun, "usingHandgun", AmmoKind::Handgun,
     {Rank::OnTheRise, "HandgunRankCheck", "Handguns", "handgunsLockIcon"}, "StrapUp", ScreenId::HandgunWeaponsScreen},
    {WeaponClass::Shotgun, "usingShotgun", AmmoKind::Shotgun,
     {Rank::Dealer, "ShotgunRankCheck", "Shotguns", "shotgunsLockIcon"}, "TheHunt", ScreenId::ShotgunWeaponsScreen},
    {WeaponClass::AssaultRifle, "usingMachinegun", AmmoKind::AssaultRifle,
     {Rank::Boss, "MachinegunRankCheck", "Machineguns", "assaultRifleLockIcon"}, "ShootEmUp", ScreenId::MachinegunWeaponsScreen},
    {WeaponClass::Submachinegun, "usingSubMachinegun", AmmoKind::Submachinegun,
     {Rank::Dealer, "SubmachinegunRankCheck", "Submachineguns", "smgLockIcon"}, "ThisMeansWar", ScreenId::SubmachinegunWeaponsScreen},
    {WeaponClass::SniperRifle, "usingSniperRifle", AmmoKind::SniperRifle,
     {Rank::Kingpin, "SniperRifleRankCheck", "Sniper Rifles", "sniperRifleLockIcon"}, "AmericanSniper", ScreenId::SniperRifleWeaponsScreen},
}};
static_assert(engine::RowsInOrder(kWeaponClasses));

inline const WeaponClassRow& WeaponClassOf(WeaponClass c) { return kWeaponClasses[static_cast<std::size_t>(c)]; }

// One weapon. Its operations, flags and stored keys carry the upper stem <W> ("BuyGlock17",
// "hasGlock17", "PlayerOwnedGlock17"), its fields and widgets the lower stem <w> ("glock17Cost",
// "glock17ForSale"). The stems, names and operations spelled otherwise for one weapon are the
// row's own.
struct WeaponRow {
  WeaponId id;
  std::optional<WeaponType> type;  // none: not sold (the knuckle duster)
  const char* stem;
  const char* name;     // on the buy and owned-weapon panels
  const char* iosName;  // null: the same on iOS
  WeaponClass weaponClass;
  std::int64_t cost;    // 0 where not sold
  int damageBar, accuracyBar;  // buyDamageBar<n>, buyAccuracyBar<n> and the sell ones, 1 to 10
  engine::IntRange damage;     // drawn anew at start-up and every fight turn
  float accuracy;              // the chance to hit while equipped
  const char* buyOp = nullptr;
  const char* openBuyOp = nullptr;
  const char* closeBuyOp = nullptr;
  const char* openSellOp = nullptr;
  const char* closeSellOp = nullptr;
  const char* lowerStem = nullptr;         // null: the stem with a lower-case first letter
  const char* selectedFlag = nullptr;      // null: is<W>Selected
  const char* ammoLabelStem = nullptr;     // myWeapons<G>AmmoDisplay; null: the stem
  const char* equipName = nullptr;         // "<equipName> Selected" on equipping; null: the name
  const char* sellNameEquipped = nullptr;  // the owned-weapon panel's name while equipped; null: the name
};

inline constexpr std::array<WeaponRow, 30> kWeapons{{
    {.id = WeaponId::KnuckleDuster, .type = std::nullopt, .stem = "KnuckleDuster", .name = "Knuckle Duster",
     .iosName = nullptr, .weaponClass = WeaponClass::Melee, .cost = 0, .damageBar = 1, .accuracyBar = 3,
     .damage = {4, 6}, .accuracy = 0.6f, .selectedFlag = "isKnuckeDusterSelected"},
    {WeaponId::Knife, WeaponType::Knife, "Knife", "Knife", nullptr, WeaponClass::Melee, 3'000, 3, 4, {5, 7}, 0.6f},
    {WeaponId::BaseballBat, WeaponType::BaseballBat, "BaseballBat", "Baseball Bat", nullptr, WeaponClass::Melee,
     10'000, 3, 5, {5, 7}, 0.7f},
    {WeaponId::Axe, WeaponType::Axe, "Axe", "Axe", nullptr, WeaponClass::Melee, 20'000, 4, 4, {6, 11}, 0.6f},
    {WeaponId::Sword, WeaponType::Sword, "Sword", "Sword", nullptr, WeaponClass::Melee, 5'000, 5, 5, {10, 16}, 0.6f},
    {WeaponId::Glock17, WeaponType::Glock17, "Glock17", "Glock 17", nullptr, WeaponClass::Handgun, 45'000, 5, 5,
     {9, 14}, 0.6f},
    {WeaponId::Beretta92, WeaponType::Beretta92, "Beretta92", "Beretta 92", nullptr, WeaponClass::Handgun, 65'000, 4,
     6, {6, 11}, 0.65f},
    {WeaponId::SmithAndWeston, WeaponType::SmithAndWeston, "SmithAndWeston", "Smith & Weston", nullptr,
     WeaponClass::Handgun, 80'000, 6, 6, {10, 17}, 0.65f},
    {.id = WeaponId::HKUSP, .type = WeaponType::HKUSP, .stem = "HKUSP", .name = "HK Usp", .iosName = nullptr,
     .weaponClass = WeaponClass::Handgun, .cost = 100'000, .damageBar = 5, .accuracyBar = 7, .damage = {9, 14},
     .accuracy = 0.7f, .closeBuyOp = "CloseBuyHKUspScreen", .lowerStem = "HKUSP", .equipName = "HK USP"},
    {.id = WeaponId::FnFiveSeven, .type = WeaponType::FnFiveSeven, .stem = "FNFiveSeven", .name = "FN Five Seven",
     .iosName = nullptr, .weaponClass = WeaponClass::Handgun, .cost = 30'000, .damageBar = 5, .accuracyBar = 6,
     .damage = {9, 14}, .accuracy = 0.65f, .ammoLabelStem = "FnFiveSeven"},
    {WeaponId::BerettaDT11, WeaponType::BerettaDT11, "BerettaDT11", "Beretta DT 11", nullptr, WeaponClass::Shotgun,
     150'000, 7, 3, {15, 19}, 0.5f},
    {WeaponId::BlasterF3, WeaponType::BlasterF3, "BlasterF3", "Blaster F3", nullptr, WeaponClass::Shotgun, 200'000, 7,
     4, {15, 19}, 0.5f},
    {WeaponId::Remington870, WeaponType::Remington870, "Remington870", "Remington 870", nullptr, WeaponClass::Shotgun,
     250'000, 8, 3, {17, 22}, 0.5f},
    {WeaponId::BrowningBPS, WeaponType::BrowningBPS, "BrowningBPS", "Browning BPS", nullptr, WeaponClass::Shotgun,
     300'000, 7, 4, {15, 19}, 0.5f},
    {WeaponId::ConnecticutShotgun, WeaponType::ConnecticutShotgun, "ConnecticutShotgun", "Connecticut Shotgun",
     nullptr, WeaponClass::Shotgun, 300'000, 6, 5, {10, 17}, 0.6f},
    {WeaponId::M16, WeaponType::M16, "M16", "M16", nullptr, WeaponClass::AssaultRifle, 2'000'000, 7, 6, {15, 19},
     0.6f},
    {.id = WeaponId::FnScar, .type = WeaponType::FnScar, .stem = "FNScar", .name = "FN Scar", .iosName = nullptr,
     .weaponClass = WeaponClass::AssaultRifle, .cost = 1'800'000, .damageBar = 6, .accuracyBar = 5,
     .damage = {10, 17}, .accuracy = 0.6f, .ammoLabelStem = "FnScar"},
    {WeaponId::Galil, WeaponType::Galil, "Galil", "Galil", nullptr, WeaponClass::AssaultRifle, 3'000'000, 7, 7,
     {15, 19}, 0.7f},
    {.id = WeaponId::AK47, .type = WeaponType::AK47, .stem = "Ak47", .name = "Ak-47", .iosName = nullptr,
     .weaponClass = WeaponClass::AssaultRifle, .cost = 1'200'000, .damageBar = 6, .accuracyBar = 5,
     .damage = {10, 17}, .accuracy = 0.6f, .openSellOp = "OpenSellAk47creen"},
    {WeaponId::Ak103, WeaponType::Ak103, "Ak103", "Ak-103", nullptr, WeaponClass::AssaultRifle, 2'500'000, 7, 6,
     {15, 19}, 0.6f},
    {WeaponId::MP5, WeaponType::MP5, "Mp5", "Mp5", nullptr, WeaponClass::Submachinegun, 350'000, 6, 6, {10, 17},
     0.6f},
    {WeaponId::Uzi, WeaponType::Uzi, "Uzi", "Uzi", nullptr, WeaponClass::Submachinegun, 250'000, 6, 5, {10, 17}, 0.6f},
    {WeaponId::FNP90, WeaponType::FNP90, "FNP90", "FNP 90", nullptr, WeaponClass::Submachinegun, 500'000, 6, 7,
     {10, 17}, 0.7f},
    {.id = WeaponId::UMP, .type = WeaponType::UMP, .stem = "UMP", .name = "UMP", .iosName = nullptr,
     .weaponClass = WeaponClass::Submachinegun, .cost = 225'000, .damageBar = 6, .accuracyBar = 6,
     .damage = {10, 17}, .accuracy = 0.65f, .buyOp = "BuyUmp", .openBuyOp = "OpenBuyUmpScreen",
     .closeBuyOp = "CloseBuyUmpScreen", .closeSellOp = "CloseSellUmpScreen", .lowerStem = "UMP",
     .sellNameEquipped = "Ump"},
    {.id = WeaponId::Mac10, .type = WeaponType::Mac10, .stem = "Mac10", .name = "Mac 10", .iosName = nullptr,
     .weaponClass = WeaponClass::Submachinegun, .cost = 300'000, .damageBar = 7, .accuracyBar = 4,
     .damage = {15, 19}, .accuracy = 0.6f, .ammoLabelStem = "mac10"},
    {WeaponId::BerettaM82, WeaponType::BerettaM82, "BerettaM82", "Beretta M82", nullptr, WeaponClass::SniperRifle,
     5'000'000, 8, 7, {18, 22}, 0.7f},
    {WeaponId::SteyrSSG69, WeaponType::SteyrSSG69, "SteyrSSG69", "Steyr SSG 69", nullptr, WeaponClass::SniperRifle,
     8'000'000, 9, 8, {18, 24}, 0.8f},
    {WeaponId::BerettaM95, WeaponType::BerettaM95, "BerettaM95", "Beretta M95", nullptr, WeaponClass::SniperRifle,
     6'000'000, 10, 8, {20, 24}, 0.8f},
    {WeaponId::M24, WeaponType::M24, "M24", "M24", nullptr, WeaponClass::SniperRifle, 20'000'000, 10, 10, {20, 24},
     0.9f},
    {WeaponId::Tac50, WeaponType::Tac50, "Tac50", "Tac 50", nullptr, WeaponClass::SniperRifle, 12'000'000, 9, 9,
     {18, 24}, 0.9f},
}};
static_assert(engine::RowsInOrder(kWeapons));
inline constexpr std::size_t kWeaponCount = kWeapons.size();

// The knuckle duster alone is not sold, and every other row's WeaponType comes one before its
// WeaponId: a WeaponType enumerator moved or a buyable row without its type fails the build.
constexpr bool BuyableInOrder() {
  for (std::size_t i = 0; i < kWeapons.size(); ++i) {
    const WeaponRow& w = kWeapons[i];
    if ((w.id == WeaponId::KnuckleDuster) != !w.type) return false;
    if (w.type && static_cast<std::size_t>(*w.type) + 1 != i) return false;
  }
  return true;
}
static_assert(BuyableInOrder());
inline constexpr std::size_t kBuyableWeaponCount = kWeaponCount - 1;

constexpr WeaponId IdOf(WeaponType type) { return static_cast<WeaponId>(static_cast<std::int32_t>(type) + 1); }

inline const WeaponRow& WeaponOf(WeaponId id) { return kWeapons[static_cast<std::size_t>(id)]; }
inline const WeaponRow& WeaponOf(WeaponType type) { return WeaponOf(IdOf(type)); }

// The lower stem <w>.
inline std::string FieldStemOf(const WeaponRow& w) { return engine::Spelled(w.lowerStem, engine::LowerFirst(w.stem)); }

// The operations of one weapon: the gun store's buy and panel operations (the knuckle duster has
// no buy ones: empty) and the equip operations of Weapons.
struct WeaponOperations {
  std::string buy, openBuy, closeBuy, openSell, closeSell, select, deselect;
};
inline WeaponOperations OperationsOf(const WeaponRow& w) {
  const std::string s = w.stem;
  // Equipped through Weapons, whose operations spell it so.
  const ItemOperations item =
      ItemOperationsOf(s, {w.buyOp, w.openBuyOp, w.closeBuyOp, w.openSellOp, w.closeSellOp});
  WeaponOperations ops{"", "", "", item.openSell, item.closeSell, "Select" + s, "Deselect" + s};
  if (w.type) {  // the weapon held from the start is never sold
    ops.buy = item.buy;
    ops.openBuy = item.openBuy;
    ops.closeBuy = item.closeBuy;
  }
  return ops;
}

// One weapon's widgets, as the gun store and Weapons look them up and the scene generator makes
// them. The buy screen's and the list entry's are the sold weapons'; the ammunition lines are those
// of a weapon whose class fires ammunition, else empty.
struct WeaponWidgets {
  std::string forSale, ownedIcon;                   // the class list's entry and its owned mark
  std::string buyIcon, buyButton, closeBuyButton;   // the buy screen
  std::string sellIcon, closeSellButton, selected;  // the owned-weapon screen; selectedX equips
  std::string myEntry, equiptedButton;              // the own list's entries, not in use and in use
  std::string myAmmoDisplay, mySelectedAmmoDisplay; // their ammunition lines
  std::string fightEntry, fightSelected;            // the fight screen's list: the entry and its in-use line
};
inline WeaponWidgets WidgetsOf(const WeaponRow& w) {
  const std::string s = w.stem, x = FieldStemOf(w);
  WeaponWidgets n{x + "ForSale", x + "OwnedIcon", "buy" + s + "Icon", "buy" + s + "Button", "closeBuy" + s + "Button",
                  "sell" + s + "Icon", "closeSell" + s + "Button", "selected" + s, "my" + s,
                  "equipted" + s + "Button", {}, {}, x, x + "Selected"};
  if (WeaponClassOf(w.weaponClass).ammo) {
    const std::string g = engine::Spelled(w.ammoLabelStem, w.stem);
    n.myAmmoDisplay = "myWeapons" + g + "AmmoDisplay";
    n.mySelectedAmmoDisplay = "mySelectedWeapons" + g + "AmmoDisplay";
  }
  return n;
}

// The stored keys of one weapon, both on the upper stem's pattern; the knuckle duster, always
// owned, has no owned key (empty).
struct WeaponKeys {
  std::string owned, selected;
};
inline WeaponKeys StoredKeysOf(const WeaponRow& w) {
  const std::string s = w.stem;
  return {w.type ? "PlayerOwned" + s : std::string(), "PlayerSelected" + s};
}

}  // namespace kolvrane
