/*
 * Starts the game through a test harness and checks when the announcement panel appears, what it
 * says and what it stores. The fixture owns one in-memory disk and every launch gets a backend
 * built over it, so what one launch writes is there for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/Harness.h"

namespace {

constexpr const char* kAndroidKey = "UpdatePopupShown_Android_1_37";
constexpr const char* kIosKey = "UpdatePopupShown_IOS_1_15";

class Announcement : public ::testing::Test {
 protected:
  // The options own the store through a unique_ptr and so cannot be copied, which is why they are
  // moved into the harness.
  std::unique_ptr<testing_support::Harness> Launch(bool ios) {
    testing_support::HarnessOptions o;
    o.ios = ios;
    o.store = std::make_unique<testing_support::SharedMemoryBackend>(disk);
    return std::make_unique<testing_support::Harness>(std::move(o));
  }
  std::shared_ptr<engine::MemoryBackend> disk = std::make_shared<engine::MemoryBackend>();
};

int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST_F(Announcement, EachPlatformBuildShowsItsOwnOnceAndStoresItAtOnce) {
  {
    auto h = Launch(false);
    EXPECT_TRUE(h->Visible("announcementPanel"));
    const std::string text = h->Text("announcementText");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this string.
    EXPECT_EQ(text.rfind("<b>Kolvrane 1.37 Update!</b>\n\n<color=green>General Improvements</color>\n", 0), 0u);
    EXPECT_NE(text.find("\n• Stability, optimisation, and Android compliance improvements.\n"), std::string::npos);
    EXPECT_EQ(Lines(text), 11);
    // Checks the type as well as the value: at throws when the key is absent and std::get throws
    // when it holds another type.
    EXPECT_EQ(std::get<std::int64_t>(disk->values.at(kAndroidKey)), 1);
    EXPECT_FALSE(disk->values.count(kIosKey));
  }
  // Never closed, yet not shown again.
  EXPECT_FALSE(Launch(false)->Visible("announcementPanel"));
  {
    auto h = Launch(true);
    EXPECT_TRUE(h->Visible("announcementPanel"));
    const std::string text = h->Text("announcementText");
    EXPECT_EQ(text.rfind("<b>Kolvrane 1.15 Update!</b>\n", 0), 0u);
    EXPECT_NE(text.find("\n• Stability and optimisation improvements.\n\n<color=#D4A44B>Kolvrane 2</color>\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("\nTap the new in-game banners to view the sequel.\n")) << text;
    EXPECT_EQ(std::get<std::int64_t>(disk->values.at(kIosKey)), 1);
  }
  EXPECT_FALSE(Launch(true)->Visible("announcementPanel"));
}

TEST_F(Announcement, AKeyOfAnyValueCountsAsShown) {
  // A stored 0 shows that the key's presence decides, not its value.
  disk->values[kAndroidKey] = std::int64_t{0};
  auto h = Launch(false);
  EXPECT_FALSE(h->Visible("announcementPanel"));
  EXPECT_EQ(disk->writeCount, 0);
}

TEST_F(Announcement, TheCloseButtonHidesThePanel) {
  auto h = Launch(false);
  h->Press("CloseAnnouncementButton");
  EXPECT_FALSE(h->Visible("announcementPanel"));
}

}  // namespace
