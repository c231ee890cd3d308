// Clients that hold connections without finishing a request: deadlines in all, and room kept
// for the player, who shares the loopback address with every other local client.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "AppTest.h"
#include "engine/Log.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Waits for the server to end the connection; what it answered before, if anything.
std::optional<std::string> WaitForClose(int s, std::chrono::milliseconds timeout) {
  std::string got;
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    pollfd p{s, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    char buf[4096];
    const ssize_t n = recv(s, buf, sizeof buf, 0);
    if (n <= 0) return got;
    got.append(buf, static_cast<std::size_t>(n));
  }
  return std::nullopt;
}

TEST(HttpLimits, ADeadlineCountsTheWholeHeadersAndTheWholeBodyNotEachRead) {
  engine::Log::SetEcho(false);
  app_test::TestServer server({.headerTime = 600ms, .bodyTime = 600ms});
  const std::string host = server.host();
  const std::string body = R"({"name":"CountButton"})";
  const std::string padded = body + std::string(100, ' ');
  const std::string post = app_test::WithKey("POST /api/tap HTTP/1.1\r\nHost: " + host + "\r\nContent-Type: application/json\r\nContent-Length: " +
                                            std::to_string(padded.size()) + "\r\n\r\n");
  // Each is cut off, without an answer, at the deadline.
  const struct {
    const char* what;
    std::string sentAtOnce;
    std::string trickled;  // a byte every 50 ms after it, far quicker than any per-read time-out
  } cases[] = {
      {"silent", "", ""},
      {"headers a byte at a time", "", "GET /api/state HTTP/1.1\r\nHost: " + host + "\r\nX-Slow: " + std::string(100, 'z') + "\r\n\r\n"},
      {"half a body", post + padded.substr(0, 60), ""},
      {"a body a byte at a time", post, padded},
  };
  for (const auto& c : cases) {
    // From before the connection, which the server's deadline cannot start before.
    const auto t0 = Clock::now();
    const int s = app_test::Connect(server.port());
    if (!c.sentAtOnce.empty()) app_test::SendAll(s, c.sentAtOnce);
    std::optional<std::string> answer;
    std::size_t trickledBytes = 0;
    for (; trickledBytes < c.trickled.size() && !answer; ++trickledBytes) {
      if (send(s, &c.trickled[trickledBytes], 1, MSG_NOSIGNAL) != 1) break;
      answer = WaitForClose(s, 50ms);
    }
    // Several times the deadline: a connection still open then was never cut off.
    if (!answer) answer = WaitForClose(s, 5s);
    const auto took = Clock::now() - t0;
    close(s);
    ASSERT_TRUE(answer) << c.what << ": still open";
    EXPECT_EQ(*answer, "") << c.what << ": closed without an answer";
    EXPECT_GE(took, 500ms) << c.what << ": cut off before the deadline";
    // A deadline that each read renewed would have let the whole trickle through.
    if (!c.trickled.empty()) {
      EXPECT_LT(trickledBytes, c.trickled.size()) << c.what;
    }
  }
  // None of them pressed anything, and the game still answers.
  EXPECT_EQ(app_test::RawRequest(server.port(), app_test::Post(host, "/api/tap", body)).status, 200);
}

TEST(HttpLimits, ConnectionsWaitingForARequestAreBoundedAndTheLongestWaitingGoFirst) {
  engine::Log::SetEcho(false);
  app_test::TestServer server;
  std::vector<int> idle;
  for (int i = 0; i < 150; ++i) idle.push_back(app_test::Connect(server.port()));
  // The player comes after all of them and is answered while the newest still wait, not once
  // their deadline has made room.
  const app_test::Response tap = app_test::RawRequest(server.port(), app_test::Post(server.host(), "/api/tap", R"({"name":"CountButton"})"));
  EXPECT_EQ(tap.status, 200);
  // The oldest were closed to make room; the newest are still waiting.
  std::size_t closedOld = 0, closedNew = 0;
  for (std::size_t i = 0; i < idle.size(); ++i) {
    const bool closed = WaitForClose(idle[i], i < 50 ? 5s : 1ms).has_value();
    (i < 50 ? closedOld : closedNew) += closed;
    close(idle[i]);
  }
  EXPECT_EQ(closedOld, 50u);
  EXPECT_LT(closedNew, 100u);
}

// The player's kept-alive connection, once answered, is never the one closed to make room, however
// long it has waited: only connections that have not been answered give way.
TEST(HttpLimits, AnAnsweredKeptAliveConnectionNeverGivesWayToNewOnes) {
  engine::Log::SetEcho(false);
  app_test::TestServer server;
  app_test::KeepAlive page(server.port());
  page.Send(server.host(), "/api/tap", R"({"name":"CountButton"})");
  ASSERT_EQ(page.Receive(), 200);
  std::vector<int> idle;
  for (int i = 0; i < 150; ++i) idle.push_back(app_test::Connect(server.port()));
  // Past the room for waiting connections: the oldest of them were closed, never the player's.
  std::size_t closed = 0;
  for (int attempt = 0; attempt < 100 && closed < 150 - 64; ++attempt) {
    closed = 0;
    for (int s : idle) closed += WaitForClose(s, 1ms).has_value();
  }
  page.Send(server.host(), "/api/tap", R"({"name":"CountButton"})");
  EXPECT_EQ(page.Receive(), 200);
  EXPECT_EQ(page.connections(), 1);
  for (int s : idle) close(s);
}

}  // namespace
