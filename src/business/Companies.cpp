/*
 * Keeps the list of businesses a player can buy, shows the buy and owned screens for them and pays
 * their income into the cash. Store is handed the rows and a table of their fields, and the
 * overrides here supply what is particular to a business: names, texts and the effect of a
 * purchase. One index means the same business in businesses, kBusinesses, the upgrades array and
 * BusinessType, so their orders must agree. Wire has to run before the screens or Restored, which
 * follow the pointers it sets. CompanyUpgrades raises monthlyEarnings in these same rows, and
 * MonthlyIncome pays whatever they then hold.
 */
#include "business/Companies.h"

#include <string_view>

#include "business/CompanyUpgrades.h"
#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "save/SaveData.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kCompaniesComponent;
constexpr std::size_t kCourier = static_cast<std::size_t>(BusinessType::CourierCompany);

// Pointers to members, so one table serves every row. Designated initializers must keep the order
// in which StoreSetup declares its fields.
constexpr StoreSetup<BusinessState> kBusinessStore{
    .item =
        {
            .cost = &BusinessState::cost,
            .owned = &BusinessState::owned,
            .save = &BusinessState::save,
            .forSale = &BusinessState::mainButton,
            .ownedMarks = {&BusinessState::ownedIcon, &BusinessState::ownedButton},
            .buyPicture = &BusinessState::icon,
            .buyButton = &BusinessState::buyButton,
            .buyControls = {&BusinessState::closeButton},
            .ownedPicture = &BusinessState::sellIcon,
            .ownedControls = {&BusinessState::closeSellButton, &BusinessState::upgradeBtnActive,
                              &BusinessState::upgradeStars},
        },
    .ownedValue = &Finances::ownedPropertyValue,
    .boughtPopUp = ScreenId::IncomeIncreaseScreen,
    .cashDisplay = &UiTextManager::companyCashDisplay,
    .removal = PopUpRemoval::AfterTheSlide,
};

std::string IncomeLine(std::int64_t earnings) { return "Monthly Income: +" + engine::FormatMoney(earnings); }

}  // namespace

// The base is constructed before the businesses array, so the row values can only be set in the
// body, after both exist.
Companies::Companies(engine::Game& game) : Store(game, businesses, kBusinessStore) {
  // The prices hold from the first frame; the loader sets them again, and the earnings.
  for (std::size_t i = 0; i < kBusinessCount; ++i) {
    businesses[i].cost = businesses[i].value = kBusinesses[i].cost;
    // A separate catalogue figure from monthlyEarnings; FillBuyScreen or OnBought replaces it with
    // the regular one.
    businesses[i].monthlyEarnings = kBusinesses[i].newGameMonthlyEarnings;
  }
}

// ---- Wiring. ----

void Companies::Wire() {
  WireStore(kWho);
  FindSibling(game, saveDataScript, "SaveData", kWho);
  FindSibling(game, companyUpgradesScript, "CompanyUpgrades", kWho);

  engine::Scene& scene = game.scene;
  myAssetsSection = &scene.RequireObject("myBusinessAssetsSection", kWho);
  companyNameDisplay = &scene.RequireText("companyNameDisplay", kWho);
  companyCostDisplay = &scene.RequireText("companyCostDisplay", kWho);
  companyIncomeDisplay = &scene.RequireText("companyIncomeDisplay", kWho);
  ownedCompanyNameDisplay = &scene.RequireText("ownedCompanyNameDisplay", kWho);
  ownedCompanyIncomeDisplay = &scene.RequireText("ownedCompanyIncomeDisplay", kWho);

  for (std::size_t i = 0; i < kBusinessCount; ++i) {
    // The names come from the row, so a business with irregular spelling needs no special case in
    // this loop. The pointers kept below are raw, and the scene must outlive their use.
    const BusinessNames n = NamesOf(kBusinesses[i]);
    Business& b = businesses[i];
    b.icon = &scene.RequireImage(n.icon, kWho).gameObject();
    b.buyButton = &scene.RequireButton(n.buyButton, kWho);
    b.closeButton = &scene.RequireButton(n.closeButton, kWho).gameObject();
    b.mainButton = &scene.RequireButton(n.mainButton, kWho);
    b.ownedIcon = &scene.RequireObject(n.ownedIcon, kWho);
    b.ownedButton = &scene.RequireButton(n.ownedButton, kWho).gameObject();
    b.sellIcon = &scene.RequireImage(n.sellIcon, kWho).gameObject();
    b.closeSellButton = &scene.RequireButton(n.closeSellButton, kWho).gameObject();
    b.upgradeBtnActive = &scene.RequireObject(n.upgradeBtnActive, kWho);
    b.upgradeStars = &scene.RequireObject(n.upgradeStars, kWho);
  }
}

