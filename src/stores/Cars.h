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

// The car dealer's vehicles, in CarType order, the enumerators spelled as the game spells them.
enum class CarType : std::int32_t {
  Scooter, Skateboard, Golfcart, Bicycle, Rollerskates,
  FordMoneo, MazdaMx5, LexusLS, ToyotaCorolla, GolfGti, ToyotaCelica, MazdaRx8, FordEscort,
  RangeRover, MustangGT, Bmw3Series, AudiA5, BMWX3, MercadesCClass, JaguarXF, BMWZ4,
  FerrariF8, AstonMartinVantage, AudiR8, BentleyGT, MclarenMP4, BugattiVeyron,
};

// The dealer's four menus, one per price band of the enumeration, and the rank gate of each.
enum class CarMenu : std::int32_t { AlternativeTransport, Standard, MidRange, Elite };

struct CarMenuRow {
  CarMenu id;
  StoreGate gate;  // the alternative-transport menu has none
  ScreenId screen;
};

inline constexpr std::array<CarMenuRow, 4> kCarMenus{{
    {CarMenu::AlternativeTransport, {}, ScreenId::AlternativeTransportMenuScreen},
    {CarMenu::Standard, {Rank::StreetRat, "StandardCarRankCheck", "Standard Cars", "standardCarLockIcon"}, ScreenId::StandardCarMenuScreen},
    {CarMenu::MidRange, {Rank::Dealer, "MidRangeCarRankCheck", "Luxury Cars", "midRangeCarsLockIcon"}, ScreenId::MidRangeCarMenuScreen},
    {CarMenu::Elite, {Rank::Kingpin, "EliteCarRankCheck", "Elite Cars", "eliteCarsLockIcon"}, ScreenId::EliteCarMenuScreen},
}};
static_assert(engine::RowsInOrder(kCarMenus));

inline const CarMenuRow& CarMenuOf(CarMenu menu) { return kCarMenus[static_cast<std::size_t>(menu)]; }

// One vehicle. Its operations, fields, widgets and stored keys carry the stem X ("BuyScooter",
// "scooterCost", "scooterForSale", "PlayerOwnedScooter"); the operations the dealer spells
// otherwise are the row's own.
struct CarRow {
  CarType id;
  const char* stem;
  const char* name;      // on the buy screen
  const char* iosName;   // null: the same on iOS
  const char* sellName;  // on the sell screen; null: the buy screen's
  std::int64_t cost;
  float speed;             // the escape chance while in use
  std::int32_t lifestyle;
  int bar;                 // buySpeedBar<bar> and sellSpeedBar<bar>, 1 to 10
  CarMenu menu;
  const char* buyOp = nullptr;
  const char* openBuyOp = nullptr;
  const char* closeBuyOp = nullptr;
  const char* openSellOp = nullptr;
  const char* closeSellOp = nullptr;
};

