#include <gtest/gtest.h>

#include <map>
#include <string>

#include "crime/CrimeJobs.h"

namespace {

using namespace kolvrane;

// An irregular spelling copied onto the wrong row would give two categories one job type or widget.
TEST(CrimeJobCatalogue, EveryJobTypeAndWidgetNamesOneCategory) {
  std::map<std::string, std::string> owner;
  for (const JobCategoryRow& c : kJobCategories) {
    const JobCategoryNames n = NamesOf(c);
    for (const std::string& name : {n.jobType, n.jobButton, n.startAction, n.lockIcon, n.riskBox}) {
      if (name.empty()) continue;  // open from the start: no lock icon or risk box
      auto [it, fresh] = owner.emplace(name, c.stem);
      EXPECT_TRUE(fresh) << name << " of " << c.stem << " is already " << it->second << "'s";
    }
  }
}

}  // namespace
