// The event stream: the whole scene first, then one event per frame that changed something.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "AppTest.h"
#include "engine/Log.h"

namespace {

using app_test::Post;
using app_test::RawRequest;
using app_test::SseClient;
using nlohmann::json;
using namespace std::chrono_literals;

json Find(const json& objects, const std::string& name) {
  for (const auto& o : objects)
    if (o["name"] == name) return o;
  return nullptr;
}

class Events : public ::testing::Test {
 protected:
  explicit Events(app_test::TestServerOptions options = {}) : server(options) { engine::Log::SetEcho(false); }
  app_test::TestServer server;
  std::string host = server.host();

  int Tap(const std::string& name) {
    return RawRequest(server.port(), Post(host, "/api/tap", json{{"name", name}}.dump())).status;
  }
  // A tap, then each stream hears its change.
  void ExpectEachHearsATap(const std::vector<std::unique_ptr<SseClient>>& streams) {
    ASSERT_EQ(Tap("CountButton"), 200);
    for (const auto& sse : streams) {
      const auto change = sse->NextEvent();
      EXPECT_TRUE(change && change->event == "change");
    }
  }
  json Open(SseClient& sse) {
    auto first = sse.NextEvent();
    if (!first || first->event != "scene") throw std::runtime_error("no scene event first");
    return json::parse(first->data);
  }
};

TEST_F(Events, TheWholeSceneComesFirstThenEachChangeWithItsEffects) {
  SseClient sse(server.port(), host);
  const json scene = Open(sse);
  // Exactly the type the page's EventSource reads; plain unless the reader accepts gzip.
  EXPECT_NE(sse.head().find("Content-Type: text/event-stream\r\n"), std::string::npos) << sse.head();
  EXPECT_EQ(sse.head().find("Content-Encoding"), std::string::npos) << sse.head();
  // The state lists every object; the page gets a hidden part as its root alone, with the count
  // of what it holds, and the rest when it shows.
  const json state = json::parse(RawRequest(server.port(), app_test::Get(host, "/api/state")).body);
  EXPECT_EQ(Find(scene["objects"], "countDisplay")["text"], "<b>Taps:</b> 0");
  EXPECT_EQ(Find(scene["objects"], "countDisplay"), Find(state["objects"], "countDisplay"));
  EXPECT_LT(scene["objects"].size(), state["objects"].size());
  EXPECT_EQ(Find(scene["objects"], "extraGroup")["unsent"], 1);
  EXPECT_EQ(Find(scene["objects"], "HiddenButton"), nullptr);
  EXPECT_EQ(Find(state["objects"], "HiddenButton")["visible"], false);

  ASSERT_EQ(Tap("CountButton"), 200);
  auto change = sse.NextEvent();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->event, "change");
  const json c = json::parse(change->data);
  ASSERT_EQ(c["objects"].size(), 1u) << c.dump();
  EXPECT_EQ(c["objects"][0]["name"], "countDisplay");
  EXPECT_EQ(c["objects"][0]["text"], "<b>Taps:</b> 1");
  EXPECT_GT(c["version"].get<std::uint64_t>(), scene["version"].get<std::uint64_t>());
  ASSERT_EQ(c["effects"].size(), 1u);
  EXPECT_EQ(c["effects"][0]["type"], "sound");
  EXPECT_EQ(c["effects"][0]["clip"], "button-click");

  const struct {
    const char* button;
    json effect;
  } effects[] = {
      {"LinkButton", {{"type", "url"}, {"url", "https://example.com/kolvrane"}}},
      {"AdvertButton", {{"type", "advert"}}},
  };
  for (const auto& e : effects) {
    ASSERT_EQ(Tap(e.button), 200);
    auto ev = sse.NextEvent();
    ASSERT_TRUE(ev) << e.button;
    EXPECT_EQ(json::parse(ev->data)["effects"], json::array({e.effect})) << e.button;
  }

  // Shown, the part comes whole, once: hidden again and shown again, only its root goes.
  for (const bool first : {true, false, false}) {
    ASSERT_EQ(Tap("ToggleButton"), 200);
    ASSERT_EQ(Tap("ToggleButton"), 200);
    auto shown = sse.NextEvent(), hidden = sse.NextEvent();
    ASSERT_TRUE(hidden && shown);
    const json objects = json::parse(shown->data)["objects"];
    EXPECT_FALSE(Find(objects, "extraGroup").contains("unsent")) << objects;
    EXPECT_EQ(Find(objects, "HiddenButton").is_null(), !first) << objects;
  }
}

