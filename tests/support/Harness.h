#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace testing_support {

struct HarnessOptions {
  bool ios = false;
  double frameTime = 1.0 / 60.0;
  // Scripted draws; when null the game draws from a source seeded with `seed`.
  std::unique_ptr<engine::ScriptedRandom> random;
  std::uint64_t seed = 1;
  // A store to play on; when null a fresh in-memory one.
  std::unique_ptr<engine::StoreBackend> store;
  std::string sceneDir;    // empty: the shipped scene
  std::string contentDir;  // empty: the shipped content
  // Has the last word on the game's config, e.g. a real HTTP client (http() then throws).
  std::function<void(engine::GameConfig&)> configure;
};

// A game whose every draw the test scripts.
inline HarnessOptions Scripted() {
  HarnessOptions o;
  o.random = std::make_unique<engine::ScriptedRandom>();
  return o;
}

// A whole game on the shipped scene, driven as a player would drive it.
class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  engine::Game& game() { return *game_; }
  template <class T>
  T& Get() {
    T* c = game_->Find<T>();
    if (!c) throw std::runtime_error("no such component in the game");
    return *c;
  }

  // Refused (status 404/409/400) just as a player's tap would be.
  engine::InputResult Tap(const std::string& button);
  engine::InputResult Type(const std::string& field, const std::string& text);
  engine::InputResult Slide(const std::string& slider, float value);
  // Taps and fails the test when the tap is refused.
  void Press(const std::string& button);

  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of frame time have passed.
  void StepSeconds(double seconds);

  engine::GameObject& Object(const std::string& name);
  std::string Text(const std::string& name);
  bool Visible(const std::string& name);
  engine::Vec2 Position(const std::string& name);

  engine::ScriptedRandom& random();  // throws when the game draws from a seeded source
  engine::FakeUrlOpener& urls() { return *urls_; }
  engine::FakeClock& clock() { return *clock_; }
  engine::FakeHttpClient& http() {
    if (!http_) throw std::runtime_error("the game has a real HTTP client");
    return *http_;
  }
  engine::GameServices& gameServices() { return game_->platform.gameServices.operator*(); }
  engine::AdSdk& ads() { return *game_->platform.ads; }
  engine::KeyValueStore& store() { return *game_->store; }

  std::vector<engine::LogEntry> LogEntries() const { return engine::Log::Entries(); }
  bool Logged(const std::string& fragment) const { return engine::Log::Contains(fragment); }

  double frameTime;

 private:
  engine::ScriptedRandom* random_ = nullptr;
  engine::FakeUrlOpener* urls_ = nullptr;
  engine::FakeClock* clock_ = nullptr;
  engine::FakeHttpClient* http_ = nullptr;
  std::unique_ptr<engine::Game> game_;
};

// What a turn or a tap opened over `widget` (an encounter, a rumour, a notice) is put away, as the
// player would before tapping it, which the page would otherwise refuse as covered.
void PutAwayWhatCovers(engine::Game& game, const std::string& widget);

// The in-memory backend a test can keep across two games, as a player's phone keeps its store.
class SharedMemoryBackend : public engine::StoreBackend {
 public:
  explicit SharedMemoryBackend(std::shared_ptr<engine::MemoryBackend> inner) : inner_(std::move(inner)) {}
  std::map<std::string, engine::StoreValue> LoadAll() override { return inner_->LoadAll(); }
  void Write(const std::map<std::string, engine::StoreValue>& changed, const std::vector<std::string>& deleted) override {
    inner_->Write(changed, deleted);
  }

 private:
  std::shared_ptr<engine::MemoryBackend> inner_;
};

}  // namespace testing_support
