/*
 * Opens the game's outside pages from named actions and offers a one-time cash reward for the
 * first social page opened. The pages go through OpenWebPage, which checks the address before the
 * platform sees it. In SocialMediaManager, Open uses up the stored one-time counter and marks the
 * reward as owed, and Reward pays it later from the reward screen. Wire has to run before Start,
 * which already uses the widgets that Wire looks up.
 */
#include "services/Links.h"

#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "save/SaveData.h"
#include "services/OwnKeys.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

bool OpenWebPage(engine::Game& game, const std::string& url, const char* who) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    engine::Log::Warning(std::string(who) + ": refused to open \"" + url + "\": not an http or https address");
    return false;
  }
  game.platform.urls->OpenUrl(url);
  return true;
}

namespace {
constexpr const char* kWho = kSocialLinksComponent;
}

void SocialMediaManager::Wire() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, saveDataScript, "SaveData", kWho);
  socialMediaRewardText = &game.scene.RequireObject("socialMediaRewardText", kWho);
  rewardCollectButton = &game.scene.RequireButton("socialRewardCollectButton", kWho).gameObject();
  rewardMessageText = &game.scene.RequireText("socialRewardMessageText", kWho);
  for (const SocialLinkRow& row : kSocialLinks) {
    const SocialLinkNames n = NamesOf(row);
    game.scene.RequireButton(n.button, kWho);
    const SocialLink link = row.id;
    game.actions.Register(n.open, [this, link] { Open(link); });
  }
  game.actions.Register("SocialMediaManager.OpenPrivacyPolicy", [this] { OpenPrivacyPolicy(); });
  game.actions.Register("SocialMediaManager.OpenEULAPolicy", [this] { OpenEULAPolicy(); });
  game.actions.Register("SocialMediaManager.Reward", [this] { Reward(); });
}

void SocialMediaManager::Start() {
  // A stored 5 reads as 1 (already used) and -3 as 0 (still on offer).
  hasSocialMediaReward = ReadStoredCounter(game, kRewardKey, hasSocialMediaReward, 0, 1, kWho);
  socialMediaRewardText->SetActive(hasSocialMediaReward <= 0);
  ShowOwed(false);
}

// Sets the flag, button and message together, so the collect button is switched on only while
// Reward would pay.
void SocialMediaManager::ShowOwed(bool owed) {
  rewardOwed = owed;
  rewardCollectButton->SetActive(owed);
  rewardMessageText->SetText(owed ? "Thanks for following us! Collect $" + engine::FormatN0(rewardCash) + " for your empire."
                                  : "No reward is waiting. Follow us from Game Services for a one-time reward.");
}

void SocialMediaManager::Open(SocialLink link) {
  // The enum value is the index, so socialUrls must stay in SocialLink order.
  OpenWebPage(game, socialUrls[static_cast<std::size_t>(link)], kWho);
  if (hasSocialMediaReward > 0) return;
  ++hasSocialMediaReward;
  socialMediaRewardText->SetActive(false);
  ShowOwed(true);
  uiAnimationManagerScript->Open(ScreenId::RewardScreen);
  // Stored and written out at once, so a restart does not offer the reward again.
  game.store->SetInt(kRewardKey, hasSocialMediaReward);
  FlushStore(game, kWho);
}

void SocialMediaManager::Reward() {
  if (!rewardOwed) return;
  financesScript->cash += rewardCash;
  ShowOwed(false);
  // The cash goes out at once, so a quit right after collecting keeps it.
  saveDataScript->SaveGameData();
  uiAnimationManagerScript->Close(ScreenId::RewardScreen);
}

void SocialMediaManager::OpenPrivacyPolicy() { OpenWebPage(game, privacyPolicyUrl, kWho); }

void ReportBug::Wire() { game.actions.Register("ReportBug.OpenURL", [this] { OpenURL(); }); }

void ReportBug::OpenURL() { OpenWebPage(game, url, "ReportBug"); }

void SequelStoreLink::Wire() {
  game.actions.Register("SequelStoreLink.OpenSequelStorePage", [this] { OpenSequelStorePage(); });
}

void SequelStoreLink::OpenSequelStorePage() { OpenWebPage(game, androidUrl, "SequelStoreLink"); }

}  // namespace kolvrane
