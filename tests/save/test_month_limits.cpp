#include <gtest/gtest.h>

#include <string>

#include "core/Finances.h"
#include "crime/Crime.h"
#include "crime/CrimeJobs.h"
#include "crime/CrimeManager.h"
#include "save/SaveData.h"
#include "save/SaveFixture.h"
#include "stores/DrivingLicence.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using save_testing::Disk;
using save_testing::SaveTest;
using testing_support::Harness;

constexpr float kPass = 0.99f;  // a roll that no risk fails
const std::string kJobButton = NamesOf(JobCategoryOf(JobCategory::Insurance)).jobButton;

// The month's crimes of a stored game: a staged job won and paid, a simple crime collected.
void DoTheMonthsCrimes(Harness& h) {
  h.Press("OpenCrimeButton");
  h.random().PushInt(0);
  h.Press(kJobButton);
  for (int stage = 0; stage < 4; ++stage) {
    h.random().PushFloat(kPass);
    h.Press("optionAButton");
  }
  h.Press("rewardButton");
  h.Step(40);
  h.random().PushInt(0);
  h.Press("openShopliftingCrimeButton");
  h.Press("doShopliftingButton");
  h.Press("collectEarningsButton");
}

// The game stops as a player's does: it saves on its way out.
void Stop(Harness& h) { h.Get<SaveData>().SaveOnShutdown(); }

// However often the game starts again within the month, its crimes stay done and nothing is paid
// again; the month turn frees both. A store from before the limits were kept has both free.
TEST_F(SaveTest, ARestartNeverLiftsTheMonthsCrimeLimits) {
  StoreAFirstMonth();
  std::int64_t cash = 0;
  {
    auto h = LaunchScripted();
    h->Press("CloseTitleButton");
    DoTheMonthsCrimes(*h);
    cash = h->Get<Finances>().cash;
    Stop(*h);
  }
  for (int restart = 1; restart <= 2; ++restart) {
    SCOPED_TRACE(restart);
    auto h = LaunchScripted();
    EXPECT_TRUE(Replacements().empty()) << Replacements().front();
    h->Press("CloseTitleButton");
    h->Press("OpenCrimeButton");
    h->Press(kJobButton);
    EXPECT_EQ(h->Get<CrimeManager>().state(), CrimeManager::JobState::LimitReached);
    EXPECT_EQ(h->Text("crimeText"), "Crime limit reached. Try again next month.");
    h->Press("CloseDoCrimeButton");
    h->Step(40);
    h->Press("openShopliftingCrimeButton");
    EXPECT_TRUE(h->Visible("limitReachedBox"));
    EXPECT_FALSE(h->Visible("startJobBox"));
    EXPECT_EQ(h->Get<Finances>().cash, cash);
    Stop(*h);
  }

  const Disk stored = disk->values;
  for (const char* key : {"PlayerCrimeJobLimit", "PlayerSimpleCrimeLimit"}) disk->values.erase(key);
  {
    auto h = Launch();
    EXPECT_TRUE(Replacements().empty()) << Replacements().front();
    EXPECT_EQ(h->Get<CrimeManager>().crimeLimit, 0);
    EXPECT_EQ(h->Get<Crime>().limit, 0);
  }

  disk->values = stored;
  {
    auto h = Launch();
    h->Press("CloseTitleButton");
    h->Press("AdvanceButton");
  }
  auto h = Launch();
  EXPECT_EQ(h->Get<CrimeManager>().crimeLimit, 0);
  EXPECT_EQ(h->Get<Crime>().limit, 0);
}

void OpenDrivingTest(Harness& h) {
  h.Press("OpenShoppingMenuButton");
  h.Press("OpenMicksMotorsButton");
  h.Press("OpenDrivingTestButton");
}

// A test paid for and not yet answered comes back with its question: the fee is taken once, and
// the answer still earns the licence.
TEST_F(SaveTest, ARestartDuringTheDrivingTestKeepsThePaidQuestion) {
  StoreAFirstMonth();
  {
    auto h = LaunchScripted();
    h->Press("CloseTitleButton");
    h->Get<Finances>().cash = 2'000;
    OpenDrivingTest(*h);
    h->random().PushInt(3);
    h->Press("payButton");
    ASSERT_EQ(h->Get<Finances>().cash, 1'500);
    ASSERT_TRUE(h->Visible("questionThree"));
    Stop(*h);
  }
  auto h = LaunchScripted();
  EXPECT_TRUE(Replacements().empty()) << Replacements().front();
  h->Press("CloseTitleButton");
  OpenDrivingTest(*h);
  EXPECT_EQ(h->Get<Finances>().cash, 1'500);
  EXPECT_TRUE(h->Visible("questionThree"));
  EXPECT_FALSE(h->Visible("startDrivingTestScreen"));
  EXPECT_FALSE(h->Tap("payButton").ok());
  static_assert(kDrivingQuestions[2].right == 2);
  h->Press("questionThreeAnswer3");
  EXPECT_TRUE(h->Visible("passedDrivingTest"));
  EXPECT_EQ(h->Get<DrivingLicence>().ownedDriversLicence, 1);
  EXPECT_EQ(h->Get<Finances>().cash, 1'500);
}

}  // namespace
