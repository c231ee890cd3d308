#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/UpgradeStars.h"
#include "engine/Catalogue.h"

namespace kolvrane {

// The businesses, in the order of the business list; every operation over all businesses takes
// them in this order. The enumerators are spelled as the game spells them (liquorStore,
// AirlineCompany, ArtMueseum); a row's stem is what its names are built from.
enum class BusinessType : std::int32_t {
  NightClub, Casino, EstateAgency, Restaurant, Bar, Warehouse, TaxiOffice, Factory, Laundrette, NewspaperStand,
  Hotel, IceCreamVan, CarWash, BarberShop, TravelAgency, SnookerClub, GolfClub, Spa, CoffeeShop, BurgerVan,
  ConstructionCompany, SportsBar, ClothingStore, DoughnutStore, CornerStore, RumFactory, SoftDrinkCompany, HairSalon,
  PetShop, Pharmacy, TattooStudio, liquorStore, Arcade, CigaretteCompany, AirlineCompany, OilCompany, MotorCarCompany,
  CourierCompany, LawFirm, Zoo, ArtMueseum, FightClub,
};

// A business can be upgraded five times; the level of a maxed business is stored as 10.
inline constexpr std::size_t kBusinessUpgrades = 5;
// The earnings raise of each upgrade in turn, in percent: every business but the nightclub.
inline constexpr std::array<int, kBusinessUpgrades> kUpgradePercents{5, 10, 15, 20, 25};
static_assert(kStarPictures == kBusinessUpgrades + 1, "a star picture per level, none to five");

// The names of one business that depart from its stem's pattern, each written out whole, as the
// game spells it; null where the pattern (in the comment) holds. Stem is the row's stem,
// stem the same with a lower-case first letter.
struct BusinessSpellings {
  // Fields of the game's Companies, named here for the record only: this port keeps them in
  // Companies::businesses, so no name of theirs is looked up.
  const char* monthlyEarnings = nullptr;  // stem + "MonthlyEarnings"
  const char* save = nullptr;             // "save" + Stem
  // A widget and the operations of Companies.
  const char* ownedIcon = nullptr;        // stem + "OwnedIcon"
  const char* buy = nullptr;              // "Buy" + Stem
  const char* openBuy = nullptr;          // "OpenBuy" + Stem + "Screen"
  const char* closeBuy = nullptr;         // "CloseBuy" + Stem + "Screen"
  const char* openSell = nullptr;         // "OpenSell" + Stem + "Screen"
  const char* closeSell = nullptr;        // "CloseSell" + Stem + "Screen"
  // Fields of the game's CompanyUpgrades, for the record only (CompanyUpgrades::upgrades).
  const char* upgradeInt = nullptr;       // "upgrade" + Stem + "Int"
  const char* upgradeCost = nullptr;      // stem + "UpgradeCost"
  const char* upgradeTime = nullptr;      // stem + "UpgradeTime"
  // Widgets and the operation of CompanyUpgrades.
  const char* upgradeButton = nullptr;         // "upgrade" + Stem + "Button"
  const char* upgradeButtonDisplay = nullptr;  // stem + "UpgradeButtonDisplay"
  const char* upgradeTimeDisplay = nullptr;    // stem + "UpgradeTimeDisplay"
  const char* upgradeCompleteIcon = nullptr;   // "upgradeCompleteScreen" + Stem + "Icon"
  const char* upgrade = nullptr;               // "Upgrade" + Stem
  // The upgrade button's suffix at levels 0 to 4: " Monthly Profit (+ " + percent + "%)".
  std::array<const char*, kBusinessUpgrades> upgradeSuffix{};
  // Stored keys.
  const char* ownedKey = nullptr;  // "PlayerOwned" + Stem
};

// One business: its names, its numbers in dollars and its upgrades.
struct BusinessRow {
  BusinessType id;
  const char* stem;        // "NightClub": BuyNightClub, nightClubIcon, "PlayerOwnedNightClub"
  const char* buyName;     // the buy screen's name line
  const char* ownedName;   // the owned-business screen's name line
  const char* noticeName;  // the name in the upgrade-complete message
  std::int64_t cost;                    // the price, never stored; the business's value too
  std::int64_t monthlyEarnings;         // the base earnings, set by the buy screen and the purchase
  std::int64_t newGameMonthlyEarnings;  // what a new game's earnings field holds until then
  std::array<int, kBusinessUpgrades> upgradePercents;  // the earnings raise of each upgrade in turn
  std::int64_t firstUpgradeCost;  // the next upgrade's price at level 0
  std::int64_t laterUpgradeCost;  // and at levels 1 to 4
  bool refreshRaisesCountdown;    // the upgrade refresh raises its countdown flag
  BusinessSpellings irregular;
};

inline constexpr std::array<BusinessRow, 42> kBusinesses{{
    {BusinessType::NightClub, "NightClub", "Nightclub", "Nightclub", "Nightclub", 200'000, 500, 500,
     {{10, 15, 20, 25, 30}}, 10'000, 15'000, false,
     {.monthlyEarnings = "nightclubMonthlyEarnings", .save = "saveNightclub",
      .upgradeCompleteIcon = "upgradeCompleteScreenNightclubIcon",
      .upgradeSuffix = {nullptr, nullptr, " Monthly Profit (+ 20)", " Monthly Profit (+ 25)", nullptr}}},
    {BusinessType::Casino, "Casino", "Casino", "Casino", "Casino", 1'000'000, 1'500, 700, kUpgradePercents,
     50'000, 50'000, false, {}},
    {BusinessType::EstateAgency, "EstateAgency", "Estate Agency", "Estate Agency", "Estate Agency", 100'000, 250, 200,
     kUpgradePercents, 5'000, 5'000, true, {}},
    {BusinessType::Restaurant, "Restaurant", "Restaurant", "Restaurant", "Restaurant", 250'000, 550, 300,
     kUpgradePercents, 12'000, 12'000, false, {}},
    {BusinessType::Bar, "Bar", "Bar", "Bar", "Bar", 90'000, 180, 180, kUpgradePercents, 5'000, 5'000, false, {}},
    {BusinessType::Warehouse, "Warehouse", "Warehouse", "Warehouse", "Warehouse", 5'000'000, 3'000, 1'500,
     kUpgradePercents, 100'000, 100'000, false, {}},
    {BusinessType::TaxiOffice, "TaxiOffice", "Taxi Office", "Taxi Office", "Taxi Office", 40'000, 120, 120,
     kUpgradePercents, 5'000, 5'000, false, {}},
    {BusinessType::Factory, "Factory", "Factory", "Factory", "Factory", 10'000'000, 5'000, 2'000, kUpgradePercents,
     200'000, 200'000, false, {}},
    {BusinessType::Laundrette, "Laundrette", "Laundrette", "Laundrette", "Laundrette", 20'000, 100, 100,
     kUpgradePercents, 2'500, 2'500, false, {}},
    {BusinessType::NewspaperStand, "NewspaperStand", "Newspaper Stand", "Newspaper Stand", "Newspaper Stand", 10'000,
     60, 50, kUpgradePercents, 500, 500, false,
     {.ownedIcon = "newspaperOwnedIcon", .upgradeCost = "newsPaperStandUpgradeCost",
      .upgradeTime = "newsPaperStandUpgradeTime", .upgradeButtonDisplay = "newsPaperStandUpgradeButtonDisplay",
      .upgradeTimeDisplay = "newsPaperStandUpgradeTimeDisplay"}},
    {BusinessType::Hotel, "Hotel", "Hotel", "Hotel", "Hotel", 8'000'000, 3'000, 1'800, kUpgradePercents, 160'000,
     160'000, false, {}},
    {BusinessType::IceCreamVan, "IceCreamVan", "Ice Cream Van", "Ice Cream Van", "Icecream Van", 8'000, 40, 40,
     kUpgradePercents, 300, 300, false, {.ownedIcon = "icecreamVanOwnedIcon"}},
    {BusinessType::CarWash, "CarWash", "Car Wash", "Car Wash", "Car Wash", 12'000, 80, 60, kUpgradePercents, 500, 500,
     false, {}},
    {BusinessType::BarberShop, "BarberShop", "Barber Shop", "Barber Shop", "Barber Shop", 50'000, 140, 120,
     kUpgradePercents, 3'000, 3'000, false, {}},
    {BusinessType::TravelAgency, "TravelAgency", "Travel Agency", "Travel Agency", "Travel Agency", 100'000, 260, 260,
     kUpgradePercents, 15'000, 15'000, false, {}},
    {BusinessType::SnookerClub, "SnookerClub", "Snooker Club", "Snooker Club", "Snooker Club", 1'200'000, 1'600, 800,
     kUpgradePercents, 70'000, 70'000, true, {.closeBuy = "CloseBuySnookerClubyScreen"}},
    {BusinessType::GolfClub, "GolfClub", "Golf Club", "Golf Club", "Golf Club", 50'000'000, 14'000, 6'000,
     kUpgradePercents, 7'000'000, 7'000'000, false, {}},
    {BusinessType::Spa, "Spa", "Spa", "Spa", "Spa", 250'000, 520, 280, kUpgradePercents, 35'000, 12'000, false, {}},
    {BusinessType::CoffeeShop, "CoffeeShop", "Coffee Shop", "CoffeeShop", "Coffee Shop", 60'000, 180, 180,
     kUpgradePercents, 4'000, 4'000, false, {}},
    {BusinessType::BurgerVan, "BurgerVan", "Burger Van", "Burger Van", "Burger Van", 8'000, 60, 50, kUpgradePercents,
     400, 400, false, {}},
    {BusinessType::ConstructionCompany, "ConstructionCompany", "Construction Company", "Construction Company",
     "Construction Company", 8'000'000, 5'000, 1'600, kUpgradePercents, 800'000, 800'000, false,
     {.openBuy = "OpenBuyConnstructionCompanyScreen"}},
    {BusinessType::SportsBar, "SportsBar", "Sports Bar", "Sports Bar", "Sports Bar", 1'200'000, 1'000, 1'000,
     kUpgradePercents, 12'000, 100'000, false, {}},
    {BusinessType::ClothingStore, "ClothingStore", "Clothing Store", "Clothing Store", "Clothing Store", 60'000, 180,
     100, kUpgradePercents, 6'000, 6'000, false, {}},
    {BusinessType::DoughnutStore, "DoughnutStore", "Doughnut Store", "Doughnut Store", "Doughnut Store", 80'000, 200,
     120, kUpgradePercents, 8'000, 8'000, false, {.upgradeCompleteIcon = "upgradeCompleteScreenDoughnutIcon"}},
    {BusinessType::CornerStore, "CornerStore", "CornerStore", "Corner Store", "Corner Store", 100'000, 250, 130,
     kUpgradePercents, 10'000, 10'000, false, {}},
    {BusinessType::RumFactory, "RumFactory", "Rum Factory", "RumFactory", "Rum Factory", 14'000'000, 8'000, 2'400,
     kUpgradePercents, 140'000, 140'000, false, {}},
    {BusinessType::SoftDrinkCompany, "SoftDrinkCompany", "Soft Drink Company", "Soft Drink Company",
     "Soft Drink Company", 7'000'000, 4'000, 1'200, kUpgradePercents, 80'000, 80'000, false, {}},
    {BusinessType::HairSalon, "HairSalon", "Hair Salon", "Hair Salon", "Hair Salon", 120'000, 260, 240,
     kUpgradePercents, 7'000, 7'000, false,
     {.upgradeInt = "upgradeHairSaloonInt", .upgradeCost = "hairSaloonUpgradeCost",
      .upgradeButton = "upgradeHairSaloonButton", .upgradeButtonDisplay = "hairSaloonUpgradeButtonDisplay",
      .upgradeTimeDisplay = "hairSaloonUpgradeTimeDisplay"}},
    {BusinessType::PetShop, "PetShop", "Pet Shop", "Pet Shop", "Pet Shop", 80'000, 130, 120, kUpgradePercents, 6'000,
     6'000, false, {}},
    {BusinessType::Pharmacy, "Pharmacy", "Pharmacy", "Pharmacy", "Pharmacy", 180'000, 260, 260, kUpgradePercents,
     13'000, 13'000, false, {}},
    {BusinessType::TattooStudio, "TattooStudio", "Tattoo Studio", "Tattoo Studio", "Tattoo Studio", 130'000, 190, 240,
     kUpgradePercents, 10'000, 10'000, false, {}},
    {BusinessType::liquorStore, "LiquorStore", "Liquor Store", "Liquor Store", "Liquor Store", 90'000, 120, 120,
     kUpgradePercents, 6'000, 6'000, false, {}},
    {BusinessType::Arcade, "Arcade", "Arcade", "Arcade", "Arcade", 500'000, 900, 420, kUpgradePercents, 35'000, 35'000,
     false, {}},
    {BusinessType::CigaretteCompany, "CigaretteCompany", "Cigarette Company", "Cigarette Company",
     "Cigarette Company", 12'000'000, 6'000, 4'000, kUpgradePercents, 180'000, 180'000, true,
     {.save = "saveCigareetteCompany", .ownedKey = "PlayerOwnedCigareetteCompany"}},
    {BusinessType::AirlineCompany, "Airline", "Airline", "Airline", "Airline", 60'000'000, 15'000, 10'000,
     kUpgradePercents, 1'200'000, 1'200'000, false,
     {.buy = "BuyAirlineCompanyScreen", .upgrade = "UpgradeAirlineCompany"}},
    {BusinessType::OilCompany, "OilCompany", "Oil Company", "Oil Factory", "Oil company", 25'000'000, 7'000, 6'000,
     kUpgradePercents, 280'000, 280'000, false,
     {.openSell = "OpenSellOilFactoryScreen", .closeSell = "CloseSellOilFactoryScreen"}},
    {BusinessType::MotorCarCompany, "MotorCarCompany", "Motor Car Company", "Motor Car Company", "Motor Car Company",
     40'000'000, 12'000, 11'000, kUpgradePercents, 800'000, 800'000, false, {.buy = "BuyMotorCarCompanyn"}},
    {BusinessType::CourierCompany, "CourierCompany", "Courier Company", "Courier Company", "Courier Company",
     10'000'000, 6'000, 4'000, kUpgradePercents, 150'000, 150'000, false,
     {.upgradeCompleteIcon = "upgradeCompleteScreenCourierIcon"}},
    {BusinessType::LawFirm, "LawFirm", "Law Firm", "Law Firm", "Law Firm", 2'000'000, 1'900, 900, kUpgradePercents,
     200'000, 200'000, false, {.openBuy = "OpenBuyLawFirmCompanyScreen"}},
    {BusinessType::Zoo, "Zoo", "Zoo", "Zoo", "Zoo", 50'000'000, 13'000, 13'000, kUpgradePercents, 900'000, 1'200'000,
     true, {}},
    {BusinessType::ArtMueseum, "ArtMuseum", "Art Museum", "Art Museum", "Art Museum", 15'000'000, 7'000, 5'000,
     kUpgradePercents, 600'000, 180'000, false, {.closeBuy = "CloseBuyArtMuseumoScreen"}},
    {BusinessType::FightClub, "FightClub", "FightClub", "Fight Club", "Fight Club", 800'000, 1'300, 700,
     kUpgradePercents, 80'000, 80'000, false, {}},
}};
static_assert(engine::RowsInOrder(kBusinesses));
inline constexpr std::size_t kBusinessCount = kBusinesses.size();

inline const BusinessRow& BusinessOf(BusinessType type) { return kBusinesses[static_cast<std::size_t>(type)]; }

// The stored keys of one business, in the order the save writer keeps them.
struct BusinessKeys {
  std::string owned, monthlyEarnings, upgradeInt, upgradeTime, upgradeCost;
};
inline BusinessKeys StoredKeysOf(const BusinessRow& b) {
  const std::string s = b.stem;
  return {engine::Spelled(b.irregular.ownedKey, "PlayerOwned" + s), "Player" + s + "MonthlyEarnings",
          "PlayerUpgrade" + s + "Int", "Player" + s + "UpgradeTime", "Player" + s + "UpgradeCost"};
}

// The components whose actions the businesses' buttons run: "Companies.BuyCasino" and
// "CompanyUpgrades.UpgradeCasino".
inline constexpr const char* kCompaniesComponent = "Companies";
inline constexpr const char* kCompanyUpgradesComponent = "CompanyUpgrades";

// The scene's widgets and the operations (action names, without the component) of one business.
struct BusinessNames {
  // Companies.
  std::string buy, openBuy, closeBuy, openSell, closeSell;
  // One buy button per business, shown with it and clickable when the purchase would go through.
  std::string icon, buyButton, closeButton, mainButton, ownedIcon, ownedButton, sellIcon, closeSellButton,
      upgradeBtnActive, upgradeStars;
  // CompanyUpgrades.
  std::string upgrade;
  std::string upgradeButton, upgradeButtonDisplay, upgradeTimeDisplay, upgradeCompleteIcon;
  std::array<std::string, kStarPictures> screenStars, myStars;  // by level (5 and over: the five stars)
};
inline BusinessNames NamesOf(const BusinessRow& b) {
  const std::string S = b.stem, s = engine::LowerFirst(b.stem);
  const BusinessSpellings& x = b.irregular;
  using engine::Spelled;
  BusinessNames n{
      Spelled(x.buy, "Buy" + S), Spelled(x.openBuy, "OpenBuy" + S + "Screen"),
      Spelled(x.closeBuy, "CloseBuy" + S + "Screen"), Spelled(x.openSell, "OpenSell" + S + "Screen"),
      Spelled(x.closeSell, "CloseSell" + S + "Screen"),
      s + "Icon", s + "BuyButton", "close" + S + "Button", "main" + S + "Button",
      Spelled(x.ownedIcon, s + "OwnedIcon"), "owned" + S + "Button", s + "SellIcon", "closeSell" + S + "Button",
      s + "UpgradeBtnActive", s + "UpgradeStars",
      Spelled(x.upgrade, "Upgrade" + S),
      Spelled(x.upgradeButton, "upgrade" + S + "Button"), Spelled(x.upgradeButtonDisplay, s + "UpgradeButtonDisplay"),
      Spelled(x.upgradeTimeDisplay, s + "UpgradeTimeDisplay"),
      Spelled(x.upgradeCompleteIcon, "upgradeCompleteScreen" + S + "Icon"),
      {}, {}};
  for (std::size_t i = 0; i < kStarPictures; ++i) {
    n.screenStars[i] = StarPictureOf(s + "Screen", i);
    n.myStars[i] = StarPictureOf("my" + S, i);
  }
  return n;
}

// The upgrade button's suffix at a level of 0 to 4, naming the next upgrade's percentage.
inline std::string UpgradeSuffixOf(const BusinessRow& b, std::size_t level) {
  return engine::Spelled(b.irregular.upgradeSuffix[level],
                         " Monthly Profit (+ " + std::to_string(b.upgradePercents[level]) + "%)");
}

}  // namespace kolvrane