// Compressed, each message is still flushed as it is sent, or the page would wait for more.
TEST(EventsCompressed, EachEventArrivesAsItIsSentAndTheStreamEndsWhole) {
  engine::Log::SetEcho(false);
  auto server = std::make_unique<app_test::TestServer>();
  const std::string host = server->host();
  const std::string gzip = "Accept-Encoding: gzip, deflate, br\r\n";
  SseClient first(server->port(), host, gzip), plain(server->port(), host);
  const auto scene = first.NextEvent();
  ASSERT_TRUE(scene && scene->event == "scene");
  EXPECT_TRUE(first.zipped()) << first.head();
  EXPECT_NE(first.head().find("Content-Type: text/event-stream\r\n"), std::string::npos) << first.head();
  const auto plainScene = plain.NextEvent();
  ASSERT_TRUE(plainScene);
  EXPECT_EQ(scene->data, plainScene->data);

  for (int tap = 1; tap <= 3; ++tap) {
    const auto answer = RawRequest(server->port(), Post(host, "/api/tap", R"({"name":"CountButton"})"));
    ASSERT_EQ(answer.status, 200) << answer.body;
    const auto change = first.NextEvent(2s);
    ASSERT_TRUE(change) << "tap " << tap << " stalled in the compressor";
    EXPECT_EQ(Find(json::parse(change->data)["objects"], "countDisplay")["text"], "<b>Taps:</b> " + std::to_string(tap));
  }
  // A stream that opens on the same scene version shares the compressed scene and goes on alone.
  SseClient second(server->port(), host, gzip);
  const auto again = second.NextEvent();
  ASSERT_TRUE(again && again->event == "scene");
  EXPECT_EQ(Find(json::parse(again->data)["objects"], "countDisplay")["text"], "<b>Taps:</b> 3");
  ASSERT_EQ(RawRequest(server->port(), Post(host, "/api/tap", R"({"name":"CountButton"})")).status, 200);
  ASSERT_TRUE(second.NextEvent(2s));

  std::thread stopper([&] { server.reset(); });
  for (SseClient* s : {&first, &second})
    while (!s->ended() && s->Next(3s)) {
    }
  stopper.join();
  EXPECT_TRUE(first.zipEnded()) << "the trailer is missing or wrong";
  EXPECT_TRUE(second.zipEnded()) << "the trailer is missing or wrong";
}

TEST_F(Events, ASlideSendsThePanelsPositionEveryFrameUntilItRests) {
  SseClient sse(server.port(), host);
  Open(sse);
  ASSERT_EQ(Tap("SlideButton"), 200);
  std::vector<float> xs;
  while (xs.empty() || xs.back() != 0) {
    auto ev = sse.NextEvent(10s);
    ASSERT_TRUE(ev) << "the slide stopped at " << (xs.empty() ? -1 : xs.back());
    const json panel = Find(json::parse(ev->data)["objects"], "sidePanel");
    ASSERT_FALSE(panel.is_null());
    xs.push_back(panel["x"]);
  }
  // Each frame its own event, always moving left; how many frames the slide gets is the machine's
  // pace (bench: slide_after_quiet).
  EXPECT_TRUE(std::adjacent_find(xs.begin(), xs.end(), std::less_equal<float>()) == xs.end());
  // Then nothing more: a resting scene sends no changes.
  auto after = sse.NextEvent(200ms);
  EXPECT_FALSE(after) << after->data;
}

class IdleEvents : public Events {
 protected:
  IdleEvents() : Events({.pingInterval = 100ms}) {}
};

TEST_F(IdleEvents, AnIdleGameSendsOnlyKeepAlivePings) {
  // Counted from before the stream opens, so a reader that falls behind cannot make the pings
  // look closer together than the server sent them.
  const auto start = std::chrono::steady_clock::now();
  SseClient sse(server.port(), host);
  Open(sse);
  // Three pings, a ping interval apart at the least, and nothing else.
  int pings = 0;
  while (pings < 3) {
    auto e = sse.Next(5s);
    ASSERT_TRUE(e) << "no ping after " << pings;
    EXPECT_EQ(e->event, "") << "an idle game sent " << e->data;
    ++pings;
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms) << "pinged more often than its interval";
}

class SlowFrames : public Events {
 protected:
  SlowFrames() : Events({.frameRate = 1}) {}
};

TEST_F(SlowFrames, ATapIsHandledAndPushedWithoutWaitingForTheNextFrame) {
  SseClient sse(server.port(), host);
  Open(sse);
  // Start right after a frame, so the next one is a whole second away.
  const std::uint64_t start = server.loop().frames();
  while (server.loop().frames() == start) std::this_thread::sleep_for(1ms);
  const std::uint64_t frame = server.loop().frames();

  ASSERT_EQ(Tap("CountButton"), 200);
  auto ev = sse.NextEvent(2s);
  ASSERT_TRUE(ev);
  EXPECT_EQ(Find(json::parse(ev->data)["objects"], "countDisplay")["text"], "<b>Taps:</b> 1");
  EXPECT_EQ(server.loop().frames(), frame) << "the tap waited for a frame";
}

