/*
 * Runs a market where price and stock are drawn at random and the player trades through one buy
 * and one sell panel shared by the drugs. Wire finds the other scripts and widgets and registers
 * the actions; Start and the screens rely on those pointers. A panel's text goes through
 * ParseQuantity into a per-drug number, which the value handlers check to set the button and
 * total, and which Buy or Sell checks again before moving anything. A trade changes cash, carried
 * space, dealer stock, the holding and its cost record together, so a new step must keep these in
 * agreement.
 */
#include "core/DrugMarket.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Airport.h"
#include "core/Cities.h"
#include "core/DrugLabs.h"
#include "core/Finances.h"
#include "core/Inventory.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "crime/RankSystem.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "services/AchievementsAndLeaderboards.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kDrugMarketComponent;

// The general format: no separators, decimals only where the value has them, never an exponent.
std::string PlainNumber(float value) {
  if (!std::isfinite(value)) return engine::FormatGeneral(value);
  // The shortest fixed form of a finite float fits in 64 characters: the largest has 39 digits
  // before the point, and the smallest needs under 50 characters in all.
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, result.ptr);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// Trims the ends, drops one leading plus and requires the rest to be a whole number: " +12 " gives
// 12, while "12a", "1 2" and "" give nothing. "-3" does parse, so callers must check the range
// themselves.
std::optional<int> ParseQuantity(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but not a plus.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this, "+-5" would lose its plus and be read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The error code catches numbers that overflow int, such as 3000000000; the pointer check
  // catches leftovers, since from_chars stops at the first character it can't use and still
  // reports success.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// ---- Wiring and start. ----

void DrugMarket::InitilaizeScripts() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, playerScript, "Player", kWho);
  FindSibling(game, inventoryScript, "Inventory", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, uiTextManagerScript, "UiTextManager", kWho);
  FindSibling(game, rankSystemScript, "RankSystem", kWho);
  FindSibling(game, airportScript, "Airport", kWho);
  FindSibling(game, drugLabsScript, "DrugLabs", kWho);
  FindSibling(game, achievementsScript, "AchievementsAndLeaderboards", kWho);
}

void DrugMarket::Wire() {
  InitilaizeScripts();
  engine::Scene& scene = game.scene;
  totalBuyValueText = &scene.RequireText("totalBuyValueText", kWho);
  totalSellValueText = &scene.RequireText("totalSellValueText", kWho);
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    const DrugTradeNames n = TradeNamesOf(kDrugs[i]);
    DrugState& d = drugs[i];
    d.activateBuyInputField = &scene.RequireObject(n.activateBuyInputField, kWho);
    d.buyInputField = &scene.RequireInput(n.buyInputField, kWho);
    d.activateSellInputField = &scene.RequireObject(n.activateSellInputField, kWho);
    d.sellInputField = &scene.RequireInput(n.sellInputField, kWho);
    d.activateBuyButton = &scene.RequireObject(n.activateBuyButton, kWho);
    d.buyButton = &scene.RequireButton(n.buyButton, kWho);
    d.activateSellButton = &scene.RequireObject(n.activateSellButton, kWho);
    d.sellButton = &scene.RequireButton(n.sellButton, kWho);
    d.activateCloseBuyButton = &scene.RequireObject(n.activateCloseBuyButton, kWho);
    d.activateCloseSellButton = &scene.RequireObject(n.activateCloseSellButton, kWho);
    d.inventoryButton = &scene.RequireObject(n.inventoryButton, kWho);

    // The index is captured by value, so each action keeps its own drug after the loop ends.
    game.actions.Register(n.openBuy, [this, i] { OpenBuyScreen(i); });
    game.actions.Register(n.closeBuy, [this, i] { CloseBuyScreen(i); });
    game.actions.Register(n.openSell, [this, i] { OpenSellScreen(i); });
    game.actions.Register(n.closeSell, [this, i] { CloseSellScreen(i); });
    game.actions.Register(n.buy, [this, i] { Buy(i); });
    game.actions.Register(n.sell, [this, i] { Sell(i); });
    game.actions.RegisterText(n.buyValueChanged, [this, i](const std::string& text) { OnValueChangedBuy(i, text); });
    game.actions.RegisterText(n.sellValueChanged, [this, i](const std::string& text) { OnValueChangedSell(i, text); });
  }
}

