/*
 * Stages random encounters that lead into a fight. FightEventPicker waits out a cool-down, arms
 * itself by one draw and on later turns draws the kind of encounter, which it hands to the law and
 * gang pickers through fightEvent. Flights take a separate path: ChanceOfBeingCaught draws and
 * BorderControl acts on the result. Each path sets the enemy in Battle and the text on screen,
 * then ends in Stage, which opens the encounter screen. StartFightButton leaves that screen for
 * the fight and disarms the picker.
 */
#include "core/EventManager.h"

#include "core/Siblings.h"
#include "crime/Battle.h"
#include "crime/RankSystem.h"
#include "stores/MotorCars.h"
#include "ui/SoundManager.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "EventManager";

// Which agency comes for each empire rank, as an entry of lawEnforcementNames.
constexpr std::array<std::size_t, kRankCount> kAgencyOfRank{0, 0, 1, 1, 2, 3};
// Shares its index with kAgencyKinds, lawEnforcementNames and the portraits in
// CopsFightEventPicker, so all four must keep one order. Rank index 4, for example, gives agency
// 2: C.I.A, Kind::CIA and ciaIcon.
constexpr std::array<const char*, 4> kAgencyNames{"Cops", "Fbi", "C.I.A", "D.E.A"};
constexpr std::array<Enemys::Kind, 4> kAgencyKinds{Enemys::Kind::Cops, Enemys::Kind::Fbi, Enemys::Kind::CIA,
                                                   Enemys::Kind::Dea};

// A pull-over sentence is its head, the agency, then its tail.
struct Scenario {
  // Holds the article where the sentence needs one, else an empty string, as the agency names
  // carry none.
  const char* head;
  const char* tail;
};
constexpr std::array<Scenario, 11> kCopScenarios{{
    {"The ", " have pulled you over for a random stop and search!"},
    {"The ", " flash their lights and direct you to pull over to the side of the road when safe."},
    {"", " have ordered you to pull over to the side of the road. They claim you have a defect on your vehicle!"},
    {"", " pull you over and claim you were driving carelessly."},
    {"", " catch you on your phone whilst driving and pull you over."},
    {"", " suspect you of drink driving and ask you to get out of the vehicle."},
    {"", " claim you were driving too close to the car ahead and ask you to provide some ID."},
    {"", " claim you were involved in a hit-and-run earlier this evening and ask you to provide some information."},
    {"", " say this vehicle was reportedly involved in some drug-related activity in the area and want to search it."},
    {"", " pull you over for speeding."},
    {"", " pull you over and claim that this vehicle might be owned by someone involved in drug trafficking."},
}};

// Whole sentences with nothing to fill in. GangPullOverScenarios draws from 0 to 10, which must
// match the 11 entries.
constexpr std::array<const char*, 11> kGangScenarios{
    "You're passing through a rival gang's neighborhood and get spotted by a local gang member!",
    "You’re being scoped out by a rival gang member he approaches you.",
    "A local gang member says you’re selling on his patch and tells you to leave immediately.",
    "A rival drug dealer wants to fight you. He claims you’re selling on his patch!",
    "You get approached by a rival drug dealer.",
    "A shady car drives past you slowly then a known gang member jumps out and runs at you.",
    "A gang member steps out of an alley, blocks your way and demands you hand over your stash.",
    "A rival gang has put a hit on you, a gang member approaches you.",
    "Walking on the sidewalk, a rival gang member attacks you!",
    "A known gang member pulls a weapon out on you.",
    "You are walking through a dangerous neighborhood a local gangster tries to rob you.",
};

// Whole numbers with both ends drawn.
int Draw(engine::Game& game, int lo, int hiInclusive) { return game.random->Range(lo, hiInclusive + 1); }

}  // namespace

