/*
 * Checks which audio source each SoundManager operation starts, whether it is run as a named
 * action, called from code or set off by tapping a scene button. What was heard is read from the
 * game's effect queue, and reading empties it, so the tests drain the queue before the step they
 * measure. One table pairs operations with sources and serves both the playing tests and the scene
 * tests. The scene tests also use a list of widget-bound operations to tell a button's own effect
 * from sounds that other code adds.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/Harness.h"
#include "ui/SoundManager.h"

namespace {

using kolvrane::SoundManager;

struct EffectCase {
  const char* operation;  // after "SoundManager."
  // Used both as the name of the scene object holding the source and as the name sent to the page
  // with the sound.
  const char* source;
};

// Every play operation with the one source it must start.
constexpr EffectCase kEffects[] = {
    {"BeginGameSound", "beginGameSound"},        {"AdvanceSound", "advanceSound"},
    {"ButtonClickSound", "buttonClick"},         {"DiceRollSound", "diceRollSound"},
    {"BuySound", "buySound"},                    {"PopUpSound", "popUpSound"},
    {"PlaneSound", "planeSound"},                {"ChangeWeaponSound", "changeWeaponSound"},
    {"PlayNoAmmoSound", "noAmmoSound"},          {"PlayPunchSound", "punchSound"},
    {"PlayHandgunSound", "handgunSound"},        {"PlayShotgunSound", "shotgunSound"},
    {"PlayAk47Sound", "ak47Sound"},              {"PlayRaygunSound", "raygunSound"},
    {"PlaySubmachinegunSound", "submachineGunSound"}, {"PlaySniperRifleSound", "sniperRifleSound"},
    {"CarSelectSound", "carSelectSound"},        {"CarRunSound", "carRunSound"},
    {"HealSound", "healSound"},                  {"UpgradeSound", "upgradeSound"},
    {"CopSirenSound", "copsSirenSound"},         {"PlayPopUpAlertSound", "popUpAlertSound"},
    {"PlayJailDoorSound", "jailDoorSound"},      {"PlayCorrectSound", "correctSound"},
    {"PlayWrongSound", "wrongSound"},            {"MenuTransitionSound", "menuTransitionSound"},
};

// Takes the whole queue and keeps only the sounds, so effects of other types are dropped. A second
// call returns just what was played since the first.
std::vector<nlohmann::json> SoundsPlayed(testing_support::Harness& h) {
  std::vector<nlohmann::json> sounds;
  for (auto& e : h.game().effects.Take())
    if (e["type"] == "sound") sounds.push_back(e);
  return sounds;
}

// True says that the action ran, not that it was heard: with sound switched off it still returns
// true while the source's play count stays put.
bool PlayAction(testing_support::Harness& h, const char* operation) {
  return h.game().actions.Run(std::string("SoundManager.") + operation);
}

TEST(SoundEffects, EachOperationStartsItsOwnSourceAndReachesThePage) {
  testing_support::Harness h;
  // Discards whatever starting the game queued, so that the first operation is measured alone.
  h.game().effects.Take();
  std::set<std::string> clips;
  for (const auto& c : kEffects) {
    SCOPED_TRACE(c.operation);
    // A reference, so plays can be read again after the action, while before keeps a copy of the
    // old count.
    const engine::AudioSource& source = *h.Object(c.source).audio;
    clips.insert(source.clip);
    const int before = source.plays;
    ASSERT_TRUE(PlayAction(h, c.operation));
    EXPECT_EQ(source.plays, before + 1);
    const auto sounds = SoundsPlayed(h);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["name"], c.source);
    EXPECT_EQ(sounds[0]["clip"], source.clip);
  }
  // The set drops duplicates, so two operations sharing a clip would leave 25 names for the 26
  // rows.
  EXPECT_EQ(clips.size(), std::size(kEffects)) << "every effect has a clip of its own";
}

TEST(SoundEffects, TheOperationsFeaturesCallFromCodeUseTheirOwnSources) {
  testing_support::Harness h;
  SoundManager& sounds = h.Get<SoundManager>();
  // Ties each method to the member it should play through and to the scene object that member
  // should point at. Member pointers let one loop call them all, and a renamed method or field
  // stops the build.
  const struct {
    void (SoundManager::*play)();
    engine::AudioSource* SoundManager::*field;
    const char* source;
  } cases[] = {
      {&SoundManager::BeginGameSound, &SoundManager::beginGameSound, "beginGameSound"},
      {&SoundManager::PlayNoAmmoSound, &SoundManager::noAmmoSound, "noAmmoSound"},
      {&SoundManager::PlayPunchSound, &SoundManager::punchSound, "punchSound"},
      {&SoundManager::PlayHandgunSound, &SoundManager::handgunSound, "handgunSound"},
      {&SoundManager::PlayShotgunSound, &SoundManager::shotgunSound, "shotgunSound"},
      {&SoundManager::PlayAk47Sound, &SoundManager::ak47Sound, "ak47Sound"},
      {&SoundManager::PlaySubmachinegunSound, &SoundManager::submachineGunSound, "submachineGunSound"},
      {&SoundManager::PlaySniperRifleSound, &SoundManager::sniperRifleSound, "sniperRifleSound"},
      {&SoundManager::UpgradeSound, &SoundManager::upgradeSound, "upgradeSound"},
      {&SoundManager::CopSirenSound, &SoundManager::copsSirenSound, "copsSirenSound"},
      {&SoundManager::PlayCorrectSound, &SoundManager::correctSound, "correctSound"},
      {&SoundManager::PlayWrongSound, &SoundManager::wrongSound, "wrongSound"},
  };
  h.game().effects.Take();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // Compares addresses: the field must point at the very component the scene object owns, not at
    // another one with the same clip.
    EXPECT_EQ(sounds.*c.field, h.Object(c.source).audio.get());
    (sounds.*c.play)();
    const auto played = SoundsPlayed(h);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0]["name"], c.source);
  }
}

TEST(SoundEffects, SwitchedOffNothingPlaysAndSwitchedBackOnTheSameCallsAreHeard) {
  testing_support::Harness h;
  ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.OpenSettingsScreen"));
  h.Press("ToggleSoundButton");
  h.Step();
  // Marks where the log stood, so the loop further down looks only at entries added while sound
  // was off.
  const auto errorsBefore = h.LogEntries().size();
  h.game().effects.Take();

  for (const auto& c : kEffects) {
    SCOPED_TRACE(c.operation);
    const int before = h.Object(c.source).audio->plays;
    // Being silent is not a failure: the action must still succeed, and only the play count must
    // not move.
    EXPECT_TRUE(PlayAction(h, c.operation));
    EXPECT_EQ(h.Object(c.source).audio->plays, before);
  }
  // The screen switcher plays the alert source directly: it falls silent too.
  ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.OpenRankUpScreen"));
  h.Step();
  EXPECT_TRUE(SoundsPlayed(h).empty());
  // A muted sound must not raise warnings or errors either, so anything above Info among the new
  // entries fails.
  for (std::size_t i = errorsBefore; i < h.LogEntries().size(); ++i)
    EXPECT_EQ(h.LogEntries()[i].level, engine::LogLevel::Info) << h.LogEntries()[i].message;

  h.Press("ToggleSoundButton");
  const auto clickedOn = SoundsPlayed(h);
  ASSERT_EQ(clickedOn.size(), 1u) << "the switch's own click is heard once sound is back";
  EXPECT_EQ(clickedOn[0]["name"], "buttonClick");
  // The click was already taken from the queue above, so exactly one sound per row is left to
  // count.
  for (const auto& c : kEffects) EXPECT_TRUE(PlayAction(h, c.operation));
  EXPECT_EQ(SoundsPlayed(h).size(), std::size(kEffects));
}

// The operations of SoundManager that only widgets call, each bound to at least one button.
constexpr const char* kBoundInScene[] = {
    "AdvanceSound",     "ButtonClickSound", "DiceRollSound", "BuySound",          "PopUpSound",
    "PlaneSound",       "ChangeWeaponSound", "PlayRaygunSound", "CarSelectSound", "CarRunSound",
    "HealSound",        "PlayPopUpAlertSound", "PlayJailDoorSound", "MenuTransitionSound",
};

// Counts bindings over all scene objects with a button, whether shown or not. The prefix
// "SoundManager." is 13 characters long, so "SoundManager.BuySound" is counted under "BuySound";
// an operation bound to two buttons gives 2.
std::map<std::string, int> ButtonsBinding(testing_support::Harness& h) {
  std::map<std::string, int> count;
  for (const auto& o : h.game().scene.objects())
    if (o->button)
      for (const auto& a : o->button->actions)
        if (a.rfind("SoundManager.", 0) == 0) ++count[a.substr(13)];
  return count;
}

TEST(SceneSounds, EveryOperationOnlyTheSceneCallsIsBoundToAButton) {
  testing_support::Harness h;
  const auto bound = ButtonsBinding(h);
  for (const char* operation : kBoundInScene) {
    // The heal sounds at the doctor's heal button, which comes with the doctor.
    if (std::string(operation) == "HealSound" && !h.game().actions.Has("Doctor.Heal")) continue;
    // The map is const, so operator[] is not available, and at() throws on a missing key; count()
    // is asked first so that an unbound operation reports as 0.
    EXPECT_GT(bound.count(operation) ? bound.at(operation) : 0, 0) << operation << " is bound to no button";
  }
  // The opposite direction: every sound operation named by a button must be a registered action,
  // which catches a misspelt binding.
  for (const auto& [operation, n] : bound)
    EXPECT_TRUE(h.game().actions.Has("SoundManager." + operation)) << operation;
}

// Shows a button wherever it sits and lets it be tapped, so its binding can be heard alone.
void Reveal(testing_support::Harness& h, const std::string& name) {
  engine::GameObject& button = h.Object(name);
  // A button inside a hidden parent stays hidden even when active itself, so every ancestor up to
  // the root is switched on.
  for (engine::GameObject* o = &button; o; o = o->parent()) o->SetActive(true);
  // A button that is not interactable refuses the tap, and the test would stop before any sound
  // could be read.
  button.button->SetInteractable(true);
}

// The source an operation plays.
std::string SourceOf(const std::string& operation) {
  for (const auto& e : kEffects)
    if (operation == e.operation) return e.source;
  // An operation without a row in kEffects gives an empty name instead of an error. A newly bound
  // operation therefore needs a row there too, or its sound is not recognised as a second effect.
  return "";
}

// A tap is heard through one scene-bound effect at most; an event its work sounds from code (a
// siren at the border, an alert pop-up) may join it. Work that always sounds gets no effect.
TEST(SceneSounds, ATapIsHeardThroughTheOneEffectAPlayerExpects) {
  const struct {
    const char* button;
    const char* source;
  } cases[] = {
      {"AdvanceButton", "advanceSound"},
      {"OpenShoppingMenuButton", "menuTransitionSound"},
      {"CloseShoppingMenuButton", "menuTransitionSound"},
      {"weedBuyButton", "buySound"},
      {"weedSellButton", "buySound"},
      {"travelToLondonDisableButton", "planeSound"},
      {"RandomSpriteButton", "diceRollSound"},
      {"SelectSpecialCharactersButton", "raygunSound"},
      {"selectedScooterCar", "carSelectSound"},
      {"selectedKnife", "changeWeaponSound"},
      {"runButton", "carRunSound"},
      {"courtButton", "jailDoorSound"},
      {"scooterForSale", "popUpSound"},
      {"OpenConfirmNewGameButton", "popUpAlertSound"},
      {"closeBuyKnifeButton", "buttonClick"},
      // The switcher's own alert, not a second one from the button.
      {"openCollectWeedButton", "popUpAlertSound"},
      // The shot alone.
      {"fightButton", "punchSound"},
  };
  std::set<std::string> boundSources;
  for (const char* operation : kBoundInScene) boundSources.insert(SourceOf(operation));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Each case gets its own game, because a tap does real work such as travelling or buying that
    // could change what the next tap does.
    testing_support::Harness h;
    Reveal(h, c.button);
    // Drained after revealing and before tapping, so only sounds caused by the tap are counted.
    h.game().effects.Take();
    ASSERT_TRUE(h.Tap(c.button).ok());
    int expected = 0, otherBound = 0;
    std::string heard;
    for (const auto& s : SoundsPlayed(h)) {
      const std::string name = s["name"];
      heard += name + " ";
      // The expected source is tested first because it may itself be in the bound set. A source in
      // neither group, such as copsSirenSound, is only added to the failure text.
      if (name == c.source) ++expected;
      else if (boundSources.count(name)) ++otherBound;
    }
    // Exactly one, not at least one: if openCollectWeedButton had an alert of its own besides the
    // switcher's, this would be 2.
    EXPECT_EQ(expected, 1) << heard;
    EXPECT_EQ(otherBound, 0) << heard;
  }
}

}  // namespace
