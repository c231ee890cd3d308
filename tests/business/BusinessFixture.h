#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "business/Businesses.h"
#include "business/Companies.h"
#include "business/CompanyUpgrades.h"
#include "core/Finances.h"
#include "support/Harness.h"
#include "ui/Settings.h"
#include "ui/SoundManager.h"
#include "ui/UiTextManager.h"

namespace business_testing {

using kolvrane::BusinessType;

inline const kolvrane::BusinessRow& Row(BusinessType type) { return kolvrane::BusinessOf(type); }
inline kolvrane::BusinessNames Names(BusinessType type) { return kolvrane::NamesOf(Row(type)); }

inline constexpr const char* kStarWords[] = {"No", "One", "Two", "Three", "Four", "Five"};

// A player at the business menu of the game `h`, tapping as a player would.
class Player {
 public:
  explicit Player(testing_support::Harness& h) : h(h) {}

  // Through the list entry and the buy screen; the pop-up is closed and its roll done.
  void Buy(BusinessType type) {
    const kolvrane::BusinessNames n = Names(type);
    h.Press(n.mainButton);
    h.Press(n.buyButton);
    ClosePopUp();
    h.Press(n.closeButton);
    h.StepSeconds(0.6);
  }
  void ClosePopUp() {
    h.Press("CloseIncomeIncreaseButton");
    h.StepSeconds(2.5);
  }
  void OpenOwned(BusinessType type) {
    h.Press("OpenMyBusinessMenuButton");
    h.Press(Names(type).ownedButton);
  }
  void CloseOwned(BusinessType type) {
    h.Press(Names(type).closeSellButton);
    h.StepSeconds(0.6);
  }
  // From the owned screen: pays, and leaves the pop-up open.
  void Upgrade(BusinessType type) { h.Press(Names(type).upgradeButton); }
  void Advance(int months = 1) {
    for (int m = 0; m < months; ++m) {
      h.Press("AdvanceButton");
      h.Step();
    }
  }

  // The one star picture of a row that shows, or "" when none or several do.
  std::string ShownStars(const std::array<std::string, kolvrane::kStarPictures>& row) {
    std::string shown;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (!h.Object(row[i]).activeSelf()) continue;
      if (!shown.empty()) return "";
      shown = kStarWords[i];
    }
    return shown;
  }
  // The business whose upgrade-complete icon shows, or "" when none or several do.
  std::string ShownNoticeIcon() {
    std::string shown;
    for (const kolvrane::BusinessRow& b : kolvrane::kBusinesses) {
      if (!h.Object(kolvrane::NamesOf(b).upgradeCompleteIcon).activeSelf()) continue;
      if (!shown.empty()) return "";
      shown = b.stem;
    }
    return shown;
  }
  bool Interactable(const std::string& button) { return h.Object(button).button->interactable(); }
  int UpgradeSounds() { return h.Get<kolvrane::SoundManager>().upgradeSound->plays; }

  testing_support::Harness& h;
  kolvrane::Finances& finances = h.Get<kolvrane::Finances>();
  kolvrane::Companies& companies = h.Get<kolvrane::Companies>();
  kolvrane::CompanyUpgrades& upgrades = h.Get<kolvrane::CompanyUpgrades>();
  kolvrane::UiTextManager& texts = h.Get<kolvrane::UiTextManager>();
};

// Rumours would share the month's pop-ups.
inline void AtTheBusinessMenu(testing_support::Harness& h) {
  h.Get<kolvrane::Settings>().drugRumoursToggle->SetValue(0);
  h.Step();
  h.Press("OpenBusinessMenuButton");
}

class BusinessTest : public ::testing::Test {
 protected:
  BusinessTest() { AtTheBusinessMenu(h); }

  testing_support::Harness h;
  Player p{h};
  kolvrane::Finances& finances = p.finances;
  kolvrane::Companies& companies = p.companies;
  kolvrane::CompanyUpgrades& upgrades = p.upgrades;
};

}  // namespace business_testing
