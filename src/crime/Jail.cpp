/*
 * Runs a stay in jail, where months are served and an appeal or an escape may be tried. The
 * sentence itself lives in Court's years and months, which this code counts down, raises and
 * clears. A successful attempt does not free the player at once: Show activates the release
 * button, and while that button is active no further month or attempt is accepted. A served
 * sentence and the release button both end in CloseJailScreen, which resets the stay.
 */
#include "crime/Jail.h"

#include <string>

#include "core/GameManager.h"
#include "core/Siblings.h"
#include "crime/Court.h"
#include "crime/Enemy.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/SoundManager.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "Jail";
constexpr float kAppealOdds = 0.7f;  // above it the appeal succeeds: a 30% chance
constexpr float kEscapeOdds = 0.8f;  // above it the escape succeeds: a 20% chance
constexpr int kEscapedWanted = 40;   // two stars

}  // namespace

void Jail::Wire() {
  FindSibling(game, courtScript, "Court", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, enemyScript, "Enemy", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, soundManagerScript, "SoundManager", kWho);
  FindSibling(game, gameManagerScript, "GameManager", kWho);
  engine::Scene& scene = game.scene;
  remainingJailTimeDisplay = &scene.RequireText("remainingJailTimeDisplay", kWho);
  textDisplay = &scene.RequireText("jailTextDisplay", kWho);
  okButton = &scene.RequireObject("jailOkButton", kWho);
  releaseJailButton = &scene.RequireObject("releaseJailButton", kWho);
  attemptEscapeIcon = &scene.RequireObject("attemptEscapeIcon", kWho);
  appealSentenceIcon = &scene.RequireObject("appealSentenceIcon", kWho);
  engine::Actions& a = game.actions;
  a.Register("Jail.ReduceJailTime", [this] { ServeMonth(); });
  a.Register("Jail.AppealJailSentence", [this] { AppealJailSentence(); });
  a.Register("Jail.EscapeJail", [this] { EscapeJail(); });
  a.Register("Jail.CloseJailNewsScreen", [this] { CloseJailNewsScreen(); });
  a.Register("Jail.DismissResult", [this] { DismissResult(); });
  // The release button frees only a player whose appeal or escape succeeded.
  a.Register("Jail.CloseJailScreen", [this] {
    // The check sits here and not in CloseJailScreen because ReduceJailTime calls that directly
    // when the sentence runs out, with no release granted.
    if (inJail && ReleaseGranted()) CloseJailScreen();
  });
}

void Jail::Update() {
  remainingJailTimeDisplay->SetText("Remaining Jail Time: " + std::to_string(courtScript->years) + " Years " +
                                    std::to_string(courtScript->months) + " Months");
}

void Jail::ServeMonth() {
  // A stale tap after release, or while the screen slides away, serves nothing.
  if (!inJail || ReleaseGranted()) return;
  // The month turn runs first, so that it still finds the player in jail when the month about to
  // be served is the last.
  gameManagerScript->AdvanceButton();
  ReduceJailTime();
}

void Jail::ReduceJailTime() {
  // The old values are kept because the months are lowered before the branches test them. From 1
  // year 1 month the steps go to 1/0, 0/12, 0/11 and on to 0/1, and the 14th step frees the
  // player. The sentence must not be 0/0 on entry, since that would take the borrowing branch and
  // leave 12 months.
  const int y = courtScript->years;
  const int m = courtScript->months;
  courtScript->months = m - 1;
  if (m == 0) {
    // 12, not 11: each year of a sentence lasts 13 steps.
    courtScript->years = y - 1 <= 0 ? 0 : y - 1;
    courtScript->months = 12;
  } else if (y <= 0) {
    courtScript->years = 0;
    if (m - 1 <= 0) CloseJailScreen();
  }
}

void Jail::CloseJailScreen() {
  inJail = false;
  courtScript->years = 0;
  courtScript->months = 0;
  hasAttemptedAppeal = 0;
  hasAttemptedEscape = 0;
  uiAnimationManagerScript->Close(ScreenId::NewJailScreen);
  // Also switches the release button off; if it stayed active, ReleaseGranted would block serving,
  // appeal and escape in the next stay.
  DismissResult();
}

void Jail::Show(Attempt attempt, const char* text, bool release) {
  textDisplay->SetText(text);
  appealSentenceIcon->SetActive(attempt == Attempt::Appeal);
  attemptEscapeIcon->SetActive(attempt == Attempt::Escape);
  releaseJailButton->SetActive(release);
  okButton->SetActive(!release);
}

void Jail::DismissResult() {
  textDisplay->SetText("");
  appealSentenceIcon->SetActive(false);
  attemptEscapeIcon->SetActive(false);
  okButton->SetActive(false);
  releaseJailButton->SetActive(false);
}

void Jail::AppealJailSentence() {
  if (!inJail || ReleaseGranted()) return;
  if (hasAttemptedAppeal == 1) {
    Show(Attempt::Appeal, "You have already tried to appeal your sentence and it was rejected. You can't try again.",
         false);
    return;
  }
  if (hasAttemptedAppeal != 0) return;
  // The comparison is strict, so a draw of exactly 0.7 is denied. A success leaves the counter at
  // 0, as the active release button already blocks a second try.
  if (game.random->Value() > kAppealOdds) {
    Show(Attempt::Appeal, "Your appeal has been successful you have been released from jail early.", true);
    achievementsAndLeaderboardsScript->ParoleAgain();
    soundManagerScript->PlayCorrectSound();
  } else {
    Show(Attempt::Appeal, "Unfortunatly your appeal has been denied", false);
    ++hasAttemptedAppeal;
    soundManagerScript->PlayWrongSound();
  }
}

void Jail::EscapeJail() {
  if (!inJail || ReleaseGranted()) return;
  if (hasAttemptedEscape == 1) {
    Show(Attempt::Escape, "You have already tried to escape and failed. You can't attempt an escape again.", false);
    return;
  }
  if (hasAttemptedEscape != 0) return;
  if (game.random->Value() > kEscapeOdds) {
    Show(Attempt::Escape, "You have escaped but you are now wanted. Wanted level increase: 2 Stars", true);
    // Enemy::WantedLevel places 40 in band 2, since it reaches that floor but not the next one at
    // 60.
    enemyScript->wantedLevel = kEscapedWanted;
    achievementsAndLeaderboardsScript->EscapeArtist();
    soundManagerScript->PlayCorrectSound();
  } else {
    Show(Attempt::Escape, "You have failed to escape. Your jail sentance has been increased a year", false);
    // A year adds 13 steps: with 0 years 5 months left, the 5 remaining steps become 18.
    ++courtScript->years;
    ++hasAttemptedEscape;
    soundManagerScript->PlayWrongSound();
  }
}

void Jail::CloseJailNewsScreen() { uiAnimationManagerScript->Close(ScreenId::JailNewsScreen); }

}  // namespace kolvrane
