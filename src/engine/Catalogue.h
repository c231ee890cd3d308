#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Random.h"  // IntRange, which rows draw from

// What every item family's catalogue is written with. A catalogue is one constexpr table of rows,
// one per item, each row naming its own enumerator in `id`; everything else about an item (the
// names in fields, widgets, actions and stored keys, its texts in both wordings, its numbers) is
// in its row or derived from the row's stem.
namespace engine {

// True when every row's `id` is its own index: a row moved in the table, or an enumerator moved
// in the enum, fails the build instead of putting a price or a text on the wrong item.
template <class Rows>
constexpr bool RowsInOrder(const Rows& rows) {
  std::size_t i = 0;
  for (const auto& row : rows)
    if (static_cast<std::size_t>(row.id) != i++) return false;
  return true;
}

// "BuyStem" -> "buyStem": the stem where a field or widget name begins with it.
inline std::string LowerFirst(std::string_view stem) {
  std::string s(stem);
  if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
  return s;
}

// A row's own spelling where the pattern does not hold for it, else the pattern's.
inline std::string Spelled(const char* irregular, std::string pattern) {
  return irregular ? std::string(irregular) : std::move(pattern);
}

// The action a button runs: the component that registers the operation, then the operation.
inline std::string ActionName(std::string_view who, std::string_view operation) {
  return std::string(who) + "." + std::string(operation);
}

// The text of the build's wording: the iOS build's milder one, or the other.
inline const char* Wording(bool ios, const char* name, const char* iosName) {
  return ios && iosName ? iosName : name;
}

}  // namespace engine
