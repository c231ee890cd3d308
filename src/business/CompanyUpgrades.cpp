#include "business/CompanyUpgrades.h"

#include <algorithm>

#include "business/Companies.h"
#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/SoundManager.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kCompanyUpgradesComponent;

}  // namespace

void CompanyUpgrades::Wire() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, companiesScript, "Companies", kWho);
  FindSibling(game, uiTextManagerScript, "UiTextManager", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, soundManagerScript, "SoundManager", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);

  engine::Scene& scene = game.scene;
  upgradeCompleteScreenCompanyName = &scene.RequireText("upgradeCompleteScreenCompanyName", kWho);
  upgradeCompleteScreenTextBox = &scene.RequireText("upgradeCompleteScreenTextBox", kWho);

  for (std::size_t i = 0; i < kBusinessCount; ++i) {
    const BusinessRow& row = kBusinesses[i];
    const BusinessNames n = NamesOf(row);
    // The star rows follow the stem; the button and its two texts are spelled by the row.
    UpgradeWidgetNames widgets = UpgradeWidgetNamesOf(row.stem);
    widgets.button = n.upgradeButton;
    widgets.buttonDisplay = n.upgradeButtonDisplay;
    widgets.timeDisplay = n.upgradeTimeDisplay;
    WireUpgradeWidgets(i, widgets, kWho);
    upgrades[i].upgradeCompleteIcon = &scene.RequireObject(n.upgradeCompleteIcon, kWho);

    const BusinessType type = TypeOf(i);
    game.actions.Register(engine::ActionName(kWho, n.upgrade), [this, type] { UpgradeBusiness(type); });
  }
}

// ---- The restore. ----

void CompanyUpgrades::Restored(bool saved) {
  if (!saved)
    for (BusinessUpgrade& u : upgrades) u.isUpgrading = false;
  else
    StartUpgradeTime();
  // Without it the captions, stars and prices would be the scene's, or the game before's, until the
  // first upgrade of any business.
  UpgradeStarsCheck();
}

// ---- The family's tables. ----

std::int64_t CompanyUpgrades::PriceAt(std::size_t business, int level) const {
  const BusinessRow& row = kBusinesses[business];
  return level == 0 ? row.firstUpgradeCost : row.laterUpgradeCost;
}

std::string CompanyUpgrades::UpgradeCaption(std::size_t business) const {
  const BusinessUpgrade& u = upgrades[business];
  return "Upgrade Cost $" + engine::FormatN0(u.upgradeCost) +
         UpgradeSuffixOf(kBusinesses[business], static_cast<std::size_t>(u.upgradeInt));
}

// Each upgrade raises the earnings by its percentage of what they are now, the fifth by the last.
void CompanyUpgrades::LevelReached(std::size_t business, int level) {
  const BusinessRow& row = kBusinesses[business];
  const std::size_t step = std::min<std::size_t>(static_cast<std::size_t>(level - 1), kBusinessUpgrades - 1);
  BusinessState& b = companiesScript->businesses[business];
  const std::int64_t increase = b.monthlyEarnings * row.upgradePercents[step] / 100;
  financesScript->propertyEarnings += increase;
  b.monthlyEarnings += increase;
}

void CompanyUpgrades::StarsChecked(std::size_t business) {
  BusinessUpgrade& u = upgrades[business];
  if (FullyUpgraded(u.upgradeInt)) {
    u.upgradeButton->SetInteractable(false);
    achievementsAndLeaderboardsScript->Investing();
  }
  if (kBusinesses[business].refreshRaisesCountdown && u.upgradeTime >= 1) {
    u.isUpgrading = true;
    u.upgradeButton->SetInteractable(false);
  }
}

bool CompanyUpgrades::UpgradeAllowed(std::size_t business) const {
  return companiesScript->businesses[business].owned;
}

// The button shuts as its conditions now say; nothing is paid or recorded.
void CompanyUpgrades::UpgradeRefused(std::size_t business) { upgrades[business].upgradeButton->SetInteractable(false); }

void CompanyUpgrades::Upgraded(std::size_t business, std::int64_t cashBefore) {
  BusinessUpgrade& u = upgrades[business];
  // The wait counts from the next month turn, as the months line says.
  if (u.upgradeTime > 0) u.isUpgrading = true;
  const BusinessType type = TypeOf(business);
  companiesScript->UpdateLastPurchaseInfo(type, cashBefore - financesScript->cash, cashBefore, financesScript->cash);
  uiTextManagerScript->allowCashUpdateUI = false;
  uiAnimationManagerScript->Open(ScreenId::IncomeIncreaseScreen);
  companiesScript->CloseSellScreen(type);
  uiAnimationManagerScript->Close(ScreenId::SellCompanyScreen);
}

// ---- The waits. ----

void CompanyUpgrades::TurnOffAllIcons() {
  for (BusinessUpgrade& u : upgrades) u.upgradeCompleteIcon->SetActive(false);
}

void CompanyUpgrades::NoNotice(std::size_t business) { upgrades[business].upgradeCompleteIcon->SetActive(false); }

// Two waits running out in one month both give their notice; the later business's stays on screen.
void CompanyUpgrades::UpgradeAvailableNotice(std::size_t business) {
  TurnOffAllIcons();
  upgrades[business].upgradeCompleteIcon->SetActive(true);
  upgradeCompleteScreenCompanyName->SetText(kUpgradeCompleteTitle);
  upgradeCompleteScreenTextBox->SetText(UpgradeNoticeText(kBusinesses[business].noticeName));
  soundManagerScript->UpgradeSound();
  uiAnimationManagerScript->Open(ScreenId::CompanyUpgradeScreen);
}

}  // namespace kolvrane
