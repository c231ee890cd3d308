#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Catalogue.h"
#include "stores/ItemWidgets.h"
#include "stores/StoreGate.h"
#include "stores/StoreOperations.h"
#include "ui/Screens.h"

namespace kolvrane {

// The jewellery store's pieces, in JewleryType order.
enum class JewleryType : std::int32_t {
  GoldWatch, SmartWatch, BlueFaceGoldWatch, RarePocketWatch, BlackWatch, BlueWatch, RedWatch,
  SkullRing, DiamondRing, GoldRing, EmeraldRing, RubyRing, GoldBoxRing,
  DiamondNecklace, DollarNecklace, GoldNecklace, LocketNecklace, MedallionNecklace, PearlNecklace,
};

enum class JewelKind : std::int32_t { Watch, Ring, Necklace };

// The store list opens only at Kingpin.
inline constexpr ScreenId kJewelleryScreen = ScreenId::JewleryMenuScreen;
inline constexpr StoreGate kJewelleryGate{Rank::Kingpin, "JulesJewelsRankCheck", "Jules Jewels",
                                          "jewelsJewelsLockIcon"};

// One piece. Its operations, flags, widgets and stored key carry the stem ("BuyGoldWatch",
// "ownedGoldWatch", "mainGoldWatchButton", "PlayerOwnedGoldWatch"), its fields the stem with a
// lower-case first letter ("goldWatchCost"). The names and operations spelled otherwise for one
// piece are the row's own.
struct JewelRow {
  JewleryType id;
  const char* stem;
  const char* name;      // on the buy panel
  const char* iosName;   // null: the same on iOS
  const char* sellName;  // on the detail panel; null: the buy panel's
  std::int64_t cost;
  std::int32_t lifestyle;
  JewelKind kind;
  const char* openBuyOp = nullptr;
  const char* closeBuyOp = nullptr;
  const char* closeSellOp = nullptr;
  const char* ownedField = nullptr;  // null: owned<Stem>
};

inline constexpr std::array<JewelRow, 19> kJewels{{
    {JewleryType::GoldWatch, "GoldWatch", "Gold Watch", nullptr, nullptr, 10'000'000, 7, JewelKind::Watch},
    {JewleryType::SmartWatch, "SmartWatch", "Smart Watch", nullptr, nullptr, 5'000'000, 3, JewelKind::Watch},
    {JewleryType::BlueFaceGoldWatch, "BlueFaceGoldWatch", "Blue Face Gold Watch", nullptr, nullptr, 18'000'000, 9,
     JewelKind::Watch},
    {JewleryType::RarePocketWatch, "RarePocketWatch", "Rare Pocket Watch", nullptr, nullptr, 50'000'000, 42,
     JewelKind::Watch},
    {JewleryType::BlackWatch, "BlackWatch", "Black Watch", nullptr, nullptr, 7'000'000, 5, JewelKind::Watch},
    {JewleryType::BlueWatch, "BlueWatch", "Blue Watch", nullptr, nullptr, 8'000'000, 6, JewelKind::Watch},
    {.id = JewleryType::RedWatch, .stem = "RedWatch", .name = "Red Watch", .iosName = nullptr, .sellName = nullptr,
     .cost = 9'000'000, .lifestyle = 6, .kind = JewelKind::Watch, .openBuyOp = "OpenBuyRedScreen"},
    {JewleryType::SkullRing, "SkullRing", "Skull Ring", nullptr, nullptr, 100'000'000, 20, JewelKind::Ring},
    {JewleryType::DiamondRing, "DiamondRing", "Diamond Ring", nullptr, nullptr, 80'000'000, 58, JewelKind::Ring},
    {JewleryType::GoldRing, "GoldRing", "Gold Ring", nullptr, "GoldRing", 4'000'000, 12, JewelKind::Ring},
    {JewleryType::EmeraldRing, "EmeraldRing", "Emerald Ring", nullptr, nullptr, 16'000'000, 46, JewelKind::Ring},
    {JewleryType::RubyRing, "RubyRing", "Ruby Ring", nullptr, nullptr, 25'000'000, 48, JewelKind::Ring},
    {JewleryType::GoldBoxRing, "GoldBoxRing", "Gold Box Ring", nullptr, nullptr, 40'000'000, 13, JewelKind::Ring},
    {JewleryType::DiamondNecklace, "DiamondNecklace", "Diamond Necklace", nullptr, nullptr, 150'000'000, 62,
     JewelKind::Necklace},
    {.id = JewleryType::DollarNecklace, .stem = "DollarNecklace", .name = "Dollar Necklace", .iosName = nullptr,
     .sellName = nullptr, .cost = 200'000'000, .lifestyle = 10, .kind = JewelKind::Necklace,
     .closeSellOp = "CloseSellDollarNecklacecreen", .ownedField = "ownedollarNecklace"},
    {.id = JewleryType::GoldNecklace, .stem = "GoldNecklace", .name = "Gold Necklace", .iosName = nullptr,
     .sellName = nullptr, .cost = 50'000'000, .lifestyle = 24, .kind = JewelKind::Necklace,
     .closeSellOp = "CloseSellGoldNecklacecreen"},
    {JewleryType::LocketNecklace, "LocketNecklace", "Locket Necklace", nullptr, nullptr, 30'000'000, 10,
     JewelKind::Necklace},
    {.id = JewleryType::MedallionNecklace, .stem = "MedallionNecklace", .name = "Medallion Necklace",
     .iosName = nullptr, .sellName = nullptr, .cost = 100'000'000, .lifestyle = 48, .kind = JewelKind::Necklace,
     .closeBuyOp = "CloseBuyMedallionNecklaceNecklaceScreen"},
    {.id = JewleryType::PearlNecklace, .stem = "PearlNecklace", .name = "Pearl Necklace", .iosName = nullptr,
     .sellName = nullptr, .cost = 600'000'000, .lifestyle = 82, .kind = JewelKind::Necklace,
     .closeSellOp = "CloseSelPearlNecklaceScreen"},
}};
static_assert(engine::RowsInOrder(kJewels));
inline constexpr std::size_t kJewelCount = kJewels.size();

inline const JewelRow& JewelOf(JewleryType type) { return kJewels[static_cast<std::size_t>(type)]; }

// The operations of one piece, bound to the store's buttons.
// Not equipped: its selected and deselected names are never bound.
// The store whose actions the jewels' buttons run ("JewleryStore.BuyRolex").
inline constexpr const char* kJewelleryStoreComponent = "JewleryStore";

inline ItemWidgets WidgetsOf(const JewelRow& j) {
  ItemWidgets w = ItemWidgetsOf(j.stem);
  w.ownedIcon = "owned" + std::string(j.stem) + "Icon";
  return w;
}

inline ItemOperations OperationsOf(const JewelRow& j) {
  return ItemOperationsOf(j.stem, {.openBuy = j.openBuyOp, .closeBuy = j.closeBuyOp, .closeSell = j.closeSellOp});
}

// The stored key of one piece, on the stem's pattern.
struct JewelKeys {
  std::string owned;
};
inline JewelKeys StoredKeysOf(const JewelRow& j) { return {"PlayerOwned" + std::string(j.stem)}; }

}  // namespace kolvrane