void DrugMarket::Start() {
  ButtonActivateCheck();
  InitializeInputFieldListeners();
}

void DrugMarket::ButtonActivateCheck() {
  for (DrugState& d : drugs) d.inventoryButton->SetActive(d.brought > 0);
}

void DrugMarket::InitializeInputFieldListeners() {
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    const DrugTradeNames n = TradeNamesOf(kDrugs[i]);
    // The field holds the name of an action, not a function, so it must match the name registered
    // in Wire.
    drugs[i].buyInputField->onValueChanged = n.buyValueChanged;
    drugs[i].sellInputField->onValueChanged = n.sellValueChanged;
  }
}

// ---- Every frame. ----

void DrugMarket::Update() { UnitsCalculator(); }

// The smallest of three limits. With cash 1000, price 30, stock 20 and room for 8, cash allows 33,
// stock cuts that to 20 and space to 8. A price of 0 gives 0 and avoids the division.
int DrugMarket::BuyLimit(std::size_t drug) const {
  const DrugState& d = drugs[drug];
  // The whole 64-bit balance counts, so a fortune past 2^31 is not cut.
  std::int64_t limit = d.price > 0 ? financesScript->cash / d.price : 0;
  limit = std::min<std::int64_t>(limit, d.qty);
  limit = std::min<std::int64_t>(limit, inventoryScript->FreeSpace());
  // Negative cash or space ends as 0 here. The cast can't overflow, because the stock, an int, has
  // already capped the value.
  return static_cast<int>(std::max<std::int64_t>(limit, 0));
}

void DrugMarket::UnitsCalculator() {
  availableInventorySpace = inventoryScript->FreeSpace();
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    DrugState& d = drugs[i];
    // This pass hides entries but doesn't show them again; Buy and ButtonActivateCheck do that.
    if (d.brought == 0) d.inventoryButton->SetActive(false);
    d.maxUnitsToBuy = BuyLimit(i);
  }
  hasDrugs = inventoryScript->currentInventorySpace > 0;
}

// ---- The monthly redraw. ----

int DrugMarket::Draw(int lo, int hiInclusive) { return game.random->Range(lo, hiInclusive + 1); }

// Works in two passes whose order matters: the rank sets price and stock for every drug, then the
// current city draws new prices for its listed drugs over those. Stock stays as the rank pass left
// it.
void DrugMarket::MarketplaceChange() {
  // Exactly one rank is set in play; with none the market stays as it was.
  for (std::size_t rank = 0; rank < kRankCount; ++rank) {
    if (!rankSystemScript->isRank[rank]) continue;
    for (std::size_t i = 0; i < kDrugCount; ++i) {
      drugs[i].price = Draw(kDrugs[i].price.lo, kDrugs[i].price.hi);
      drugs[i].qty = Draw(kDrugs[i].stock[rank].lo, kDrugs[i].stock[rank].hi);
    }
  }
  for (std::size_t city = 0; city < kCityCount; ++city) {
    if (!airportScript->isAt[city]) continue;
    const CityRow& row = kCities[city];
    for (std::size_t r = 0; r < row.redrawCount; ++r)
      Of(row.redraws[r].drug).price = Draw(row.redraws[r].price.lo, row.redraws[r].price.hi);
  }
}

// ---- The buy and sell screens. ----

// The panels are shared: only the open drug's controls show, however the last drug's were left.
void DrugMarket::ShowBuyControls(std::optional<std::size_t> drug) {
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    // An empty optional equals no index, so passing nullopt hides the controls of all drugs.
    const bool shown = drug == i;
    drugs[i].activateBuyInputField->SetActive(shown);
    drugs[i].activateBuyButton->SetActive(shown);
    drugs[i].activateCloseBuyButton->SetActive(shown);
  }
}

