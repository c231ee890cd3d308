/*
 * Keeps one portrait index per character set and turns it into sprites: the arrows and dice change
 * the index, a preview follows each change, and choosing puts the current portrait on the images
 * that show the character. Wire has to run first, because it fills the widget pointers, the button
 * actions and the sprite lists that the other methods use. Where a set has no sprites, its
 * portrait is the empty string.
 */
#include "crime/PlayerPicker.h"

#include <algorithm>

#include "engine/Log.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = kPlayerPickerComponent;
}

void PlayerPicker::Wire() {
  engine::Scene& scene = game.scene;
  for (const CharacterSetRow& row : kCharacterSets) {
    SetWidgets& w = sets[SetIndex(row.id)];
    w.screen = &scene.RequireObject(row.panel, kWho);
    w.preview = &scene.RequireImage(row.preview, kWho);
    w.dice = &scene.RequireImage(row.dice, kWho);
    const CharacterSet set = row.id;
    game.actions.Register(engine::ActionName(kWho, row.next), [this, set] { Next(set); });
    game.actions.Register(engine::ActionName(kWho, row.previous), [this, set] { Previous(set); });
    game.actions.Register(engine::ActionName(kWho, row.random), [this, set] { Random(set); });
    game.actions.Register(engine::ActionName(kWho, row.select), [this, set] { Select(set); });
  }
  for (std::size_t i = 0; i < kCharacterShownOn.size(); ++i)
    chosen[i] = &scene.RequireImage(kCharacterShownOn[i].portrait, kWho);

  // Without this file the sprite lists stay as they are, empty on a first run; PortraitOf and
  // Random both test for an empty list before they index it.
  if (const engine::DataFile* file = game.content.Require(kPortraitsContent, kWho)) {
    std::vector<std::string> problems;
    PortraitLists lists = ReadPortraitLists(*file, problems);
    portraits = std::move(lists.sets);
    diceSprites = std::move(lists.dice);
    game.content.AddProblems(problems);
  }
}

const std::string& PlayerPicker::PortraitOf(CharacterSet set, std::int32_t index) const {
  static const std::string kNone;
  const auto& list = portraits[SetIndex(set)];
  // The empty list has to leave first: the clamp below would otherwise get an upper bound of -1,
  // under its lower bound of 0, which std::clamp does not allow.
  if (list.empty()) return kNone;
  return list[static_cast<std::size_t>(std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(list.size()) - 1))];
}

void PlayerPicker::ShowPreview(CharacterSet set) {
  sets[SetIndex(set)].preview->SetSprite(PortraitOf(set, CounterOf(set)));
}

// An index that is somehow outside the set starts again from its first or last portrait.
void PlayerPicker::Next(CharacterSet set) {
  const std::int32_t n = SetOf(set).portraits;
  std::int32_t& c = CounterOf(set);
  // With 20 portraits, 18 goes to 19, and 19 or a stray 25 goes to 0.
  c = (c >= 0 && c < n - 1) ? c + 1 : 0;
  ShowPreview(set);
}

void PlayerPicker::Previous(CharacterSet set) {
  const std::int32_t n = SetOf(set).portraits;
  std::int32_t& c = CounterOf(set);
  c = (c > 0 && c < n) ? c - 1 : n - 1;
  ShowPreview(set);
}

void PlayerPicker::Random(CharacterSet set) {
  CounterOf(set) = game.random->Range(0, SetOf(set).portraits);
  ShowPreview(set);
  diceCounter = game.random->Range(0, static_cast<int>(diceSprites.size()));
  if (!diceSprites.empty()) sets[SetIndex(set)].dice->SetSprite(diceSprites[static_cast<std::size_t>(diceCounter)]);
}

void PlayerPicker::Select(CharacterSet set) {
  // Every panel is set, not just the new one, so the set shown before is hidden in the same pass.
  for (const CharacterSetRow& row : kCharacterSets) sets[SetIndex(row.id)].screen->SetActive(row.id == set);
  characterPickerSelect = static_cast<std::int32_t>(set);
}

void PlayerPicker::Choose(CharacterSet set) {
  const std::string& sprite = PortraitOf(set, CounterOf(set));
  for (engine::Image* image : chosen) image->SetSprite(sprite);
  engine::Log::Info("Chosen portrait: " + sprite);
  // A restored character's set shows its own portrait when the create-player screen comes back.
  for (const CharacterSetRow& row : kCharacterSets) ShowPreview(row.id);
}

}  // namespace kolvrane
