/*
 * Defines the ranks as one table, ordered by net worth, that supplies their thresholds, texts and
 * action names, and derives the names of their progress widgets. A rank's enum value is its row
 * number, and code here and in RankSystem casts between the two, so a new rank needs its row at
 * the matching place. kRankCount follows the table's size and sets the length of the arrays that
 * hold one entry per rank.
 */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Catalogue.h"

namespace kolvrane {

// The component whose actions the rank gates are ("RankSystem.StreetRatRankCheck").
inline constexpr const char* kRankSystemComponent = "RankSystem";

// The empire ranks, lowest first.
enum class Rank : std::size_t { Nobody, StreetRat, OnTheRise, Dealer, Boss, Kingpin };

// One rank: the net worth it needs and what its step shows. The step's action names
// ("UnlockStreetRat") and its achievement carry the stem.
struct RankRow {
  Rank id;
  const char* stem;
  const char* name;  // "Empire Rank: " + name
  // The limit is inclusive: 50,000 exactly reaches Street Rat and 49,999 does not.
  std::int64_t requirement;
  const char* flavour;
  // StepTo picks this text over flavour when isAppleIos is set, with no fallback, so it must be
  // filled in even where the two are the same.
  const char* iosFlavour;
  const char* unlocks;
  const char* iosUnlocks;
};

// The first row's texts are empty because StepToNobody shows only the name; from Street Rat on,
// StepTo reads them.
inline constexpr std::array<RankRow, 6> kRanks{{
    {Rank::Nobody, "Nobody", "Nobody", 0, "", "", "", ""},
    {Rank::StreetRat, "StreetRat", "Street Rat", 50'000,
     "Now ranked to Street Rat! More product hits the market. The city takes note of your ascent. Navigate wisely; "
     "the streets are watching",
     "Now ranked Street Rat! More product hits the market. The city takes note of your ascent. Navigate wisely; the "
     "streets are watching",
     "Unlocked: Standard Cars, Weed Lab, Drug Rumours.", "Unlocked: Standard Cars, Afgan Kush Lab, Drug Rumours."},
    {Rank::OnTheRise, "OnTheRise", "On The Rise", 250'000,
     "Surging higher, you're now On The Rise! More product floods the market. Your power expands, but so do the "
     "risks. ",
     "Surging higher, you're now On The Rise! More product floods the market. Your power expands, but so do the "
     "risks. ",
     "Unlocked: Handguns, Helicopters & New Crimes.", "Unlocked: Handguns, Helicopters & New Crimes."},
    {Rank::Dealer, "Dealer", "Dealer", 1'000'000,
     "A tidal wave of product floods the market, fueling the expansion of your empire. In the relentless pursuit of "
     "power, you seize control of the underworld!",
     "A tidal wave of product floods the market, fueling the expansion of your empire. In the relentless pursuit of "
     "power, you seize control of the underworld!",
     "Unlocked: Shotguns, SMGs, Ecstasy Lab, Ice Lab & Luxury Cars.",
     "Unlocked: Shotguns, SMGs, Blue Dream Lab, G13 Lab & Luxury Cars."},
    {Rank::Boss, "Boss", "Boss", 5'000'000,
     "The market's drowning in product, fueling your empire's boom. But, watch out\u2014challenges are hitching a "
     "ride on success.",
     "The market's drowning in product, fueling your empire's boom. But, watch out\u2014challenges are hitching a "
     "ride on success.",
     "Unlocked: Small Planes, Assault Rifles, Cocaine Lab & New Crimes.",
     "Unlocked: Small planes, Assault Rifles, Banana OG Lab & New Crimes."},
    {Rank::Kingpin, "Kingpin", "Kingpin", 25'000'000,
     "Finally, you're the Kingpin\u2014the one at the top. The streets are painted with the stories of your rise, not "
     "in ink, but in blood. No more playing games; you're the real deal!",
     "Finally, you're the Kingpin\u2014the one at the top. The streets are painted with the stories of your rise, not "
     "in ink, but in blood. No more playing games; you're the real deal!",
     "Unlocked: Elite Cars, Jet Planes, Sniper Rifles & Jules Jewels.",
     "Unlocked: Elite Cars, Jet Planes, Sniper Rifles & Jules Jewels."},
}};
// RankOf and StepTo index by enum value; a row out of place would give a rank another's name and
// texts, so the order is checked at compile time.
static_assert(engine::RowsInOrder(kRanks));
inline constexpr std::size_t kRankCount = kRanks.size();

inline const RankRow& RankOf(Rank rank) { return kRanks[static_cast<std::size_t>(rank)]; }

// The home screen's rank progress: a bar per rank, "rank1Bar" for the first, and a star per rank
// above the first, "fullStar1" for the second.
inline std::string RankBarOf(Rank rank) { return "rank" + std::to_string(static_cast<std::size_t>(rank) + 1) + "Bar"; }
// There is no + 1 here, unlike the bars: Street Rat, value 1, has "rank2Bar" but "fullStar1".
// Nobody has no star, so Wire starts at Street Rat.
inline std::string FullStarOf(Rank rank) { return "fullStar" + std::to_string(static_cast<std::size_t>(rank)); }

}  // namespace kolvrane
