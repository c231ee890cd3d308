// A stream that opens while the game is busy: its scene and the changes after it add up to the
// game's state, with nothing lost and nothing twice.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <thread>
#include <vector>

#include "AppTest.h"
#include "engine/Log.h"

namespace {

using app_test::RawRequest;
using app_test::SseClient;
using nlohmann::json;
using namespace std::chrono_literals;

// An object as the page holds it, without what the page works out or asks for by itself.
json Held(json o) {
  o.erase("visible");
  o.erase("unsent");
  return o;
}

// The game's state as /api/state gives it: its version and the objects it shows. Only those are
// parsed, one by one: the rest of a whole game's state is large and never compared.
struct Shown {
  std::uint64_t version = 0;
  std::vector<json> objects;
};
Shown ShownState(const std::string& body) {
  Shown out;
  out.version = std::stoull(body.substr(body.find("\"version\":") + 10));
  int depth = 0;
  bool inString = false, escaped = false;
  std::size_t begin = 0;
  for (std::size_t i = body.find("\"objects\":["); i < body.size(); ++i) {
    const char c = body[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' && depth++ == 0) {
      begin = i;
    } else if (c == '}' && --depth == 0) {
      const std::string_view o(body.data() + begin, i + 1 - begin);
      if (o.ends_with(",\"visible\":true}")) out.objects.push_back(json::parse(o));
    }
  }
  return out;
}

// The page's copy of the scene: the first scene, then each change laid over it.
class PageCopy {
 public:
  void Apply(const json& data) {
    const std::uint64_t version = data["version"].get<std::uint64_t>();
    // A change the scene already held, or one older than the last: the two crossed.
    if (version_ && (version < version_ || (version == version_ && !data["objects"].empty()))) ++crossed;
    version_ = version;
    for (const json& o : data["objects"]) objects_[o["id"].get<int>()] = Held(o);
  }
  std::uint64_t version() const { return version_; }
  // Every object the game shows, as the page holds it; returns the first that differs.
  std::string Differs(const Shown& state) const {
    for (const json& o : state.objects) {
      const auto it = objects_.find(o["id"].get<int>());
      if (it == objects_.end()) return "missing " + o.dump();
      if (it->second != Held(o)) return "the page has " + it->second.dump() + " where the game has " + o.dump();
    }
    return {};
  }
  int crossed = 0;

 private:
  std::uint64_t version_ = 0;
  std::map<int, json> objects_;
};

// Streams open one at a time, each while the game moves one object after another as fast as it
// can; no object moves twice in a round, so a change a stream missed stays missed to the end.
TEST(StreamOpening, EveryChangeReachesAStreamOpenedWhileTheGameIsBusy) {
  engine::Log::SetEcho(false);
  app_test::TestServerOptions options;
  options.shippedGame = true;
  options.pingInterval = 5ms;  // a closed reader is noticed without waiting for a change
  app_test::TestServer server(options);
  const std::string host = server.host();

  std::vector<engine::GameObject*> movers;
  engine::Text* marker = nullptr;
  server.OnGame([&](engine::Game& g) {
    for (const auto& o : g.scene.objects()) {
      if (!o->activeInHierarchy() || o->rect.motion() || !o->parent()) continue;
      if (!marker && o->text) marker = o->text.get();
      else movers.push_back(o.get());
    }
  });
  ASSERT_TRUE(marker);
  ASSERT_GE(movers.size(), 200u);

  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> moved{0};
    std::thread mover([&] {
      for (std::size_t i = 0; i < movers.size() && !stop; ++i) {
        engine::GameObject* o = movers[i];
        server.OnGame([&](engine::Game&) { o->rect.SetAnchoredPosition({static_cast<float>(round), static_cast<float>(i)}); });
        ++moved;
      }
    });
    while (moved < 3) std::this_thread::yield();

    PageCopy page;
    {
      SseClient sse(server.port(), host);
      const auto scene = sse.NextEvent();
      stop = true;
      mover.join();
      ASSERT_TRUE(scene && scene->event == "scene");
      page.Apply(json::parse(scene->data));
      // A last change the stream must end on: everything before it has reached the stream too.
      const std::string last = "round " + std::to_string(round);
      server.OnGame([&](engine::Game&) { marker->SetText(last); });
      for (bool seen = false; !seen;) {
        const auto e = sse.NextEvent();
        ASSERT_TRUE(e) << "the stream stalled";
        if (e->event != "change") continue;
        const json data = json::parse(e->data);
        page.Apply(data);
        for (const json& o : data["objects"]) seen = seen || o.value("text", "") == last;
      }
      // The game goes on with its own frames: a state newer than the stream has its change on
      // the way, and one the stream has caught up with must match it.
      for (;;) {
        const Shown state = ShownState(RawRequest(server.port(), app_test::Get(host, "/api/state")).body);
        const std::string differs = page.Differs(state);
        if (differs.empty()) break;
        ASSERT_LT(page.version(), state.version) << differs << " after " << moved << " moves";
        const auto e = sse.NextEvent();
        ASSERT_TRUE(e) << "the stream stalled behind the game: " << differs;
        if (e->event == "change") page.Apply(json::parse(e->data));
      }
      EXPECT_EQ(page.crossed, 0);
    }
    // The next stream opens on a hub with none open, where a change can slip past.
    while (server.hub().streamCount() > 0) std::this_thread::sleep_for(1ms);
  }
}

}  // namespace