void EventManager::Wire() {
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, battleScript, "Battle", kWho);
  FindSibling(game, rankSystemScript, "RankSystem", kWho);
  FindSibling(game, motorCarsScript, "MotorCars", kWho);
  FindSibling(game, soundManagerScript, "SoundManager", kWho);
  engine::Scene& scene = game.scene;
  // The portraits and labels carry an "event" prefix in the scene: the fight's enemies have their own.
  enemyNameDisplay = &scene.RequireText("eventEnemyNameDisplay", kWho);
  enemyTypeDisplay = &scene.RequireText("eventEnemyTypeDisplay", kWho);
  eventDisplay = &scene.RequireText("eventDisplay", kWho);
  startFightButton = &scene.RequireObject("startFightButton", kWho);
  // Never a way off the screen: the fight is the only way on from an encounter.
  okButton = &scene.RequireObject("eventOkButton", kWho);
  copsSirenIcon = &scene.RequireObject("copsSirenIcon", kWho);
  gangSignIcon = &scene.RequireObject("gangSignIcon", kWho);
  copsIcon = &scene.RequireObject("eventCopsIcon", kWho);
  fbiIcon = &scene.RequireObject("eventFbiIcon", kWho);
  ciaIcon = &scene.RequireObject("eventCiaIcon", kWho);
  deaIcon = &scene.RequireObject("eventDeaIcon", kWho);
  borderControlIcon = &scene.RequireObject("eventBorderControlIcon", kWho);
  // The scene numbers the portraits from 1, so index 0 is "eventGangMemberIcon1".
  for (std::size_t i = 0; i < kGangPortraits; ++i)
    gangMemberIcons[i] = &scene.RequireObject("eventGangMemberIcon" + std::to_string(i + 1), kWho);
  game.actions.Register("EventManager.StartFightButton", [this] { StartFightButton(); });
}

void EventManager::FightEventPicker() {
  // From 34, the first draw comes on the 34th call. The counter then stays at or below zero,
  // letting each turn through until ResetCoolDown sets it to 13.
  if (--fightEventCoolDown > 0) return;
  // Once armed the picker stays armed: every later turn draws the encounter until a fight starts.
  if (fightEventPicker == kArmingPick) {
    // 0 brings no encounter this turn, 1 the law, 2 a gang.
    fightEvent = Draw(game, 0, 2);
    startFightButton->SetActive(true);
    okButton->SetActive(false);
  } else {
    // One of six values arms the picker. fightEvent is still 0 on that turn, so the earliest
    // encounter comes on the next.
    fightEventPicker = Draw(game, 0, 5);
  }
  // Both pickers run on each turn that gets this far, armed or not; fightEvent lets at most one of
  // them act.
  CopsFightEventPicker();
  GangFightEventPicker();
}

void EventManager::CopsFightEventPicker() {
  if (fightEvent != 1) return;
  const std::array<engine::GameObject*, 4> portraits{copsIcon, fbiIcon, ciaIcon, deaIcon};
  for (std::size_t rank = 0; rank < kRankCount; ++rank) {
    // The loop does not stop at a match, so it relies on a single rank flag being set. With two
    // set, both would be staged and the later one would stay on screen.
    if (!rankSystemScript->isRank[rank]) continue;
    const std::size_t agency = kAgencyOfRank[rank];
    battleScript->ActivateCarList();
    battleScript->Against(kAgencyKinds[agency]);
    enemyNameDisplay->SetText(kAgencyNames[agency]);
    // Must be set before CopPullOverScenarios, which builds its sentence from it.
    lawEnforcementType = lawEnforcementNames[agency];
    CopPullOverScenarios();
    Stage(true, "Law Enforcement Encounter", portraits[agency], false);
  }
}

void EventManager::GangFightEventPicker() {
  if (fightEvent != 2) return;
  battleScript->ActivateCarList();
  battleScript->Against(Enemys::Kind::GangMember);
  enemyNameDisplay->SetText("Street Thug");
  // Picks the portrait before Stage, which gets null here and so leaves the gang portraits alone.
  RandomGangsterIcon();
  GangPullOverScenarios();
  Stage(false, "Gang Member Encounter", nullptr, false);
}

