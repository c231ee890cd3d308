/*
 * Shows a news panel when a given store key is missing, and records that key so that later starts
 * skip it. Start picks the platform's key and text, and ShowAnnouncement puts that text on screen.
 * Wire has to run first, because showing and closing use the pointers it fills without checking
 * them.
 */
#include "ui/UpdateAnnouncementController.h"

#include "core/GameManager.h"
#include "engine/Log.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "UpdateAnnouncementController";
}  // namespace

// The suffix 1_15 of kIosKey goes with the 1.15 in this heading; new text under an unchanged key
// stays hidden from players whose store already has that key.
const char* const UpdateAnnouncementController::kIosText =
    "<b>Kolvrane 1.15 Update!</b>\n"
    "\n"
    "<color=green>General Improvements</color>\n"
    "• Updated social-media and support links.\n"
    "• Minor UI improvements and fixes.\n"
    "• Stability and optimisation improvements.\n"
    "\n"
    "<color=#D4A44B>Kolvrane 2</color>\n"
    "<b>Kolvrane 2 is now available for pre-registration on iOS and Android.</b>\n"
    "Quillmoor Games is now Orsefin Games.\n"
    "Tap the new in-game banners to view the sequel.\n";

const char* const UpdateAnnouncementController::kAndroidText =
    "<b>Kolvrane 1.37 Update!</b>\n"
    "\n"
    "<color=green>General Improvements</color>\n"
    "• Updated social-media and support links.\n"
    "• Minor UI improvements and fixes.\n"
    "• Stability, optimisation, and Android compliance improvements.\n"
    "\n"
    "<color=#D4A44B>Kolvrane 2</color>\n"
    "<b>Kolvrane 2 is now available for pre-registration on iOS and Android.</b>\n"
    "Quillmoor Games is now Orsefin Games.\n"
    "Tap the new in-game banners to view the sequel.\n";

void UpdateAnnouncementController::Wire() {
  announcementText = &game.scene.RequireText("announcementText", kWho);
  announcementPanel = &game.scene.RequireObject("announcementPanel", kWho);
  game.actions.Register("UpdateAnnouncementController.CloseAnnouncement", [this] { CloseAnnouncement(); });
}

void UpdateAnnouncementController::Start() {
  gameManager = game.Find<GameManager>();
  // Without a GameManager in the scene the platform info decides.
  const bool ios = gameManager ? gameManager->isAppleIos : game.platform.info.isIos();
  const char* key = ios ? kIosKey : kAndroidKey;
  announcementContent = ios ? kIosText : kAndroidText;
  if (game.store->HasKey(key)) return;
  ShowAnnouncement();
  // Recorded when shown, not when closed, so quitting with the panel open does not bring it back.
  game.store->SetInt(key, 1);
  game.store->WriteOut();
}

void UpdateAnnouncementController::ShowAnnouncement() {
  announcementText->SetText(announcementContent);
  announcementPanel->SetActive(true);
}

void UpdateAnnouncementController::CloseAnnouncement() { announcementPanel->SetActive(false); }

}  // namespace kolvrane
