#pragma once

// The stored game's keys that belong to no item family; every family's keys are its catalogue's.
// The keys are spelled as the stores of earlier versions hold them; never "correct" one.
namespace kolvrane::stored {

// The slot and the money format marker: read before the families' tables are walked, and written
// by a new game as well as by every save.
inline constexpr const char* kSlot = "SavedGameSlot1";
inline constexpr const char* kTemp = "Temp";

}  // namespace kolvrane::stored
