// The event stream of the shipped game left alone on its home screen, frames driven by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "AppTest.h"
#include "app/EventHub.h"
#include "app/GameLoop.h"
#include "app/GameSetup.h"
#include "engine/Log.h"

namespace {

using nlohmann::json;
constexpr double kFrame = 1.0 / 60.0;

json Named(const json& objects, const std::string& name) {
  for (const auto& o : objects)
    if (o["name"] == name) return o;
  return nullptr;
}

class IdleStream : public ::testing::Test {
 protected:
  IdleStream() {
    engine::Log::SetEcho(false);
    engine::GameConfig config;
    config.random = std::make_unique<engine::SeededRandom>(1);
    game = app::CreateGame(std::move(config));
    game->Tap("CloseTitleButton");
    game->Tap("CloseCreatePlayerButton");
    loop = std::make_unique<app::GameLoop>(*game, hub);
    stream = hub.Subscribe(app::SseMessage("scene", app::SceneEventData(*game)));
    // The slides of the start come to rest; the page keeps the car it last heard of.
    for (int i = 0; i < 120; ++i) {
      loop->Step(kFrame);
      carAge += kFrame;
      for (const auto& m : Drain())
        if (json c = Named(Objects(m), "scrollingCar"); !c.is_null()) {
          car = c;
          carAge = 0;
        }
    }
  }
  ~IdleStream() override { hub.Close(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop->Step(kFrame);
  }
  std::vector<std::string> Drain() {
    std::vector<std::string> out;
    stream->Next(out, std::chrono::milliseconds(0));
    return out;
  }
  // The objects a change event lists.
  static json Objects(const std::string& message) {
    const auto data = message.find("data: ");
    return json::parse(message.substr(data + 6, message.find('\n', data) - data - 6))["objects"];
  }
  float CarX() { return game->scene.Find("scrollingCar")->rect.anchoredPosition().x; }

  std::unique_ptr<engine::Game> game;
  app::EventHub hub;
  std::unique_ptr<app::GameLoop> loop;
  std::shared_ptr<app::EventStream> stream;
  json car;           // the car as the page last heard of it
  double carAge = 0;  // seconds since
};

// A page that draws each glide it is sent, frame by frame against the game's own car.
TEST_F(IdleStream, AMinuteCostsUnderAKilobyteASecondAndThePageDrawsTheCarWhereTheGameHasIt) {
  std::size_t bytes = 0;
  int messages = 0, carUpdates = 0;
  double heardAt = -carAge;  // seconds since the minute began
  float worst = 0;
  for (int frame = 1; frame <= 3600; ++frame) {
    loop->Step(kFrame);
    const double now = frame * kFrame;
    for (const auto& m : Drain()) {
      bytes += m.size();
      ++messages;
      if (json c = Named(Objects(m), "scrollingCar"); !c.is_null()) {
        car = c;
        heardAt = now;
        ++carUpdates;
      }
    }
    ASSERT_FALSE(car.is_null()) << "the page never heard of the car";
    ASSERT_TRUE(car.contains("motion")) << car.dump();
    const float x = car["x"], to = car["motion"]["x"], speed = car["motion"]["speed"];
    const float drawn = std::max(to, x - speed * static_cast<float>(now - heardAt));
    worst = std::max(worst, std::abs(drawn - CarX()));
  }
  const double perSecond = static_cast<double>(bytes) / 60.0;
  EXPECT_LE(perSecond, 1024.0) << messages << " messages";
  EXPECT_LT(worst, 1.0f) << "the page's car strays from the game's";
  // 860 units at 80 a second: a wrap every 10.75 s, and nothing in between.
  EXPECT_GE(carUpdates, 5);
  EXPECT_LE(carUpdates, 7);
}

TEST_F(IdleStream, AHiddenScreensChangesWaitUntilItShows) {
  engine::GameObject* hidden = game->scene.Find("settingsScreenIsActive");
  ASSERT_NE(hidden, nullptr);
  ASSERT_FALSE(hidden->activeInHierarchy());
  engine::GameObject* text = nullptr;
  for (const auto& o : game->scene.objects()) {
    for (engine::GameObject* p = o->parent(); p && !text; p = p->parent())
      if (p == hidden && o->text && o->activeSelf()) text = o.get();
    if (text) break;
  }
  ASSERT_NE(text, nullptr);
  text->text->SetText("held back");
  Frames(5);
  for (const auto& m : Drain()) EXPECT_TRUE(Named(Objects(m), text->name()).is_null()) << m;

  ASSERT_TRUE(game->actions.Run("UiAnimationManager.OpenSettingsScreen"));
  Frames(1);
  bool sent = false;
  for (const auto& m : Drain())
    if (json o = Named(Objects(m), text->name()); !o.is_null()) sent = o["text"] == "held back";
  EXPECT_TRUE(sent) << text->name() << " is sent as its screen shows";
  Frames(5);
  for (const auto& m : Drain()) EXPECT_TRUE(Named(Objects(m), text->name()).is_null()) << "sent once";
}

TEST_F(IdleStream, TheCarIsSentAgainWhereItStoodWhenItsScreenShowsAgain) {
  ASSERT_TRUE(game->actions.Run("UiAnimationManager.CloseGameMenuScreen"));
  Frames(90);
  Drain();
  const float stood = CarX();
  ASSERT_TRUE(game->actions.Run("UiAnimationManager.OpenGameMenuScreen"));
  Frames(1);
  json car;
  for (const auto& m : Drain())
    if (json c = Named(Objects(m), "scrollingCar"); !c.is_null()) car = c;
  ASSERT_FALSE(car.is_null()) << "the page's car drove on while it was hidden";
  EXPECT_NEAR(car["x"].get<float>(), stood, 80.0f / 60.0f + 0.01f);
  EXPECT_TRUE(car.contains("motion"));
}

// A real loop on its own clock: a quiet game slows its frames, and the first tap brings them back.
TEST(QuietFrames, AQuietGameSlowsItsFramesAndASlideAfterwardsStillGetsEveryOne) {
  using namespace std::chrono_literals;
  engine::Log::SetEcho(false);
  app_test::TestServer server;
  app_test::SseClient sse(server.port(), server.host());
  ASSERT_TRUE(sse.NextEvent());
  std::this_thread::sleep_for(1500ms);
  const std::uint64_t before = server.loop().frames();
  std::this_thread::sleep_for(1s);
  EXPECT_LE(server.loop().frames() - before, 15u) << "frames a second while nothing happens";

  // The first tap brings the frames back: the slide runs to its end, each frame's position its
  // own event. How many frames it gets is the machine's pace (bench: slide_after_quiet).
  const std::string tap = app_test::Post(server.host(), "/api/tap", R"({"name":"SlideButton"})");
  ASSERT_EQ(app_test::RawRequest(server.port(), tap).status, 200);
  std::vector<float> xs;
  while (xs.empty() || xs.back() != 0) {
    auto ev = sse.NextEvent(10s);
    ASSERT_TRUE(ev) << "the slide stopped at " << (xs.empty() ? -1 : xs.back());
    const json panel = Named(json::parse(ev->data)["objects"], "sidePanel");
    ASSERT_FALSE(panel.is_null());
    xs.push_back(panel["x"]);
  }
  EXPECT_TRUE(std::adjacent_find(xs.begin(), xs.end(), std::less_equal<float>()) == xs.end())
      << "each position is a new one, always moving left";
}

}  // namespace
