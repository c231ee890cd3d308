#pragma once
#include <cstdint>

namespace kolvrane {

// Item lists of the stores, numbered from 0. Each store spells out its own list.
enum class AircraftType : std::int32_t;
enum class BusinessType : std::int32_t;
enum class WeaponType : std::int32_t;
enum class CarType : std::int32_t;
enum class JewleryType : std::int32_t;
enum class SafeHouseType : std::int32_t;

// A store's last purchase, replayed on its cash display when the bought pop-up closes.
// Money is 64-bit so a rich player's roll lands on the exact amounts.
template <class ItemType>
struct PurchaseInfo {
  ItemType businessType{};
  std::int64_t cost = 0;
  std::int64_t prePurchaseCash = 0;
  std::int64_t postPurchaseCash = 0;
};

using AircraftPurchaseInfo = PurchaseInfo<AircraftType>;
using BusinessPurchaseInfo = PurchaseInfo<BusinessType>;
using WeaponPurchaseInfo = PurchaseInfo<WeaponType>;
using CarPurchaseInfo = PurchaseInfo<CarType>;
using JewleryPurchaseInfo = PurchaseInfo<JewleryType>;
using SafeHousePurchaseInfo = PurchaseInfo<SafeHouseType>;

}  // namespace kolvrane
