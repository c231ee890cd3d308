// Taps the page could never deliver: a button under a screen stacked above it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "AppTest.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "engine/Log.h"

namespace {

using namespace std::chrono_literals;

TEST(Covered, AButtonUnderAScreenStackedAboveItIsRefusedUntilTheScreenCloses) {
  engine::Log::SetEcho(false);
  app_test::TestServer server({.shippedGame = true});
  const auto tap = [&](const std::string& name) {
    return app_test::RawRequest(server.port(), app_test::Post(server.host(), "/api/tap", nlohmann::json{{"name", name}}.dump()));
  };
  const auto shown = [&](const std::string& container) {
    bool active = false;
    server.OnGame([&](engine::Game& g) { active = g.scene.Find(container)->activeSelf(); });
    return active;
  };
  const auto age = [&] {
    int years = 0;
    server.OnGame([&](engine::Game& g) { years = g.Find<kolvrane::Player>()->playerAge; });
    return years;
  };

  // A new game opens on the update's announcement over the title screen over the home screen.
  const struct {
    const char* button;
    const char* coveredBy;
  } early[] = {{"AdvanceButton", "titleScreenIsActive"}, {"CloseTitleButton", "announcementPanel"}};
  for (const auto& c : early) {
    const app_test::Response r = tap(c.button);
    EXPECT_EQ(r.status, 409) << c.button;
    EXPECT_NE(r.body.find(std::string("covered by '") + c.coveredBy + "'"), std::string::npos) << r.body;
  }
  ASSERT_EQ(tap("CloseAnnouncementButton").status, 200);
  ASSERT_EQ(tap("CloseTitleButton").status, 200);
  ASSERT_EQ(tap("CloseCreatePlayerButton").status, 200);
  for (int i = 0; i < 2000 && (shown("titleScreenIsActive") || shown("createPlayerScreenIsActive")); ++i) std::this_thread::sleep_for(10ms);
  const int start = age();
  ASSERT_EQ(tap("AdvanceButton").status, 200);

  // The last month before retirement: the game-over screen opens over the home screen.
  server.OnGame([](engine::Game& g) {
    g.Find<kolvrane::Player>()->playerAge = 69;
    g.Find<kolvrane::GameManager>()->month = 12;
  });
  ASSERT_EQ(tap("AdvanceButton").status, 200);
  ASSERT_TRUE(shown("gameOverScreenIsActive"));
  const int retired = age();
  EXPECT_GT(retired, start);
  int refused = 0;
  for (int i = 0; i < 4000; ++i) refused += tap("AdvanceButton").status == 409;
  EXPECT_EQ(refused, 4000);
  EXPECT_EQ(age(), retired) << "the months went on under the game-over screen";
  // The retirement's warning above it is closed first, as on the page; then its own buttons answer.
  const app_test::Response underWarning = tap("InheritButton");
  EXPECT_NE(underWarning.body.find("covered by 'warningScreenIsActive'"), std::string::npos) << underWarning.body;
}

}  // namespace