// Reads until the server closes the connection (or the time runs out); what it sent.
std::string ReadToClose(int s, std::chrono::milliseconds timeout, bool& closed) {
  std::string raw;
  closed = false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!closed && std::chrono::steady_clock::now() < deadline) {
    pollfd p{s, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[4096];
    const ssize_t n = recv(s, buf, sizeof buf, 0);
    if (n <= 0) closed = true;
    else raw.append(buf, static_cast<std::size_t>(n));
  }
  return raw;
}

// Keyless stream requests are refused at their headers and closed, however many: they never take
// one of the 16 streams, and the player's streams go on.
TEST_F(Events, AKeylessStreamIsRefusedAndNeverTakesAPlayersPlace) {
  std::vector<std::unique_ptr<SseClient>> open;
  for (int i = 0; i < 15; ++i) {
    open.push_back(std::make_unique<SseClient>(server.port(), host));
    ASSERT_TRUE(open.back()->NextEvent()) << i;
  }
  for (int i = 0; i < 40; ++i) {
    const int s = app_test::Connect(server.port());
    // Asked to keep the connection, the server still closes it after the refusal.
    app_test::SendAll(s, "GET /api/events HTTP/1.1\r\nHost: " + host + "\r\nConnection: keep-alive\r\n\r\n");
    bool closed = false;
    const std::string raw = ReadToClose(s, 5s, closed);
    close(s);
    EXPECT_TRUE(closed) << i;
    EXPECT_EQ(raw.rfind("HTTP/1.1 401", 0), 0u) << raw;
  }
  EXPECT_EQ(server.hub().streamCount(), 15u);
  // The player's sixteenth opens, and none of the others was closed for it.
  open.push_back(std::make_unique<SseClient>(server.port(), host));
  ASSERT_TRUE(open.back()->NextEvent());
  ExpectEachHearsATap(open);
}

// The player's own streams at the limit (tabs, reloads): a new one ends the oldest, never is refused.
TEST_F(Events, APlayersStreamOverTheLimitEndsTheOldest) {
  std::vector<std::unique_ptr<SseClient>> open;
  for (int i = 0; i < 16; ++i) {
    open.push_back(std::make_unique<SseClient>(server.port(), host));
    ASSERT_TRUE(open.back()->NextEvent()) << i;
  }
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    auto newest = std::make_unique<SseClient>(server.port(), host);
    const auto scene = newest->NextEvent();
    ASSERT_TRUE(scene && scene->event == "scene");
    // The oldest ends whole; the others still hear the next change.
    open.front()->Next(3s);
    EXPECT_TRUE(open.front()->ended());
    open.erase(open.begin());
    open.push_back(std::move(newest));
    EXPECT_EQ(server.hub().streamCount(), 16u);
    ExpectEachHearsATap(open);
  }
}

TEST(EventsShutdown, StopEndsTheOpenStreamsPromptly) {
  engine::Log::SetEcho(false);
  auto server = std::make_unique<app_test::TestServer>();
  SseClient a(server->port(), server->host()), b(server->port(), server->host());
  ASSERT_TRUE(a.NextEvent());
  ASSERT_TRUE(b.NextEvent());
  std::thread stopper([&] { server.reset(); });
  // The streams end (their last chunk arrives) although the readers are still connected.
  a.Next(3s);
  b.Next(3s);
  EXPECT_TRUE(a.ended());
  EXPECT_TRUE(b.ended());
  stopper.join();
}

TEST(EventHub, AReaderThatFallsTooFarBehindIsDroppedNotBuffered) {
  app::EventHub hub(2, 100);
  auto slow = hub.Subscribe("first");
  auto ok = hub.Subscribe("first");
  ASSERT_TRUE(slow && ok);
  EXPECT_FALSE(hub.Subscribe("third")) << "over the stream limit";

  std::vector<std::string> got;
  ok->Next(got, 0ms);
  hub.Publish(std::string(60, 'a'));
  ok->Next(got, 0ms);
  hub.Publish(std::string(60, 'b'));
  EXPECT_TRUE(slow->closed());
  EXPECT_FALSE(ok->closed());
  EXPECT_EQ(hub.streamCount(), 1u);
  // What was queued before the drop is gone: the page starts again from the whole scene.
  std::vector<std::string> rest;
  EXPECT_FALSE(slow->Next(rest, 0ms));
  EXPECT_TRUE(rest.empty());
}

}  // namespace
