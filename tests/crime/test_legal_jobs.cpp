#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Finances.h"
#include "crime/LegalJobs.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::SharedMemoryBackend;

// Each job's widgets and texts, spelled out: a wrong name in the table or the scene shows here.
struct JobCase {
  LegalJobType job;
  const char* name;
  const char* offerButton;
  const char* myJobButton;
  const char* applyButton;
  const char* icon;
  const char* myIcon;
  const char* salaryLine;
  const char* mySalaryPrefix;
};
const std::vector<JobCase> kJobCases = {
    {LegalJobType::Gardener, "Gardener", "gardeningJobButton", "myGardeningJobButton", "applyGardenerJobButton",
     "gardenerIcon", "myGardenerIcon", "gardenerSalaryDisplay", "Monthly Salary: $"},
    {LegalJobType::Plumber, "Plumber", "plumberJobButton", "myPlumberJobButton", "applyPlumberJobButton", "plumberIcon",
     "myPlumberIcon", "plumberSalaryDisplay", "Monthly Salary: $"},
    {LegalJobType::Retail, "Retail", "retailJobButton", "myRetailJobButton", "applyRetailJobButton", "retailIcon",
     "myRetailIcon", "retailSalaryDisplay", "Monthly Salary: $"},
    {LegalJobType::Office, "Office", "officeJobButton", "myOfficeJobButton", "applyOfficeJobButton", "officeIcon",
     "myOfficeIcon", "officeSalaryDisplay", "Monthly Salary: "},
    {LegalJobType::Construction, "Construction Worker", "constructionJobButton", "myConstructionJobButton",
     "applyConstructionJobButton", "constructionIcon", "myConstructionIcon", "constructionSalaryDisplay",
     "Monthly Salary: $"},
    {LegalJobType::Garbage, "Garbage Collector", "garbageJobButton", "myGarbageJobButton", "applyGarbageJobButton",
     "garbageIcon", "myGarbageIcon", "garbageSalaryDisplay", "Monthly Salary: $"},
    {LegalJobType::Bar, "Bar Worker", "barJobButton", "myBarJobButton", "applyBarJobButton", "barJobIcon", "myBarIcon",
     "barSalaryDisplay", "Monthly Salary: $"},
};

class Jobs : public ::testing::Test {
 protected:
  Jobs() : disk(std::make_shared<engine::MemoryBackend>()) { Launch(); }
  void Launch() {
    h.reset();
    HarnessOptions o;
    o.random = std::make_unique<engine::ScriptedRandom>();
    o.store = std::make_unique<SharedMemoryBackend>(disk);
    h = std::make_unique<Harness>(std::move(o));
  }
  LegalJobs& jobs() { return h->Get<LegalJobs>(); }
  Finances& finances() { return h->Get<Finances>(); }
  std::int64_t& Offer(LegalJobType job) { return jobs().salaries[static_cast<std::size_t>(job)]; }
  void OpenJobs() {
    h->Press("OpenLegalJobsButton");
    h->Step();
  }
  void Take(const JobCase& c) {
    h->Press(c.offerButton);
    h->Press(c.applyButton);
    h->Step(40);
  }
  // The cash a month turn adds.
  std::int64_t Turn() {
    const std::int64_t before = finances().cash;
    h->Press("AdvanceButton");
    h->Step(40);
    return finances().cash - before;
  }
  int LegitReports() {
    int n = 0;
    for (const auto& [id, progress] : h->gameServices().progressReports) n += id == "Legit";
    return n;
  }

  std::shared_ptr<engine::MemoryBackend> disk;
  std::unique_ptr<Harness> h;
};

