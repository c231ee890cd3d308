#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "business/Businesses.h"
#include "core/TimedUpgrade.h"
#include "engine/Game.h"

namespace kolvrane {

class Companies;
class UiTextManager;
class UiAnimationManager;
class SoundManager;
class AchievementsAndLeaderboards;

// One business's upgrade. The game names these fields after the business (upgradeNightClubInt,
// nightClubUpgradeTime, nightClubUpgradeCost, isNightClubUpgrading, upgradeNightClubButton ...:
// NamesOf and BusinessSpellings give every name).
struct BusinessUpgrade : TimedUpgradeItem {
  engine::GameObject* upgradeCompleteIcon = nullptr;  // the business's picture on the notice
};

// The business upgrades: five each, every one raising the business's monthly earnings by its
// percentage; the first four start a wait of months before the next may be bought.
class CompanyUpgrades : public TimedUpgrades<BusinessType, BusinessUpgrade, kBusinessCount> {
 public:
  // The level stored once a business has had its fifth upgrade.
  static constexpr int kMaxedLevel = 10;

  explicit CompanyUpgrades(engine::Game& game) : TimedUpgrades(game, upgrades) {}
  void Wire() override;

  // The month step: counts the waits down and announces each that has run out.
  virtual void UpgradeTime() { CountDownWaits(); }
  // UpgradeNightClub ...: the owned-business screen's upgrade button.
  void UpgradeBusiness(BusinessType type) { Upgrade(type); }
  void TurnOffAllIcons();

  // After the save loader has walked the businesses: a new game stops every wait, a stored game's
  // waits count on from the next month turn, and either way the prices, captions and stars follow
  // the levels.
  void Restored(bool saved);

  // Rows in business-type order.
  std::array<BusinessUpgrade, kBusinessCount> upgrades{};
  BusinessUpgrade& Of(BusinessType type) { return upgrades[static_cast<std::size_t>(type)]; }
  const BusinessUpgrade& Of(BusinessType type) const { return upgrades[static_cast<std::size_t>(type)]; }

  engine::Text* upgradeCompleteScreenCompanyName = nullptr;
  engine::Text* upgradeCompleteScreenTextBox = nullptr;

  Companies* companiesScript = nullptr;
  UiTextManager* uiTextManagerScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  SoundManager* soundManagerScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;

 protected:
  std::int64_t PriceAt(std::size_t business, int level) const override;
  int TopLevel(std::size_t) const override { return kMaxedLevel; }
  void LevelReached(std::size_t business, int level) override;
  void UpgradeAvailableNotice(std::size_t business) override;
  bool UpgradeAllowed(std::size_t business) const override;
  void UpgradeRefused(std::size_t business) override;
  void Upgraded(std::size_t business, std::int64_t cashBefore) override;
  std::string UpgradeCaption(std::size_t business) const override;
  void StarsChecked(std::size_t business) override;
  void NoNotice(std::size_t business) override;
};

}  // namespace kolvrane
