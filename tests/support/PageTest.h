#pragma once
#include <string>

#include "engine/Game.h"

namespace testing_support {

// The actions of the small scene that tests the page and the HTTP interface against known widgets
// while the game's own scene is still being built (tests/app/scene, `kolvrane_test_scene --test-scene`).
// It keeps its tap count and typed name in the store, so a restart shows what was saved.
class PageTest : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override;

  int taps = 0;

 private:
  void ShowTaps();

  engine::Text* countDisplay_ = nullptr;
  engine::Text* echoDisplay_ = nullptr;
  engine::Text* volumeDisplay_ = nullptr;
  engine::InputField* nameInput_ = nullptr;
  engine::GameObject* extraGroup_ = nullptr;
  engine::RectTransform* sidePanel_ = nullptr;
  engine::AudioSource* clickSound_ = nullptr;
};

// The page-test scene's game: no game components, only PageTest.
std::unique_ptr<engine::Game> CreatePageTestGame(engine::GameConfig config);

}  // namespace testing_support
