// A new player's first load of the shipped game: every file of the page and the stream's scene,
// as a browser that accepts gzip receives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AppTest.h"
#include "engine/Log.h"

namespace {

TEST(FirstLoad, ThePageAndTheSceneTakeAtMost60KbOnTheWire) {
  engine::Log::SetEcho(false);
  app_test::TestServer server({.shippedGame = true});
  const std::string gzip = "Accept-Encoding: gzip, deflate, br\r\n";
  std::size_t total = 0;
  std::ostringstream parts;
  // Every file of the web root, more than the page may need.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(app_test::WebRoot())) {
    if (!entry.is_regular_file()) continue;
    const std::string path = "/" + std::filesystem::relative(entry.path(), app_test::WebRoot()).generic_string();
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: " + server.host() + "\r\n" + app_test::KeyCookie() + gzip + "Connection: close\r\n\r\n";
    const app_test::Response r = app_test::RawRequest(server.port(), request);
    ASSERT_EQ(r.status, 200) << path;
    total += r.wireBytes;
    parts << path << " " << r.wireBytes << ", ";
  }
  app_test::SseClient stream(server.port(), server.host(), gzip);
  const auto scene = stream.NextEvent();
  ASSERT_TRUE(scene && scene->event == "scene");
  EXPECT_TRUE(stream.zipped());
  total += stream.wireBytes();
  parts << "the stream's scene " << stream.wireBytes() << " (" << scene->data.size() << " as JSON)";
  std::cout << "first load: " << total << " bytes: " << parts.str() << std::endl;
  // A hidden part goes as its root alone: nothing under a hidden object is sent yet.
  const nlohmann::json objects = nlohmann::json::parse(scene->data)["objects"];
  std::set<int> hidden;
  for (const auto& o : objects)
    if (!o["visible"].get<bool>()) hidden.insert(o["id"].get<int>());
  EXPECT_FALSE(hidden.empty());
  for (const auto& o : objects)
    EXPECT_FALSE(o["parent"].is_number() && hidden.count(o["parent"].get<int>())) << o["name"] << " under a hidden part";
  EXPECT_LE(total, 60u * 1024) << parts.str();
}

}  // namespace
