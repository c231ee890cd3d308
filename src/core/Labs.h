#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Drugs.h"
#include "crime/Ranks.h"
#include "engine/Catalogue.h"

namespace kolvrane {

enum class DrugLabType : std::int32_t { WeedLab, EcstasyLab, IceLab, CocaineLab };

// One drug lab. It is named after the drug it produces: its stem is the drug's ("BuyWeedLab",
// "mainWeedLabButton") and so are its names, but for the iOS spellings written out below.
struct DrugLabRow {
  DrugLabType id;
  Drug drug;  // what it produces and collecting adds to
  std::int64_t price;
  std::int64_t upgradePrice;  // the same at every level
  int topLevel;               // the level stored once fully upgraded
  Rank rank;                  // the rank its gate asks for
  // The lab and owned-lab lists, the gate and the owned-lab button spell the iOS strain so.
  const char* iosListName = nullptr;
  const char* iosCollectName = nullptr;
  const char* gateOperation = nullptr;   // else stem + "DrugLabRankCheck"
  const char* upgradeCostKey = nullptr;  // else "Player" + stem + "LabUpgradeCost"
};

inline constexpr std::array<DrugLabRow, 4> kDrugLabRows{{
    {DrugLabType::WeedLab, Drug::Weed, 50'000, 50'000, 24, Rank::StreetRat, "Afgan Kush Lab", "Afgan Kush", nullptr,
     "PlayerWeedUpgradeCost"},
    {DrugLabType::EcstasyLab, Drug::Ecstasy, 500'000, 100'000, 10, Rank::Dealer},
    {DrugLabType::IceLab, Drug::Ice, 2'000'000, 150'000, 10, Rank::Dealer, nullptr, nullptr, "IceLabDrugLabRankCheck",
     "PlayerIceClubUpgradeCost"},
    {DrugLabType::CocaineLab, Drug::Cocaine, 10'000'000, 2'000'000, 10, Rank::Boss, nullptr, nullptr,
     "CocaineLabDrugLabRankCheck"},
}};
static_assert(engine::RowsInOrder(kDrugLabRows));
inline constexpr std::size_t kDrugLabCount = kDrugLabRows.size();
inline constexpr std::size_t LabIndex(DrugLabType lab) { return static_cast<std::size_t>(lab); }
inline const DrugLabRow& LabOf(DrugLabType lab) { return kDrugLabRows[LabIndex(lab)]; }

inline std::string LabStem(const DrugLabRow& lab) { return DrugOf(lab.drug).stem; }
// "Weed Lab": the lists, the gate and the owned-lab button.
inline std::string LabName(const DrugLabRow& lab, bool ios) {
  const DrugRow& d = DrugOf(lab.drug);
  if (ios) return engine::Spelled(lab.iosListName, std::string(d.iosName) + " Lab");
  return std::string(d.name) + " Lab";
}
// The buy and owned-lab screens' title.
inline std::string LabScreenName(const DrugLabRow& lab, bool ios) {
  const DrugRow& d = DrugOf(lab.drug);
  return std::string(engine::Wording(ios, d.name, d.iosName)) + " Lab";
}
// The collect screen's title.
inline std::string LabCollectName(const DrugLabRow& lab, bool ios) {
  const DrugRow& d = DrugOf(lab.drug);
  return ios ? engine::Spelled(lab.iosCollectName, d.iosName) : std::string(d.name);
}
inline std::string LabGateOperation(const DrugLabRow& lab) {
  return engine::Spelled(lab.gateOperation, LabStem(lab) + "DrugLabRankCheck");
}

// The components whose actions the labs' buttons run.
inline constexpr const char* kDrugLabsComponent = "DrugLabs";
inline constexpr const char* kDrugLabUpgradesComponent = "DrugLabUpgrades";
inline constexpr const char* kLabTextsComponent = "UiTextManager";

// What a lab's store operations and upgrade widgets are named after: "WeedLab" ("BuyWeedLab").
inline std::string LabItemOf(const DrugLabRow& lab) { return LabStem(lab) + "Lab"; }

// One lab's widgets and the actions of its buttons, other than its store operations and upgrade
// widgets (named after LabItemOf), as the components look them up and register them and the scene
// generators make them.
struct LabNames {
  // DrugLabs: the labs menu's entry, its owned mark; the my-labs entry and its storage line.
  std::string mainButton, ownedIcon, ownedButton, storageDisplay;
  // The buy screen; the owned-lab screen; the collect screen.
  std::string icon, buyButton, closeButton;
  std::string sellIcon, sellButton, closeSellButton, upgradeBtnActive, upgradeStars;
  std::string activateCollectInputField, collectInputField, collectButton, closeCollectButton;
  std::string openCollect, closeCollect, collect, collectValueChanged;  // actions
  // DrugLabUpgrades: the owned-lab screen's way to the upgrade, and the upgrade screen's buttons.
  std::string upgradeMainButton, upgradeButton, upgradeButtonClose;
  std::string setUpgrade, upgrade;  // actions
  // UiTextManager: the buy and my-labs screens' name lines and the collect screen's picture.
  std::string nameDisplay, myLabsDisplay, collectIcon;
  std::string closeBuyTextClear;  // action
  // RankSystem: the labs menu entry's lock.
  std::string lockIcon;
};
inline LabNames NamesOf(const DrugLabRow& lab) {
  const std::string s = LabStem(lab), x = engine::LowerFirst(s);
  using engine::ActionName;
  return {"main" + s + "LabButton",
          x + "LabOwnedIcon",
          "owned" + s + "LabButton",
          x + "LabStorageDisplay",
          x + "LabIcon",
          x + "LabBuyButton",
          "close" + s + "LabButton",
          "sell" + s + "LabIcon",
          x + "LabSellButton",
          "closeSell" + s + "LabButton",
          x + "LabUpgradeBtnActive",
          x + "LabUpgradeStars",
          "activateCollect" + s + "InputField",
          x + "CollectInputField",
          "collect" + s + "Button",
          "closeCollect" + s + "Button",
          ActionName(kDrugLabsComponent, "OpenCollect" + s + "LabScreen"),
          ActionName(kDrugLabsComponent, "CloseCollect" + s + "LabScreen"),
          ActionName(kDrugLabsComponent, "Collect" + s),
          ActionName(kDrugLabsComponent, "OnValueChangedCollect" + s),
          "upgrade" + s + "LabMainButton",
          x + "LabUpgradeButton",
          x + "LabUpgradeButtonClose",
          ActionName(kDrugLabUpgradesComponent, "Set" + s + "LabUpgrade"),
          ActionName(kDrugLabUpgradesComponent, "Upgrade" + s + "Lab"),
          x + "LabNameDisplay",
          "myLabs" + s + "Display",
          "collectLab" + s + "Icon",
          ActionName(kLabTextsComponent, "CloseBuy" + s + "LabScreenTextClear"),
          x + "LabLockIcon"};
}

struct DrugLabKeys {
  std::string owned, storage, produced, maxStorage, upgradeInt, upgradeTime, upgradeCost;
};
inline DrugLabKeys StoredKeysOf(const DrugLabRow& lab) {
  const std::string s = LabStem(lab);
  return {"PlayerOwned" + s + "Lab",       "PlayerOwned" + s + "LabStorage", "PlayerProduced" + s + "Amount",
          "Player" + s + "LabMaxStorage",  "PlayerUpgrade" + s + "LabInt",   "Player" + s + "LabUpgradeTime",
          engine::Spelled(lab.upgradeCostKey, "Player" + s + "LabUpgradeCost")};
}
// The order the loader reads the labs in.
inline constexpr std::array<DrugLabType, kDrugLabCount> kLabLoadOrder{DrugLabType::CocaineLab, DrugLabType::WeedLab,
                                                                      DrugLabType::EcstasyLab, DrugLabType::IceLab};

}  // namespace kolvrane