// The pattern builds each name as prefix + X (+ "Screen"); a business spelled otherwise gives the
// X that builds its own spelling.
std::string Companies::OperationItem(StoreOperation op, std::size_t business) const {
  const BusinessNames n = NamesOf(kBusinesses[business]);
  std::string_view name, prefix, suffix = "Screen";
  switch (op) {
    case StoreOperation::Buy:
      // Buy is the one operation here without the "Screen" ending, so it clears the default
      // suffix.
      name = n.buy, prefix = "Buy", suffix = "";
      break;
    case StoreOperation::OpenBuyScreen:
      name = n.openBuy, prefix = "OpenBuy";
      break;
    case StoreOperation::CloseBuyScreen:
      name = n.closeBuy, prefix = "CloseBuy";
      break;
    case StoreOperation::OpenSellScreen:
      name = n.openSell, prefix = "OpenSell";
      break;
    case StoreOperation::CloseSellScreen:
      name = n.closeSell, prefix = "CloseSell";
      break;
    default:
      return kBusinesses[business].stem;
  }
  // The length test demands at least one character between prefix and suffix, which also keeps the
  // unsigned subtraction below from wrapping. "OpenBuyScreen" has 13 characters, exactly 7 + 6,
  // and is refused.
  if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() <= prefix.size() + suffix.size()) {
    // A mismatch is recorded as a scene problem and the stem stands in, so the caller still gets a
    // name.
    game.scene.AddProblem(std::string(kWho) + " cannot bind " + std::string(name));
    return kBusinesses[business].stem;
  }
  // For example, "OpenBuyCasinoScreen" has 19 characters: from position 7, 19 - 7 - 6 = 6 of them
  // give "Casino".
  return std::string(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
}

// ---- The buy screen. ----

void Companies::FillBuyScreen(std::size_t i) {
  Business& b = businesses[i];
  const BusinessRow& row = kBusinesses[i];
  // An owned business keeps the earnings its upgrades have raised.
  if (!b.owned) b.monthlyEarnings = row.monthlyEarnings;
  companyNameDisplay->SetText(row.buyName);
  companyCostDisplay->SetText("Cost: " + engine::FormatMoney(b.cost));
  companyIncomeDisplay->SetText(IncomeLine(b.monthlyEarnings));
}

// The index is unused because all businesses share these three texts.
void Companies::ClearBuyScreen(std::size_t) {
  companyNameDisplay->SetText("");
  companyCostDisplay->SetText("");
  companyIncomeDisplay->SetText("");
}

void Companies::OnBought(std::size_t i) {
  Business& b = businesses[i];
  const std::int64_t base = kBusinesses[i].monthlyEarnings;
  b.monthlyEarnings = base;
  b.value = b.cost;
  // The total grows by the same amount as the row, as it does in CompanyUpgrades::LevelReached;
  // change one without the other and they drift apart.
  financesScript->propertyEarnings += base;
  myAssetsSection->SetActive(true);
}

void Companies::ReportPurchase(std::size_t) {
  achievementsAndLeaderboardsScript->CompanyMan();
  achievementsAndLeaderboardsScript->Entrepreneur();
}

// ---- The owned-business screen: its income, and the upgrade's state. ----

void Companies::FillSellScreen(std::size_t i) {
  ownedCompanyNameDisplay->SetText(kBusinesses[i].ownedName);
  ownedCompanyIncomeDisplay->SetText(IncomeLine(businesses[i].monthlyEarnings));
  // The cast relies on the rows standing in business-type order.
  companyUpgradesScript->ShowStatus(static_cast<BusinessType>(i));
}

void Companies::ClearSellScreen(std::size_t i) {
  ownedCompanyNameDisplay->SetText("");
  ownedCompanyIncomeDisplay->SetText("");
  // Unlike the two shared texts above, the time display belongs to the single business, hence the
  // index.
  BusinessUpgrade& up = companyUpgradesScript->upgrades[i];
  up.upgradeTimeDisplay->SetText("");
  // The courier company's close sets its button by the cash too, but never opens it to an upgrade
  // that a wait, the top level or the ownership would refuse.
  if (i == kCourier) {
    // Cash equal to the cost is enough: at a cost of 500, 499 shuts the button and 500 goes on to
    // CanUpgrade. With enough cash but a wait running, the button is left as it is.
    if (financesScript->cash < up.upgradeCost)
      up.upgradeButton->SetInteractable(false);
    else if (!up.isUpgrading)
      up.upgradeButton->SetInteractable(companyUpgradesScript->CanUpgrade(BusinessType::CourierCompany));
  }
}

// ---- The month turn. ----

void Companies::MonthlyIncome() {
  // Nothing here remembers that a month was paid, so a second call pays again. Owned businesses
  // earning 1,000 and 2,500 add 3,500 per call.
  for (const Business& b : businesses)
    if (b.owned) financesScript->cash += b.monthlyEarnings;
}

// ---- The restore. ----

void Companies::Restored(bool saved) {
  bool anyOwned = false;
  for (std::size_t i = 0; i < kBusinessCount; ++i) {
    Business& b = businesses[i];
    // The price is not stored, so both kinds of game take it from the catalogue. The earnings are
    // left alone, since a stored figure may include upgrades.
    b.cost = b.value = kBusinesses[i].cost;
    if (!saved) {
      b.owned = false;
      b.save = 0;
      b.mainButton->SetInteractable(true);
      b.ownedIcon->SetActive(false);
      b.ownedButton->SetActive(false);
    } else if (b.save == 1) {
      // Ownership is derived from save, which must therefore be loaded before this runs.
      b.owned = true;
      b.mainButton->SetInteractable(false);
      b.ownedIcon->SetActive(true);
      b.ownedButton->SetActive(true);
      anyOwned = true;
    }
  }
  if (anyOwned) myAssetsSection->SetActive(true);
}

}  // namespace kolvrane
