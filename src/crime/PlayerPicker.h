#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "crime/Characters.h"
#include "engine/Game.h"

namespace kolvrane {

// The character's portrait: picked on the create-player screen from the normal or the special
// set, by arrows or by a roll of the dice, and put on the screens that show the character.
class PlayerPicker : public engine::Component {
 public:
  static constexpr int kNormalPortraits = SetOf(CharacterSet::Normal).portraits;
  static constexpr int kSpecialPortraits = SetOf(CharacterSet::Special).portraits;

  using Component::Component;
  void Wire() override;

  // One set's arrows, dice and tab; its portrait on the screens that show the character.
  void Next(CharacterSet set);
  void Previous(CharacterSet set);
  void Random(CharacterSet set);
  void Select(CharacterSet set);
  void Choose(CharacterSet set);

  void NextPlayerSprite() { Next(CharacterSet::Normal); }
  void PreviousPlayerSprite() { Previous(CharacterSet::Normal); }
  void NextSpecialPlayerSprite() { Next(CharacterSet::Special); }
  void PreviousSpecialPlayerSprite() { Previous(CharacterSet::Special); }
  void RandomSprite() { Random(CharacterSet::Normal); }
  void RandomSpecialSprite() { Random(CharacterSet::Special); }
  void SelectNormalCharacters() { Select(CharacterSet::Normal); }
  void SelectSpecialCharacters() { Select(CharacterSet::Special); }
  void ChoosenPlayerImage() { Choose(CharacterSet::Normal); }
  void ChoosenSpecialPlayerImage() { Choose(CharacterSet::Special); }

  // The portrait index of the set: `counter` or `specialCharacterCounter`.
  std::int32_t& CounterOf(CharacterSet set) { return set == CharacterSet::Normal ? counter : specialCharacterCounter; }
  // The sprite of the set's portrait `index`; an index out of the set shows its nearest portrait.
  const std::string& PortraitOf(CharacterSet set, std::int32_t index) const;

  std::int32_t counter = 0;                  // "PlayerImage": 0 to 19
  std::int32_t specialCharacterCounter = 0;  // "SpecialPlayerImage": 0 to 8
  std::int32_t diceCounter = 0;              // the dice face shown
  std::int32_t characterPickerSelect = 0;    // "PlayerCharacterPicker": 0 normal, 1 special

  // playerSprites and specialPlayerSprites, by set; diceSprites.
  std::array<std::vector<std::string>, kCharacterSetCount> portraits;
  std::vector<std::string> diceSprites;

  // Per set: normalCharactersScreen, playerSelect, randomDice and their special twins.
  struct SetWidgets {
    engine::GameObject* screen = nullptr;
    engine::Image* preview = nullptr;
    engine::Image* dice = nullptr;
  };
  std::array<SetWidgets, kCharacterSetCount> sets{};
  // choosenPlayer, choosenPlayerProfileScreen, choosenPlayerFightScreen, choosenPlayerJailScreen.
  std::array<engine::Image*, kCharacterShownOn.size()> chosen{};

 private:
  void ShowPreview(CharacterSet set);
};

}  // namespace kolvrane
