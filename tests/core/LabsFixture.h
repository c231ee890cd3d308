#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/DrugLabUpgrades.h"
#include "core/DrugLabs.h"
#include "core/Finances.h"
#include "support/Harness.h"

namespace labs_testing {

using kolvrane::DrugLabType;
using kolvrane::kDrugLabRows;

inline const kolvrane::DrugLabRow& Row(DrugLabType lab) { return kDrugLabRows[kolvrane::LabIndex(lab)]; }
inline std::string Stem(DrugLabType lab) { return kolvrane::LabStem(Row(lab)); }
inline std::string Lower(DrugLabType lab) { return engine::LowerFirst(Stem(lab)); }

inline testing_support::HarnessOptions Options(bool ios) {
  testing_support::HarnessOptions o;
  o.ios = ios;
  return o;
}

// A player at the labs menu whose fortune has opened every lab's rank gate.
class LabsTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kKingpinWorth = 30'000'000;

  explicit LabsTest(bool ios = false) : h(Options(ios)) {
    finances.cash = kKingpinWorth;
    h.Step();
    h.Press("OpenLabMenuButton");
  }

  // Through the labs menu entry and the buy screen; the bought pop-up is closed and its roll done.
  void Buy(DrugLabType lab) {
    h.Press("main" + Stem(lab) + "LabButton");
    h.Press(Lower(lab) + "LabBuyButton");
    h.Press("CloseLabBoughtInfoButton");
    h.StepSeconds(2.5);
  }
  void OpenOwned(DrugLabType lab) {
    h.Press("OpenMyLabMenuButton");
    h.Press("owned" + Stem(lab) + "LabButton");
  }
  void Advance(int months = 1) {
    for (int m = 0; m < months; ++m) {
      h.Press("AdvanceButton");
      h.Step();
    }
  }
  bool Run(const std::string& action) { return h.game().actions.Run(action); }

  testing_support::Harness h;
  kolvrane::Finances& finances = h.Get<kolvrane::Finances>();
  kolvrane::DrugLabs& labs = h.Get<kolvrane::DrugLabs>();
  kolvrane::DrugLabUpgrades& upgrades = h.Get<kolvrane::DrugLabUpgrades>();
};

}  // namespace labs_testing