inline constexpr std::array<CarRow, 27> kCars{{
    {CarType::Scooter, "Scooter", "Scooter", nullptr, nullptr, 500, 0.25f, 5, 2, CarMenu::AlternativeTransport},
    {CarType::Skateboard, "Skateboard", "Skateboard", nullptr, nullptr, 300, 0.25f, 2, 1, CarMenu::AlternativeTransport},
    {CarType::Golfcart, "GolfCart", "Golf Cart", nullptr, nullptr, 1'000, 0.3f, 6, 3, CarMenu::AlternativeTransport},
    {CarType::Bicycle, "Bicycle", "Bicycle", nullptr, nullptr, 700, 0.25f, 1, 2, CarMenu::AlternativeTransport},
    {CarType::Rollerskates, "RollerSkates", "Roller Skates", nullptr, nullptr, 250, 0.25f, 1, 1,
     CarMenu::AlternativeTransport},
    {.id = CarType::FordMoneo, .stem = "FordMondeo", .name = "Ford Mondeo", .iosName = nullptr, .sellName = nullptr,
     .cost = 60'000, .speed = 0.4f, .lifestyle = 2, .bar = 3, .menu = CarMenu::Standard,
     .closeBuyOp = "CloseBuyMondeoScreen", .closeSellOp = "CloseSellMondeoScreen"},
    {CarType::MazdaMx5, "MazdaMx5", "Mazda Mx-5", nullptr, "Mazda Mx5", 55'000, 0.4f, 1, 3, CarMenu::Standard},
    {CarType::LexusLS, "LexusLs", "Lexus Ls", nullptr, nullptr, 60'000, 0.4f, 3, 4, CarMenu::Standard},
    {CarType::ToyotaCorolla, "ToyotaCorolla", "Toyota Corolla", nullptr, nullptr, 50'000, 0.3f, 2, 3, CarMenu::Standard},
    {CarType::GolfGti, "GolfGti", "Golf Gti", nullptr, nullptr, 70'000, 0.4f, 3, 4, CarMenu::Standard},
    {CarType::ToyotaCelica, "ToyotaCelica", "Toyota Celica", nullptr, nullptr, 25'000, 0.3f, 1, 2, CarMenu::Standard},
    {CarType::MazdaRx8, "MazdaRx8", "Mazda Rx8", nullptr, nullptr, 40'000, 0.4f, 1, 3, CarMenu::Standard},
    {CarType::FordEscort, "FordEscort", "Ford Escort", nullptr, nullptr, 20'000, 0.3f, 3, 1, CarMenu::Standard},
    {CarType::RangeRover, "RangeRover", "Range Rover", nullptr, nullptr, 2'000'000, 0.6f, 8, 7, CarMenu::MidRange},
    {CarType::MustangGT, "MustangGT", "Mustang GT", nullptr, nullptr, 1'000'000, 0.5f, 6, 6, CarMenu::MidRange},
    {CarType::Bmw3Series, "Bmw3Series", "Bmw 3 Series", nullptr, nullptr, 1'800'000, 0.6f, 4, 7, CarMenu::MidRange},
    {CarType::AudiA5, "AudiA5", "Audi A5", nullptr, nullptr, 850'000, 0.3f, 7, 6, CarMenu::MidRange},
    {CarType::BMWX3, "BmwX3", "Bmw X3", nullptr, nullptr, 650'000, 0.5f, 7, 6, CarMenu::MidRange},
    {CarType::MercadesCClass, "MercadesCClass", "Mercades C Class", nullptr, nullptr, 700'000, 0.6f, 6, 6,
     CarMenu::MidRange},
    {.id = CarType::JaguarXF, .stem = "JaguarXf", .name = "Jaguar XF", .iosName = nullptr, .sellName = nullptr,
     .cost = 400'000, .speed = 0.5f, .lifestyle = 6, .bar = 5, .menu = CarMenu::MidRange, .buyOp = "BuyJaguarXF"},
    {CarType::BMWZ4, "BmwZ4", "Bmw Z4", nullptr, nullptr, 350'000, 0.5f, 7, 5, CarMenu::MidRange},
    {CarType::FerrariF8, "FerrariF8", "Ferrari F8", nullptr, nullptr, 35'000'000, 0.8f, 30, 8, CarMenu::Elite},
    {CarType::AstonMartinVantage, "AstonMartinVantage", "Aston Martin Vantage", nullptr, nullptr, 9'000'000, 0.7f, 25,
     7, CarMenu::Elite},
    {CarType::AudiR8, "AudiR8", "Audi R8", nullptr, nullptr, 7'000'000, 0.7f, 20, 7, CarMenu::Elite},
    {CarType::BentleyGT, "BentleyGT", "Bentley GT", nullptr, nullptr, 12'000'000, 0.7f, 27, 7, CarMenu::Elite},
    {.id = CarType::MclarenMP4, .stem = "McLarenMp4", .name = "McLaren Mp4", .iosName = nullptr, .sellName = nullptr,
     .cost = 25'000'000, .speed = 0.8f, .lifestyle = 30, .bar = 9, .menu = CarMenu::Elite,
     .openBuyOp = "OpenBuyMclarenMp4creen", .openSellOp = "OpenSellMclarenMp4Screen",
     .closeSellOp = "CloseSellMclarenMp4Screen"},
    {CarType::BugattiVeyron, "BuggatiVeyron", "Buggati Veyron", nullptr, nullptr, 50'000'000, 0.9f, 50, 10,
     CarMenu::Elite},
}};
static_assert(engine::RowsInOrder(kCars));
inline constexpr std::size_t kCarCount = kCars.size();

inline const CarRow& CarOf(CarType type) { return kCars[static_cast<std::size_t>(type)]; }

// On foot: always owned, never bought; the dealer's choice when no vehicle is in use.
struct CarOnFootRow {
  const char* stem;  // "PlayerSelectedOnFoot", OnFootSelected
  const char* name;  // on the sell screen
  float speed;       // onFootSpeed
  int bar;           // sellSpeedBar<bar>
};
inline constexpr CarOnFootRow kCarOnFoot{"OnFoot", "On Foot", 0.2f, 1};

// The dealer whose actions the vehicles' buttons run ("MotorCars.BuyScooter").
inline constexpr const char* kCarDealer = "MotorCars";

inline constexpr OnFootWidgetNames kCarOnFootWidgets{.selectedMark = "onFootSelected",
                                                    .equiptedButton = "equiptedOnFootButton",
                                                    .my = "myOnFoot",
                                                    .sellIcon = "sellOnFootIcon",
                                                    .selectedCar = "selectedOnfootCar",
                                                    .closeSellButton = "closeSellOnFootButton"};

// A vehicle's or on foot's entry in the fight screen's escapes by car: "fightScooterCar".
inline EscapeEntryNames CarEscapeEntryOf(std::string_view stem) { return EscapeEntryOf(stem, "Car"); }

inline VehicleWidgets WidgetsOf(const CarRow& c) {
  VehicleWidgets w = VehicleWidgetsOf(c.stem);
  w.ownedIcon = engine::LowerFirst(c.stem) + "OwnedIcon";
  w.selectedMark = engine::LowerFirst(c.stem) + "Selected";
  return w;
}

// The operations of one vehicle, bound to the dealer's buttons and called by the save loader.
inline ItemOperations OperationsOf(const CarRow& c) {
  return ItemOperationsOf(c.stem, {c.buyOp, c.openBuyOp, c.closeBuyOp, c.openSellOp, c.closeSellOp});
}

// The stored keys of one vehicle, both on the stem's pattern.
struct CarKeys {
  std::string owned, selected;
};
inline CarKeys StoredKeysOf(const CarRow& c) {
  const std::string s = c.stem;
  return {"PlayerOwned" + s, "PlayerSelected" + s};
}

// On foot has only its in-use flag.
struct CarOnFootKeys {
  std::string selected;
};
inline CarOnFootKeys StoredKeysOf(const CarOnFootRow& f) { return {std::string("PlayerSelected") + f.stem}; }

}  // namespace kolvrane
