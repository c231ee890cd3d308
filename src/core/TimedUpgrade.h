#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/UpgradeStars.h"
#include "core/Finances.h"
#include "engine/Catalogue.h"
#include "engine/Game.h"

namespace kolvrane {

// Levels 1 to 4 are bought one after another, each starting a wait of months before the next;
// the fifth is the last and starts none, and the level stored then is the family's top level.
// Any level above the last timed one reads as fully upgraded.
inline constexpr int kLastTimedLevel = 4;
inline constexpr std::array<int, kLastTimedLevel> kUpgradeWaits{6, 12, 18, 24};

inline constexpr bool FullyUpgraded(int level) { return level > kLastTimedLevel; }
// The star picture a level of 0 or more shows: none to four for the timed levels, five once
// fully upgraded.
inline constexpr std::size_t StarsOf(int level) {
  return FullyUpgraded(level) ? kStarPictures - 1 : static_cast<std::size_t>(level);
}

inline std::string UpgradeWaitText(int months) { return "Next Upgrade: " + std::to_string(months) + " Months"; }
inline constexpr const char* kUpgradeAvailableText = "Upgrade Available";
inline constexpr const char* kUpgradeMaxedText = "Upgrade Maxed";
inline constexpr const char* kUpgradeCompleteTitle = "Upgrade Complete";
inline std::string UpgradeNoticeText(std::string_view name) {
  return "New upgrade available! You can now upgrade <color=purple>" + std::string(name) +
         "</color> to <color=red>the next level</color>!";
}

// One item's upgrade; a family's record of an item derives from it and adds its own figures.
struct TimedUpgradeItem {
  int upgradeInt = 0;            // the level: 0 to 4, then the family's top level; stored
  int upgradeTime = 0;           // months still to wait; 0 or below is no wait; stored
  std::int64_t upgradeCost = 0;  // price of the next upgrade; stored
  bool isUpgrading = false;      // the monthly step counts the wait down; not stored

  // The star pictures on the owned screen and in the owned list; one of each six shows.
  std::array<engine::GameObject*, kStarPictures> screenStars{};
  std::array<engine::GameObject*, kStarPictures> myStars{};
  engine::Text* upgradeButtonDisplay = nullptr;  // the upgrade button's caption
  engine::Button* upgradeButton = nullptr;       // on the owned screen
  engine::Text* upgradeTimeDisplay = nullptr;    // the months line under it
};

// The widget names of an item spelt X (a lab's or a business's stem): xScreenNoStar ... and
// myXNoStar ..., xUpgradeButtonDisplay, upgradeXButton, xUpgradeTimeDisplay.
struct UpgradeWidgetNames {
  std::string screenStars, myStars;  // before the star word
  std::string buttonDisplay, button, timeDisplay;
};
inline UpgradeWidgetNames UpgradeWidgetNamesOf(std::string_view item) {
  const std::string lower = engine::LowerFirst(item);
  const std::string x(item);
  return {lower + "Screen", "my" + x, lower + "UpgradeButtonDisplay", "upgrade" + x + "Button",
          lower + "UpgradeTimeDisplay"};
}

// What the owned screen shows of an item's upgrade.
struct UpgradeStatus {
  std::string text;      // the months line; empty while an upgrade is due but unaffordable
  bool offered = false;  // no wait pending and not fully upgraded, whatever the cash
  bool affordable = false;
};

// One family of timed upgrades over its catalogue: `Item` is the family's record, held in an
// array the family names, numbered like `ItemType`. The family adds its figures, prices and
// notices through the hooks.
template <class ItemType, class Item, std::size_t N>
class TimedUpgrades : public engine::Component {
 public:
  TimedUpgrades(engine::Game& game, std::array<Item, N>& items) : Component(game), items_(items) {}

  // Every item's price, caption and stars by its level; a negative level is left as it is.
  void UpgradeStarsCheck() {
    for (std::size_t i = 0; i < N; ++i) {
      Item& u = items_[i];
      if (u.upgradeInt >= 0) {
        if (FullyUpgraded(u.upgradeInt)) {
          u.upgradeButtonDisplay->SetText(kUpgradeMaxedText);
        } else {
          u.upgradeCost = PriceAt(i, u.upgradeInt);
          u.upgradeButtonDisplay->SetText(UpgradeCaption(i));
        }
        const std::size_t stars = StarsOf(u.upgradeInt);
        for (std::size_t n = 0; n < kStarPictures; ++n) {
          u.screenStars[n]->SetActive(n == stars);
          u.myStars[n]->SetActive(n == stars);
        }
      }
      StarsChecked(i);
    }
  }

  // The monthly step: counts the running waits down and gives the notice of each that reaches 0.
  // Past 0 a wait goes on counting below it, which every check reads as no wait.
  void CountDownWaits() {
    for (std::size_t i = 0; i < N; ++i) {
      Item& u = items_[i];
      bool notice = false;
      if (u.isUpgrading) {
        if (u.upgradeTime > std::numeric_limits<int>::min()) --u.upgradeTime;
        notice = u.upgradeTime == 0;
        if (notice) UpgradeAvailableNotice(i);
      }
      if (!notice) NoNotice(i);
      if (u.upgradeTime > 0) u.isUpgrading = true;
    }
  }

