#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "engine/Catalogue.h"
#include "engine/Scene.h"

namespace kolvrane {

// The store panels' ratings of one to ten. Each shows as ten ready-made pictures, one of them
// active: "buySpeedBar1" rates one, "buySpeedBar10" ten.
enum class Rating : std::size_t {
  BuySpeed, SellSpeed, BuyEscape, SellEscape, BuyDamage, BuyAccuracy, SellDamage, SellAccuracy,
};

struct RatingRow {
  Rating id;
  const char* prefix;
};

inline constexpr std::array<RatingRow, 8> kRatings{{
    {Rating::BuySpeed, "buySpeedBar"},
    {Rating::SellSpeed, "sellSpeedBar"},
    {Rating::BuyEscape, "buyEscapeBar"},
    {Rating::SellEscape, "sellEscapeBar"},
    {Rating::BuyDamage, "buyDamageBar"},
    {Rating::BuyAccuracy, "buyAccuracyBar"},
    {Rating::SellDamage, "sellDamageBar"},
    {Rating::SellAccuracy, "sellAccuracyBar"},
}};
static_assert(engine::RowsInOrder(kRatings));

inline constexpr std::size_t kRatingLevels = 10;

// The pictures of one rating, from one to ten, as the stores look them up and the scene generators
// make them.
inline std::array<std::string, kRatingLevels> RatingBarsOf(const RatingRow& r) {
  std::array<std::string, kRatingLevels> names;
  for (std::size_t n = 0; n < kRatingLevels; ++n) names[n] = r.prefix + std::to_string(n + 1);
  return names;
}

using RatingBars = std::array<engine::GameObject*, kRatingLevels>;

inline RatingBars RequireRatingBars(engine::Scene& scene, Rating rating, const std::string& who) {
  const auto names = RatingBarsOf(kRatings[static_cast<std::size_t>(rating)]);
  RatingBars bars{};
  for (std::size_t n = 0; n < kRatingLevels; ++n) bars[n] = &scene.RequireImage(names[n], who).gameObject();
  return bars;
}

}  // namespace kolvrane
