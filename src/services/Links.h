#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/Catalogue.h"
#include "engine/Game.h"

namespace kolvrane {

class Finances;
class UiAnimationManager;
class SaveData;

// Opens an outside page; anything but an http or https address is refused with a warning.
bool OpenWebPage(engine::Game& game, const std::string& url, const char* who);

enum class SocialLink { Facebook, Twitter, Discord };

struct SocialLinkRow {
  SocialLink id;
  const char* stem;    // Open<stem> is the operation, open<stem>Button the button (NamesOf)
  const char* label;
  const char* defaultUrl;
};

inline constexpr std::array<SocialLinkRow, 3> kSocialLinks{{
    {SocialLink::Facebook, "Facebook", "Facebook", "https://social.example.com/kolvrane"},
    {SocialLink::Twitter, "Twitter", "Twitter", "https://posts.example.com/kolvrane"},
    {SocialLink::Discord, "Discord", "Discord", "https://chat.example.com/invite/kolvrane"},
}};

// The component whose actions the social links run ("SocialMediaManager.OpenFacebook").
inline constexpr const char* kSocialLinksComponent = "SocialMediaManager";

// One social page's button and the action it runs.
struct SocialLinkNames {
  std::string button, open;
};
inline SocialLinkNames NamesOf(const SocialLinkRow& r) {
  const std::string s = r.stem;
  return {"open" + s + "Button", engine::ActionName(kSocialLinksComponent, "Open" + s)};
}

// The studio's social pages and the privacy page; the first social page opened offers a one-time
// cash reward on the reward screen.
class SocialMediaManager : public engine::Component {
 public:
  static constexpr const char* kRewardKey = "PlayerSocialMediaReward";

  using Component::Component;
  void Wire() override;
  void Start() override;

  void OpenFacebook() { Open(SocialLink::Facebook); }
  void OpenTwitter() { Open(SocialLink::Twitter); }
  void OpenDiscord() { Open(SocialLink::Discord); }
  void Open(SocialLink link);
  void OpenPrivacyPolicy();
  // The licence terms live on the privacy page.
  void OpenEULAPolicy() { OpenPrivacyPolicy(); }
  void Reward();

  Finances* financesScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  SaveData* saveDataScript = nullptr;
  std::int32_t hasSocialMediaReward = 0;
  engine::GameObject* socialMediaRewardText = nullptr;
  engine::GameObject* rewardCollectButton = nullptr;
  engine::Text* rewardMessageText = nullptr;
  std::int64_t rewardCash = 10000;
  // Set when the reward screen is opened for the reward, cleared when it is paid: the screen can
  // also be opened from the menu, and a tap during its slide must not pay again.
  bool rewardOwed = false;

  // Settings, by SocialLink.
  std::array<std::string, kSocialLinks.size()> socialUrls{kSocialLinks[0].defaultUrl, kSocialLinks[1].defaultUrl,
                                                         kSocialLinks[2].defaultUrl};
  std::string privacyPolicyUrl = "https://www.example.com/kolvrane/privacy";

 private:
  void ShowOwed(bool owed);
};

inline constexpr const char* kStudioSiteUrl = "https://www.example.com/kolvrane";

// The studio's web site, where bugs are reported.
class ReportBug : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void OpenURL();

  std::string url = kStudioSiteUrl;
};

// The sequel's store page. The Android page opens on every platform.
class SequelStoreLink : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void OpenSequelStorePage();

  std::string iosUrl = "https://apps.example.com/ios/kolvrane-two";
  std::string androidUrl = "https://apps.example.com/android/kolvrane-two";
  std::string fallbackUrl = kStudioSiteUrl;
};

}  // namespace kolvrane
