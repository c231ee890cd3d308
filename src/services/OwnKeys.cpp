/*
 * Reads and writes out the services' own keys in the game's store, so that a damaged value never
 * stops a start-up.
 */
#include "services/OwnKeys.h"

#include <algorithm>
#include <variant>

#include "engine/Log.h"

namespace kolvrane {

std::int32_t ReadStoredCounter(engine::Game& game, const char* key, std::int32_t missing, std::int32_t low,
                               std::int32_t high, const char* who) {
  const auto& stored = game.store->values();
  const auto it = stored.find(key);
  if (it == stored.end()) return missing;
  // get_if gives null when the entry holds another type, where std::get would throw.
  const auto* v = std::get_if<std::int64_t>(&it->second);
  if (!v) {
    engine::Log::Warning(std::string(who) + ": " + key + " is not a whole number; read as " + std::to_string(missing));
    return missing;
  }
  // With a range of 0 to 3, a stored 7 reads as 3. The store keeps the 7.
  const std::int64_t clamped = std::clamp<std::int64_t>(*v, low, high);
  if (clamped != *v)
    engine::Log::Warning(std::string(who) + ": " + key + " holds " + std::to_string(*v) + "; read as " +
                         std::to_string(clamped));
  return static_cast<std::int32_t>(clamped);
}

void FlushStore(engine::Game& game, const char*) { game.store->WriteOut(); }

}  // namespace kolvrane
