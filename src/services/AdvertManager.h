#pragma once
#include <string>

#include "engine/Game.h"

namespace kolvrane {

// Interstitial adverts through the advertising SDK; the month turn decides when.
class AdvertManager : public engine::Component {
 public:
  using Component::Component;
  void Start() override;

  virtual void LoadInterstitialAd();
  virtual void ShowInterstitialAd();
  void OnApplicationPause(bool paused);

  // A setting: nine lowercase hexadecimal digits.
  std::string appKey = "0c4f7a91e";
};

// Starts the engine vendor's online services; nothing waits for it and its errors are dropped.
class InitializeVendorServices : public engine::Component {
 public:
  using Component::Component;
  void Start() override;

  std::string environment = "production";
};

}  // namespace kolvrane
