/*
 * Plays the rating request, the one-time cash rewards, the outside links and the adverts through
 * the screens' own buttons, then checks the running game and the raw store behind it. The fixture
 * keeps one memory store and Launch() builds a new game on it, so dropping one game and launching
 * another acts as a quit and restart. The month advance drives both the rating request and the
 * advert. Rewards are looked up in Finances and on the disk, since the money has to be stored as
 * soon as it is paid.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Finances.h"
#include "services/AdvertManager.h"
#include "services/Links.h"
#include "services/RateAppManager.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;

// A phone's store that outlives the games played on it.
class Services : public ::testing::Test {
 protected:
  // The caller owns the game, so the end of a scope is the player leaving. Some tests hold two
  // games on the same disk at once.
  std::unique_ptr<Harness> Launch() {
    testing_support::HarnessOptions o;
    o.store = std::make_unique<testing_support::SharedMemoryBackend>(disk);
    auto h = std::make_unique<Harness>(std::move(o));
    h->Step();
    return h;
  }
  // Reads the stored value without going through the game. A missing key gives -1, and a value of
  // another type makes std::get throw.
  std::int64_t Disk(const char* key) const {
    auto it = disk->values.find(key);
    return it == disk->values.end() ? -1 : std::get<std::int64_t>(it->second);
  }
  // Cash is stored as decimal text and not as a number, so it is compared with std::to_string.
  std::string DiskCash() const {
    auto it = disk->values.find("PlayerCash");
    return it == disk->values.end() ? "" : std::get<std::string>(it->second);
  }
  // Month advances until the thank-you screen shows the request; the number of advances taken.
  static int AdvanceUntilAsked(Harness& h, int limit) {
    // The result counts from 1, and -1 means that the limit was reached without a request. On
    // success the request is still on screen, waiting for an answer.
    for (int m = 1; m <= limit; ++m) {
      h.Press("AdvanceButton");
      h.Step();
      if (h.Visible("rateButton")) return m;
    }
    return -1;
  }
  static bool Asking(Harness& h) {
    return h.Visible("thankYouScreenIsActive") && h.Visible("rateButton") && h.Visible("noThanksButton");
  }

  // Starts empty for each test. Loops that need a clean phone for each pass replace or clear it
  // themselves.
  std::shared_ptr<engine::MemoryBackend> disk = std::make_shared<engine::MemoryBackend>();
};

TEST_F(Services, TheRequestComesAt72144And216AndEndsAfterThreeRefusals) {
  auto h = Launch();
  EXPECT_FALSE(h->Visible("rateButton"));
  // The helper counts from 1 again in each round, so 72 three times means requests at 72, 144 and
  // 216 counted months.
  for (int expected : {72, 72, 72}) {
    SCOPED_TRACE(expected);
    ASSERT_EQ(AdvanceUntilAsked(*h, 100), expected);
    EXPECT_TRUE(Asking(*h));
    EXPECT_NE(h->Text("rateAnnouncementText").find("Love Kolvrane?"), std::string::npos);
    EXPECT_FALSE(h->Visible("rateCollectButton"));
    h->Press("noThanksButton");
    // A second tap while the screen slides away is refused and counts nothing.
    EXPECT_FALSE(h->Tap("noThanksButton").ok());
    h->StepSeconds(1);
    EXPECT_FALSE(h->Visible("thankYouScreenIsActive"));
  }
  EXPECT_EQ(Disk("ReminderCount"), 3);
  const std::int64_t counted = Disk("RateCheck");
  EXPECT_EQ(counted, 216);
  // Eighty advances are more than the 72 months between requests, so a fourth one would show up
  // here.
  EXPECT_EQ(AdvanceUntilAsked(*h, 80), -1);
  EXPECT_EQ(Disk("RateCheck"), counted) << "the requests are over: months are no longer counted";
}

TEST_F(Services, AnUnansweredRequestReturnsAtTheNextMonth) {
  {
    auto h = Launch();
    ASSERT_EQ(AdvanceUntilAsked(*h, 100), 72);
  }  // the player leaves with the request on screen
  auto h = Launch();
  // The launch does not bring the request back by itself; the first month advance does, without
  // another wait of 72.
  EXPECT_FALSE(h->Visible("thankYouScreenIsActive"));
  EXPECT_EQ(AdvanceUntilAsked(*h, 1), 1);
}

TEST_F(Services, RatingOpensTheStorePageAndCollectingPaysOnce) {
  for (bool ios : {false, true}) {
    SCOPED_TRACE(ios);
    // The first pass stores HasRated as 1, and on the same disk the second platform would never be
    // asked.
    disk = std::make_shared<engine::MemoryBackend>();
    testing_support::HarnessOptions o;
    o.ios = ios;
    o.store = std::make_unique<testing_support::SharedMemoryBackend>(disk);
    Harness h(std::move(o));
    h.Step();
    ASSERT_EQ(AdvanceUntilAsked(h, 100), 72);
    auto& rate = h.Get<RateAppManager>();
    h.Press("rateButton");
    // An assertion and not an expectation, because the next line indexes the first entry.
    ASSERT_EQ(h.urls().opened.size(), 1u);
    EXPECT_EQ(h.urls().opened[0], ios ? rate.iosStoreUrl : rate.androidStoreUrl);
    EXPECT_NE(h.Text("rateAnnouncementText").find("Thank You!"), std::string::npos);
    EXPECT_TRUE(h.Visible("rateCollectButton"));
    EXPECT_FALSE(h.Visible("rateButton"));

    // Read just before the collect, so that the reward alone separates the two amounts.
    const std::int64_t before = h.Get<Finances>().cash;
    h.Press("rateCollectButton");
    EXPECT_FALSE(h.Tap("rateCollectButton").ok()) << "a second tap during the slide";
    // This goes past the button, so the manager itself has to refuse the second payment.
    rate.CollectReward();  // a stale call, as from a tap queued before the first one
    h.StepSeconds(1);
    EXPECT_EQ(h.Get<Finances>().cash, before + 20000);
    EXPECT_FALSE(h.Visible("thankYouScreenIsActive"));
    // The flag and the cash reached the disk together.
    EXPECT_EQ(Disk("HasRated"), 1);
    EXPECT_EQ(DiskCash(), std::to_string(before + 20000));
    // 150 advances cover two full gaps of 72 months, so a rated game stays quiet for good and not
    // just for one round.
    EXPECT_EQ(AdvanceUntilAsked(h, 150), -1);
  }
}

TEST_F(Services, QuittingBeforeCollectingKeepsTheRewardOwed) {
  {
    auto h = Launch();
    ASSERT_EQ(AdvanceUntilAsked(*h, 100), 72);
    h->Press("rateButton");
  }
  // Opening the store page does not yet count as rated. The check accepts both a stored 0 and a
  // missing key, which reads as -1.
  EXPECT_NE(Disk("HasRated"), 1);
  auto h = Launch();
  ASSERT_EQ(AdvanceUntilAsked(*h, 1), 1);
  h->Press("rateButton");
  const std::int64_t now = h->Get<Finances>().cash;
  h->Press("rateCollectButton");
  EXPECT_EQ(h->Get<Finances>().cash, now + 20000);
}

TEST_F(Services, TheFirstSocialTapOffersTheRewardOnceAndLaterTapsOnlyOpenPages) {
  auto h = Launch();
  auto& social = h->Get<SocialMediaManager>();
  EXPECT_TRUE(h->game().actions.Run("UiAnimationManager.OpenGameServicesScreen"));
  h->StepSeconds(1);
  EXPECT_TRUE(h->Visible("socialMediaRewardText"));
  h->Press("openDiscordButton");
  ASSERT_EQ(h->urls().opened.size(), 1u);
  // The expected page comes from the manager's own table, so this checks which entry the button
  // opens and not the text of the address.
  EXPECT_EQ(h->urls().opened[0], social.socialUrls[static_cast<std::size_t>(SocialLink::Discord)]);
  EXPECT_FALSE(h->Visible("socialMediaRewardText"));
  h->StepSeconds(1);
  EXPECT_TRUE(h->Visible("rewardScreenIsActive"));
  // This flag is on the disk before the reward is collected, whereas HasRated waits for the
  // collect.
  EXPECT_EQ(Disk("PlayerSocialMediaReward"), 1) << "stored at once";

  const std::int64_t before = h->Get<Finances>().cash;
  h->Press("socialRewardCollectButton");
  EXPECT_FALSE(h->Tap("socialRewardCollectButton").ok());
  social.Reward();  // stale
  h->StepSeconds(1);
  EXPECT_EQ(h->Get<Finances>().cash, before + 10000);
  EXPECT_EQ(DiskCash(), std::to_string(before + 10000));

  // The menu's way to the reward screen offers nothing more.
  EXPECT_TRUE(h->game().actions.Run("UiAnimationManager.OpenRewardScreen"));
  h->StepSeconds(1);
  EXPECT_FALSE(h->Visible("socialRewardCollectButton"));
  EXPECT_TRUE(h->game().actions.Run("UiAnimationManager.CloseRewardScreen"));
  h->StepSeconds(1);

  // Facebook has not been tapped before, so this shows one reward for all the links together and
  // not one for each.
  h->Press("openFacebookButton");
  EXPECT_EQ(h->urls().opened.back(), social.socialUrls[static_cast<std::size_t>(SocialLink::Facebook)]);
  // Gives a reward screen the same second to appear as after the Discord tap, so its absence means
  // something.
  h->StepSeconds(1);
  EXPECT_FALSE(h->Visible("rewardScreenIsActive"));
  EXPECT_EQ(h->Get<Finances>().cash, before + 10000);

  // The new game can know of the reward only from the disk.
  auto again = Launch();
  EXPECT_FALSE(again->Visible("socialMediaRewardText"));
}

TEST_F(Services, TheOutsideLinksOpenTheirPagesAndOnlyWebAddresses) {
  auto h = Launch();
  auto& social = h->Get<SocialMediaManager>();
  struct Case {
    const char* button;
    std::string url;
  };
  const std::vector<Case> cases = {
      {"openPrivacyPolicyButton", social.privacyPolicyUrl},
      {"openEULAPolicyButton", social.privacyPolicyUrl},
      {"reportBugButton", h->Get<ReportBug>().url},
      {"sequelStoreButton", h->Get<SequelStoreLink>().androidUrl},
  };
  EXPECT_TRUE(h->game().actions.Run("UiAnimationManager.OpenSettingsScreen"));
  h->StepSeconds(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    h->Press(c.button);
    EXPECT_EQ(h->urls().opened.back(), c.url);
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // that the address starts with https.
    EXPECT_EQ(c.url.rfind("https://", 0), 0u);
  }
  const std::size_t opened = h->urls().opened.size();
  // The addresses change while the game runs, so the scheme has to be checked at the tap and not
  // only at the start.
  h->Get<ReportBug>().url = "javascript:alert(1)";
  h->Get<SequelStoreLink>().androidUrl = "file:///etc/passwd";
  h->Press("reportBugButton");
  h->Press("sequelStoreButton");
  EXPECT_EQ(h->urls().opened.size(), opened);
  EXPECT_TRUE(h->Logged("not an http or https address"));
}

TEST_F(Services, BadStoredCountersAreClamped) {
  // Written before the launch, because the managers read their counters as the game starts.
  disk->values["RateCheck"] = std::int64_t{-50};
  disk->values["ReminderCount"] = std::int64_t{99};
  disk->values["HasRated"] = std::string("yes");
  disk->values["PlayerSocialMediaReward"] = std::int64_t{7};
  auto h = Launch();
  auto& rate = h->Get<RateAppManager>();
  // Numbers go to the nearest bound: -50 becomes 0, 99 becomes 3, which is where the requests end,
  // and 7 becomes 1, reward already given. The text under HasRated reads as not rated.
  EXPECT_EQ(rate.rateCheck, 0);
  EXPECT_EQ(rate.reminderCount, 3);
  EXPECT_FALSE(rate.hasRated);
  EXPECT_EQ(h->Get<SocialMediaManager>().hasSocialMediaReward, 1);
  EXPECT_TRUE(h->Logged("ReminderCount holds 99"));
}

// Rated only as the collect stores it, exactly 1: any other number reads as not rated, says so,
// and the months go on counting towards the request.
TEST_F(Services, OnlyAStoredOneCountsAsRated) {
  struct Case {
    std::int64_t stored;
    bool rated;
  };
  for (const Case& c : {Case{1, true}, Case{0, false}, Case{5, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.stored);
    // The rows share one disk, so what the game before stored has to go first.
    disk->values.clear();
    disk->values["HasRated"] = c.stored;
    // Ten is far below 72, so the single advance below moves the count without bringing up the
    // request.
    disk->values["RateCheck"] = std::int64_t{10};
    auto h = Launch();
    EXPECT_EQ(h->Get<RateAppManager>().hasRated, c.rated);
    // Only 5 and -1 are reported, since 0 and 1 are the regular values. The number in the message
    // keeps one row from matching another row's line.
    EXPECT_EQ(h->Logged("HasRated holds " + std::to_string(c.stored) + "; read as 0, not rated"),
              c.stored != 0 && c.stored != 1);
    h->Press("AdvanceButton");
    EXPECT_EQ(h->Get<RateAppManager>().rateCheck, c.rated ? 10 : 11);
  }
}

TEST_F(Services, AdvertsStartAndShowOnlyWhenReady) {
  auto h = Launch();
  auto& ads = h->ads();
  EXPECT_TRUE(ads.initialised);
  EXPECT_EQ(ads.appKey, h->Get<AdvertManager>().appKey);
  EXPECT_EQ(ads.appKey.size(), 9u);
  EXPECT_EQ(ads.validations, 1);
  EXPECT_EQ(ads.loads, 2) << "the advert manager and the month turn each load one at start";
  EXPECT_EQ(h->game().platform.vendor->environment, "production");

  // The month turn shows one at its 24th counted month, then counts afresh.
  struct Case {
    bool ready;
    const char* logged;
    int shows;
  };
  for (const Case& c : {Case{true, "Showing Interstitial Ad...", 1}, Case{false, "Interstitial Ad Not Ready.", 0}}) {
    SCOPED_TRACE(c.logged);
    auto g = Launch();
    auto& sdk = g->ads();
    // The first row ends as the count starts afresh, so the second, on the same disk, also has 23
    // quiet months before its advert is due.
    for (int m = 0; m < 23; ++m) g->Press("AdvanceButton");
    EXPECT_EQ(sdk.shows, 0);
    // Set right before the deciding advance, so that no load during the earlier months can change
    // it.
    sdk.loaded = c.ready;
    engine::Log::Clear();
    g->Press("AdvanceButton");
    EXPECT_EQ(sdk.shows, c.shows);
    std::vector<std::string> lines;
    for (const auto& e : g->LogEntries())
      if (e.message.find("Interstitial") != std::string::npos) lines.push_back(e.message);
    // Comparing the whole list fixes the order too: the outcome comes first, then one new load,
    // whether or not an advert was shown.
    EXPECT_EQ(lines, (std::vector<std::string>{c.logged, "Loading Interstitial Ad..."}));
    EXPECT_TRUE(sdk.loaded) << "the next advert is requested at once";
  }
}

}  // namespace
