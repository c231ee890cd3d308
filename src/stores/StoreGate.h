#pragma once
#include "crime/Ranks.h"

namespace kolvrane {

// The empire-rank gate in front of a store's list, a section of it or one item:
// the rank it needs, its operation (RankSystem.<operation>), the item word of its warning and the
// lock icon that the rank hides, spelled as the rank system spells them. An entry without a gate
// (`operation` null) is open from the start; its `rank` is Nobody and means nothing.
struct StoreGate {
  Rank rank = Rank::Nobody;
  const char* operation = nullptr;
  const char* word = nullptr;
  const char* lockIcon = nullptr;
};

constexpr bool Gated(const StoreGate& gate) { return gate.operation != nullptr; }

}  // namespace kolvrane
