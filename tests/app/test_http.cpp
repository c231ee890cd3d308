// The HTTP interface against a real server on a loopback port, playing the page-test scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "AppTest.h"
#include "engine/Log.h"

namespace {

using app_test::Get;
using app_test::Post;
using app_test::RawRequest;
using nlohmann::json;

class Http : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  app_test::TestServer server;
  std::string host = server.host();

  app_test::Response Send(const std::string& request) { return RawRequest(server.port(), request); }
  json State() { return json::parse(Send(Get(host, "/api/state")).body); }
  json Object(const std::string& name) {
    const json state = State();
    for (const auto& o : state["objects"])
      if (o["name"] == name) return o;
    return nullptr;
  }
};

TEST_F(Http, StateHasEveryObjectWithItsKindsFields) {
  const app_test::Response r = Send(Get(host, "/api/state"));
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(r.headers.at("content-type"), "application/json");
  const json state = json::parse(r.body);
  EXPECT_TRUE(state["version"].is_number_unsigned());

  const json button = Object("CountButton");
  EXPECT_EQ(button["kind"], "button");
  EXPECT_EQ(button["text"], "Count");
  EXPECT_EQ(button["interactable"], true);
  EXPECT_EQ(button["actions"], json::array({"PageTest.Count"}));
  EXPECT_EQ(Object("LockedButton")["interactable"], false);

  const json input = Object("NameInput");
  EXPECT_EQ(input["kind"], "input");
  EXPECT_EQ(input["actions"], json::array({"PageTest.Echo"}));
  const json slider = Object("VolumeSlider");
  EXPECT_EQ(slider["kind"], "slider");
  EXPECT_EQ(slider["min"], 0.0);
  EXPECT_EQ(slider["max"], 10.0);
  EXPECT_EQ(Object("countIcon")["sprite"], "drug-weed");

  // "active" is the object's own flag, "visible" also takes its ancestors into account.
  const json hidden = Object("HiddenButton");
  EXPECT_EQ(hidden["active"], true);
  EXPECT_EQ(hidden["visible"], false);
  EXPECT_EQ(Object("sidePanel")["x"], 700.0);
  EXPECT_TRUE(Object("Canvas")["parent"].is_number());
}

TEST_F(Http, InputRunsOnTheGameAndAnswersWithTheNewVersion) {
  const std::uint64_t before = State()["version"];
  const app_test::Response tap = Send(Post(host, "/api/tap", R"({"name":"CountButton"})"));
  ASSERT_EQ(tap.status, 200) << tap.body;
  const std::uint64_t after = json::parse(tap.body)["version"];
  EXPECT_GT(after, before);
  EXPECT_EQ(Object("countDisplay")["text"], "<b>Taps:</b> 1");

  // The handler sees what the field kept: the field's limit is 40 characters.
  ASSERT_EQ(Send(Post(host, "/api/input", json{{"name", "NameInput"}, {"text", std::string(50, 'x')}}.dump())).status, 200);
  EXPECT_EQ(Object("echoDisplay")["text"], "Hello, " + std::string(40, 'x'));

  // Out of range, even out of float's range, a value is clamped by the slider.
  ASSERT_EQ(Send(Post(host, "/api/slider", R"({"name":"VolumeSlider","value":1e300})")).status, 200);
  EXPECT_EQ(Object("volumeDisplay")["text"], "Volume: 10");
  ASSERT_EQ(Send(Post(host, "/api/slider", R"({"name":"VolumeSlider","value":3.4})")).status, 200);
  EXPECT_EQ(Object("VolumeSlider")["value"], 3.0);

  // A hidden button becomes usable once its group is shown.
  ASSERT_EQ(Send(Post(host, "/api/tap", R"({"name":"ToggleButton"})")).status, 200);
  EXPECT_EQ(Object("HiddenButton")["visible"], true);
  EXPECT_EQ(Send(Post(host, "/api/tap", R"({"name":"HiddenButton"})")).status, 200);
}

struct Refusal {
  const char* what;
  std::string request;  // "HOST" stands for the served host
  int status;
  const char* reason;  // a part of the error text
};

std::string WithHost(std::string request, const std::string& host) {
  for (std::size_t at; (at = request.find("HOST")) != std::string::npos;) request.replace(at, 4, host);
  return request;
}

