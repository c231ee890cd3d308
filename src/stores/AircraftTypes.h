#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Catalogue.h"
#include "stores/StoreGate.h"
#include "stores/StoreOperations.h"
#include "stores/VehicleWidgets.h"
#include "ui/Screens.h"

namespace kolvrane {

// The aircraft dealer's aircraft, in AircraftType order.
enum class AircraftType : std::int32_t {
  AugustaWestland139, Bell206BJetRanger, Bell222, Eurocopter120, RobinsonR22,
  Cessna172, CirrusSR22, DiamondDA40, MooneyM20, PiperPA28Cherokee,
  EmbraerLegacy600, GulfstreamG550, Hawker4000, Learjet45,
};

// The dealer's three sections: the rank gate of each and the achievement a purchase submits
// (before AchievementsAndLeaderboards.AirFleet).
enum class AircraftCategory : std::int32_t { Helicopter, SmallPlane, JetPlane };

struct AircraftCategoryRow {
  AircraftCategory id;
  StoreGate gate;
  const char* achievement;
  ScreenId screen;
};

inline constexpr std::array<AircraftCategoryRow, 3> kAircraftCategories{{
    {AircraftCategory::Helicopter, {Rank::OnTheRise, "HelicoptersRankCheck", "Helicopters", "helicoptersLockIcon"},
     "Choppa", ScreenId::HelicopterScreen},
    {AircraftCategory::SmallPlane, {Rank::Boss, "SmallPlaneRankCheck", "Small Planes", "smallPlanesLockIcon"},
     "ClearSkies", ScreenId::SmallPlaneScreen},
    {AircraftCategory::JetPlane, {Rank::Kingpin, "JetPlaneRankCheck", "Jet Plane", "jetPlanesLockIcon"}, "GetSetJet",
     ScreenId::JetPlaneScreen},
}};
static_assert(engine::RowsInOrder(kAircraftCategories));

inline const AircraftCategoryRow& AircraftCategoryOf(AircraftCategory category) {
  return kAircraftCategories[static_cast<std::size_t>(category)];
}

// One aircraft. Its operations and flags carry the stem ("BuyLearjet45", "hasLearjet45",
// "PlayerOwnedLearjet45"), its fields and widgets the stem with a lower-case first letter
// ("learjet45Cost", "learjet45ForSale", except "owned<Stem>Icon"). The names, texts and
// operations the dealer spells otherwise for one aircraft are the row's own.
struct AircraftRow {
  AircraftType id;
  const char* stem;
  const char* name;     // on the buy and detail panels
  const char* iosName;  // null: the same on iOS
  std::int64_t cost;
  float avoidance;      // the escape chance by air while chosen
  std::int32_t lifestyle;
  int bar;              // buyEscapeBar<bar> and sellEscapeBar<bar>, 1 to 10
  AircraftCategory category;
  const char* openBuyOp = nullptr;
  const char* closeBuyOp = nullptr;
  const char* closeSellOp = nullptr;
  const char* lifestyleField = nullptr;     // null: <stem>Lifestyle
  const char* ownedIcon = nullptr;          // null: owned<Stem>Icon
  const char* buyStatLabel = nullptr;       // null: "Escape Stat:"
  const char* sellStatLabelOther = nullptr; // while another entry is chosen; null: "Escape Stat:"
  const char* sellNameOther = nullptr;      // while another entry is chosen; null: the name
};

inline constexpr std::array<AircraftRow, 14> kAircraftTypes{{
    {.id = AircraftType::AugustaWestland139, .stem = "AugustaWestland139", .name = "Augusta Westland 139",
     .iosName = nullptr, .cost = 1'000'000, .avoidance = 0.4f, .lifestyle = 15, .bar = 4,
     .category = AircraftCategory::Helicopter, .closeBuyOp = "CloseBuyAugustaWestland139creen",
     .lifestyleField = "augustaWestlandLifestyle", .buyStatLabel = "Escape Stat"},
    {.id = AircraftType::Bell206BJetRanger, .stem = "Bell206BJetRanger", .name = "Bell 206B Jet Ranger",
     .iosName = nullptr, .cost = 350'000, .avoidance = 0.3f, .lifestyle = 8, .bar = 3,
     .category = AircraftCategory::Helicopter, .openBuyOp = "OpenBuyell206BJetRangerScreen",
     .ownedIcon = "ownedBell206JetRangerIcon"},
    {AircraftType::Bell222, "Bell222", "Bell 222", nullptr, 450'000, 0.4f, 6, 4, AircraftCategory::Helicopter},
    {.id = AircraftType::Eurocopter120, .stem = "Eurocopter120Colibri", .name = "Eurocopter 120 Colibri",
     .iosName = nullptr, .cost = 600'000, .avoidance = 0.4f, .lifestyle = 10, .bar = 5,
     .category = AircraftCategory::Helicopter, .sellStatLabelOther = "Escape Stat"},
    {.id = AircraftType::RobinsonR22, .stem = "RobinsonR22", .name = "Robinson R22", .iosName = nullptr,
     .cost = 180'000, .avoidance = 0.4f, .lifestyle = 5, .bar = 5, .category = AircraftCategory::Helicopter,
     .sellNameOther = "RobinsonR22"},
    {AircraftType::Cessna172, "Cessna172", "Cessna 172", nullptr, 2'200'000, 0.5f, 6, 6, AircraftCategory::SmallPlane},
    {AircraftType::CirrusSR22, "CirrusSR22", "Cirrus SR22", nullptr, 3'800'000, 0.6f, 7, 7,
     AircraftCategory::SmallPlane},
    {.id = AircraftType::DiamondDA40, .stem = "DiamondDA40", .name = "Diamond DA40", .iosName = nullptr,
     .cost = 1'200'000, .avoidance = 0.5f, .lifestyle = 6, .bar = 6, .category = AircraftCategory::SmallPlane,
     .sellStatLabelOther = "Escape Stat"},
    {AircraftType::MooneyM20, "MooneyM20", "Mooney M20", nullptr, 5'000'000, 0.6f, 9, 7, AircraftCategory::SmallPlane},
    {AircraftType::PiperPA28Cherokee, "PiperPA28Cherokee", "Piper PA28 Cherokee", nullptr, 1'700'000, 0.4f, 7, 5,
     AircraftCategory::SmallPlane},
    {AircraftType::EmbraerLegacy600, "EmbraerLegacy600", "Embraer Legacy 600", nullptr, 20'000'000, 0.7f, 15, 7,
     AircraftCategory::JetPlane},
    {AircraftType::GulfstreamG550, "GulfstreamG550", "Gulfstream G550", nullptr, 100'000'000, 0.9f, 50, 10,
     AircraftCategory::JetPlane},
    {.id = AircraftType::Hawker4000, .stem = "Hawker4000", .name = "Hawker 4000", .iosName = nullptr,
     .cost = 60'000'000, .avoidance = 0.8f, .lifestyle = 40, .bar = 9, .category = AircraftCategory::JetPlane,
     .closeSellOp = "CloseSellHawker4000creen"},
    {.id = AircraftType::Learjet45, .stem = "Learjet45", .name = "Learjet 45", .iosName = nullptr,
     .cost = 38'000'000, .avoidance = 0.7f, .lifestyle = 27, .bar = 8, .category = AircraftCategory::JetPlane,
     .closeSellOp = "CloseSellLearjet45creen"},
}};
static_assert(engine::RowsInOrder(kAircraftTypes));
inline constexpr std::size_t kAircraftCount = kAircraftTypes.size();

inline const AircraftRow& AircraftOf(AircraftType type) { return kAircraftTypes[static_cast<std::size_t>(type)]; }

// The owned mark on the aircraft's list entry.
inline std::string OwnedIconOf(const AircraftRow& a) {
  return engine::Spelled(a.ownedIcon, "owned" + std::string(a.stem) + "Icon");
}

// On foot: always owned, never bought; the dealer's own, apart from the car dealer's.
struct AircraftOnFootRow {
  const char* stem;  // "PlayerSelectedAircraftOnFoot", OnFootSelected
  const char* name;  // on the detail panel
  float avoidance;   // onFootAvoidance
  int bar;           // sellEscapeBar<bar>
};
inline constexpr AircraftOnFootRow kAircraftOnFoot{"OnFoot", "On Foot", 0.2f, 1};

// The dealer whose actions the aircraft's buttons run ("Aircraft.BuyLearjet45").
inline constexpr const char* kAircraftDealer = "Aircraft";

// On foot's widgets: those the car dealer also has carry an "aircraft" prefix.
inline constexpr OnFootWidgetNames kAircraftOnFootWidgets{.selectedMark = "aircraftOnFootIsSelected",
                                                         .equiptedButton = "aircraftEquiptedOnFootButton",
                                                         .my = "aircraftMyOnFoot",
                                                         .sellIcon = "aircraftSellOnFootIcon",
                                                         .selectedCar = "aircraftSelectedOnfootCar",
                                                         .closeSellButton = "aircraftCloseSellOnFootButton"};

// An aircraft's or on foot's entry in the fight screen's escapes by air: "fightLearjet45Aircraft".
inline EscapeEntryNames AircraftEscapeEntryOf(std::string_view stem) { return EscapeEntryOf(stem, "Aircraft"); }

inline VehicleWidgets WidgetsOf(const AircraftRow& a) {
  VehicleWidgets w = VehicleWidgetsOf(a.stem);
  w.ownedIcon = OwnedIconOf(a);
  w.selectedMark = engine::LowerFirst(a.stem) + "IsSelected";
  w.sellButton = "sell" + std::string(a.stem) + "Button";
  return w;
}

// The operations of one aircraft, bound to the dealer's buttons and called by the save loader.
inline ItemOperations OperationsOf(const AircraftRow& a) {
  return ItemOperationsOf(a.stem, {.openBuy = a.openBuyOp, .closeBuy = a.closeBuyOp, .closeSell = a.closeSellOp});
}

// The stored keys of one aircraft, both on the stem's pattern.
struct AircraftKeys {
  std::string owned, selected;
};
inline AircraftKeys StoredKeysOf(const AircraftRow& a) {
  const std::string s = a.stem;
  return {"PlayerOwned" + s, "PlayerSelectedAircraft" + s};
}

// On foot has only its in-use flag.
struct AircraftOnFootKeys {
  std::string selected;
};
inline AircraftOnFootKeys StoredKeysOf(const AircraftOnFootRow& f) {
  return {std::string("PlayerSelectedAircraft") + f.stem};
}

}  // namespace kolvrane