void DrugMarket::ShowSellControls(std::optional<std::size_t> drug) {
  for (std::size_t i = 0; i < kDrugCount; ++i) {
    const bool shown = drug == i;
    drugs[i].activateSellInputField->SetActive(shown);
    drugs[i].activateSellButton->SetActive(shown);
    drugs[i].activateCloseSellButton->SetActive(shown);
  }
}

// The limit must be refreshed before the field is filled with it, so the screen opens offering the
// largest purchase possible now.
void DrugMarket::OpenBuyScreen(std::size_t drug) {
  DrugState& d = drugs[drug];
  uiAnimationManagerScript->Open(ScreenId::BuyMarketplaceScreen);
  // Not last frame's figure: a trade since then has moved it.
  d.maxUnitsToBuy = BuyLimit(drug);
  uiTextManagerScript->OpenBuyDrugScreenTextSet(drug);
  d.buyInputField->SetText(std::to_string(d.maxUnitsToBuy));
  // Run for an unchanged text too: a panel left by its screen's own close keeps the last text, and
  // its total and button would be those of the price and limit it was left with.
  OnValueChangedBuy(drug, d.buyInputField->text());
  ShowBuyControls(drug);
}

void DrugMarket::CloseBuyScreen(std::size_t drug) {
  DrugState& d = drugs[drug];
  uiAnimationManagerScript->Close(ScreenId::BuyMarketplaceScreen);
  uiTextManagerScript->CloseBuyDrugScreenTextClear(drug);
  d.buyInputField->SetText("");
  ShowBuyControls(std::nullopt);
}

void DrugMarket::OpenSellScreen(std::size_t drug) {
  DrugState& d = drugs[drug];
  uiAnimationManagerScript->Open(ScreenId::SellMarketplaceScreen);
  uiTextManagerScript->OpenSellDrugScreenTextSet(drug);
  // Offers the whole holding by default; with nothing held the field reads 0 and the sell button
  // is disabled.
  d.sellInputField->SetText(std::to_string(d.brought));
  OnValueChangedSell(drug, d.sellInputField->text());
  ShowSellControls(drug);
}

void DrugMarket::CloseSellScreen(std::size_t drug) {
  DrugState& d = drugs[drug];
  uiAnimationManagerScript->Close(ScreenId::SellMarketplaceScreen);
  uiTextManagerScript->CloseSellDrugScreenTextClear(drug);
  d.sellInputField->SetText("");
  ShowSellControls(std::nullopt);
}

void DrugMarket::OnValueChangedBuy(std::size_t drug, const std::string& newValue) {
  DrugState& d = drugs[drug];
  // Unreadable text becomes 0, which fails the lower bound below, so it disables the button just
  // as a typed 0 does.
  d.buyInputFieldValue = ParseQuantity(newValue).value_or(0);
  const bool valid = d.buyInputFieldValue >= 1 && d.buyInputFieldValue <= BuyLimit(drug);
  d.buyButton->SetInteractable(valid);
  totalBuyValueText->SetText("Total Cost: " + engine::FormatMoney(valid ? d.buyInputFieldValue * d.price : 0));
}

void DrugMarket::OnValueChangedSell(std::size_t drug, const std::string& newValue) {
  DrugState& d = drugs[drug];
  d.sellInputFieldValue = ParseQuantity(newValue).value_or(0);
  const bool valid = d.sellInputFieldValue >= 1 && d.sellInputFieldValue <= d.brought;
  d.sellButton->SetInteractable(valid);
  totalSellValueText->SetText("Total Sell Value: " +
                              engine::FormatMoney(valid ? d.sellInputFieldValue * d.price : 0));
}