std::string RawPost(const std::string& path, const std::string& body, const std::string& headers) {
  return "POST " + path + " HTTP/1.1\r\nHost: HOST\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

const std::string kJson = "Content-Type: application/json\r\n";

TEST_F(Http, RefusalsNameTheirReason) {
  const Refusal cases[] = {
      {"unknown button", Post("HOST", "/api/tap", R"({"name":"NoSuchButton"})"), 404, "NoSuchButton"},
      {"unknown field", Post("HOST", "/api/input", R"({"name":"nope","text":"x"})"), 404, "nope"},
      {"hidden button", Post("HOST", "/api/tap", R"({"name":"HiddenButton"})"), 409, "hidden"},
      {"not interactable", Post("HOST", "/api/tap", R"({"name":"LockedButton"})"), 409, "not interactable"},
      {"tap on a text", Post("HOST", "/api/tap", R"({"name":"countDisplay"})"), 400, "not a button"},
      {"slide an input", Post("HOST", "/api/slider", R"({"name":"NameInput","value":1})"), 400, "not a slider"},
      {"malformed JSON", Post("HOST", "/api/tap", R"({"name":)"), 400, "not valid JSON"},
      {"not an object", Post("HOST", "/api/tap", R"(["CountButton"])"), 400, "JSON object"},
      {"name not a string", Post("HOST", "/api/tap", R"({"name":7})"), 400, "'name'"},
      {"no name", Post("HOST", "/api/tap", R"({})"), 400, "'name'"},
      {"text not a string", Post("HOST", "/api/input", R"({"name":"NameInput","text":5})"), 400, "'text'"},
      {"value not a number", Post("HOST", "/api/slider", R"({"name":"VolumeSlider","value":"5"})"), 400, "'value'"},
      {"body over 16 KiB", Post("HOST", "/api/tap", R"({"name":")" + std::string(17000, 'a') + "\"}"), 400, "16 KiB"},
      {"huge length claimed", "POST /api/tap HTTP/1.1\r\nHost: HOST\r\n" + kJson + "Content-Length: 99999999999\r\nConnection: close\r\n\r\n{}", 400, "16 KiB"},
      {"chunked body", "POST /api/tap HTTP/1.1\r\nHost: HOST\r\n" + kJson + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400, "Content-Length"},
      {"unknown path", Get("HOST", "/api/nothing"), 404, "/api/nothing"},
      {"unknown file", Get("HOST", "/nothing.js"), 404, "/nothing.js"},
      {"POST to unknown path", Post("HOST", "/api/nothing", "{}"), 404, "/api/nothing"},
      {"GET on a POST path", Get("HOST", "/api/tap"), 405, "POST"},
      {"PUT on a POST path", "PUT /api/tap HTTP/1.1\r\nHost: HOST\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 405, "use POST"},
      {"DELETE on the state", "DELETE /api/state HTTP/1.1\r\nHost: HOST\r\nConnection: close\r\n\r\n", 405, "use GET"},
      {"POST on the events", Post("HOST", "/api/events", "{}"), 405, "use GET"},
      {"headers over 64 KiB", "GET /api/state HTTP/1.1\r\nHost: HOST\r\n" + [] {
         std::string lines;
         for (int i = 0; i < 100; ++i) lines += "X-Filler-" + std::to_string(i) + ": " + std::string(700, 'f') + "\r\n";
         return lines;
       }() + "Connection: close\r\n\r\n", 431, "64 KiB"},
      {"two Content-Lengths", "POST /api/tap HTTP/1.1\r\nHost: HOST\r\n" + kJson + "Content-Length: 22\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{\"name\":\"CountButton\"}", 400, "one Content-Length"},
      {"other host (DNS rebinding)", Get("evil.example:PORT", "/api/state"), 403, "answers only to"},
      {"no host", "GET /api/state HTTP/1.1\r\nConnection: close\r\n\r\n", 403, "answers only to"},
      {"right name, wrong port", Get("127.0.0.1:1", "/"), 403, "answers only to"},
      {"other site's Origin", RawPost("/api/tap", R"({"name":"CountButton"})", kJson + "Origin: http://evil.example\r\n"), 403, "cross-site"},
      {"null Origin", RawPost("/api/tap", R"({"name":"CountButton"})", kJson + "Origin: null\r\n"), 403, "cross-site"},
      {"cross-site fetch", RawPost("/api/tap", R"({"name":"CountButton"})", kJson + "Sec-Fetch-Site: cross-site\r\n"), 403, "cross-site"},
      {"form post", RawPost("/api/tap", "name=CountButton", "Content-Type: application/x-www-form-urlencoded\r\n"), 415, "application/json"},
      {"plain text post", RawPost("/api/tap", R"({"name":"CountButton"})", "Content-Type: text/plain\r\n"), 415, "application/json"},
      {"no content type", RawPost("/api/tap", R"({"name":"CountButton"})", ""), 415, "application/json"},
  };
  for (const Refusal& c : cases) {
    std::string request = app_test::WithKey(WithHost(c.request, host));
    for (std::size_t at; (at = request.find("PORT")) != std::string::npos;) request.replace(at, 4, std::to_string(server.port()));
    const app_test::Response r = Send(request);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
    const json body = json::parse(r.body, nullptr, false);
    ASSERT_TRUE(body.is_object() && body["error"].is_string()) << c.what << ": " << r.body;
    EXPECT_NE(body["error"].get<std::string>().find(c.reason), std::string::npos) << c.what << ": " << r.body;
  }
  // None of them pressed anything.
  EXPECT_EQ(Object("countDisplay")["text"], "<b>Taps:</b> 0");
}

// The daily rewards ask the game's own server for the time unless told otherwise.
TEST_F(Http, TheServerTellsTheUtcTime) {
  const app_test::Response r = Send(Get(host, "/api/timezone/UTC"));
  ASSERT_EQ(r.status, 200);
  const json answer = json::parse(r.body);
  ASSERT_TRUE(answer["utc_datetime"].is_string());
  const std::string text = answer["utc_datetime"];
  EXPECT_EQ(text.size(), std::string("2026-12-30T12:00:00+00:00").size()) << text;
  EXPECT_EQ(text.substr(10, 1), "T");
  EXPECT_EQ(text.substr(19), "+00:00");
}

TEST_F(Http, TheStateIsSharedUntilTheSceneChanges) {
  const app_test::Response first = Send(Get(host, "/api/state"));
  const app_test::Response again = Send(Get(host, "/api/state"));
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(first.body, again.body);
  ASSERT_EQ(Send(Post(host, "/api/tap", R"({"name":"CountButton"})")).status, 200);
  const json after = State();
  EXPECT_GT(after["version"].get<std::uint64_t>(), json::parse(first.body)["version"].get<std::uint64_t>());
  for (const auto& o : after["objects"]) {
    if (o["name"] == "countDisplay") {
      EXPECT_EQ(o["text"], "<b>Taps:</b> 1");
    }
  }
}

// Readers and new streams are served from the hub's copy: a game thread busy for a second keeps
// neither waiting, and what they get is the scene as the game last pushed it.
TEST_F(Http, TheStateAndANewStreamNeverWaitForTheGameThread) {
  ASSERT_EQ(Send(Post(host, "/api/tap", R"({"name":"CountButton"})")).status, 200);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  server.loop().CallThen([released](engine::Game&) { released.wait(); }, [](const app::GameLoop::CallResult&) {});
  const auto t0 = std::chrono::steady_clock::now();
  const app_test::Response state = Send(Get(host, "/api/state"));
  app_test::SseClient sse(server.port(), host);
  const auto scene = sse.NextEvent();
  const auto took = std::chrono::steady_clock::now() - t0;
  release.set_value();
  ASSERT_EQ(state.status, 200);
  ASSERT_TRUE(scene && scene->event == "scene");
  // The game thread is held until after this; a reader that waited for it would have waited for
  // the call's time-out.
  EXPECT_LT(took, std::chrono::seconds(5));
  for (const json& objects : {json::parse(state.body)["objects"], json::parse(scene->data)["objects"]}) {
    bool found = false;
    for (const auto& o : objects)
      if (o["name"] == "countDisplay") found = o["text"] == "<b>Taps:</b> 1";
    EXPECT_TRUE(found) << objects.dump().substr(0, 400);
  }
}

TEST_F(Http, AcceptsTheOtherLoopbackNamesAndJsonWithACharset) {
  const std::string port = std::to_string(server.port());
  EXPECT_EQ(Send(Get("localhost:" + port, "/api/state")).status, 200);
  const std::string request = RawPost("/api/tap", R"({"name":"CountButton"})",
                                     "Content-Type: application/json; charset=utf-8\r\nOrigin: http://localhost:" + port + "\r\n");
  EXPECT_EQ(Send(app_test::WithKey(WithHost(request, host))).status, 200);
}

TEST(HostAllowed, OnlyTheServedHostOrAnAddressLiteralOfAWildcardBind) {
  struct Case {
    const char* header;
    const char* bound;
    int port;
    bool allowed;
  } cases[] = {
      {"127.0.0.1:8080", "127.0.0.1", 8080, true},
      {"LOCALHOST:8080", "127.0.0.1", 8080, true},
      {"[::1]:8080", "127.0.0.1", 8080, true},
      {"127.0.0.1:8081", "127.0.0.1", 8080, false},
      {"127.0.0.1", "127.0.0.1", 8080, false},
      {"127.0.0.1", "127.0.0.1", 80, true},
      {"rebound.example:8080", "127.0.0.1", 8080, false},
      {"127.0.0.1.evil:8080", "127.0.0.1", 8080, false},
      {"127.0.0.1:8080:1", "127.0.0.1", 8080, false},
      {"127.0.0.1:80x", "127.0.0.1", 80, false},
      {"", "127.0.0.1", 8080, false},
      {"game.lan:9000", "game.lan", 9000, true},
      {"localhost:9000", "game.lan", 9000, false},
      {"192.168.1.20:8080", "0.0.0.0", 8080, true},
      {"[fe80::1]:8080", "::", 8080, true},
      {"rebound.example:8080", "0.0.0.0", 8080, false},
      {"[::1]:8080", "::1", 8080, true},
      {"[::1:8080", "::1", 8080, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::HostAllowed(c.header, c.bound, c.port), c.allowed) << c.header << " for " << c.bound << ":" << c.port;
}

TEST_F(Http, AnActionThatThrowsIsAnErrorNotACrash) {
  const app_test::Response r = Send(Post(host, "/api/tap", R"({"name":"FailButton"})"));
  EXPECT_EQ(r.status, 500);
  EXPECT_NE(r.body.find("failed on purpose"), std::string::npos);
  EXPECT_EQ(Send(Post(host, "/api/tap", R"({"name":"CountButton"})")).status, 200);
}

TEST_F(Http, ServesThePageFilesWithTheirTypesAndNothingOutsideTheWebRoot) {
  const app_test::Response index = Send(Get(host, "/"));
  ASSERT_EQ(index.status, 200);
  EXPECT_EQ(index.headers.at("content-type"), "text/html; charset=utf-8");
  EXPECT_NE(index.headers.at("content-security-policy").find("frame-ancestors 'none'"), std::string::npos);
  EXPECT_NE(index.body.find("<html"), std::string::npos);
  EXPECT_EQ(Send(Get(host, "/main.js")).headers.at("content-type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(Send(Get(host, "/style.css")).headers.at("content-type"), "text/css; charset=utf-8");

  for (const char* path : {"/../CMakeLists.txt", "/%2e%2e/CMakeLists.txt", "/..%2fCMakeLists.txt", "/%2e%2e%2f%2e%2e%2fCMakeLists.txt",
                           "/./index.html", "//etc/passwd", "/..\\CMakeLists.txt", "/index.html%00.js", "/.hidden",
                           "/%2fetc%2fpasswd"}) {
    const app_test::Response r = Send(Get(host, path));
    EXPECT_EQ(r.status, 404) << path;
    EXPECT_EQ(r.body.find("cmake_minimum_required"), std::string::npos) << path;
  }
}

// Every local program shares the player's loopback address, and bound to every address the game
// is reachable from the network: either way only its player's key lets in.
TEST(HttpKey, OnlyThePlayersKeyLetsIn) {
  for (const char* bound : {"127.0.0.1", "0.0.0.0"}) {
    SCOPED_TRACE(bound);
    app_test::TestServerOptions options;
    options.host = bound;
    app_test::TestServer server(options);
    const std::string host = server.host();
    const std::string key = server.key();
    ASSERT_EQ(key, app_test::kKey);
    EXPECT_EQ(server.url(), "http://" + std::string(bound) + ":" + std::to_string(server.port()) + "/?key=" + key);
    const std::string cookie = "Cookie: theme=dark; kolvrane_key=" + key + "\r\n";
    auto get = [&](const std::string& path, const std::string& headers) {
      return "GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\n" + headers + "Connection: close\r\n\r\n";
    };
    const std::string tap = R"({"name":"CountButton"})";
    const std::string other = "http://10.1.2.3:" + std::to_string(server.port());
    const struct {
      const char* what;
      std::string request;
      int status;
    } cases[] = {
        {"no key", get("/api/state", ""), 401},
        {"no key for a page file", get("/main.js", ""), 401},
        {"no key for the stream", get("/api/events", ""), 401},
        {"no key for the visibility", Post(host, "/api/visibility", R"({"hidden":true})", "", ""), 401},
        {"wrong key", get("/api/state", "Cookie: kolvrane_key=" + std::string(32, '0') + "\r\n"), 401},
        {"key as a prefix", get("/api/state", "Cookie: kolvrane_key=" + key.substr(0, 31) + "\r\n"), 401},
        {"wrong key in the address", get("/?key=" + std::string(32, '0'), ""), 401},
        {"tap without the key", Post(host, "/api/tap", tap, "", ""), 401},
        {"the time without a key", get("/api/timezone/UTC", ""), 200},
        {"the key in a cookie", get("/api/state", cookie), 200},
        {"tap with the key", Post(host, "/api/tap", tap, cookie, ""), 200},
    };
    for (const auto& c : cases) EXPECT_EQ(RawRequest(server.port(), c.request).status, c.status) << c.what;
    if (std::string(bound) == "0.0.0.0") {
      // Off loopback, a POST's Origin must be the very host the page was opened at.
      const std::string fromOther = "POST /api/tap HTTP/1.1\r\nHost: " + host + "\r\nOrigin: " + other + "\r\n" + cookie + kJson +
                                    "Content-Length: " + std::to_string(tap.size()) + "\r\nConnection: close\r\n\r\n" + tap;
      EXPECT_EQ(RawRequest(server.port(), fromOther).status, 403);
    }

    // The printed address moves the key into a cookie the page's scripts cannot read.
    const app_test::Response opened = RawRequest(server.port(), get("/?key=" + key, ""));
    EXPECT_EQ(opened.status, 303);
    EXPECT_EQ(opened.headers.at("location"), "/");
    EXPECT_EQ(opened.headers.at("set-cookie"), "kolvrane_key=" + key + "; Path=/; HttpOnly; SameSite=Strict");

    // A browser that opens the bare address reads what to do.
    const app_test::Response bare = RawRequest(server.port(), get("/", "Accept: text/html\r\n"));
    EXPECT_EQ(bare.status, 401);
    EXPECT_EQ(bare.headers.at("content-type"), "text/html; charset=utf-8");
    EXPECT_NE(bare.body.find("Open the address the game printed"), std::string::npos) << bare.body;
    EXPECT_EQ(bare.body.find(key), std::string::npos);
    // None of the refused taps pressed anything.
    const json state = json::parse(RawRequest(server.port(), Get(host, "/api/state")).body);
    for (const auto& o : state["objects"])
      if (o["name"] == "countDisplay") {
        EXPECT_EQ(o["text"], "<b>Taps:</b> 1");
      }
  }
}

TEST(HttpWebRoot, ASymbolicLinkOutOfTheWebRootIsNotFollowed) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("kolvrane-web-" + std::to_string(getpid()));
  fs::create_directories(root);
  { std::ofstream(root / "index.html") << "<html>ok</html>"; }
  fs::create_symlink(fs::path(KOLVRANE_ASSETS_DIR) / ".." / "CMakeLists.txt", root / "leak.txt");
  {
    app_test::TestServerOptions options;
    options.webRoot = root.string();
    app_test::TestServer server(options);
    EXPECT_EQ(RawRequest(server.port(), Get(server.host(), "/")).body, "<html>ok</html>");
    EXPECT_EQ(RawRequest(server.port(), Get(server.host(), "/leak.txt")).status, 404);
  }
  fs::remove_all(root);
}

}  // namespace
