/*
 * Draws, edits and applies the names of two character sets, normal and special. Names pass through
 * three places: the members, the input fields and the game's displays. PickRandomFromList and
 * RestoreNames write members to fields, CopyName reads fields back into members, and Submit goes
 * on to the displays and selectedPlayer. ConfirmCharacter wraps Submit with the portrait choice
 * and the change of screen.
 */
#include "crime/NameGen.h"

#include "core/Siblings.h"
#include "crime/PlayerPicker.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "NameGen";
}

void NameGen::Wire() {
  engine::Scene& scene = game.scene;
  FindSibling(game, playerPickerScript, "PlayerPicker", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  for (const CharacterSetRow& row : kCharacterSets) {
    fields[SetIndex(row.id)] = {&scene.RequireInput(row.firstField, kWho), &scene.RequireInput(row.lastField, kWho)};
    const CharacterSet set = row.id;
    game.actions.Register(std::string(kWho) + "." + row.copyName, [this, set] { CopyName(set); });
    game.actions.Register(std::string(kWho) + "." + row.submit, [this, set] { Submit(set); });
  }
  for (std::size_t i = 0; i < kCharacterShownOn.size(); ++i) {
    nameDisplays[i] = &scene.RequireText(kCharacterShownOn[i].name, kWho);
    // Whatever the scene says: a typed name's tags are never markup.
    nameDisplays[i]->SetPlain(true);
  }
  createPlayerWarningDisplay = &scene.RequireText("createPlayerWarningDisplay", kWho);
  game.actions.Register(std::string(kWho) + ".PickRandomFromList", [this] { PickRandomFromList(); });
  game.actions.Register(std::string(kWho) + ".ConfirmCharacter", [this] { ConfirmCharacter(); });

  // Without the file both lists stay empty and Draw hands out empty names, which Submit refuses
  // until the player types some.
  if (const engine::DataFile* file = game.content.Require(kNamesContent, kWho)) {
    std::vector<std::string> problems;
    names = ReadNameLists(*file, problems);
    game.content.AddProblems(problems);
  }
}

// Range excludes its upper bound, so size() never comes out as an index; a list of 3 gives 0, 1 or
// 2. An empty list is caught first. The result refers into the list or to kNone, and the callers
// copy it.
const std::string& NameGen::Draw(const std::vector<std::string>& list) {
  static const std::string kNone;
  if (list.empty()) return kNone;
  return list[static_cast<std::size_t>(game.random->Range(0, static_cast<int>(list.size())))];
}

void NameGen::PickRandomFromList() {
  playerFirstName = Draw(names.first);
  specialPlayerFirstName = Draw(names.first);
  playerLastName = Draw(names.last);
  specialPlayerLastName = Draw(names.last);
  for (const CharacterSetRow& row : kCharacterSets) {
    fields[SetIndex(row.id)].first->SetText(FirstOf(row.id));
    fields[SetIndex(row.id)].last->SetText(LastOf(row.id));
  }
  createPlayerWarningDisplay->SetText("");
}

void NameGen::CopyName(CharacterSet set) {
  const NameFields& f = fields[SetIndex(set)];
  FirstOf(set) = KeptName(f.first->text());
  LastOf(set) = KeptName(f.last->text());
  // The fields show what was kept.
  f.first->SetText(FirstOf(set));
  f.last->SetText(LastOf(set));
}

bool NameGen::Submit(CharacterSet set) {
  const NameFields& f = fields[SetIndex(set)];
  // Checked before CopyName, so a last name of three spaces leaves the members, displays and
  // selectedPlayer as they were.
  if (KeptName(f.first->text()).empty() || KeptName(f.last->text()).empty()) {
    createPlayerWarningDisplay->SetText(kEmptyNameMessage);
    return false;
  }
  CopyName(set);
  const std::string shown = FirstOf(set) + " " + LastOf(set);
  for (engine::Text* display : nameDisplays) display->SetText(shown);
  selectedPlayer = static_cast<std::int32_t>(set);
  createPlayerWarningDisplay->SetText("");
  return true;
}

void NameGen::ConfirmCharacter() {
  UiAnimationManager& ui = *uiAnimationManagerScript;
  if (!ui.Container(ScreenId::CreatePlayerScreen).activeInHierarchy()) return;
  // One character per showing: a second tap while the screen slides away finds it made.
  const std::uint64_t showing = ui.Openings(ScreenId::CreatePlayerScreen);
  // An empty confirmedShowing_ equals no number, so the first confirm gets through.
  if (confirmedShowing_ == showing) return;
  // The tab shown decides, so the set and the name in use always agree.
  const CharacterSet set = SetFrom(playerPickerScript->characterPickerSelect);
  if (!Submit(set)) return;
  playerPickerScript->Choose(set);
  // Recorded only after Submit succeeds; setting it earlier would lock out a player who was
  // refused and then filled in the missing name.
  confirmedShowing_ = showing;
  ui.Close(ScreenId::CreatePlayerScreen);
  ui.Open(ScreenId::GameMenuScreen);
}

// Repairs `name` in place and returns the tail of a log message, or nothing if the name was
// already in its kept form. With an empty list the redrawn name is empty too.
std::optional<std::string> NameGen::KeepStoredName(std::string& name, bool first) {
  const std::string kept = KeptName(name);
  if (kept.empty()) {
    name = Draw(first ? names.first : names.last);
    return "holds no name; using " + name;
  }
  if (kept == name) return std::nullopt;
  name = kept;
  return "is kept as \"" + kept + "\"";
}

// The fields must be filled first because Submit reads them, not the members; otherwise it would
// copy stale field text over the stored names.
void NameGen::RestoreNames() {
  for (const CharacterSetRow& row : kCharacterSets) {
    fields[SetIndex(row.id)].first->SetText(FirstOf(row.id));
    fields[SetIndex(row.id)].last->SetText(LastOf(row.id));
  }
  Submit(SetFrom(selectedPlayer));
}

}  // namespace kolvrane
