#pragma once
#include "engine/Game.h"
#include "engine/Log.h"

namespace kolvrane {

// Interstitial adverts through the advertising SDK. Its start-up (app key, integration check)
// arrives with the services feature.
class AdvertManager : public engine::Component {
 public:
  using Component::Component;

  virtual void LoadInterstitialAd() {
    engine::Log::Info("Loading Interstitial Ad...");
    game.platform.ads->LoadInterstitial();
  }

  virtual void ShowInterstitialAd() {
    if (game.platform.ads->IsInterstitialReady()) {
      engine::Log::Info("Showing Interstitial Ad...");
      game.platform.ads->ShowInterstitial();
    } else {
      engine::Log::Info("Interstitial Ad Not Ready.");
    }
    LoadInterstitialAd();
  }
};

}  // namespace kolvrane
