#pragma once
#include <string>

#include "engine/Game.h"

namespace kolvrane {

class GameManager;

// The news of this version, shown the first time the game starts after an update and never again.
// Each platform build keeps its own key, so a later version brings its own announcement.
class UpdateAnnouncementController : public engine::Component {
 public:
  static constexpr const char* kIosKey = "UpdatePopupShown_IOS_1_15";
  static constexpr const char* kAndroidKey = "UpdatePopupShown_Android_1_37";
  static const char* const kIosText;
  static const char* const kAndroidText;

  using Component::Component;
  void Wire() override;
  void Start() override;

  void ShowAnnouncement();
  void CloseAnnouncement();

  engine::Text* announcementText = nullptr;
  engine::GameObject* announcementPanel = nullptr;
  GameManager* gameManager = nullptr;
  std::string announcementContent;
};

}  // namespace kolvrane
