#pragma once
#include <array>
#include <cstddef>

#include "business/Companies.h"
#include "stores/Aircraft.h"
#include "stores/GunStore.h"
#include "stores/JewleryStore.h"
#include "stores/MotorCars.h"
#include "stores/Residential.h"
#include "stores/Weapons.h"

// The stored keys that no family's table derives. The keys are spelled as the stores of earlier
// versions hold them, misspellings included; never "correct" one.
namespace kolvrane::stored {

// The slot and the money format marker: read before the families' tables are walked, and written
// by a new game as well as by every save.
inline constexpr const char* kSlot = "SavedGameSlot1";
inline constexpr const char* kTemp = "Temp";

// The store families' and the businesses' keys, each row in the family's stored order, until the
// families' catalogues take them over.

struct BusinessKeys {
  std::size_t business;  // row of Companies::businesses and CompanyUpgrades::upgrades
  const char* owned;
  const char* monthlyEarnings;
  const char* upgradeInt;
  const char* upgradeTime;
  const char* upgradeCost;
};

// One flag or count of an item family; `item` is the item's row in its component.
struct ItemKey {
  std::size_t item;
  const char* key;
};

// In AmmoKind order.
inline constexpr std::array<const char*, kAmmoKinds> kAmmoKeys{
    "PlayerOwnedHandgunAmmo", "PlayerOwnedShotgunAmmo", "PlayerOwnedAssaultRifleAmmo", "PlayerOwnedSubmachineGunAmmo",
    "PlayerOwnedSniperRifleAmmo"};

inline constexpr const char* kOnFootSelected = "PlayerSelectedOnFoot";
inline constexpr const char* kAircraftOnFootSelected = "PlayerSelectedAircraftOnFoot";

inline constexpr std::array<BusinessKeys, kBusinessCount> kBusinessKeys{{
    {0, "PlayerOwnedNightClub", "PlayerNightClubMonthlyEarnings", "PlayerUpgradeNightClubInt", "PlayerNightClubUpgradeTime", "PlayerNightClubUpgradeCost"},
    {1, "PlayerOwnedCasino", "PlayerCasinoMonthlyEarnings", "PlayerUpgradeCasinoInt", "PlayerCasinoUpgradeTime", "PlayerCasinoUpgradeCost"},
    {2, "PlayerOwnedEstateAgency", "PlayerEstateAgencyMonthlyEarnings", "PlayerUpgradeEstateAgencyInt", "PlayerEstateAgencyUpgradeTime", "PlayerEstateAgencyUpgradeCost"},
    {3, "PlayerOwnedRestaurant", "PlayerRestaurantMonthlyEarnings", "PlayerUpgradeRestaurantInt", "PlayerRestaurantUpgradeTime", "PlayerRestaurantUpgradeCost"},
    {4, "PlayerOwnedBar", "PlayerBarMonthlyEarnings", "PlayerUpgradeBarInt", "PlayerBarUpgradeTime", "PlayerBarUpgradeCost"},
    {5, "PlayerOwnedWarehouse", "PlayerWarehouseMonthlyEarnings", "PlayerUpgradeWarehouseInt", "PlayerWarehouseUpgradeTime", "PlayerWarehouseUpgradeCost"},
    {6, "PlayerOwnedTaxiOffice", "PlayerTaxiOfficeMonthlyEarnings", "PlayerUpgradeTaxiOfficeInt", "PlayerTaxiOfficeUpgradeTime", "PlayerTaxiOfficeUpgradeCost"},
    {7, "PlayerOwnedFactory", "PlayerFactoryMonthlyEarnings", "PlayerUpgradeFactoryInt", "PlayerFactoryUpgradeTime", "PlayerFactoryUpgradeCost"},
    {8, "PlayerOwnedLaundrette", "PlayerLaundretteMonthlyEarnings", "PlayerUpgradeLaundretteInt", "PlayerLaundretteUpgradeTime", "PlayerLaundretteUpgradeCost"},
    {9, "PlayerOwnedNewspaperStand", "PlayerNewspaperStandMonthlyEarnings", "PlayerUpgradeNewspaperStandInt", "PlayerNewspaperStandUpgradeTime", "PlayerNewspaperStandUpgradeCost"},
    {10, "PlayerOwnedHotel", "PlayerHotelMonthlyEarnings", "PlayerUpgradeHotelInt", "PlayerHotelUpgradeTime", "PlayerHotelUpgradeCost"},
    {11, "PlayerOwnedIceCreamVan", "PlayerIceCreamVanMonthlyEarnings", "PlayerUpgradeIceCreamVanInt", "PlayerIceCreamVanUpgradeTime", "PlayerIceCreamVanUpgradeCost"},
    {12, "PlayerOwnedCarWash", "PlayerCarWashMonthlyEarnings", "PlayerUpgradeCarWashInt", "PlayerCarWashUpgradeTime", "PlayerCarWashUpgradeCost"},
    {13, "PlayerOwnedBarberShop", "PlayerBarberShopMonthlyEarnings", "PlayerUpgradeBarberShopInt", "PlayerBarberShopUpgradeTime", "PlayerBarberShopUpgradeCost"},
    {14, "PlayerOwnedTravelAgency", "PlayerTravelAgencyMonthlyEarnings", "PlayerUpgradeTravelAgencyInt", "PlayerTravelAgencyUpgradeTime", "PlayerTravelAgencyUpgradeCost"},
    {15, "PlayerOwnedSnookerClub", "PlayerSnookerClubMonthlyEarnings", "PlayerUpgradeSnookerClubInt", "PlayerSnookerClubUpgradeTime", "PlayerSnookerClubUpgradeCost"},
    {16, "PlayerOwnedGolfClub", "PlayerGolfClubMonthlyEarnings", "PlayerUpgradeGolfClubInt", "PlayerGolfClubUpgradeTime", "PlayerGolfClubUpgradeCost"},
    {17, "PlayerOwnedSpa", "PlayerSpaMonthlyEarnings", "PlayerUpgradeSpaInt", "PlayerSpaUpgradeTime", "PlayerSpaUpgradeCost"},
    {18, "PlayerOwnedCoffeeShop", "PlayerCoffeeShopMonthlyEarnings", "PlayerUpgradeCoffeeShopInt", "PlayerCoffeeShopUpgradeTime", "PlayerCoffeeShopUpgradeCost"},
    {19, "PlayerOwnedBurgerVan", "PlayerBurgerVanMonthlyEarnings", "PlayerUpgradeBurgerVanInt", "PlayerBurgerVanUpgradeTime", "PlayerBurgerVanUpgradeCost"},
    {20, "PlayerOwnedConstructionCompany", "PlayerConstructionCompanyMonthlyEarnings", "PlayerUpgradeConstructionCompanyInt", "PlayerConstructionCompanyUpgradeTime", "PlayerConstructionCompanyUpgradeCost"},
    {21, "PlayerOwnedSportsBar", "PlayerSportsBarMonthlyEarnings", "PlayerUpgradeSportsBarInt", "PlayerSportsBarUpgradeTime", "PlayerSportsBarUpgradeCost"},
    {22, "PlayerOwnedClothingStore", "PlayerClothingStoreMonthlyEarnings", "PlayerUpgradeClothingStoreInt", "PlayerClothingStoreUpgradeTime", "PlayerClothingStoreUpgradeCost"},
    {23, "PlayerOwnedDoughnutStore", "PlayerDoughnutStoreMonthlyEarnings", "PlayerUpgradeDoughnutStoreInt", "PlayerDoughnutStoreUpgradeTime", "PlayerDoughnutStoreUpgradeCost"},
    {24, "PlayerOwnedCornerStore", "PlayerCornerStoreMonthlyEarnings", "PlayerUpgradeCornerStoreInt", "PlayerCornerStoreUpgradeTime", "PlayerCornerStoreUpgradeCost"},
    {25, "PlayerOwnedRumFactory", "PlayerRumFactoryMonthlyEarnings", "PlayerUpgradeRumFactoryInt", "PlayerRumFactoryUpgradeTime", "PlayerRumFactoryUpgradeCost"},
    {26, "PlayerOwnedSoftDrinkCompany", "PlayerSoftDrinkCompanyMonthlyEarnings", "PlayerUpgradeSoftDrinkCompanyInt", "PlayerSoftDrinkCompanyUpgradeTime", "PlayerSoftDrinkCompanyUpgradeCost"},
    {27, "PlayerOwnedHairSalon", "PlayerHairSalonMonthlyEarnings", "PlayerUpgradeHairSalonInt", "PlayerHairSalonUpgradeTime", "PlayerHairSalonUpgradeCost"},
    {28, "PlayerOwnedPetShop", "PlayerPetShopMonthlyEarnings", "PlayerUpgradePetShopInt", "PlayerPetShopUpgradeTime", "PlayerPetShopUpgradeCost"},
    {29, "PlayerOwnedPharmacy", "PlayerPharmacyMonthlyEarnings", "PlayerUpgradePharmacyInt", "PlayerPharmacyUpgradeTime", "PlayerPharmacyUpgradeCost"},
    {30, "PlayerOwnedTattooStudio", "PlayerTattooStudioMonthlyEarnings", "PlayerUpgradeTattooStudioInt", "PlayerTattooStudioUpgradeTime", "PlayerTattooStudioUpgradeCost"},
    {31, "PlayerOwnedLiquorStore", "PlayerLiquorStoreMonthlyEarnings", "PlayerUpgradeLiquorStoreInt", "PlayerLiquorStoreUpgradeTime", "PlayerLiquorStoreUpgradeCost"},
    {32, "PlayerOwnedArcade", "PlayerArcadeMonthlyEarnings", "PlayerUpgradeArcadeInt", "PlayerArcadeUpgradeTime", "PlayerArcadeUpgradeCost"},
    {33, "PlayerOwnedCigareetteCompany", "PlayerCigaretteCompanyMonthlyEarnings", "PlayerUpgradeCigaretteCompanyInt", "PlayerCigaretteCompanyUpgradeTime", "PlayerCigaretteCompanyUpgradeCost"},
    {34, "PlayerOwnedAirline", "PlayerAirlineMonthlyEarnings", "PlayerUpgradeAirlineInt", "PlayerAirlineUpgradeTime", "PlayerAirlineUpgradeCost"},
    {35, "PlayerOwnedOilCompany", "PlayerOilCompanyMonthlyEarnings", "PlayerUpgradeOilCompanyInt", "PlayerOilCompanyUpgradeTime", "PlayerOilCompanyUpgradeCost"},
    {36, "PlayerOwnedMotorCarCompany", "PlayerMotorCarCompanyMonthlyEarnings", "PlayerUpgradeMotorCarCompanyInt", "PlayerMotorCarCompanyUpgradeTime", "PlayerMotorCarCompanyUpgradeCost"},
    {37, "PlayerOwnedCourierCompany", "PlayerCourierCompanyMonthlyEarnings", "PlayerUpgradeCourierCompanyInt", "PlayerCourierCompanyUpgradeTime", "PlayerCourierCompanyUpgradeCost"},
    {38, "PlayerOwnedLawFirm", "PlayerLawFirmMonthlyEarnings", "PlayerUpgradeLawFirmInt", "PlayerLawFirmUpgradeTime", "PlayerLawFirmUpgradeCost"},
    {39, "PlayerOwnedZoo", "PlayerZooMonthlyEarnings", "PlayerUpgradeZooInt", "PlayerZooUpgradeTime", "PlayerZooUpgradeCost"},
    {40, "PlayerOwnedArtMuseum", "PlayerArtMuseumMonthlyEarnings", "PlayerUpgradeArtMuseumInt", "PlayerArtMuseumUpgradeTime", "PlayerArtMuseumUpgradeCost"},
    {41, "PlayerOwnedFightClub", "PlayerFightClubMonthlyEarnings", "PlayerUpgradeFightClubInt", "PlayerFightClubUpgradeTime", "PlayerFightClubUpgradeCost"},
}};

inline constexpr std::array<ItemKey, kSafeHouseCount> kSafeHouseKeys{{
    {0, "PlayerOwnedHostel"},
    {1, "PlayerOwnedShack"},
    {2, "PlayerOwnedMotel"},
    {3, "PlayerOwnedCaravan"},
    {4, "PlayerOwnedBoatHouse"},
    {5, "PlayerOwnedStudioApartment"},
    {9, "PlayerOwnedApartment"},
    {6, "PlayerOwnedBungalow"},
    {7, "PlayerOwnedCottage"},
    {8, "PlayerOwnedHouse"},
    {10, "PlayerOwnedLuxuryApartment"},
    {11, "PlayerOwnedPenthouse"},
    {12, "PlayerOwnedVilla"},
    {13, "PlayerOwnedMansion"},
    {14, "PlayerOwnedTown"},
    {15, "PlayerOwnedIsland"},
}};

inline constexpr std::array<ItemKey, kBuyableWeaponCount> kWeaponOwnedKeys{{
    {0, "PlayerOwnedKnife"},
    {1, "PlayerOwnedBaseballBat"},
    {2, "PlayerOwnedAxe"},
    {3, "PlayerOwnedSword"},
    {4, "PlayerOwnedGlock17"},
    {5, "PlayerOwnedBeretta92"},
    {6, "PlayerOwnedSmithAndWeston"},
    {7, "PlayerOwnedHKUSP"},
    {8, "PlayerOwnedFNFiveSeven"},
    {9, "PlayerOwnedBerettaDT11"},
    {10, "PlayerOwnedBlasterF3"},
    {11, "PlayerOwnedRemington870"},
    {12, "PlayerOwnedBrowningBPS"},
    {13, "PlayerOwnedConnecticutShotgun"},
    {14, "PlayerOwnedM16"},
    {15, "PlayerOwnedFNScar"},
    {16, "PlayerOwnedGalil"},
    {17, "PlayerOwnedAk47"},
    {18, "PlayerOwnedAk103"},
    {19, "PlayerOwnedMp5"},
    {20, "PlayerOwnedUzi"},
    {21, "PlayerOwnedFNP90"},
    {22, "PlayerOwnedUMP"},
    {23, "PlayerOwnedMac10"},
    {24, "PlayerOwnedBerettaM82"},
    {25, "PlayerOwnedSteyrSSG69"},
    {26, "PlayerOwnedBerettaM95"},
    {27, "PlayerOwnedM24"},
    {28, "PlayerOwnedTac50"},
}};

inline constexpr std::array<ItemKey, kWeaponCount> kWeaponSelectedKeys{{
    {0, "PlayerSelectedKnuckleDuster"},
    {1, "PlayerSelectedKnife"},
    {2, "PlayerSelectedBaseballBat"},
    {3, "PlayerSelectedAxe"},
    {4, "PlayerSelectedSword"},
    {5, "PlayerSelectedGlock17"},
    {6, "PlayerSelectedBeretta92"},
    {7, "PlayerSelectedSmithAndWeston"},
    {8, "PlayerSelectedHKUSP"},
    {9, "PlayerSelectedFNFiveSeven"},
    {10, "PlayerSelectedBerettaDT11"},
    {11, "PlayerSelectedBlasterF3"},
    {12, "PlayerSelectedRemington870"},
    {13, "PlayerSelectedBrowningBPS"},
    {14, "PlayerSelectedConnecticutShotgun"},
    {15, "PlayerSelectedM16"},
    {16, "PlayerSelectedFNScar"},
    {17, "PlayerSelectedGalil"},
    {18, "PlayerSelectedAk47"},
    {19, "PlayerSelectedAk103"},
    {20, "PlayerSelectedMp5"},
    {21, "PlayerSelectedUzi"},
    {22, "PlayerSelectedFNP90"},
    {23, "PlayerSelectedUMP"},
    {24, "PlayerSelectedMac10"},
    {25, "PlayerSelectedBerettaM82"},
    {26, "PlayerSelectedSteyrSSG69"},
    {27, "PlayerSelectedBerettaM95"},
    {28, "PlayerSelectedM24"},
    {29, "PlayerSelectedTac50"},
}};

inline constexpr std::array<ItemKey, kVehicleCount> kVehicleOwnedKeys{{
    {0, "PlayerOwnedScooter"},
    {1, "PlayerOwnedSkateboard"},
    {2, "PlayerOwnedGolfCart"},
    {3, "PlayerOwnedBicycle"},
    {4, "PlayerOwnedRollerSkates"},
    {5, "PlayerOwnedFordMondeo"},
    {6, "PlayerOwnedMazdaMx5"},
    {7, "PlayerOwnedLexusLs"},
    {8, "PlayerOwnedToyotaCorolla"},
    {9, "PlayerOwnedGolfGti"},
    {10, "PlayerOwnedToyotaCelica"},
    {11, "PlayerOwnedMazdaRx8"},
    {12, "PlayerOwnedFordEscort"},
    {13, "PlayerOwnedRangeRover"},
    {14, "PlayerOwnedMustangGT"},
    {15, "PlayerOwnedBmw3Series"},
    {16, "PlayerOwnedAudiA5"},
    {17, "PlayerOwnedBmwX3"},
    {18, "PlayerOwnedMercadesCClass"},
    {19, "PlayerOwnedJaguarXf"},
    {20, "PlayerOwnedBmwZ4"},
    {21, "PlayerOwnedFerrariF8"},
    {22, "PlayerOwnedAstonMartinVantage"},
    {23, "PlayerOwnedAudiR8"},
    {24, "PlayerOwnedBentleyGT"},
    {25, "PlayerOwnedMcLarenMp4"},
    {26, "PlayerOwnedBuggatiVeyron"},
}};

inline constexpr std::array<ItemKey, kVehicleCount> kVehicleSelectedKeys{{
    {0, "PlayerSelectedScooter"},
    {1, "PlayerSelectedSkateboard"},
    {2, "PlayerSelectedGolfCart"},
    {3, "PlayerSelectedBicycle"},
    {4, "PlayerSelectedRollerSkates"},
    {5, "PlayerSelectedFordMondeo"},
    {6, "PlayerSelectedMazdaMx5"},
    {7, "PlayerSelectedLexusLs"},
    {8, "PlayerSelectedToyotaCorolla"},
    {9, "PlayerSelectedGolfGti"},
    {10, "PlayerSelectedToyotaCelica"},
    {11, "PlayerSelectedMazdaRx8"},
    {12, "PlayerSelectedFordEscort"},
    {13, "PlayerSelectedRangeRover"},
    {14, "PlayerSelectedMustangGT"},
    {15, "PlayerSelectedBmw3Series"},
    {16, "PlayerSelectedAudiA5"},
    {17, "PlayerSelectedBmwX3"},
    {18, "PlayerSelectedMercadesCClass"},
    {19, "PlayerSelectedJaguarXf"},
    {20, "PlayerSelectedBmwZ4"},
    {21, "PlayerSelectedFerrariF8"},
    {22, "PlayerSelectedAstonMartinVantage"},
    {23, "PlayerSelectedAudiR8"},
    {24, "PlayerSelectedBentleyGT"},
    {25, "PlayerSelectedMcLarenMp4"},
    {26, "PlayerSelectedBuggatiVeyron"},
}};

inline constexpr std::array<ItemKey, kAircraftCount> kAircraftOwnedKeys{{
    {0, "PlayerOwnedAugustaWestland139"},
    {1, "PlayerOwnedBell206BJetRanger"},
    {2, "PlayerOwnedBell222"},
    {3, "PlayerOwnedEurocopter120Colibri"},
    {4, "PlayerOwnedRobinsonR22"},
    {5, "PlayerOwnedCessna172"},
    {6, "PlayerOwnedCirrusSR22"},
    {7, "PlayerOwnedDiamondDA40"},
    {8, "PlayerOwnedMooneyM20"},
    {9, "PlayerOwnedPiperPA28Cherokee"},
    {10, "PlayerOwnedEmbraerLegacy600"},
    {11, "PlayerOwnedGulfstreamG550"},
    {12, "PlayerOwnedHawker4000"},
    {13, "PlayerOwnedLearjet45"},
}};

inline constexpr std::array<ItemKey, kAircraftCount> kAircraftSelectedKeys{{
    {0, "PlayerSelectedAircraftAugustaWestland139"},
    {1, "PlayerSelectedAircraftBell206BJetRanger"},
    {2, "PlayerSelectedAircraftBell222"},
    {3, "PlayerSelectedAircraftEurocopter120Colibri"},
    {4, "PlayerSelectedAircraftRobinsonR22"},
    {5, "PlayerSelectedAircraftCessna172"},
    {6, "PlayerSelectedAircraftCirrusSR22"},
    {7, "PlayerSelectedAircraftDiamondDA40"},
    {8, "PlayerSelectedAircraftMooneyM20"},
    {9, "PlayerSelectedAircraftPiperPA28Cherokee"},
    {10, "PlayerSelectedAircraftEmbraerLegacy600"},
    {11, "PlayerSelectedAircraftGulfstreamG550"},
    {12, "PlayerSelectedAircraftHawker4000"},
    {13, "PlayerSelectedAircraftLearjet45"},
}};

inline constexpr std::array<ItemKey, kJewelCount> kJewelKeys{{
    {0, "PlayerOwnedGoldWatch"},
    {1, "PlayerOwnedSmartWatch"},
    {2, "PlayerOwnedBlueFaceGoldWatch"},
    {3, "PlayerOwnedRarePocketWatch"},
    {4, "PlayerOwnedBlackWatch"},
    {5, "PlayerOwnedBlueWatch"},
    {6, "PlayerOwnedRedWatch"},
    {7, "PlayerOwnedSkullRing"},
    {8, "PlayerOwnedDiamondRing"},
    {9, "PlayerOwnedGoldRing"},
    {10, "PlayerOwnedEmeraldRing"},
    {11, "PlayerOwnedRubyRing"},
    {12, "PlayerOwnedGoldBoxRing"},
    {13, "PlayerOwnedDiamondNecklace"},
    {14, "PlayerOwnedDollarNecklace"},
    {15, "PlayerOwnedGoldNecklace"},
    {16, "PlayerOwnedLocketNecklace"},
    {17, "PlayerOwnedMedallionNecklace"},
    {18, "PlayerOwnedPearlNecklace"},
}};
}  // namespace kolvrane::stored
