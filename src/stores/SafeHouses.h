#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Catalogue.h"
#include "stores/ItemWidgets.h"
#include "stores/StoreGate.h"
#include "stores/StoreOperations.h"

namespace kolvrane {

// The safe houses, in SafeHouseType order, the enumerators spelled as the game spells them.
enum class SafeHouseType : std::int32_t {
  Hostel, Shack, MotelRoom, Caravan, BoatHouse, StudioApartment, Bungalow, Cottage,
  House, Apartment, LuxuryApartment, Penthouse, Villa, Mansion, Town, island,
};

// One safe house. Its operations, flags, widgets and stored key carry the stem ("BuyShack",
// "ownedShack", "closeShackButton", "PlayerOwnedShack"), its fields the stem with a lower-case
// first letter ("shackCost", "shackOwnedIcon"). Every safe house but the hostel has a rank gate,
// which fills its buy screen once the rank is reached.
struct SafeHouseRow {
  SafeHouseType id;
  const char* stem;
  const char* name;     // on the buy and owned-item screens
  const char* iosName;  // null: the same on iOS
  std::int64_t cost;
  std::int32_t inventorySpace;  // the carrying space it adds
  std::int32_t lifestyle;
  StoreGate gate;
};

inline constexpr std::array<SafeHouseRow, 16> kSafeHouses{{
    {SafeHouseType::Hostel, "Hostel", "Hostel", nullptr, 10'000, 10, 3, {}},
    {SafeHouseType::Shack, "Shack", "Shack", nullptr, 50'000, 25, 5,
     {Rank::StreetRat, "ShackRankCheck", "Shack", "shackLockIcon"}},
    {SafeHouseType::MotelRoom, "Motel", "Motel", nullptr, 100'000, 50, 7,
     {Rank::OnTheRise, "MotelRankCheck", "Motel", "motelLockIcon"}},
    {SafeHouseType::Caravan, "Caravan", "Caravan", nullptr, 250'000, 75, 10,
     {Rank::OnTheRise, "CaravanRankCheck", "Caravan", "caravanLockIcon"}},
    {SafeHouseType::BoatHouse, "BoatHouse", "Boat House", nullptr, 500'000, 80, 16,
     {Rank::Dealer, "BoatHouseRankCheck", "Boathouse", "boatHouseLockIcon"}},
    {SafeHouseType::StudioApartment, "StudioApartment", "Studio Apartment", nullptr, 1'000'000, 100, 20,
     {Rank::Dealer, "StudioApartmentRankCheck", "Studio Apartment", "studioApartmentLockIcon"}},
    {SafeHouseType::Bungalow, "Bungalow", "Bungalow", nullptr, 2'000'000, 180, 35,
     {Rank::Dealer, "BungalowRankCheck", "Bungalow", "bungalowLockIcon"}},
    {SafeHouseType::Cottage, "Cottage", "Cottage", nullptr, 2'500'000, 220, 38,
     {Rank::Boss, "CottageRankCheck", "Cottage", "cottageLockIcon"}},
    {SafeHouseType::House, "House", "House", nullptr, 3'000'000, 250, 42,
     {Rank::Boss, "HouseRankCheck", "House", "houseLockIcon"}},
    {SafeHouseType::Apartment, "Apartment", "Apartment", nullptr, 1'500'000, 150, 32,
     {Rank::Dealer, "ApartmentRankCheck", "Apartment", "apartmentLockIcon"}},
    {SafeHouseType::LuxuryApartment, "LuxuryApartment", "Luxury Apartment", nullptr, 4'000'000, 300, 55,
     {Rank::Boss, "LuxuryApartmentRankCheck", "Luxury Apartment", "luxuryApartmentLockIcon"}},
    {SafeHouseType::Penthouse, "Penthouse", "Penthouse", nullptr, 5'000'000, 500, 60,
     {Rank::Boss, "PenthouseRankCheck", "Penthouse", "penthouseLockIcon"}},
    {SafeHouseType::Villa, "Villa", "Villa", nullptr, 10'000'000, 600, 70,
     {Rank::Kingpin, "VillaRankCheck", "Villa", "villaLockIcon"}},
    {SafeHouseType::Mansion, "Mansion", "Mansion", nullptr, 10'000'000, 800, 80,
     {Rank::Kingpin, "MansionRankCheck", "Mansion", "mansionLockIcon"}},
    {SafeHouseType::Town, "Town", "Town", nullptr, 50'000'000, 3'000, 90,
     {Rank::Kingpin, "TownRankCheck", "Town", "townLockIcon"}},
    {SafeHouseType::island, "Island", "Island", nullptr, 100'000'000, 10'000, 100,
     {Rank::Kingpin, "IslandRankCheck", "Island", "islandLockIcon"}},
}};
static_assert(engine::RowsInOrder(kSafeHouses));
inline constexpr std::size_t kSafeHouseCount = kSafeHouses.size();

inline const SafeHouseRow& SafeHouseOf(SafeHouseType type) { return kSafeHouses[static_cast<std::size_t>(type)]; }

// The order in which the save stores and restores the safe houses, and in which the component
// declares their fields and operations: the enumeration's, with the apartment before the bungalow.
inline constexpr std::array<SafeHouseType, kSafeHouseCount> kSafeHouseStoredOrder{
    SafeHouseType::Hostel,    SafeHouseType::Shack,    SafeHouseType::MotelRoom,       SafeHouseType::Caravan,
    SafeHouseType::BoatHouse, SafeHouseType::StudioApartment, SafeHouseType::Apartment, SafeHouseType::Bungalow,
    SafeHouseType::Cottage,   SafeHouseType::House,    SafeHouseType::LuxuryApartment, SafeHouseType::Penthouse,
    SafeHouseType::Villa,     SafeHouseType::Mansion,  SafeHouseType::Town,            SafeHouseType::island,
};

// True when `order` names every item of `rows` exactly once.
template <class Order, class Rows>
constexpr bool IsPermutationOf(const Order& order, const Rows& rows) {
  if (order.size() != rows.size()) return false;
  for (const auto& row : rows) {
    std::size_t seen = 0;
    for (const auto& id : order) seen += id == row.id;
    if (seen != 1) return false;
  }
  return true;
}
static_assert(IsPermutationOf(kSafeHouseStoredOrder, kSafeHouses));

// The operations of one safe house, bound to the store's buttons and (OpenBuy) called by its gate.
// Not equipped: its selected and deselected names are never bound.
inline ItemOperations OperationsOf(const SafeHouseRow& h) { return ItemOperationsOf(h.stem); }

// The store whose actions the safe houses' buttons run ("Residential.BuyApartment").
inline constexpr const char* kResidentialComponent = "Residential";

inline ItemWidgets WidgetsOf(const SafeHouseRow& h) {
  ItemWidgets w = ItemWidgetsOf(h.stem);
  w.ownedIcon = engine::LowerFirst(h.stem) + "OwnedIcon";
  return w;
}

// The stored key of one safe house, on the stem's pattern.
struct SafeHouseKeys {
  std::string owned;
};
inline SafeHouseKeys StoredKeysOf(const SafeHouseRow& h) { return {"PlayerOwned" + std::string(h.stem)}; }

}  // namespace kolvrane
