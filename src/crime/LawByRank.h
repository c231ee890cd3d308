#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "crime/Ranks.h"
#include "engine/Catalogue.h"

namespace kolvrane {

// What the law asks of each empire rank: the bribe that wipes the wanted level and the sentence a
// guilty verdict draws. Dealer's bribe is dearer than Boss's, as the police have always asked.
struct RankLawRow {
  Rank id;
  std::int64_t bribe;
  engine::IntRange years;  // {0, 0}: no years are drawn
  engine::IntRange months;
};

inline constexpr std::array<RankLawRow, kRankCount> kRankLaw{{
    {Rank::Nobody, 1'000, {0, 0}, {3, 5}},
    {Rank::StreetRat, 15'000, {0, 0}, {3, 7}},
    {Rank::OnTheRise, 40'000, {2, 3}, {1, 10}},
    {Rank::Dealer, 800'000, {3, 5}, {1, 10}},
    {Rank::Boss, 500'000, {4, 6}, {1, 10}},
    {Rank::Kingpin, 1'000'000, {5, 7}, {1, 10}},
}};
static_assert(engine::RowsInOrder(kRankLaw));

}  // namespace kolvrane
