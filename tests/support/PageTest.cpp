/*
 * A small component whose actions each exercise one thing a page can do: count taps, toggle a
 * group, slide a panel, add an effect, open a link, fail, and take text or a number. Wire looks up
 * the widgets and registers the actions; Start restores the tap count and the name from the store,
 * so both carry over to a later game on the same store.
 */
#include "support/PageTest.h"

#include <stdexcept>

namespace testing_support {

namespace {
constexpr const char* kTapsKey = "pageTest.taps";
constexpr const char* kNameKey = "pageTest.name";
}  // namespace

void PageTest::Wire() {
  auto& scene = game.scene;
  countDisplay_ = &scene.RequireText("countDisplay", "PageTest");
  echoDisplay_ = &scene.RequireText("echoDisplay", "PageTest");
  volumeDisplay_ = &scene.RequireText("volumeDisplay", "PageTest");
  nameInput_ = &scene.RequireInput("NameInput", "PageTest");
  extraGroup_ = &scene.RequireObject("extraGroup", "PageTest");
  sidePanel_ = &scene.RequireRect("sidePanel", "PageTest");
  clickSound_ = &scene.RequireAudio("clickSound", "PageTest");

  game.actions.Register("PageTest.Count", [this] {
    ++taps;
    game.store->SetInt(kTapsKey, taps);
    ShowTaps();
    clickSound_->Play();
  });
  game.actions.Register("PageTest.Toggle", [this] { extraGroup_->SetActive(!extraGroup_->activeSelf()); });
  game.actions.Register("PageTest.Slide", [this] {
    // 350 is halfway between the two resting places, 0 and 700, so a tap in mid-slide sends the
    // panel away from the nearer one.
    const bool out = sidePanel_->anchoredPosition().x > 350;
    game.tweens.MoveAnchored(*sidePanel_, out ? engine::Vec2{0, 0} : engine::Vec2{700, 0}, 0.25f);
  });
  game.actions.Register("PageTest.Advert", [this] { game.effects.Add({{"type", "advert"}}); });
  game.actions.Register("PageTest.Link", [this] { game.platform.urls->OpenUrl("https://example.com/kolvrane"); });
  game.actions.Register("PageTest.Fail", [] { throw std::runtime_error("a test action failed on purpose"); });
  game.actions.RegisterText("PageTest.Echo", [this](const std::string& text) {
    game.store->SetString(kNameKey, text);
    echoDisplay_->SetText(text.empty() ? "" : "Hello, " + text);
  });
  game.actions.RegisterValue("PageTest.Volume", [this](float v) {
    // The cast cuts off the fraction, so 3.9 shows as 3.
    volumeDisplay_->SetText("Volume: " + std::to_string(static_cast<int>(v)));
  });
}

void PageTest::Start() {
  taps = static_cast<int>(game.store->GetInt(kTapsKey, 0));
  ShowTaps();
  nameInput_->SetText(game.store->GetString(kNameKey, ""));
}

void PageTest::ShowTaps() { countDisplay_->SetText("<b>Taps:</b> " + std::to_string(taps)); }

std::unique_ptr<engine::Game> CreatePageTestGame(engine::GameConfig config) {
  auto game = std::make_unique<engine::Game>(std::move(config));
  // Added before Boot, so that the component is already part of the game when it starts up.
  game->Add<PageTest>();
  game->Boot();
  return game;
}

}  // namespace testing_support
