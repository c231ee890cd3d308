/*
 * Counts calls to RateAppAdvanceChecker, asks for a rating at growing thresholds and pays one
 * reward for it. The request screen leads either to RateApp, which opens the store page and shows
 * the collect button, or to NoThanks, which pushes the next request back. CollectReward then pays
 * and sets the flag that ends the requests. Which button is active doubles as the state: the three
 * tap handlers return at once when their own button is hidden.
 */
#include "services/RateAppManager.h"

#include <limits>

#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Siblings.h"
#include "engine/Log.h"
#include "save/SaveData.h"
#include "services/Links.h"
#include "services/OwnKeys.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "RateAppManager";

// Both texts name the amount as written, whatever the reward field holds.
constexpr const char* kRequestText =
    "<b>Love Kolvrane?</b>\n\nWe would greatly appreciate a quick rating! Your feedback helps us improve the game, "
    "and as a thank-you, we\u2019ll add $20,000 in-game cash to your empire.\n\n<b>Tap 'Rate Us!' below to show your "
    "support. It means a lot to us!</b>";
constexpr const char* kThanksText =
    "<b>Thank You!</b>\n\nWe truly appreciate you taking the time to rate us. You've earned $20,000 in-game cash for "
    "your empire. Enjoy your reward!";

}  // namespace

void RateAppManager::Wire() {
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, gameManagerScript, "GameManager", kWho);
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, saveDataScript, "SaveData", kWho);
  announcementText = &game.scene.RequireText("rateAnnouncementText", kWho);
  rateButton = &game.scene.RequireButton("rateButton", kWho).gameObject();
  noThanksButton = &game.scene.RequireButton("noThanksButton", kWho).gameObject();
  collectButton = &game.scene.RequireButton("rateCollectButton", kWho).gameObject();
  okButton = &game.scene.RequireButton("rateOkButton", kWho).gameObject();
  game.actions.Register("RateAppManager.RateApp", [this] { RateApp(); });
  game.actions.Register("RateAppManager.CollectReward", [this] { CollectReward(); });
  game.actions.Register("RateAppManager.NoThanks", [this] { NoThanks(); });
  game.actions.Register("RateAppManager.ResetAllButtonUI", [this] { ResetAllButtonUI(); });
}

void RateAppManager::Start() {
  rateCheck = ReadStoredCounter(game, kRateCheckKey, 0, 0, std::numeric_limits<std::int32_t>::max(), kWho);
  // Rated only as the collect writes it: exactly 1.
  const std::int32_t rated = ReadStoredCounter(game, kHasRatedKey, 0, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(), kWho);
  // The read above allows the whole 32-bit range so that a stray 7 arrives here as 7 and counts as
  // not rated. Clamped to 0..1, it would have become 1 and passed for a rating.
  if (rated != 0 && rated != 1)
    engine::Log::Warning(std::string(kWho) + ": " + kHasRatedKey + " holds " + std::to_string(rated) +
                         "; read as 0, not rated");
  hasRated = rated == 1;
  // A stored 9 reads as 3 with the default limit, which still means no more requests. The limit
  // must not be negative, because clamping needs low <= high.
  reminderCount = ReadStoredCounter(game, kReminderCountKey, 0, 0, maxReminders, kWho);
  ResetAllButtonUI();
}

void RateAppManager::Flush() { FlushStore(game, kWho); }

void RateAppManager::RateAppAdvanceChecker() {
  if (hasRated || reminderCount >= maxReminders) return;
  // Stops at the largest value, since overflowing a signed integer is undefined.
  if (rateCheck < std::numeric_limits<std::int32_t>::max()) ++rateCheck;
  // The month turn's own save, at its end, writes the count out with the month.
  game.store->SetInt(kRateCheckKey, rateCheck);
  // With an interval of 72 the first request comes at count 72, and after one or two refusals the
  // next waits for 144 or 216. A third refusal brings reminderCount to 3 and the check at the top
  // ends it. Only NoThanks moves the threshold, so a request left unanswered is shown again at the
  // next call. The product is taken in 64 bits so that a large interval cannot overflow.
  if (static_cast<std::int64_t>(rateCheck) < static_cast<std::int64_t>(rateReminderInterval) * (reminderCount + 1))
    return;
  ShowAnnouncement(kRequestText);
  ResetAllButtonUI();
  rateButton->SetActive(true);
  noThanksButton->SetActive(true);
  uiAnimationManagerScript->Open(ScreenId::ThankYouScreen);
}

void RateAppManager::ShowAnnouncement(const std::string& message) {
  if (announcementText) announcementText->SetText(message);
}

void RateAppManager::ShowThankYouMessageWithReward() {
  ShowAnnouncement(kThanksText);
  uiAnimationManagerScript->Open(ScreenId::ThankYouScreen);
}

void RateAppManager::RateApp() {
  if (!rateButton->activeSelf()) return;
  OpenWebPage(game, gameManagerScript->isAppleIos ? iosStoreUrl : androidStoreUrl, kWho);
  // Hiding the rate button also makes a second tap return at the check above, so the store page
  // opens once per request.
  ResetAllButtonUI();
  if (!hasRated) {
    collectButton->SetActive(true);
    ShowThankYouMessageWithReward();
  } else {
    okButton->SetActive(true);
    uiAnimationManagerScript->Close(ScreenId::ThankYouScreen);
  }
  // No key is set in this method; the write-out carries what is still pending, such as the count
  // from RateAppAdvanceChecker.
  Flush();
}

void RateAppManager::CollectReward() {
  if (!collectButton->activeSelf()) return;
  if (!hasRated) {
    financesScript->cash += ratingReward;
    hasRated = true;
    // Must be set before SaveGameData, or the cash could be written out without the flag that
    // stops a second payment.
    game.store->SetInt(kHasRatedKey, 1);
    // One write-out carries the flag and the cash, so a quit now neither loses nor repeats it.
    saveDataScript->SaveGameData();
  }
  ResetAllButtonUI();
  uiAnimationManagerScript->Close(ScreenId::ThankYouScreen);
}

void RateAppManager::NoThanks() {
  if (!noThanksButton->activeSelf()) return;
  uiAnimationManagerScript->Close(ScreenId::ThankYouScreen);
  // Raises the threshold for the next request by one interval, and at maxReminders ends the
  // requests for good.
  ++reminderCount;
  game.store->SetInt(kReminderCountKey, reminderCount);
  Flush();
  ResetAllButtonUI();
}

// Runs before a new set of buttons is shown, so none is left over from the previous step. The
// pointers are not checked, so Wire must have run.
void RateAppManager::ResetAllButtonUI() {
  for (engine::GameObject* b : {rateButton, noThanksButton, collectButton, okButton}) b->SetActive(false);
}

}  // namespace kolvrane
