/*
 * Plays the create-player screen, the loading of a stored character and the game-over statistics
 * by pressing named controls, stepping time and reading back texts and sprites. The first group
 * shares a fixture that has already left the title screen. Random results are queued ahead in the
 * order the game draws them, so a changed draw order fails the test. The stored-character cases
 * launch one game to write a save, edit the raw values on the disk, then launch again and check
 * both the screen and the log. The game-over test sets up a last turn, reads the statistics and
 * carries on with an heir.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "crime/Characters.h"
#include "crime/GameOverManager.h"
#include "crime/NameGen.h"
#include "crime/PlayerPicker.h"
#include "save/SaveFixture.h"
#include "services/AchievementsAndLeaderboards.h"
#include "support/Harness.h"
#include "ui/UiAnimationManager.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::Scripted;


// Reads the active flag of the screen's container. A press may only start a screen change, so the
// tests step time before asking.
bool Shown(Harness& h, ScreenId id) { return h.Get<UiAnimationManager>().Container(id).activeSelf(); }

// A fresh game on its create-player screen.
class CreatePlayer : public ::testing::Test {
 protected:
  // The half second after the press lets the title give way, so each test body starts with the
  // create-player screen already shown.
  CreatePlayer() : h(Scripted()), picker(h.Get<PlayerPicker>()), names(h.Get<NameGen>()) {
    h.Press("CloseTitleButton");
    h.StepSeconds(0.5);
  }
  std::string Sprite(const std::string& image) { return h.Object(image).image->sprite(); }
  // One entry per row of kCharacterShownOn, in table order, so a snapshot taken before a refused
  // name can be compared as a whole with one taken after it.
  std::vector<std::string> NameTexts() {
    std::vector<std::string> out;
    for (const auto& c : kCharacterShownOn) out.push_back(h.Text(c.name));
    return out;
  }
  // The asserts return from this helper alone. After a failed type the calling test still runs on,
  // so its later failures may stem from here.
  void TypeName(CharacterSet set, const std::string& first, const std::string& last) {
    ASSERT_TRUE(h.Type(SetOf(set).firstField, first).ok());
    ASSERT_TRUE(h.Type(SetOf(set).lastField, last).ok());
  }

  // Must stay declared before the two references: members are initialised in this order, and both
  // are fetched from the harness.
  Harness h;
  PlayerPicker& picker;
  NameGen& names;
};

TEST_F(CreatePlayer, TheArrowsWrapAtBothEndsOfEachSet) {
  ASSERT_TRUE(Shown(h, ScreenId::CreatePlayerScreen));
  // One game runs through all the sets, so selecting a set also has to hide the panel of the one
  // before it.
  for (const CharacterSetRow& set : kCharacterSets) {
    SCOPED_TRACE(set.tab);
    h.Press(ButtonOf(set.select));
    EXPECT_EQ(picker.characterPickerSelect, static_cast<int>(set.id));
    EXPECT_TRUE(h.Visible(set.panel));
    for (const CharacterSetRow& other : kCharacterSets) EXPECT_EQ(h.Visible(other.panel), other.id == set.id);

    // Counters are zero-based. With 20 portraits the last is 19, so previous from 0 gives 19 and
    // next from 19 gives 0; the set of 9 wraps at 8 in the same way.
    const int last = set.portraits - 1;
    struct Step {
      int from;
      const char* press;
      int to;
    };
    // Both wraps come first, then a plain step inward from each end, so a button that jumped to an
    // end on each press would fail too.
    for (const Step& s : {Step{0, set.previous, last}, Step{last, set.next, 0}, Step{0, set.next, 1},
                          Step{last, set.previous, last - 1}}) {
      // Written directly, so the start of a step does not depend on where the last one ended. The
      // preview is compared after the press, when it has to match the new index.
      picker.CounterOf(set.id) = s.from;
      h.Press(ButtonOf(s.press));
      EXPECT_EQ(picker.CounterOf(set.id), s.to) << s.press << " from " << s.from;
      EXPECT_EQ(Sprite(set.preview), picker.portraits[SetIndex(set.id)][static_cast<std::size_t>(s.to)]);
    }
  }
  EXPECT_EQ(picker.portraits[0].size(), 20u);
  EXPECT_EQ(picker.portraits[1].size(), 9u);
}

TEST_F(CreatePlayer, TheDiceAndTheRandomNamesFollowTheDraws) {
  // Each set's dice: the portrait first, then the face; a roll may land where it was.
  for (const CharacterSetRow& set : kCharacterSets) {
    h.Press(ButtonOf(set.select));
    const int at = picker.CounterOf(set.id);
    // The first roll repeats the current portrait. Were a repeat drawn again, the 4 meant for the
    // face would be used up as a portrait and the checks below would fail.
    h.random().PushInt(at);
    h.random().PushInt(4);
    h.Press(ButtonOf(set.random));
    EXPECT_EQ(picker.CounterOf(set.id), at);
    EXPECT_EQ(picker.diceCounter, 4);
    EXPECT_EQ(Sprite(set.dice), picker.diceSprites[4]);
    // The second roll moves to the last portrait and the first face, which shows that the upper
    // end of the set can be drawn and that the face changes apart from the portrait.
    h.random().PushInt(set.portraits - 1);
    h.random().PushInt(0);
    h.Press(ButtonOf(set.random));
    EXPECT_EQ(Sprite(set.preview), picker.portraits[SetIndex(set.id)].back());
    EXPECT_EQ(Sprite(set.dice), picker.diceSprites[0]);
  }

  // Both first names, then both last names; each pair lands in its set's fields.
  for (int v : {0, 45, 49, 1}) h.random().PushInt(v);
  h.Press("RandomNameButton");
  EXPECT_EQ(h.Object("firstNameInputField").input->text(), "Elijah");
  EXPECT_EQ(h.Object("lastNameInputField").input->text(), "Roberts");
  EXPECT_EQ(h.Object("specialFirstNameInputField").input->text(), "Hudson");
  EXPECT_EQ(h.Object("specialLastNameInputField").input->text(), "Allen");
  EXPECT_EQ(names.names.first.size(), kFirstNameCount);
  EXPECT_EQ(names.names.last.size(), kLastNameCount);
}

TEST_F(CreatePlayer, TypedNamesAreKeptAsPlainTextTrimmedAndCut) {
  struct Case {
    const char* what;
    std::string first, last;
    // First and last name joined by one space. Each part is trimmed and cut to 20 characters by
    // itself, so a long first name leaves "Lee" whole.
    std::string shown;
  };
  // Characters are counted, not bytes. In the last row 19 letters and two accented ones make 21
  // characters in 23 bytes; 20 are kept, which is 21 bytes, and the two-byte character at the cut
  // stays whole. In the second row the tag's 11 characters, the 6 of the name and "</c" fill the
  // 20.
  const std::vector<Case> cases = {
      {"tags stay as typed", "<b>Al</b>", "<i>Capone</i>", "<b>Al</b> <i>Capone</i>"},
      {"tags count as characters", "<i>Al</i>", "<color=red>Capone</color>", "<i>Al</i> <color=red>Capone</c"},
      {"blanks around are dropped", "  Tony \t", " Montana  ", "Tony Montana"},
      {"21 characters keep 20", std::string(20, 'a') + "z", "Lee", std::string(20, 'a') + " Lee"},
      {"a cut never splits a character", std::string(19, 'e') + "\xC3\xA9\xC3\xA9", "Lee",
       std::string(19, 'e') + "\xC3\xA9 Lee"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypeName(CharacterSet::Normal, c.first, c.last);
    // Submits without pressing the close button, so the loop can type the next case into the same
    // fields.
    names.SubmitName();
    for (const std::string& shown : NameTexts()) EXPECT_EQ(shown, c.shown);
    // An equal string does not tell how a label treats its tags, so the plain flag is checked on
    // each label as well.
    for (const auto& on : kCharacterShownOn) EXPECT_TRUE(h.Object(on.name).text->plain()) << on.name;
    EXPECT_EQ(names.playerFirstName + " " + names.playerLastName, c.shown);
  }
}

TEST_F(CreatePlayer, AnEmptyNameIsRefusedAndTheScreenStays) {
  // A good name is accepted first. A refusal then has something to leave alone, and the labels can
  // be compared with this earlier state.
  TypeName(CharacterSet::Normal, "Tony", "Montana");
  names.SubmitName();
  const auto before = NameTexts();

  // Blanks count as no name once they are trimmed, and either half missing is enough for a
  // refusal.
  for (const auto& [first, last] : std::vector<std::pair<std::string, std::string>>{{"   ", "Montana"}, {"Tony", ""}}) {
    TypeName(CharacterSet::Normal, first, last);
    h.Press("CloseCreatePlayerButton");
    h.StepSeconds(0.5);
    EXPECT_TRUE(Shown(h, ScreenId::CreatePlayerScreen));
    EXPECT_EQ(h.Text("createPlayerWarningDisplay"), NameGen::kEmptyNameMessage);
    EXPECT_EQ(NameTexts(), before);
    // In the first case the typed first name was blank, so "Tony" here can only be the name
    // submitted before the loop.
    EXPECT_EQ(names.playerFirstName, "Tony");
  }

  // Mended, it goes on to the game, once however often it is tapped.
  TypeName(CharacterSet::Normal, "Tony", "Montana");
  h.Press("CloseCreatePlayerButton");
  EXPECT_EQ(h.Text("createPlayerWarningDisplay"), "");
  // No time is stepped between the two presses, so the second comes before the screen has gone.
  // The different name would show up in the profile if that press were taken as well.
  TypeName(CharacterSet::Normal, "Second", "Tap");
  h.Press("CloseCreatePlayerButton");
  h.StepSeconds(0.5);
  EXPECT_FALSE(Shown(h, ScreenId::CreatePlayerScreen));
  EXPECT_TRUE(Shown(h, ScreenId::GameMenuScreen));
  EXPECT_EQ(h.Text("playerProfileNameDisplay"), "Tony Montana");
}

TEST_F(CreatePlayer, TheShownSetIsTheOneConfirmed) {
  // The two sets get different portraits and names, so a confirm that mixed them, such as the
  // special name with normal portrait 3, would be caught.
  picker.counter = 3;
  picker.specialCharacterCounter = 7;
  TypeName(CharacterSet::Normal, "Normal", "Name");
  h.Press(ButtonOf(SetOf(CharacterSet::Special).select));
  TypeName(CharacterSet::Special, "Special", "Name");
  h.Press("CloseCreatePlayerButton");
  EXPECT_EQ(names.selectedPlayer, 1);
  EXPECT_EQ(picker.characterPickerSelect, 1);
  for (const std::string& shown : NameTexts()) EXPECT_EQ(shown, "Special Name");
  for (const auto& on : kCharacterShownOn) EXPECT_EQ(Sprite(on.portrait), picker.portraits[1][7]) << on.portrait;
  EXPECT_TRUE(h.Logged("Chosen portrait: " + picker.portraits[1][7]));
}

// ---- A character after a restart. ----

class StoredCharacter : public save_testing::SaveTest {};

TEST_F(StoredCharacter, EachKindComesBackWithItsIndicesClamped) {
  struct Case {
    const char* what;
    // The first two say which set is in use, the last two hold the portrait index of each set. An
    // index of the set not in use stays in range here, so it gives no warning of its own.
    std::int64_t kind, selected, image, specialImage;
    CharacterSet set;
    int portrait;            // the index shown
    std::vector<std::string> warned;  // keys named in the log
  };
  // Indices are moved to the nearest end: 20 becomes 19 in the set of 20, 9 becomes 8 in the set
  // of 9, and -3 becomes 0. The last row has a valid index, so its one warning is about the kind.
  const std::vector<Case> cases = {
      {"normal", 0, 0, 4, 2, CharacterSet::Normal, 4, {}},
      {"special", 1, 1, 4, 2, CharacterSet::Special, 2, {}},
      {"normal, index above the set", 0, 0, 20, 2, CharacterSet::Normal, 19, {"\"PlayerImage\""}},
      {"special, index above the set", 1, 1, 0, 9, CharacterSet::Special, 8, {"\"SpecialPlayerImage\""}},
      {"special, index below the set", 1, 1, 0, -3, CharacterSet::Special, 0, {"\"SpecialPlayerImage\""}},
      {"a kind beyond special is special", 5, 1, 0, 6, CharacterSet::Special, 6, {"\"PlayerCharacterPicker\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new, empty disk for each case, so nothing stored by the case before can be loaded.
    disk = std::make_shared<engine::MemoryBackend>();
    {
      auto h = Launch();
      h->Press("CloseTitleButton");
      h->Press("CloseCreatePlayerButton");
      auto& names = h->Get<NameGen>();
      names.playerFirstName = "Noah";
      names.playerLastName = "Cullen";
      names.specialPlayerFirstName = "<i>Ezra</i>";
      names.specialPlayerLastName = "Roberts";
      // The names are set before this turn because the turn stores them. The first game then ends
      // with the block, before the stored values are edited below.
      h->Press("AdvanceButton");
    }
    // Written past the game's own setters, since the picker's buttons wrap and could not produce
    // an index out of range.
    disk->values["PlayerCharacterPicker"] = c.kind;
    disk->values["PlayerSelectedPlayer"] = c.selected;
    disk->values["PlayerImage"] = c.image;
    disk->values["SpecialPlayerImage"] = c.specialImage;

    auto h = Launch(5);
    const auto& picker = h->Get<PlayerPicker>();
    const std::string portrait = picker.portraits[SetIndex(c.set)][static_cast<std::size_t>(c.portrait)];
    for (const auto& on : kCharacterShownOn) EXPECT_EQ(h->Object(on.portrait).image->sprite(), portrait);
    const std::string name = c.set == CharacterSet::Normal ? "Noah Cullen" : "<i>Ezra</i> Roberts";
    for (const auto& on : kCharacterShownOn) EXPECT_EQ(h->Text(on.name), name);
    EXPECT_TRUE(h->Object(SetOf(c.set).panel).activeSelf());
    // Comparing the count as well as the keys makes a warning about a value that was in order fail
    // the test.
    const auto lines = Replacements();
    EXPECT_EQ(lines.size(), c.warned.size());
    for (const std::string& key : c.warned)
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(key) != std::string::npos; }))
          << key;
  }
}

TEST_F(StoredCharacter, ANameThatIsNoNameIsDrawnAnew) {
  StoreAFirstMonth();
  // Stored values carry a type, so the zero is written as a 64-bit integer and the names as
  // strings.
  disk->values["PlayerSelectedPlayer"] = std::int64_t{0};
  disk->values["PlayerFirstName"] = std::string("   ");
  disk->values["PlayerLastName"] = std::string(" Montana ");
  auto h = Launch();
  const auto& names = h->Get<NameGen>();
  // The replacement is drawn at random, so the test asks for a name that is not empty and then
  // uses that same name to check the label and the log line.
  EXPECT_FALSE(names.playerFirstName.empty());
  EXPECT_EQ(names.playerLastName, "Montana");
  EXPECT_EQ(h->Text("playerNameDisplay"), names.playerFirstName + " Montana");
  const auto lines = Replacements();
  // Asserted rather than expected, because the next lines index into the list.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"PlayerFirstName\" holds no name; using " + names.playerFirstName), std::string::npos);
  EXPECT_NE(lines[1].find("\"PlayerLastName\" is kept as \"Montana\""), std::string::npos);
}

// ---- Game over. ----

TEST(GameOver, TheStatisticsShowTheExactNetWorthAndClampTheScore) {
  using Limits = std::numeric_limits<std::int32_t>;
  struct Case {
    std::int64_t cash;
    const char* value;
    std::int32_t score;
  };
  // The text shows the full 64-bit worth while the score has 32 bits. 5,000,000,000 is above the
  // maximum of 2,147,483,647 and -3,000,000,000 below the minimum of -2,147,483,648, so each ends
  // at its limit instead of wrapping round.
  for (const Case& c : {Case{1'234'567, "$1,234,567", 1'234'567},
                        Case{5'000'000'000, "$5,000,000,000", Limits::max()},
                        Case{-3'000'000'000, "$-3,000,000,000", Limits::min()}}) {
    SCOPED_TRACE(c.value);
    Harness h;
    h.Press("CloseTitleButton");
    h.Press("CloseCreatePlayerButton");
    h.StepSeconds(0.5);
    auto& counts = h.Get<AchievementsAndLeaderboards>();
    // Three different counts, so a number shown under the wrong heading would be noticed.
    counts.drugSales = 1234;
    counts.crimeTimes = 56;
    counts.enemiesKilled = 7;
    // The age and the month of the last turn before retirement.
    h.Get<Player>().playerAge = 69;
    h.Get<GameManager>().month = 12;
    // The expected empire value equals this cash, so the test relies on a new game that owns
    // nothing else and on a last turn that costs nothing.
    h.Get<Finances>().cash = c.cash;
    h.Step();
    h.Press("AdvanceButton");
    h.StepSeconds(0.5);
    ASSERT_TRUE(Shown(h, ScreenId::GameOverScreen));
    EXPECT_EQ(h.Text("drugsSoldDisplay"), "<b>Drug Deals:</b> 1234");
    EXPECT_EQ(h.Text("crimesCommittedDisplay"), "<b>Crimes Committed:</b> 56");
    EXPECT_EQ(h.Text("enimiesDeafeatedDisplay"), "<b>Enemies Defeated:</b> 7");
    EXPECT_EQ(h.Text("finalEmpireValueDisplay"), std::string("<b>Final Empire Value:</b> ") + c.value);
    EXPECT_EQ(h.Get<GameOverManager>().score, c.score);

    // The heir makes a new character, whose confirm acts again.
    counts.drugSales = 1235;
    h.Press("InheritButton");
    h.StepSeconds(0.5);
    ASSERT_TRUE(Shown(h, ScreenId::CreatePlayerScreen));
    // The last name is left as it stands, which is why the check below asks just for a profile
    // name that starts with "Heir ".
    ASSERT_TRUE(h.Type("firstNameInputField", "Heir").ok());
    h.Press("CloseCreatePlayerButton");
    h.StepSeconds(0.5);
    EXPECT_TRUE(Shown(h, ScreenId::GameMenuScreen));
    EXPECT_EQ(h.Text("playerProfileNameDisplay").rfind("Heir ", 0), 0u);
    // Opened directly instead of living through a second career. The new count of 1235 shows that
    // the statistics are filled in at each opening and not kept from the first.
    h.Get<UiAnimationManager>().Open(ScreenId::GameOverScreen);
    EXPECT_EQ(h.Text("drugsSoldDisplay"), "<b>Drug Deals:</b> 1235");
  }
}

}  // namespace
