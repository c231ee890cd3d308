/*
 * Keeps one interstitial requested ahead of need, passes pauses on to the advertising SDK, and
 * starts the vendor services separately.
 */
#include "services/AdvertManager.h"

#include "engine/Log.h"

namespace kolvrane {

void AdvertManager::Start() {
  engine::Log::Info("Initialising the advertising SDK...");
  game.platform.ads->Init(appKey);
  game.platform.ads->ValidateIntegration();
  LoadInterstitialAd();
}

void AdvertManager::LoadInterstitialAd() {
  game.platform.ads->LoadInterstitial();
  engine::Log::Info("Loading Interstitial Ad...");
}

// Requests the next advert whether or not one was shown, so a call that found none ready still
// prepares for the next.
void AdvertManager::ShowInterstitialAd() {
  if (game.platform.ads->IsInterstitialReady()) {
    game.platform.ads->ShowInterstitial();
    engine::Log::Info("Showing Interstitial Ad...");
  } else {
    engine::Log::Info("Interstitial Ad Not Ready.");
  }
  LoadInterstitialAd();
}

void AdvertManager::OnApplicationPause(bool paused) { game.platform.ads->OnApplicationPause(paused); }

void InitializeVendorServices::Start() {
  try {
    game.platform.vendor->InitializeAsync(environment, [](bool, const std::string&) {});
  } catch (...) {
    // Nothing in the game depends on these services.
  }
}

}  // namespace kolvrane