void EventManager::ChanceOfBeingCaught() { chance = Draw(game, 1, 4); }

void EventManager::BorderControl() {
  // The draw is not cleared afterwards, so each flight needs its own ChanceOfBeingCaught first;
  // otherwise an old 3 would bring another search.
  if (chance != kSearchChance) return;
  battleScript->ActivateAircraftList();
  battleScript->Against(Enemys::Kind::BorderControl);
  enemyNameDisplay->SetText("Border Control");
  eventDisplay->SetText("You have been randomly searched by <color=purple>Border Control</color> at customs!");
  Stage(true, "Border Control Encounter", borderControlIcon, true);
}

// The customs encounter uses the same button, so a fight begun there disarms the monthly picker as
// well.
void EventManager::StartFightButton() {
  uiAnimationManagerScript->Close(ScreenId::RandomEventScreen);
  uiAnimationManagerScript->Open(ScreenId::FightScreen);
  fightEventPicker = 0;
  // Without this the old kind would stage its encounter again on the next turn, since the pickers
  // also run while unarmed.
  fightEvent = 0;
}

void EventManager::RandomGangsterIcon() {
  const int shown = Draw(game, 0, 4);
  // Sets all five portraits, so the one from an earlier encounter disappears. The draw from 0 to 4
  // matches kGangPortraits.
  for (std::size_t i = 0; i < kGangPortraits; ++i) gangMemberIcons[i]->SetActive(static_cast<int>(i) == shown);
}

void EventManager::CopPullOverScenarios() {
  count = Draw(game, 0, 10);
  // The scenarios speak of driving, so a player without a car gets one fixed sentence and the
  // drawn count goes unused.
  if (!motorCarsScript->inCar) {
    eventDisplay->SetText("The " + lawEnforcementType + " stop you and want to search you.");
    return;
  }
  const Scenario& s = kCopScenarios[static_cast<std::size_t>(count)];
  // Entry 0 with the Cops reads "The Cops have pulled you over for a random stop and search!", the
  // name in purple.
  eventDisplay->SetText(s.head + lawEnforcementType + s.tail);
}

void EventManager::GangPullOverScenarios() {
  gangPickCount = Draw(game, 0, 10);
  eventDisplay->SetText(kGangScenarios[static_cast<std::size_t>(gangPickCount)]);
}

void EventManager::ShowPortrait(const engine::GameObject* lawPortrait) {
  // Null matches none of the five, so a gang encounter hides every law portrait.
  for (engine::GameObject* p : {copsIcon, fbiIcon, ciaIcon, deaIcon, borderControlIcon}) p->SetActive(p == lawPortrait);
  // A gang encounter keeps the portrait its own draw picked.
  if (lawPortrait)
    for (engine::GameObject* p : gangMemberIcons) p->SetActive(false);
}

// Callers set the enemy and the event text beforehand, as this opens the screen. lawEnforcement
// chooses sound and sign, and is passed on to the fight as isCops, for customs too.
void EventManager::Stage(bool lawEnforcement, const char* typeText, const engine::GameObject* lawPortrait, bool byAir) {
  if (lawEnforcement)
    soundManagerScript->CopSirenSound();
  else
    soundManagerScript->BeginGameSound();
  copsSirenIcon->SetActive(lawEnforcement);
  gangSignIcon->SetActive(!lawEnforcement);
  enemyTypeDisplay->SetText(typeText);
  ShowPortrait(lawPortrait);
  uiAnimationManagerScript->Open(ScreenId::RandomEventScreen);
  startFightButton->SetActive(true);
  // The two run buttons are set to opposite states, so the fight offers one way to flee: by
  // aircraft after a flight, otherwise the ordinary one.
  battleScript->aircraftRunButton->SetActive(byAir);
  battleScript->runButton->SetActive(!byAir);
  battleScript->isCops = lawEnforcement;
}

}  // namespace kolvrane
