// The page's visibility reaches the game as the application's pause and resume.
#include <gtest/gtest.h>

#include "AppTest.h"
#include "engine/Log.h"

namespace {

using app_test::Post;
using app_test::RawRequest;

TEST(Visibility, HiddenAndShownAgainReachTheAdvertsAsAPauseAndAResume) {
  engine::Log::SetEcho(false);
  app_test::TestServer server({.shippedGame = true});
  const auto paused = [&] {
    bool flag = false;
    server.OnGame([&](engine::Game& g) { flag = g.platform.ads->lastPause; });
    return flag;
  };
  ASSERT_FALSE(paused());
  const struct {
    const char* body;
    int status;
    bool paused;
  } steps[] = {
      {R"({"hidden":true})", 200, true},
      {R"({"hidden":"yes"})", 400, true},  // refused, and the flag stays as it was
      {R"({})", 400, true},
      {R"({"hidden":false})", 200, false},
      {R"({"hidden":true})", 200, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.body);
    EXPECT_EQ(RawRequest(server.port(), Post(server.host(), "/api/visibility", step.body)).status, step.status);
    EXPECT_EQ(paused(), step.paused);
  }
}

}  // namespace