  // The in-progress flags are not stored: rebuilt from the waits, so a restart adds no month.
  void StartUpgradeTime() {
    for (Item& u : items_) {
      if (u.upgradeTime <= 0) continue;
      u.isUpgrading = true;
      u.upgradeTimeDisplay->SetText(UpgradeWaitText(u.upgradeTime));
    }
  }
  void RebuildUpgradeFlags() { StartUpgradeTime(); }

  // No wait pending and a timed level still to buy.
  bool UpgradeAvailable(ItemType type) const {
    const std::size_t i = IndexOf(type);
    if (i >= N) return false;
    const Item& u = items_[i];
    return u.upgradeTime <= 0 && u.upgradeInt >= 0 && !FullyUpgraded(u.upgradeInt) && UpgradeAllowed(i);
  }
  bool CanUpgrade(ItemType type) const {
    return UpgradeAvailable(type) && financesScript->cash >= items_[IndexOf(type)].upgradeCost;
  }

  UpgradeStatus StatusOf(ItemType type) const {
    if (IndexOf(type) >= N) return {};
    const Item& u = items_[IndexOf(type)];
    UpgradeStatus s;
    s.offered = u.upgradeTime <= 0 && !FullyUpgraded(u.upgradeInt);
    s.affordable = financesScript->cash >= u.upgradeCost;
    if (FullyUpgraded(u.upgradeInt)) {
      s.text = kUpgradeMaxedText;
    } else if (u.upgradeTime > 0) {
      s.text = UpgradeWaitText(u.upgradeTime);
    } else if (s.affordable) {
      s.text = kUpgradeAvailableText;
    }
    return s;
  }
  // The owned screen's months line and upgrade button.
  UpgradeStatus ShowStatus(ItemType type) {
    if (IndexOf(type) >= N) return {};
    const UpgradeStatus s = StatusOf(type);
    Item& u = items_[IndexOf(type)];
    // Written when empty too: a screen closed without its item's close would show the last line.
    u.upgradeTimeDisplay->SetText(s.text);
    u.upgradeButton->SetInteractable(s.offered && s.affordable);
    return s;
  }

  // The upgrade itself. Asked again as it runs, since its button was set when its screen opened:
  // a second tap, cash spent since, a wait or the top level buys nothing.
  void Upgrade(ItemType type) {
    const std::size_t i = IndexOf(type);
    if (i >= N) return;
    Item& u = items_[i];
    if (!CanUpgrade(type)) {
      UpgradeRefused(i);
      return;
    }
    const std::int64_t before = financesScript->cash;
    ++u.upgradeInt;
    financesScript->cash -= u.upgradeCost;
    LevelReached(i, u.upgradeInt);
    if (!FullyUpgraded(u.upgradeInt)) {
      u.upgradeTime = kUpgradeWaits[static_cast<std::size_t>(u.upgradeInt - 1)];
    } else {
      // The wait is left as it was.
      u.upgradeButton->SetInteractable(false);
      u.upgradeInt = TopLevel(i);
    }
    UpgradeStarsCheck();
    Upgraded(i, before);
  }

  Finances* financesScript = nullptr;

 protected:
  static constexpr ItemType TypeOf(std::size_t i) { return static_cast<ItemType>(i); }
  static constexpr std::size_t IndexOf(ItemType type) { return static_cast<std::size_t>(type); }

  void WireUpgradeWidgets(std::size_t i, const UpgradeWidgetNames& names, const char* who) {
    engine::Scene& scene = game.scene;
    Item& u = items_[i];
    for (std::size_t n = 0; n < kStarPictures; ++n) {
      u.screenStars[n] = &scene.RequireObject(StarPictureOf(names.screenStars, n), who);
      u.myStars[n] = &scene.RequireObject(StarPictureOf(names.myStars, n), who);
    }
    u.upgradeButtonDisplay = &scene.RequireText(names.buttonDisplay, who);
    u.upgradeButton = &scene.RequireButton(names.button, who);
    u.upgradeTimeDisplay = &scene.RequireText(names.timeDisplay, who);
  }

  // ---- Hooks: the family's own tables and notices. ----
  virtual std::int64_t PriceAt(std::size_t item, int level) const = 0;
  // The level stored once the item is fully upgraded.
  virtual int TopLevel(std::size_t item) const = 0;
  // The figures `level` brings; a level above the last timed one is the fifth upgrade.
  virtual void LevelReached(std::size_t item, int level) = 0;
  // The wait of `item` has run out.
  virtual void UpgradeAvailableNotice(std::size_t item) = 0;
  // A gate besides wait, level and cash (the item owned).
  virtual bool UpgradeAllowed(std::size_t) const { return true; }
  virtual void UpgradeRefused(std::size_t) {}
  // After the payment, the new figures and the refresh: records, pop-ups, screens.
  virtual void Upgraded(std::size_t, std::int64_t /*cashBefore*/) {}
  // The caption below the top level, written after the price.
  virtual std::string UpgradeCaption(std::size_t) const { return "Upgrade"; }
  // After the refresh of one item, whatever its level.
  virtual void StarsChecked(std::size_t) {}
  // A month step that gave this item no notice.
  virtual void NoNotice(std::size_t) {}

 private:
  std::array<Item, N>& items_;
};

}  // namespace kolvrane
