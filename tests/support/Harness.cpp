/*
 * Builds a whole game for a test, with fakes standing in for the clock, the HTTP client and the
 * link opener, and drives it by widget name and frame by frame. The constructor fills a config,
 * lets the options override parts of it and moves it into the new game; the harness keeps plain
 * pointers to the fakes, which it no longer owns. Lookups by name throw when the object is
 * missing, so a misspelled name can't pass as a hidden widget.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneLoader.h"

namespace testing_support {

namespace {

// The shipped scene, read once for every game of the test program. Left to each game to read
// while it has problems, so that every game reports them.
std::shared_ptr<const std::vector<engine::DataFile>> ShippedScene() {
  static const auto files = [] {
    auto read = std::make_shared<std::vector<engine::DataFile>>();
    const bool clean = engine::ReadSceneFiles(engine::GameConfig().sceneDir, *read).empty();
    return clean ? std::shared_ptr<const std::vector<engine::DataFile>>(std::move(read)) : nullptr;
  }();
  return files;
}

}  // namespace

Harness::Harness(HarnessOptions options) : frameTime(options.frameTime) {
  engine::Log::SetEcho(false);
  // The log is reached through static calls and outlives a single game, so it is emptied before
  // the new one starts.
  engine::Log::Clear();
  engine::GameConfig config;
  if (!options.sceneDir.empty())
    config.sceneDir = options.sceneDir;
  else
    config.sceneFiles = ShippedScene();
  if (!options.contentDir.empty()) config.contentDir = options.contentDir;
  config.ios = options.ios;
  if (options.random) {
    // The pointer has to be taken before the move, which empties options.random.
    random_ = options.random.get();
    config.random = std::move(options.random);
  } else {
    config.random = std::make_unique<engine::SeededRandom>(options.seed);
  }
  config.storeBackend = std::move(options.store);
  auto urls = std::make_unique<engine::FakeUrlOpener>();
  urls_ = urls.get();
  config.urls = std::move(urls);
  auto clock = std::make_unique<engine::FakeClock>();
  clock->now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{12};
  clock_ = clock.get();
  config.clock = std::move(clock);
  auto http = std::make_unique<engine::FakeHttpClient>();
  http_ = http.get();
  config.http = std::move(http);
  if (options.configure) {
    options.configure(config);
    // If configure swapped the client, the fake is already destroyed; clearing the pointer makes
    // http() throw instead of using it.
    if (config.http.get() != http_) http_ = nullptr;
  }
  game_ = app::CreateGame(std::move(config));
  game_->deltaTime = frameTime;
}

Harness::~Harness() = default;

engine::InputResult Harness::Tap(const std::string& button) { return game_->Tap(button); }
engine::InputResult Harness::Type(const std::string& field, const std::string& text) { return game_->Type(field, text); }
engine::InputResult Harness::Slide(const std::string& slider, float value) { return game_->Slide(slider, value); }

void Harness::Press(const std::string& button) {
  auto r = Tap(button);
  ASSERT_TRUE(r.ok()) << "tap on " << button << " refused: " << r.error;
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) game_->Frame(frameTime);
}

void Harness::StepSeconds(double seconds) {
  // The small amount taken off keeps rounding from adding a frame: 2.5 seconds at 1/60 gives 150
  // even if the division yields 150.00000001.
  const int frames = static_cast<int>(std::ceil(seconds / frameTime - 1e-6));
  Step(frames);
}

engine::GameObject& Harness::Object(const std::string& name) {
  engine::GameObject* o = game_->scene.Find(name);
  if (!o) throw std::runtime_error("no object named " + name);
  return *o;
}

std::string Harness::Text(const std::string& name) {
  auto& o = Object(name);
  // For an input field the typed text wins over any label on the same object.
  if (o.input) return o.input->text();
  if (!o.text) throw std::runtime_error(name + " has no text");
  return o.text->text();
}

bool Harness::Visible(const std::string& name) { return Object(name).activeInHierarchy(); }
engine::Vec2 Harness::Position(const std::string& name) { return Object(name).rect.anchoredPosition(); }

engine::ScriptedRandom& Harness::random() {
  if (!random_) throw std::runtime_error("this harness draws from a seeded source; pass options.random");
  return *random_;
}

void PutAwayWhatCovers(engine::Game& game, const std::string& widget) {
  const engine::GameObject& o = game.scene.RequireObject(widget);
  // Hides the layer's children and not the layer, then asks again, since another layer may lie
  // beneath; it ends when nothing covers the widget.
  while (const engine::GameObject* layer = game.CoveringLayer(o))
    for (engine::GameObject* panel : game.scene.RequireObject(layer->name()).children()) panel->SetActive(false);
}

}  // namespace testing_support
