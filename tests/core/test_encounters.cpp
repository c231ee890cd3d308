/*
 * Checks how encounters with the police, gangs and customs are drawn, shown and left. The harness
 * takes its random numbers from a queue, so a test pushes them in the order the code will draw
 * them. FightEventPicker makes the monthly step with its cool-down and armed state, while other
 * tests set fightEvent and call the police or gang picker directly to skip both. From the
 * encounter screen the way on leads through the start-fight button to the fight screen, and
 * surrendering ends it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Airport.h"
#include "core/EventManager.h"
#include "crime/Battle.h"
#include "crime/RankSystem.h"
#include "stores/MotorCars.h"
#include "support/Harness.h"
#include "ui/SoundManager.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::Scripted;


const std::array<const char*, 10> kPortraits{
    "eventCopsIcon",        "eventFbiIcon",         "eventCiaIcon",         "eventDeaIcon",
    "eventBorderControlIcon", "eventGangMemberIcon1", "eventGangMemberIcon2", "eventGangMemberIcon3",
    "eventGangMemberIcon4", "eventGangMemberIcon5"};

// The harness is declared before the two references because members are initialised in that order,
// and the references are fetched from it.
class Encounters : public ::testing::Test {
 protected:
  void SetRank(Rank rank) {
    // The ranks are separate flags, so all are cleared first to leave exactly one set.
    h.Get<RankSystem>().isRank = {};
    h.Get<RankSystem>().isRank[static_cast<std::size_t>(rank)] = true;
  }
  // Month turns' encounter steps until the first that draws anything.
  int TurnsUntilADraw() {
    // One number is queued, and the turn that uses it up is the one that drew. That turn is
    // counted, so a result of 34 means 33 turns without a draw. If 100 turns pass without one, -1
    // fails the caller's comparison.
    h.random().PushInt(5);
    for (int turn = 1; turn <= 100; ++turn) {
      events.FightEventPicker();
      if (h.random().pendingInts() == 0) return turn;
    }
    return -1;
  }
  void ExpectOnlyPortrait(const std::string& shown) {
    // Goes through the whole list, so a portrait left on from an earlier encounter fails as well
    // as a missing one.
    for (const char* p : kPortraits) EXPECT_EQ(h.Object(p).activeSelf(), shown == p) << p;
  }
  // The count runs up over the whole test, so callers take it before and compare the difference.
  int Plays(SoundEffect e) { return h.Get<SoundManager>().Source(e).plays; }

  Harness h{Scripted()};
  EventManager& events = h.Get<EventManager>();
  Battle& battle = h.Get<Battle>();
};

TEST_F(Encounters, WaitThirtyFourTurnsAfterStartUpAndThirteenAfterAFight) {
  EXPECT_EQ(TurnsUntilADraw(), 34);

  // Leaving a fight resets it, and with it the cool-down.
  events.StartFightButton();
  h.Press("surrenderButton");
  // A surrender can end with either of two buttons, so whichever one is showing is pressed.
  h.Press(h.Visible("courtButton") ? "courtButton" : "fightOkButton");
  EXPECT_EQ(TurnsUntilADraw(), 13);
}

TEST_F(Encounters, AnArmedPickerDrawsTheEncounterEveryTurnAndStaysArmed) {
  // The cool-down has one turn left, so this call is the one that draws. Drawing 3 arms the picker
  // but brings no encounter yet, which is why fightEvent is still 0.
  events.fightEventCoolDown = 1;
  h.random().PushInt(3);
  events.FightEventPicker();
  EXPECT_EQ(events.fightEventPicker, EventManager::kArmingPick);
  EXPECT_EQ(events.fightEvent, 0);

  // Armed, and the draw comes out as nothing: no screen, but the start-fight button replaces ok.
  h.random().PushInt(0);
  events.FightEventPicker();
  EXPECT_EQ(events.fightEvent, 0);
  EXPECT_FALSE(h.Visible("randomEventScreenIsActive"));
  EXPECT_TRUE(h.Object("startFightButton").activeSelf());
  EXPECT_FALSE(h.Object("eventOkButton").activeSelf());

  // The kind is drawn first, and 2 means a gang. The gang step then takes two more numbers, so the
  // order of the pushes matters.
  h.random().PushInt(2);
  for (int v : {0, 0}) h.random().PushInt(v);  // gang portrait, gang scenario
  events.FightEventPicker();
  EXPECT_EQ(events.fightEvent, 2);
  EXPECT_TRUE(h.Visible("randomEventScreenIsActive"));
  EXPECT_EQ(events.fightEventPicker, EventManager::kArmingPick);
}

TEST_F(Encounters, TheLawThatComesGrowsWithTheRank) {
  struct Case {
    Rank rank;
    const char* name;
    const char* type;  // as the scenario writes it
    const char* portrait;
  };
  // Nobody and StreetRat share one force, as do OnTheRise and Dealer. The name and the scenario
  // text are listed apart because they can be spelled differently, as with Fbi and F.B.I.
  for (const Case& c : {Case{Rank::Nobody, "Cops", "<color=purple>Cops</color>", "eventCopsIcon"},
                        Case{Rank::StreetRat, "Cops", "<color=purple>Cops</color>", "eventCopsIcon"},
                        Case{Rank::OnTheRise, "Fbi", "<color=purple>F.B.I</color>", "eventFbiIcon"},
                        Case{Rank::Dealer, "Fbi", "<color=purple>F.B.I</color>", "eventFbiIcon"},
                        Case{Rank::Boss, "C.I.A", "<color=purple>C.I.A</color>", "eventCiaIcon"},
                        Case{Rank::Kingpin, "D.E.A", "<color=purple>D.E.A</color>", "eventDeaIcon"}}) {
    SCOPED_TRACE(c.name);
    SetRank(c.rank);
    const int sirens = Plays(SoundEffect::CopsSiren);
    // The number picks the scenario and ends up in count, even though on foot it does not change
    // the text.
    h.random().PushInt(4);
    events.fightEvent = 1;
    events.CopsFightEventPicker();

    EXPECT_EQ(h.Text("eventEnemyNameDisplay"), c.name);
    EXPECT_EQ(h.Text("eventEnemyTypeDisplay"), "Law Enforcement Encounter");
    // On foot the scenario is always the search.
    EXPECT_EQ(h.Text("eventDisplay"), std::string("The ") + c.type + " stop you and want to search you.");
    EXPECT_EQ(events.count, 4);
    ExpectOnlyPortrait(c.portrait);
    EXPECT_TRUE(h.Object("copsSirenIcon").activeSelf());
    EXPECT_FALSE(h.Object("gangSignIcon").activeSelf());
    EXPECT_EQ(Plays(SoundEffect::CopsSiren), sirens + 1);
    EXPECT_TRUE(h.Visible("randomEventScreenIsActive"));
    EXPECT_TRUE(h.Object("startFightButton").activeSelf());
    EXPECT_TRUE(battle.isCops);
    // The flag is set on foot as well; together with the run button it marks an escape by land, as
    // opposed to the aircraft one at customs.
    EXPECT_TRUE(battle.isCarSelected);
    EXPECT_TRUE(battle.runButton->activeSelf());
    EXPECT_FALSE(battle.aircraftRunButton->activeSelf());
  }
}

TEST_F(Encounters, InACarThePoliceUseTheDrawnPullOver) {
  // In a car the drawn number does choose the text, so each case pushes the number that belongs to
  // its line.
  h.Get<MotorCars>().inCar = true;
  SetRank(Rank::Dealer);
  struct Case {
    int count;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "The <color=purple>F.B.I</color> have pulled you over for a random stop and search!"},
        Case{2, "<color=purple>F.B.I</color> have ordered you to pull over to the side of the road. They claim you have "
                "a defect on your vehicle!"},
        Case{10, "<color=purple>F.B.I</color> pull you over and claim that this vehicle might be owned by someone "
                 "involved in drug trafficking."}}) {
    h.random().PushInt(c.count);
    events.fightEvent = 1;
    events.CopsFightEventPicker();
    EXPECT_EQ(h.Text("eventDisplay"), c.text);
  }
}

TEST_F(Encounters, AGangMemberComesWithOneOfFivePortraitsAndRobsRatherThanArrests) {
  const int begins = Plays(SoundEffect::BeginGame);
  // The first number is the portrait, counted from 0, so 2 shows eventGangMemberIcon3. The second
  // is the scenario and is kept in gangPickCount.
  for (int v : {2, 6}) h.random().PushInt(v);
  events.fightEvent = 2;
  events.GangFightEventPicker();

  EXPECT_EQ(h.Text("eventEnemyNameDisplay"), "Street Thug");
  EXPECT_EQ(h.Text("eventEnemyTypeDisplay"), "Gang Member Encounter");
  EXPECT_EQ(events.gangPickCount, 6);
  EXPECT_FALSE(h.Text("eventDisplay").empty());
  ExpectOnlyPortrait("eventGangMemberIcon3");
  EXPECT_FALSE(h.Object("copsSirenIcon").activeSelf());
  EXPECT_TRUE(h.Object("gangSignIcon").activeSelf());
  EXPECT_EQ(Plays(SoundEffect::BeginGame), begins + 1);
  EXPECT_TRUE(h.Visible("randomEventScreenIsActive"));
  EXPECT_FALSE(battle.isCops);
  EXPECT_TRUE(battle.runButton->activeSelf());

  // 4 is the last portrait. The first encounter is still on screen, so this also shows that the
  // earlier portrait is switched off.
  for (int v : {4, 10}) h.random().PushInt(v);
  events.GangFightEventPicker();
  ExpectOnlyPortrait("eventGangMemberIcon5");
  EXPECT_EQ(h.Text("eventDisplay"), "You are walking through a dangerous neighborhood a local gangster tries to rob you.");
}

TEST_F(Encounters, CustomsSearchesOneDrawInFourAndTheEscapeIsByAir) {
  // The chance is drawn by ChanceOfBeingCaught and acted on by BorderControl, so they must run in
  // that order. Of the draws tried here, 1, 2 and 4 pass and 3 brings the search.
  for (int chance : {1, 2, 4}) {
    h.random().PushInt(chance);
    events.ChanceOfBeingCaught();
    events.BorderControl();
    EXPECT_FALSE(h.Visible("randomEventScreenIsActive")) << chance;
  }
  events.fightEventCoolDown = 30;  // the search ignores the cool-down
  h.random().PushInt(3);
  events.ChanceOfBeingCaught();
  events.BorderControl();
  EXPECT_TRUE(h.Visible("randomEventScreenIsActive"));
  EXPECT_EQ(h.Text("eventEnemyNameDisplay"), "Border Control");
  EXPECT_EQ(h.Text("eventEnemyTypeDisplay"), "Border Control Encounter");
  EXPECT_EQ(h.Text("eventDisplay"), "You have been randomly searched by <color=purple>Border Control</color> at customs!");
  ExpectOnlyPortrait("eventBorderControlIcon");
  EXPECT_TRUE(battle.isCops);
  EXPECT_TRUE(battle.isAircraftSelected);
  EXPECT_FALSE(battle.isCarSelected);
  EXPECT_TRUE(battle.aircraftRunButton->activeSelf());
  EXPECT_FALSE(battle.runButton->activeSelf());
  // The search does not touch the cool-down either, so the wait for other encounters goes on from
  // where it was.
  EXPECT_EQ(events.fightEventCoolDown, 30);
}

TEST_F(Encounters, StartingTheFightSwapsTheScreensAndDisarmsThePicker) {
  // Armed by hand, so the 0 expected after the press is a real change.
  events.fightEventPicker = 3;
  h.random().PushInt(0);
  events.fightEvent = 1;
  events.CopsFightEventPicker();
  h.Press("startFightButton");
  EXPECT_EQ(events.fightEventPicker, 0);
  EXPECT_EQ(events.fightEvent, 0);
  // The screens are compared only after a short step of game time, once the swap is done.
  h.StepSeconds(0.35);
  EXPECT_FALSE(h.Visible("randomEventScreenIsActive"));
  EXPECT_TRUE(h.Visible("fightScreenIsActive"));
}

// Nothing walks away from an encounter: not before the first armed draw of a run, not after it.
TEST_F(Encounters, TheStartFightButtonIsAnEncountersOnlyWayOn) {
  // Collects the buttons that are active together with all their parents and lie at any depth
  // below randomEventScreen. A button that is shown but shut would be listed too.
  const auto visibleButtons = [this] {
    std::vector<std::string> shown;
    for (const auto& o : h.game().scene.objects()) {
      if (!o->button || !o->activeInHierarchy()) continue;
      for (const engine::GameObject* p = o->parent(); p; p = p->parent())
        if (p->name() == "randomEventScreen") shown.push_back(o->name());
    }
    return shown;
  };
  struct Case {
    const char* what;
    // A plain function pointer, so the stages cannot capture anything and are given the harness
    // and event manager as arguments.
    void (*stage)(Harness&, EventManager&);
  };
  const Case cases[] = {
      {"customs", [](Harness& h, EventManager& e) {
         h.random().PushInt(3);
         e.ChanceOfBeingCaught();
         e.BorderControl();
       }},
      {"police", [](Harness& h, EventManager& e) {
         h.random().PushInt(0);
         e.fightEvent = 1;
         e.CopsFightEventPicker();
       }},
      {"gang after an armed draw", [](Harness& h, EventManager& e) {
         e.fightEventPicker = EventManager::kArmingPick;
         e.fightEventCoolDown = 0;
         // With the picker armed and no cool-down, these are the kind (2, a gang), the portrait
         // and the scenario.
         for (int v : {2, 0, 0}) h.random().PushInt(v);
         e.FightEventPicker();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.stage(h, events);
    h.StepSeconds(1);
    ASSERT_TRUE(h.Visible("randomEventScreenIsActive"));
    // The whole list is compared, so any further button under the screen fails the case.
    EXPECT_EQ(visibleButtons(), std::vector<std::string>{"startFightButton"});
    // 404 is the answer for a button that cannot be reached, unlike the 409 for one that is shown
    // but shut.
    EXPECT_EQ(h.Tap("CloseRandomEventButton").status, 404);
    h.Press("startFightButton");
    h.StepSeconds(0.35);
    EXPECT_FALSE(h.Visible("randomEventScreenIsActive"));
    EXPECT_TRUE(h.Visible("fightScreenIsActive"));
    // The fight is left before the next case, so each one is staged without an encounter or fight
    // still open.
    h.Press("surrenderButton");
    h.Press(h.Visible("courtButton") ? "courtButton" : "fightOkButton");
    h.StepSeconds(0.35);
  }
}

// A failed crime forces a police encounter, but an armed picker draws the kind anew.
TEST_F(Encounters, AForcedEncounterWithThePickerArmedCanComeOutAsAGangOrNothing) {
  struct Case {
    int draw;
    const char* name;
  };
  for (const Case& c : {Case{2, "Street Thug"}, Case{0, ""}}) {
    // Cleared so that an empty name means nothing was written in this round; otherwise Street Thug
    // from the first case would still be there in the second.
    events.enemyNameDisplay->SetText("");
    events.fightEventPicker = EventManager::kArmingPick;
    events.fightEventCoolDown = 0;
    // 1 asks for the police, but the armed picker replaces it with its own draw: 2 brings a gang
    // and 0 brings nothing.
    events.fightEvent = 1;
    h.random().PushInt(c.draw);
    events.FightEventPicker();
    EXPECT_EQ(h.Text("eventEnemyNameDisplay"), c.name);
  }
}

}  // namespace
