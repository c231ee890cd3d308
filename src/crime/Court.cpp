/*
 * Runs an arrested player's case from the court screen's opening to jail or freedom. WatchForCase
 * compares the screen's opening number with the last one prepared and, for a new one, rewrites the
 * text and offers the verdict button. CourtOutcome then draws against the lawyer's chance and
 * leaves either the release button or the jail button on show. A guilty verdict goes through
 * Sentance, whose years and months GoToJail reads to decide whether there is any time to serve.
 */
#include "crime/Court.h"

#include <string>

#include "core/DrugRumours.h"
#include "core/Finances.h"
#include "core/Siblings.h"
#include "crime/Jail.h"
#include "crime/LawByRank.h"
#include "crime/Lawyers.h"
#include "crime/NameGen.h"
#include "crime/RankSystem.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "Court";

}  // namespace

void Court::Wire() {
  FindSibling(game, rankSystemScript, "RankSystem", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, drugRumoursScript, "DrugRumours", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, lawyersScript, "Lawyers", kWho);
  FindSibling(game, nameGenScript, "NameGen", kWho);
  FindSibling(game, jailScript, "Jail", kWho);
  engine::Scene& scene = game.scene;
  goToJailButton = &scene.RequireObject("goToJailButton", kWho);
  releaseButton = &scene.RequireObject("releaseButton", kWho);
  verdictButton = &scene.RequireObject("courtOutcomeButton", kWho);
  textDisplay = &scene.RequireText("courtTextDisplay", kWho);
  // The player's name is shown as typed, never read as markup.
  textDisplay->SetPlain(true);
  game.actions.Register("Court.CourtOutcome", [this] { CourtOutcome(); });
  game.actions.Register("Court.GoToJail", [this] { GoToJail(); });
  game.actions.Register("Court.Release", [this] { Release(); });
}

bool Court::CourtShowing() const {
  return uiAnimationManagerScript->Container(ScreenId::CourtScreen).activeInHierarchy();
}

void Court::WatchForCase() {
  const std::uint64_t opening = uiAnimationManagerScript->Openings(ScreenId::CourtScreen);
  // The opening is marked as prepared only once the screen is showing, so one that is counted
  // before its container becomes active is picked up by a later call. Both opening markers start
  // at 0, so an opening number of 0 counts as already handled.
  if (opening == caseOpening_ || !CourtShowing()) return;
  caseOpening_ = opening;
  ResetCourt();
  // ResetCourt leaves this button alone, and CourtOutcome hides it, so each new case has to bring
  // it back here.
  verdictButton->SetActive(true);
}

// Runs both when a case opens and when the player leaves. It does not touch years and months, so a
// sentence handed down survives the call at the end of GoToJail.
void Court::ResetCourt() {
  const CharacterSet set = SetFrom(nameGenScript->selectedPlayer);
  textDisplay->SetText(
      "Alert, " + nameGenScript->FirstOf(set) + " " + nameGenScript->LastOf(set) +
      "! You've been apprehended, and all your contraband has been seized by the authorities. The legal system has "
      "caught up with you, and now it's time to face the consequences.\n\nProceed to court with your pre-selected "
      "lawyer:\n" +
      lawyersScript->myLawyersName + " - " + lawyersScript->myLawyersRank);
  goToJailButton->SetActive(false);
  releaseButton->SetActive(false);
}

void Court::CourtOutcome() {
  // One verdict per case: the control is gone once it has run, and a stale tap finds it given.
  const std::uint64_t opening = uiAnimationManagerScript->Openings(ScreenId::CourtScreen);
  if (!CourtShowing() || verdictOpening_ == opening) return;
  verdictOpening_ = opening;
  verdictButton->SetActive(false);
  chanceOfRelease = game.random->Value();
  // The lawyer's chance is on the same scale as the draw, and the bound is inclusive: with a
  // chance of 0.4, a draw of 0.4 acquits and 0.41 convicts.
  if (chanceOfRelease <= lawyersScript->lawyerNotGuiltyChance) {
    textDisplay->SetText("You have been found not guilty, and have been let go.");
    releaseButton->SetActive(true);
    goToJailButton->SetActive(false);
    achievementsAndLeaderboardsScript->BeatTheCase();
    return;
  }
  // Has to come before the text, which prints the years and months drawn here.
  Sentance();
  textDisplay->SetText("You have been found guilty. You have been sentanced to " + std::to_string(years) +
                       " Years and " + std::to_string(months) + " Months in jail");
  goToJailButton->SetActive(true);
  releaseButton->SetActive(false);
}

// The loop does not stop at a match: if several ranks answer, the last matching row in kRankLaw
// decides. If none does, years and months keep their previous values.
void Court::Sentance() {
  for (const RankLawRow& r : kRankLaw) {
    if (!rankSystemScript->IsRank(r.id)) continue;
    // An upper bound of 0 gives 0 years without using up a random draw; the months are drawn
    // either way.
    years = r.years.hi == 0 ? 0 : engine::Draw(*game.random, r.years);
    months = engine::Draw(*game.random, r.months);
  }
}

void Court::GoToJail() {
  if (!goToJailButton->activeInHierarchy()) return;
  // Nothing to serve: free at once, rather than a year's steps for a sentence of none.
  const bool served = years <= 0 && months <= 0;
  // Both parts must be used up to skip jail: 0 years and 3 months still goes to jail, 0 and 0 does
  // not.
  if (served) {
    years = 0;
    months = 0;
  } else {
    jailScript->inJail = true;
    uiAnimationManagerScript->Open(ScreenId::NewJailScreen);
  }
  uiAnimationManagerScript->Close(ScreenId::CourtScreen);
  uiAnimationManagerScript->Close(ScreenId::CrimeScreen);
  uiAnimationManagerScript->Close(ScreenId::MoreMenuScreen);
  // Hides the jail button, so a second tap stops at the check at the top.
  ResetCourt();
}

void Court::Release() {
  // The button shows only after an acquittal, and ResetCourt below hides it again, so one verdict
  // releases once.
  if (!releaseButton->activeInHierarchy()) return;
  uiAnimationManagerScript->Close(ScreenId::CourtScreen);
  ResetCourt();
}

}  // namespace kolvrane
