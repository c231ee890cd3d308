/*
 * Feeds argument lists straight to app::ParseOptions and checks both outcomes: a good list leaves
 * error empty and fills options, a bad one puts a message in error.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(Options, DefaultsAndEveryOption) {
  const app::ParsedOptions none = app::ParseOptions({});
  ASSERT_EQ(none.error, "");
  EXPECT_EQ(none.options.host, "127.0.0.1");
  EXPECT_EQ(none.options.port, 8080);
  EXPECT_FALSE(none.options.seed);
  EXPECT_FALSE(none.options.ios);
  EXPECT_FALSE(none.options.open);

  // A value may come as the next argument or after an equals sign; both forms are mixed here.
  const app::ParsedOptions all = app::ParseOptions({"--host", "0.0.0.0", "--port=0", "--save", "/tmp/s.db", "--seed",
                                                    "18446744073709551615", "--ios", "--open", "--web-root=/w",
                                                    "--time-service", "https://time.test", "--ca-file", "/c.pem"});
  ASSERT_EQ(all.error, "");
  EXPECT_EQ(all.options.host, "0.0.0.0");
  EXPECT_EQ(all.options.port, 0);
  EXPECT_EQ(all.options.savePath, "/tmp/s.db");
  // 2^64 - 1, the largest unsigned 64-bit value, which a signed 64-bit parse could not hold.
  EXPECT_EQ(all.options.seed, 18446744073709551615ull);
  EXPECT_TRUE(all.options.ios);
  EXPECT_TRUE(all.options.open);
  EXPECT_EQ(all.options.webRoot, "/w");
  EXPECT_EQ(all.options.timeService, "https://time.test");
  EXPECT_EQ(all.options.caFile, "/c.pem");
  EXPECT_TRUE(app::ParseOptions({"--help"}).help);
}

TEST(Options, MistakesAreReportedNotGuessed) {
  // 65536 is one past the highest port, 80a starts as a number but does not end as one, and
  // --ios=yes gives a switch a value.
  const std::vector<std::vector<std::string>> cases = {
      {"--port"},          {"--port", "65536"}, {"--port", "-1"},   {"--port", "80a"}, {"--port", ""},
      {"--seed", "-3"},    {"--seed", "x"},     {"--host", ""},     {"--save"},        {"--ios=yes"},
      {"--frobnicate"},    {"8080"},            {"--web-root="},
      {"--test-scene", "tests/app/scene"},  // the page-test scene is the test program's, not the game's
  };
  for (const auto& args : cases) {
    // Names the accepted list on failure; the error's wording is not checked.
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_NE(app::ParseOptions(args).error, "") << joined;
  }
}

}  // namespace
