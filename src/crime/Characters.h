#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Catalogue.h"
#include "engine/DataFile.h"

namespace kolvrane {

// The two sets a character is made from. The value is what the picker's set choice and the name
// in use store: 0 normal, 1 special.
enum class CharacterSet : std::int32_t { Normal, Special };

// One set: its portraits, its panel of the create-player screen and the operations that work on
// it, spelled as the scene binds them.
struct CharacterSetRow {
  CharacterSet id;
  int portraits;            // how many portraits the set has
  const char* content;      // its list in the portraits document
  const char* tab;          // the tab's label
  const char* panel;        // normalCharactersScreen
  const char* preview;      // playerSelect
  const char* dice;         // randomDice
  const char* firstField;   // firstNameInputField
  const char* lastField;    // lastNameInputField
  const char* next;         // PlayerPicker.NextPlayerSprite
  const char* previous;     // PlayerPicker.PreviousPlayerSprite
  const char* random;       // PlayerPicker.RandomSprite
  const char* select;       // PlayerPicker.SelectNormalCharacters
  const char* choose;       // PlayerPicker.ChoosenPlayerImage
  const char* copyName;     // NameGen.NormalName
  const char* submit;       // NameGen.SubmitName
};

inline constexpr std::array<CharacterSetRow, 2> kCharacterSets{{
    {CharacterSet::Normal, 20, "normal", "Normal", "normalCharactersScreen", "playerSelect", "randomDice",
     "firstNameInputField", "lastNameInputField", "NextPlayerSprite", "PreviousPlayerSprite", "RandomSprite",
     "SelectNormalCharacters", "ChoosenPlayerImage", "NormalName", "SubmitName"},
    {CharacterSet::Special, 9, "special", "Special", "specialCharacterScreen", "specialPlayerSelect",
     "specialRandomDice", "specialFirstNameInputField", "specialLastNameInputField", "NextSpecialPlayerSprite",
     "PreviousSpecialPlayerSprite", "RandomSpecialSprite", "SelectSpecialCharacters", "ChoosenSpecialPlayerImage",
     "SpeciaName", "SubmitSpecialName"},
}};
static_assert(engine::RowsInOrder(kCharacterSets));
inline constexpr std::size_t kCharacterSetCount = kCharacterSets.size();
inline constexpr std::size_t SetIndex(CharacterSet s) { return static_cast<std::size_t>(s); }
inline constexpr const CharacterSetRow& SetOf(CharacterSet s) { return kCharacterSets[SetIndex(s)]; }
// A stored or set choice: 0 is the normal set, anything else the special one.
inline constexpr CharacterSet SetFrom(std::int32_t value) {
  return value == 0 ? CharacterSet::Normal : CharacterSet::Special;
}

// The component whose actions the create-player screen's controls run ("PlayerPicker.NextPlayerSprite").
inline constexpr const char* kPlayerPickerComponent = "PlayerPicker";

// The button that runs one of the create-player screen's operations: "NextPlayerSpriteButton".
inline std::string ButtonOf(const char* operation) { return std::string(operation) + "Button"; }

// The screens that show the chosen character, each with its portrait image and its name text.
struct CharacterShownOn {
  const char* panel;
  const char* portrait;
  const char* name;
};
inline constexpr std::array<CharacterShownOn, 4> kCharacterShownOn{{
    {"gameMenuScreen", "choosenPlayer", "playerNameDisplay"},
    {"profileScreen", "choosenPlayerProfileScreen", "playerProfileNameDisplay"},
    {"fightScreen", "choosenPlayerFightScreen", "playerFightNameDisplay"},
    {"newJailScreen", "choosenPlayerJailScreen", "playerJailNameDisplay"},
}};

// ---- The content: name lists and portraits. ----

inline constexpr const char* kNamesContent = "names";
inline constexpr const char* kPortraitsContent = "portraits";
inline constexpr std::size_t kFirstNameCount = 46;
inline constexpr std::size_t kLastNameCount = 50;
// What a name may hold, typed or drawn, in characters.
inline constexpr std::size_t kMaxNameLength = 20;

struct NameLists {
  std::vector<std::string> first, last;
};
struct PortraitLists {
  std::array<std::vector<std::string>, kCharacterSetCount> sets;  // sprite names, by set
  std::vector<std::string> dice;                                  // the dice's faces
};

// Every fault ("file: path: what") goes to `problems`: a list of the wrong size, an entry that is
// empty, not a text, or (for a name) not already as a typed name would be kept.
NameLists ReadNameLists(const engine::DataFile& file, std::vector<std::string>& problems);
PortraitLists ReadPortraitLists(const engine::DataFile& file, std::vector<std::string>& problems);

// A typed name as the game keeps it: without surrounding blanks, at most kMaxNameLength characters.
std::string KeptName(const std::string& typed);

}  // namespace kolvrane
