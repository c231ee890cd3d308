#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crime/Characters.h"
#include "engine/Game.h"

namespace kolvrane {

class PlayerPicker;
class UiAnimationManager;

// The character's name: proposed at random, edited in the create-player screen's fields, and put
// on the screens that show the character. A name is always plain text, never markup.
class NameGen : public engine::Component {
 public:
  static constexpr const char* kEmptyNameMessage = "Enter a first and a last name.";

  using Component::Component;
  void Wire() override;

  // Draws both sets' names and puts them into their fields.
  void PickRandomFromList();
  // The set's fields' names, as kept, into its pair.
  void CopyName(CharacterSet set);
  // CopyName, then the name on the game's texts and the set's name in use. Refused, with the
  // message on the screen and nothing changed, while either name is empty once trimmed.
  bool Submit(CharacterSet set);
  // The create-player screen's confirm: the shown set's name and portrait, then on to the game.
  void ConfirmCharacter();
  // A stored name as a typed one is kept; one that is empty once trimmed is drawn anew from its
  // list. What was wrong with it, if anything, for the log.
  std::optional<std::string> KeepStoredName(std::string& name, bool first);
  // A stored game's names back into the fields, and the pair in use on the game's texts.
  void RestoreNames();

  void NormalName() { CopyName(CharacterSet::Normal); }
  void SpeciaName() { CopyName(CharacterSet::Special); }
  void SubmitName() { Submit(CharacterSet::Normal); }
  void SubmitSpecialName() { Submit(CharacterSet::Special); }

  std::string& FirstOf(CharacterSet set) { return set == CharacterSet::Normal ? playerFirstName : specialPlayerFirstName; }
  std::string& LastOf(CharacterSet set) { return set == CharacterSet::Normal ? playerLastName : specialPlayerLastName; }

  std::string playerFirstName;         // "PlayerFirstName"
  std::string playerLastName;          // "PlayerLastName"
  std::string specialPlayerFirstName;  // "PlayerSpecialFirstName"
  std::string specialPlayerLastName;   // "PlayerSpecialLastName"
  std::int32_t selectedPlayer = 0;     // "PlayerSelectedPlayer": 0 the normal name, 1 the special one

  PlayerPicker* playerPickerScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;

  // The name fields by set: firstNameInputField, lastNameInputField and their special twins.
  struct NameFields {
    engine::InputField* first = nullptr;
    engine::InputField* last = nullptr;
  };
  std::array<NameFields, kCharacterSetCount> fields{};
  // playerNameDisplay, playerProfileNameDisplay, playerFightNameDisplay, playerJailNameDisplay.
  std::array<engine::Text*, kCharacterShownOn.size()> nameDisplays{};
  engine::Text* createPlayerWarningDisplay = nullptr;

  NameLists names;

 private:
  const std::string& Draw(const std::vector<std::string>& list);

  // The create-player screen's showing whose confirm has acted.
  std::optional<std::uint64_t> confirmedShowing_;
};

}  // namespace kolvrane
