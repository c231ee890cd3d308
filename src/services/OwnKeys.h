#pragma once
#include <cstdint>
#include <string>

#include "engine/Game.h"

namespace kolvrane {

// The services' own keys, kept outside the saved game.

// A whole number of the services' own keys, clamped to [low, high]; missing reads as `missing`.
// Anything else is logged and read as the nearest valid value, or `missing` when not a number.
std::int32_t ReadStoredCounter(engine::Game& game, const char* key, std::int32_t missing, std::int32_t low,
                               std::int32_t high, const char* who);

// Writes the store out; a failed write stays pending for the next one and is logged.
void FlushStore(engine::Game& game, const char* who);

}  // namespace kolvrane