void DrugMarket::RecordAverage(DrugState& d) {
  // Whole cents, halves to even, in single precision as the record has always been kept.
  const float cents = d.cumulativeSpending / static_cast<float>(d.cumulativeQuantity) * 100.0f;
  d.averagePrice = std::nearbyint(cents) / 100.0f;
}

void DrugMarket::LogRecord(const DrugState& d) {
  engine::Log::Info("Cumulative Spending: " + PlainNumber(d.cumulativeSpending) +
                    ", Cumulative Quantity: " + std::to_string(d.cumulativeQuantity) +
                    ", Average Price: " + PlainNumber(d.averagePrice));
}

void DrugMarket::Buy(std::size_t drug) {
  DrugState& d = drugs[drug];
  const int q = d.buyInputFieldValue;
  // Asked again here: cash, stock or space may have moved since the field enabled the button.
  if (q < 1 || q > BuyLimit(drug)) return;
  // The price is 64-bit, so the product is too and a large order doesn't wrap at 2^31.
  const std::int64_t cost = q * d.price;
  cashToSubtract = cost;
  financesScript->cash -= cost;
  d.cumulativeQuantity += q;
  d.brought += q;
  d.qty -= q;
  d.cumulativeSpending = std::min(d.cumulativeSpending + static_cast<float>(cost), kMaxCumulativeSpending);
  inventoryScript->currentInventorySpace += q;
  d.inventoryButton->SetActive(true);
  // Must follow the changes to quantity and spending, which it divides.
  RecordAverage(d);
  const std::int64_t cash = financesScript->cash;
  // Cash is already reduced here, so adding the cost back gives the balance the animation starts
  // from.
  uiTextManagerScript->AnimateCashDisplay(*uiTextManagerScript->cashHomeDisplay, cash + cost, cash);
  LogRecord(d);
  // The quantity is spent: a second tap while the panel slides away finds nothing to buy.
  d.buyInputField->SetText("");
  uiAnimationManagerScript->Close(ScreenId::BuyMarketplaceScreen);
}

void DrugMarket::Sell(std::size_t drug) {
  DrugState& d = drugs[drug];
  const int q = d.sellInputFieldValue;
  if (q < 1 || q > d.brought) return;
  const std::int64_t proceeds = q * d.price;
  cashToAdd = proceeds;
  const std::int64_t before = financesScript->cash;
  financesScript->cash += proceeds;
  inventoryScript->currentInventorySpace = std::max(inventoryScript->currentInventorySpace - q, 0);
  // Sold units join the dealer's stock and can be bought back until the next redraw.
  d.qty += q;
  d.brought -= q;
  d.cumulativeQuantity = std::max(d.cumulativeQuantity - q, 0);
  // Takes units out at their average cost, not the sale price, so profit never enters the record.
  // Holding 10 units that cost 500, selling 4 removes 200 and leaves 300 for 6, still 50 each. The
  // floor matters because the average is rounded: 3 units costing 200 average 66.67, and selling
  // all would subtract 200.01.
  d.cumulativeSpending = std::max(d.cumulativeSpending - d.averagePrice * static_cast<float>(q), 0.0f);
  // The last unit sold leaves a quantity of 0, which can't be averaged; the next line clears the
  // average instead.
  if (d.cumulativeQuantity >= 1) RecordAverage(d);
  if (d.brought <= 0) d.averagePrice = 0;
  uiTextManagerScript->AnimateCashDisplay(*uiTextManagerScript->cashHomeDisplay, before, financesScript->cash);
  LogRecord(d);
  CheckAchievement();
  d.sellInputField->SetText("");
  uiAnimationManagerScript->Close(ScreenId::SellMarketplaceScreen);
}

// Counts one sale per completed Sell, however many units it moved. The counter is raised before
// the tracker runs, so the tracker can see the current sale.
void DrugMarket::CheckAchievement() {
  achievementsScript->GettingStarted();
  ++achievementsScript->drugSales;
  achievementsScript->SaleAchievementTracker();
}

}  // namespace kolvrane
