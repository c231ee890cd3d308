/*
 * Walks a family's bindings in three ways: reading a stored game into the bound fields, setting
 * the fields for a new game, and writing the fields to the store. Each walk visits the binding's
 * value with one lambda per kind, so a kind added to the variant does not compile until all three
 * handle it. In a read, a binding may be passed over or started as new; otherwise its value goes
 * through the typed, checking method, lands in the field, and the hook runs last. The order of the
 * family matters, since a field read early can decide whether later ones are read.
 */
#include "save/StoredBindings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Log.h"

namespace kolvrane::stored {

namespace {

std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

// Digits with an optional leading minus, nothing else, within 64 bits: the form the writer uses.
std::optional<std::int64_t> ParseMoney(const std::string& text) {
  if (text.empty() || text == "-") return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is no digit, so the end must be reached as well:
  // "12x" parses 12 but is refused here, and so is "9223372036854775808", one past the largest
  // value.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Gathers the call operators of several lambdas into one object, so that std::visit picks the
// lambda by the type held.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Within the field's range: the builders allow no other, so nothing is narrowed.
template <class T>
void Assign(T* field, std::int64_t value) {
  *field = static_cast<T>(value);
}

// Sets the field as a new game does.
void StartNew(const Binding& b);

}  // namespace

void Warn(const std::string& key, const std::string& what) {
  engine::Log::Warning("Stored game: " + Quoted(key) + " " + what);
}

std::string Show(float f) { return std::to_string(f); }
std::string Show(std::int64_t i) { return std::to_string(i); }

// ---- Reading, checked. ----

std::int64_t Reader::Int(const std::string& key, std::int64_t fallback, std::int64_t lo, std::int64_t hi) const {
  // The fallback is returned as given, not checked against the range. The drug prices rely on it:
  // their range starts at 1 and their fallback is 0, which marks a price to be drawn anew.
  const auto& values = store_.values();
  const auto it = values.find(key);
  if (it == values.end()) {
    Warn(key, "is missing; using " + Show(fallback));
    return fallback;
  }
  const auto* value = std::get_if<std::int64_t>(&it->second);
  if (!value) {
    Warn(key, "is not an integer; using " + Show(fallback));
    return fallback;
  }
  // Below the range there is nothing to be near to: the new game's value stands in. Above it the
  // bound itself is the nearest valid value.
  if (*value < lo) {
    Warn(key, "holds " + Show(*value) + ", below " + Show(lo) + "; using " + Show(fallback));
    return fallback;
  }
  if (*value > hi) {
    Warn(key, "holds " + Show(*value) + ", above " + Show(hi) + "; using " + Show(hi));
    return hi;
  }
  return *value;
}

float Reader::Float(const std::string& key, float fallback, float lo, float hi) const {
  const auto& values = store_.values();
  const auto it = values.find(key);
  if (it == values.end()) {
    Warn(key, "is missing; using " + Show(fallback));
    return fallback;
  }
  // The type must match exactly: an integer under this key is not converted, and the fallback is
  // used.
  const auto* value = std::get_if<float>(&it->second);
  if (!value) {
    Warn(key, "is not a number; using " + Show(fallback));
    return fallback;
  }
  // NaN compares false with both bounds and would pass as valid without the finite test; positive
  // infinity would be clamped to hi instead of taking the fallback.
  if (!std::isfinite(*value) || *value < lo) {
    Warn(key, "holds " + Show(*value) + ", out of range; using " + Show(fallback));
    return fallback;
  }
  if (*value > hi) {
    Warn(key, "holds " + Show(*value) + ", above " + Show(hi) + "; using " + Show(hi));
    return hi;
  }
  return *value;
}

std::string Reader::Text(const std::string& key) const {
  const auto& values = store_.values();
  const auto it = values.find(key);
  if (it == values.end()) {
    Warn(key, "is missing; using an empty text");
    return {};
  }
  const auto* value = std::get_if<std::string>(&it->second);
  if (!value) {
    Warn(key, "is not a text; using an empty text");
    return {};
  }
  return *value;
}

std::int32_t Reader::Flag(const std::string& key) const {
  using Limits = std::numeric_limits<std::int64_t>;
  // The full range keeps Int from clamping. With a range of 0 to 1, a stored 2 would come back as
  // 1 and turn the flag on; so it arrives as 2, is logged and reads as 0.
  const std::int64_t value = Int(key, 0, Limits::min(), Limits::max());
  if (value != 0 && value != 1) Warn(key, "holds " + Show(value) + ", not a flag; read as 0");
  return value == 1 ? 1 : 0;
}

std::optional<std::int64_t> Reader::Money(const std::string& key, bool asText, std::string& text) const {
  const auto& values = store_.values();
  const auto it = values.find(key);
  std::optional<std::int64_t> money;
  if (it == values.end()) {
    Warn(key, "is missing");
  } else if (const auto* s = std::get_if<std::string>(&it->second)) {
    // Kept even if it does not parse. A missing value or a stored number leaves the caller's text
    // as it was.
    text = *s;
    money = ParseMoney(*s);
    if (!money) Warn(key, "holds \"" + *s + "\", not a whole number of dollars");
    else if (!asText) Warn(key, "holds a text where the older format keeps a number; reading the text");
  } else if (const auto* i = std::get_if<std::int64_t>(&it->second)) {
    money = *i;
    if (asText) Warn(key, "holds a number where a text is kept; reading the number");
  } else {
    Warn(key, "is not a sum of money");
  }
  if (money && (*money < -kMaxMoney || *money > kMaxMoney)) {
    const std::int64_t clamped = std::clamp(*money, -kMaxMoney, kMaxMoney);
    Warn(key, "holds " + Show(*money) + ", out of range; using " + Show(clamped));
    money = clamped;
  }
  return money;
}

// ---- The walks. ----

std::vector<Unreadable> Reader::Read(const Family& family, bool moneyAsText) const {
  std::vector<Unreadable> unreadable;
  for (const Binding& b : family) {
    // Looked up during the walk, so the flag's own binding must come earlier in the family. A
    // binding passed over here keeps its field, logs nothing and does not run its hook.
    if (b.onlyWhile && *b.onlyWhile != 1) continue;
    if (b.addedLater && !store_.HasKey(b.key)) {
      StartNew(b);
      if (b.then) b.then();
      continue;
    }
    const auto read = Overloaded{
        [&](const IntValue& v) {
          // Without a fallback the field's present value is handed in and comes back: with a lower
          // bound of 0, a stored -5 leaves a price of 300 at 300.
          std::visit([&](auto* field) { Assign(field, Int(b.key, v.fallback.value_or(*field), v.lo, v.hi)); },
                     v.field);
        },
        [&](const FlagValue& v) { *v.field = Flag(b.key); },
        [&](const FloatValue& v) { *v.field = Float(b.key, v.newGame, v.lo, v.hi); },
        [&](const TextValue& v) { *v.field = Text(b.key); },
        [&](const MoneyValue& v) {
          std::string text;
          const std::optional<std::int64_t> money = Money(b.key, moneyAsText, text);
          // A sum that was missing or stored as a number empties the bound text here; in the older
          // format the text is not touched.
          if (moneyAsText) *v.text = text;
          if (money)
            *v.field = *money;
          else
            unreadable.push_back({b.key, v.field});
        },
    };
    std::visit(read, b.value);
    // Runs after a replaced value too, and for a sum of money just listed as unreadable, whose
    // field still holds its earlier value.
    if (b.then) b.then();
  }
  return unreadable;
}

namespace {

void StartNew(const Binding& b) {
  const auto start = Overloaded{
      [](const IntValue& v) {
        if (v.newGame) std::visit([&v](auto* field) { Assign(field, *v.newGame); }, v.field);
      },
      [](const FlagValue& v) {
        if (v.newGame) *v.field = *v.newGame;
      },
      [](const FloatValue& v) { *v.field = v.newGame; },
      [](const TextValue&) {},
      [](const MoneyValue& v) { *v.field = v.newGame; },
  };
  std::visit(start, b.value);
}

}  // namespace

void StartNewGame(const Family& family) {
  // Neither `onlyWhile` nor `then` counts here: a lab's figures are set whether or not it is
  // owned, and no hook runs.
  for (const Binding& b : family) StartNew(b);
}

void Write(engine::KeyValueStore& store, const Family& family) {
  for (const Binding& b : family) {
    const auto write = Overloaded{
        [&](const IntValue& v) { std::visit([&](const auto* field) { store.SetInt(b.key, *field); }, v.field); },
        [&](const FlagValue& v) { store.SetInt(b.key, *v.field); },
        [&](const FloatValue& v) { store.SetFloat(b.key, *v.field); },
        [&](const TextValue& v) { store.SetString(b.key, *v.field); },
        [&](const MoneyValue& v) {
          *v.text = std::to_string(*v.field);
          // The text was just rebuilt from the field, so one kept by a read never goes out again:
          // 2000 is stored as "2000", which ParseMoney reads back.
          store.SetString(b.key, *v.text);
        },
    };
    std::visit(write, b.value);
  }
}

}  // namespace kolvrane::stored
