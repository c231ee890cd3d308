/*
 * Plays the one-step crimes as a small state machine over four panels. SetScreen draws the risk
 * and the earnings before the player commits, CarryOut only compares the stored risk with the
 * crime band's bound, and the result leads to CollectEarnings or to a police encounter through
 * FailedPunishmentButton. panel_ and prepared_ guard these steps, so an action that arrives out of
 * order does nothing. limit counts the crimes carried out and keeps SetScreen on the limit panel
 * until ResetLimit clears it.
 */
#include "crime/Crime.h"

#include <string>

#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/Siblings.h"
#include "crime/Enemy.h"
#include "crime/RankSystem.h"
#include "engine/Log.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/SoundManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kSimpleCrimesComponent;
constexpr int kLawEnforcement = 1;  // EventManager.fightEvent's kind for the police

// Indexes by the enum's value, so kSimpleCrimes must stay in enum order.
const SimpleCrimeRow& RowOf(SimpleCrimeType crime) { return kSimpleCrimes[static_cast<std::size_t>(crime)]; }

}  // namespace

void Crime::Wire() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, eventManagerScript, "EventManager", kWho);
  FindSibling(game, enemyScript, "Enemy", kWho);
  FindSibling(game, soundManagerScript, "SoundManager", kWho);
  FindSibling(game, rankSystemScript, "RankSystem", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);

  engine::Scene& scene = game.scene;
  startCrimeTextBox = &scene.RequireText("startCrimeTextBox", kWho);
  winCrimeTextBox = &scene.RequireText("winCrimeTextBox", kWho);
  loseCrimeTextBox = &scene.RequireText("loseCrimeTextBox", kWho);
  limitReachedCrimeTextBox = &scene.RequireText("limitReachedCrimeTextBox", kWho);
  crimeNameText = &scene.RequireText("crimeNameText", kWho);
  startJobBox = &scene.RequireObject("startJobBox", kWho);
  winJobBox = &scene.RequireObject("winJobBox", kWho);
  loseJobBox = &scene.RequireObject("loseJobBox", kWho);
  limitReachedBox = &scene.RequireObject("limitReachedBox", kWho);
  for (const SimpleCrimeRow& c : kSimpleCrimes)
    doButtons[static_cast<std::size_t>(c.id)] = &scene.RequireButton(NamesOf(c).doButton, kWho).gameObject();

  const std::string prefix = std::string(kWho) + ".";
  for (const SimpleCrimeRow& c : kSimpleCrimes) {
    const SimpleCrimeNames n = NamesOf(c);
    // The id is copied into each action, so nothing depends on the loop's variables once Wire has
    // returned.
    game.actions.Register(engine::ActionName(kWho, n.panelOperation), [this, id = c.id] { SetScreen(id); });
    game.actions.Register(engine::ActionName(kWho, n.carryOut), [this, id = c.id] { CarryOut(id); });
  }
  game.actions.Register(prefix + "CollectEarnings", [this] { CollectEarnings(); });
  game.actions.Register(prefix + "FailedPunishmentButton", [this] { FailedPunishmentButton(); });
  game.actions.Register(prefix + "ResetLimit", [this] { ResetLimit(); });
}

// The one place that changes panel_, together with the boxes, so the guards in the other methods
// agree with what is on screen. Panel::None hides all four.
void Crime::ShowPanel(Panel shown) {
  panel_ = shown;
  startJobBox->SetActive(shown == Panel::Start);
  winJobBox->SetActive(shown == Panel::Success);
  loseJobBox->SetActive(shown == Panel::Failure);
  limitReachedBox->SetActive(shown == Panel::LimitReached);
}

void Crime::SetScreen(SimpleCrimeType crime) {
  const SimpleCrimeRow& row = RowOf(crime);
  if (limit <= 0) {
    // The outcome is settled here, not in CarryOut. Opening a panel does not raise limit, so
    // opening one again draws a new risk and new earnings.
    risk = game.random->Range(0, 10);
    EarningsBasedOnRank(row.band);
    crimeNameText->SetText(row.title);
    startCrimeTextBox->SetText(row.startText);
    prepared_ = crime;
    ShowPanel(Panel::Start);
    // Leaves only the prepared crime's button on show, matching the check on prepared_ in
    // CarryOut.
    for (const SimpleCrimeRow& c : kSimpleCrimes)
      doButtons[static_cast<std::size_t>(c.id)]->SetActive(c.id == crime);
  } else {
    // risk, earnings and prepared_ keep their old values on this path; the changed panel is what
    // stops CarryOut from using them.
    ShowPanel(Panel::LimitReached);
    crimeNameText->SetText(kCrimeLimitTitle);
    limitReachedCrimeTextBox->SetText(kCrimeLimitText);
  }
  // Opening counts, the limit panel too, and carrying out counts again.
  achievementsAndLeaderboardsScript->CrimeTracker();
}

void Crime::EarningsBasedOnRank(CrimeBand band) {
  const CrimeBandRow& b = kCrimeBands[static_cast<std::size_t>(band)];
  // Every set flag draws and overwrites the one before: with flags 1 and 3 set, two draws are made
  // and the one from rank 3's range stays.
  for (std::size_t r = 0; r < kRankCount; ++r)
    if (rankSystemScript->isRank[r]) earnings = game.random->Range(b.earnings[r].lo, b.earnings[r].hi);
}

void Crime::CarryOut(SimpleCrimeType crime) {
  // Only the crime on the start panel can be carried out, and only once.
  if (panel_ != Panel::Start || prepared_ != crime) return;
  const SimpleCrimeRow& row = RowOf(crime);
  const CrimeBandRow& band = BandOf(row);
  // Success and failure both use up the attempt. The count is checked in SetScreen, not here.
  ++limit;
  // The bound is inclusive: with a bound of 6, rolls 0 to 6 succeed, seven of the ten possible
  // values, and 7 to 9 fail.
  if (risk <= band.successBound) {
    ShowPanel(Panel::Success);
    winCrimeTextBox->SetText(row.successText + std::to_string(earnings));
  } else {
    ShowPanel(Panel::Failure);
    loseCrimeTextBox->SetText(row.failureText);
    enemyScript->wantedLevel = band.wantedLevel;
    engine::Log::Info("Lose");
  }
  achievementsAndLeaderboardsScript->CrimeTracker();
}

void Crime::CollectEarnings() {
  // Pays once: collecting closes the success panel.
  if (panel_ != Panel::Success) return;
  financesScript->cash += earnings;
  // earnings keeps its amount after the payment; leaving the success panel is what stops a second
  // tap from paying again.
  ShowPanel(Panel::None);
}

void Crime::FailedPunishmentButton() {
  // One encounter per failure: the punishment closes the failure panel.
  if (panel_ != Panel::Failure) return;
  ShowPanel(Panel::None);
  // The picker takes no arguments, so the cooldown and the kind of encounter are put in its fields
  // before the call.
  eventManagerScript->fightEventCoolDown = 0;
  eventManagerScript->fightEvent = kLawEnforcement;
  eventManagerScript->FightEventPicker();
}

}  // namespace kolvrane
