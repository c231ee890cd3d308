#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Money.h"
#include "engine/Store.h"

// A stored value bound to the field it mirrors: its key, what a stored game may hold there, what a
// new game starts from and what stands in for a damaged value. A family's bindings, in the order
// its loader reads them, are all that the loader and the writer know of its keys, so the two
// cannot drift apart.
namespace kolvrane::stored {

// Upper bounds for what a stored game may hold. Far beyond anything play reaches, and far enough
// from the type's limit that the sums and increments of play cannot overflow from there.
inline constexpr std::int64_t kMaxCount = 1'000'000'000;
inline constexpr std::int64_t kMaxMoney = engine::kMoneyBound;  // cash and net worth, which play holds there
inline constexpr std::int64_t kMaxValue = 1'000'000'000'000'000;      // owned values and earnings
inline constexpr float kMaxFloat = 1e15f;

// A whole number within [lo, hi]. Missing, of another type or below lo, the fallback stands in;
// above hi, the bound itself, the nearest valid value.
struct IntValue {
  std::variant<int*, std::int64_t*> field;
  std::int64_t lo, hi;
  std::optional<std::int64_t> newGame;   // none: a hook of the family sets it, or nothing does
  std::optional<std::int64_t> fallback;  // none: the field keeps the value it has
};

// 1 or 0; anything but 1 reads as 0, as the loaders have always tested.
struct FlagValue {
  std::int32_t* field;
  std::optional<std::int32_t> newGame;
};

// Within [lo, hi]; a damaged one reads as the new game's value.
struct FloatValue {
  float* field;
  float lo, hi;
  float newGame;
};

// A damaged one reads as an empty text. A new game draws its own.
struct TextValue {
  std::string* field;
};

// Cash or net worth: a decimal text, or the integer of the format before it. What stands in for
// an unreadable sum is the family's to say. `text` keeps the stored text.
struct MoneyValue {
  engine::Money* field;
  std::string* text;
  std::int64_t newGame;
};

struct Binding {
  using Value = std::variant<IntValue, FlagValue, FloatValue, TextValue, MoneyValue>;
  Binding(std::string k, Value v) : key(std::move(k)), value(std::move(v)) {}

  std::string key;
  Value value;
  // Read only while this flag is 1, as a lab's figures are read only for an owned lab; the writer
  // writes it whatever the flag.
  const std::int32_t* onlyWhile = nullptr;
  // A key the stores of earlier versions do not hold: without it the value is a new game's, and
  // nothing is damaged.
  bool addedLater = false;
  // Runs once a stored game's value is read, for what follows from it.
  std::function<void()> then;
};

// One family's bindings in its stored load order.
using Family = std::vector<Binding>;

// ---- The table's rows. ----

// A new game starts from `newGame` (none: from what a hook of the family sets, or from nothing),
// and a damaged value reads as it (none: the field keeps its value).
template <class T>
Binding Int(std::string key, T& field, std::int64_t lo, std::int64_t hi, std::optional<std::int64_t> newGame) {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>);
  // The range keeps a stored value within the field: nothing is narrowed on the way in.
  using Limits = std::numeric_limits<T>;
  const auto fits = [](std::int64_t v) { return v >= Limits::min() && v <= Limits::max(); };
  if (!fits(lo) || !fits(hi) || (newGame && !fits(*newGame)))
    throw std::logic_error("the range of \"" + key + "\" does not fit its field");
  return {std::move(key), IntValue{&field, lo, hi, newGame, newGame}};
}
// Set by a hook in a new game (a draw), and read as `fallback` when damaged.
template <class T>
Binding Drawn(std::string key, T& field, std::int64_t lo, std::int64_t hi, std::int64_t fallback) {
  Binding b = Int(std::move(key), field, lo, hi, fallback);
  std::get<IntValue>(b.value).newGame = std::nullopt;
  return b;
}
// Left as it is by a new game, and kept when damaged: a price the game sets by itself.
inline Binding Kept(std::string key, std::int64_t& field, std::int64_t lo, std::int64_t hi) {
  return Int(std::move(key), field, lo, hi, std::nullopt);
}
inline Binding Flag(std::string key, std::int32_t& field, std::optional<std::int32_t> newGame) {
  return {std::move(key), FlagValue{&field, newGame}};
}
inline Binding Float(std::string key, float& field, float lo, float hi, float newGame) {
  return {std::move(key), FloatValue{&field, lo, hi, newGame}};
}
inline Binding Text(std::string key, std::string& field) { return {std::move(key), TextValue{&field}}; }
inline Binding Money(std::string key, engine::Money& field, std::string& text, std::int64_t newGame) {
  return {std::move(key), MoneyValue{&field, &text, newGame}};
}
// The binding of a key that older stores lack.
inline Binding AddedLater(Binding b) {
  b.addedLater = true;
  return b;
}
// The binding, with what follows from its value once a stored game's is read.
inline Binding Then(Binding b, std::function<void()> then) {
  b.then = std::move(then);
  return b;
}

// ---- Walking the tables. ----

// "Stored game: "KEY" WHAT", at warning level: every replacement names its key.
void Warn(const std::string& key, const std::string& what);
std::string Show(std::int64_t i);
std::string Show(float f);

// A sum of money that no stored value stands for.
struct Unreadable {
  std::string key;
  const engine::Money* field;
};

// A stored game's values, checked. Each replacement is logged with its key.
class Reader {
 public:
  explicit Reader(const engine::KeyValueStore& store) : store_(store) {}

  std::int64_t Int(const std::string& key, std::int64_t fallback, std::int64_t lo, std::int64_t hi) const;
  float Float(const std::string& key, float fallback, float lo, float hi) const;
  std::string Text(const std::string& key) const;
  std::int32_t Flag(const std::string& key) const;
  std::optional<std::int64_t> Money(const std::string& key, bool asText, std::string& text) const;

  // Reads the family into its fields, in its order. The sums of money that could not be read are
  // left as they were and returned, for the family to replace.
  std::vector<Unreadable> Read(const Family& family, bool moneyAsText = true) const;

 private:
  const engine::KeyValueStore& store_;
};

// Sets every field that a new game starts from a value.
void StartNewGame(const Family& family);
// Writes every binding of the family.
void Write(engine::KeyValueStore& store, const Family& family);

}  // namespace kolvrane::stored