// Every job in turn replaces the last: its offer and own screens show its name and this month's
// offer, and only its own-job button is left in the list.
TEST_F(Jobs, EachJobTakenReplacesTheLastAndShowsItsOwnScreens) {
  OpenJobs();
  EXPECT_TRUE(h->Visible("myNoJobButton"));
  for (const JobCase& c : kJobCases) {
    SCOPED_TRACE(c.name);
    Offer(c.job) = 73;
    h->Press("CloseLegalJobsButton");
    h->Step(40);
    OpenJobs();
    EXPECT_EQ(h->Text(c.salaryLine), "Salary: $73");

    h->Press(c.offerButton);
    EXPECT_EQ(h->Text("jobNameDisplay"), c.name);
    EXPECT_EQ(h->Text("salaryDisplay"), "Monthly Salary: $73");
    for (const JobCase& other : kJobCases) {
      EXPECT_EQ(h->Visible(other.applyButton), other.job == c.job) << other.applyButton;
      EXPECT_EQ(h->Visible(other.icon), other.job == c.job) << other.icon;
    }
    h->Press(c.applyButton);
    h->Step(40);
    EXPECT_FALSE(h->Visible("jobScreenIsActive"));
    EXPECT_TRUE(jobs().hasJob);
    EXPECT_TRUE(jobs().HoldsJob(c.job));
    EXPECT_EQ(finances().jobEarnings, 73);
    EXPECT_FALSE(h->Visible("myNoJobButton"));
    for (const JobCase& other : kJobCases) {
      EXPECT_EQ(h->Visible(other.myJobButton), other.job == c.job) << other.myJobButton;
      EXPECT_EQ(h->Visible(other.offerButton), other.job != c.job) << other.offerButton;
    }

    // The own screen shows the current offer, not the pay; the office's without "$".
    Offer(c.job) = 1234;
    h->Press(c.myJobButton);
    EXPECT_EQ(h->Text("myJobNameDisplay"), c.name);
    EXPECT_EQ(h->Text("mySalaryDisplay"), std::string(c.mySalaryPrefix) + "1,234");
    EXPECT_TRUE(h->Visible(c.myIcon));
    h->Press("CloseMyJobButton");
    h->Step(40);
    EXPECT_EQ(h->Text("mySalaryDisplay"), "");
    EXPECT_FALSE(h->Visible(c.myIcon));
    EXPECT_EQ(finances().jobEarnings, 73);
  }
  EXPECT_GE(LegitReports(), 1);
}

// Paid at the end of the month it was taken and every month after at the taken offer, whatever
// the new offers; resigning stops the pay and the next pay day clears it.
TEST_F(Jobs, AJobPaysItsTakenOfferEachMonthUntilTheResignation) {
  const JobCase& plumber = kJobCases[1];
  Turn();  // the first month may differ in what else it books
  const std::int64_t withoutJob = Turn();

  OpenJobs();
  Offer(plumber.job) = 61;
  Take(plumber);
  EXPECT_EQ(Turn(), withoutJob + 61);
  for (const JobCase& c : kJobCases) {
    EXPECT_GE(Offer(c.job), 50);
    EXPECT_LE(Offer(c.job), 99);
  }
  Offer(plumber.job) = 99;
  EXPECT_EQ(Turn(), withoutJob + 61);

  // A stale apply from a closed offer takes nothing at the new offer.
  ASSERT_TRUE(h->game().actions.Run("LegalJobs.ApplyPlumberJob"));
  EXPECT_EQ(finances().jobEarnings, 61);

  h->Press(plumber.myJobButton);
  h->Press("resignJobButton");
  h->Step(40);
  EXPECT_FALSE(jobs().hasJob);
  EXPECT_FALSE(h->Visible("myJobScreenIsActive"));
  EXPECT_TRUE(h->Visible("myNoJobButton"));
  EXPECT_TRUE(h->Visible(plumber.offerButton));
  EXPECT_FALSE(h->Visible(plumber.myJobButton));
  EXPECT_EQ(finances().jobEarnings, 61);
  EXPECT_EQ(Turn(), withoutJob);
  EXPECT_EQ(finances().jobEarnings, 0);
}

TEST_F(Jobs, ARestartBeginsWithoutAJob) {
  OpenJobs();
  Take(kJobCases[0]);
  Turn();
  Launch();
  EXPECT_FALSE(h->Get<LegalJobs>().hasJob);
  EXPECT_EQ(finances().jobEarnings, 0);
  OpenJobs();
  EXPECT_TRUE(h->Visible("myNoJobButton"));
  EXPECT_TRUE(h->Visible(kJobCases[0].offerButton));
  EXPECT_FALSE(h->Visible(kJobCases[0].myJobButton));
}

}  // namespace
