#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "crime/Ranks.h"
#include "engine/Catalogue.h"

namespace kolvrane {

// The marketplace's drugs, in the order of the marketplace lists.
enum class Drug : std::size_t {
  Crack, Cocaine, Ecstasy, Hashish, Heroin, Ice, Ketamine, Lean, Lsd, Mushrooms, Morphine, Speed, Weed, Xanax,
};

// One drug. Its names in actions, widgets and stored keys carry the stem ("BuyCrack",
// "crackBuyButton", "PlayerCrackOwned").
struct DrugRow {
  Drug id;
  const char* stem;
  const char* name;
  const char* iosName;  // the iOS build names every drug after a cannabis strain
  engine::IntRange price;
  std::array<engine::IntRange, kRankCount> stock;  // the dealer's stock by empire rank
  // A rumour's new price: rising or dropping.
  engine::IntRange rumourRise, rumourDrop;
  const char* sellPriceDisplay = nullptr;  // else "sell" + stem + "PriceDisplay"
};

inline constexpr std::array<DrugRow, 14> kDrugs{{
    {Drug::Crack, "Crack", "Crack", "Amnesia", {3800, 4799},
     {{{1, 2}, {5, 9}, {14, 19}, {25, 44}, {100, 149}, {150, 249}}}, {5000, 8999}, {2000, 2999},
     "sellCrackAveragePriceDisplay"},
    {Drug::Cocaine, "Cocaine", "Cocaine", "Banana OG", {6800, 8099},
     {{{1, 1}, {7, 11}, {10, 17}, {25, 37}, {90, 129}, {120, 209}}}, {9000, 11999}, {4000, 5999}},
    {Drug::Ecstasy, "Ecstasy", "Ecstasy", "Blue Dream", {400, 899},
     {{{3, 5}, {10, 14}, {18, 23}, {30, 59}, {200, 319}, {300, 499}}}, {1000, 2999}, {200, 399}},
    {Drug::Hashish, "Hashish", "Hashish", "Blueberry", {300, 799},
     {{{3, 5}, {15, 19}, {14, 24}, {25, 64}, {220, 519}, {350, 449}}}, {1000, 2999}, {100, 299}},
    {Drug::Heroin, "Heroin", "Heroin", "Durban Poison", {1800, 2599},
     {{{2, 3}, {8, 12}, {10, 17}, {25, 54}, {110, 209}, {200, 419}}}, {3000, 5999}, {1000, 1499}},
    {Drug::Ice, "Ice", "Ice", "G13", {1700, 2299},
     {{{2, 4}, {8, 12}, {14, 21}, {25, 54}, {140, 209}, {200, 449}}}, {3000, 4999}, {800, 999}},
    {Drug::Ketamine, "Ketamine", "Ketamine", "Grapefruit", {200, 499},
     {{{2, 6}, {8, 14}, {12, 26}, {25, 69}, {400, 799}, {500, 799}}}, {1000, 1499}, {100, 499}},
    {Drug::Lean, "Lean", "Lean", "Jack Herer", {250, 649},
     {{{3, 5}, {9, 13}, {14, 23}, {25, 69}, {400, 799}, {500, 799}}}, {700, 999}, {80, 199}},
    {Drug::Lsd, "Lsd", "Lsd", "Master Kush", {600, 1199},
     {{{2, 4}, {8, 12}, {12, 21}, {25, 51}, {200, 349}, {300, 499}}}, {1500, 2999}, {200, 599}},
    {Drug::Mushrooms, "Mushrooms", "Mushrooms", "Kali Mist", {350, 549},
     {{{4, 7}, {10, 14}, {18, 23}, {25, 59}, {400, 799}, {500, 999}}}, {700, 1499}, {100, 299}},
    {Drug::Morphine, "Morphine", "Morphine", "OG Kush", {7600, 8899},
     {{{1, 1}, {5, 9}, {6, 13}, {25, 34}, {60, 104}, {150, 249}}}, {10000, 11999}, {4000, 5999}},
    {Drug::Speed, "Speed", "Speed", "Cheese", {400, 949},
     {{{2, 3}, {7, 11}, {12, 17}, {25, 59}, {200, 449}, {300, 499}}}, {1500, 2999}, {100, 399}},
    {Drug::Weed, "Weed", "Weed", "Afghan Kush", {400, 799},
     {{{3, 6}, {9, 13}, {14, 25}, {25, 69}, {200, 519}, {400, 649}}}, {1000, 2999}, {100, 399}},
    {Drug::Xanax, "Xanax", "Xanax", "Diesel", {200, 449},
     {{{4, 7}, {10, 14}, {18, 27}, {25, 79}, {500, 699}, {500, 859}}}, {500, 999}, {60, 99}},
}};
static_assert(engine::RowsInOrder(kDrugs));
inline constexpr std::size_t kDrugCount = kDrugs.size();

inline const DrugRow& DrugOf(Drug drug) { return kDrugs[static_cast<std::size_t>(drug)]; }

// The component whose actions the marketplace's buttons run ("DrugMarket.BuyCocaine").
inline constexpr const char* kDrugMarketComponent = "DrugMarket";

// One drug's trade controls on the shared buy and sell panels, its sell entry in the held list,
// and the actions of its buttons and quantity fields, as the marketplace looks them up and
// registers them and the scene generator makes them.
struct DrugTradeNames {
  std::string activateBuyInputField, buyInputField, activateBuyButton, buyButton, activateCloseBuyButton;
  std::string activateSellInputField, sellInputField, activateSellButton, sellButton, activateCloseSellButton;
  std::string inventoryButton;
  std::string openBuy, closeBuy, openSell, closeSell, buy, sell;  // actions
  std::string buyValueChanged, sellValueChanged;                    // the quantity fields' text actions
};
inline DrugTradeNames TradeNamesOf(const DrugRow& d) {
  const std::string s = d.stem, lower = engine::LowerFirst(d.stem);
  const auto action = [](const std::string& operation) { return engine::ActionName(kDrugMarketComponent, operation); };
  return {"activateBuy" + s + "InputField",
          "buy" + s + "InputField",
          "activate" + s + "BuyButton",
          lower + "BuyButton",
          "activateClose" + s + "BuyButton",
          "activateSell" + s + "InputField",
          "sell" + s + "InputField",
          "activate" + s + "SellButton",
          lower + "SellButton",
          "activateClose" + s + "SellButton",
          lower + "InventoryButton",
          action("OpenBuy" + s + "Screen"),
          action("CloseBuy" + s + "Screen"),
          action("OpenSell" + s + "Screen"),
          action("CloseSell" + s + "Screen"),
          action("Buy" + s),
          action("Sell" + s),
          action("OnValueChanged" + s),
          action("OnValueChangedSell" + s)};
}

// One drug's row in the buy or the sell list of the marketplace and its icon on that side's detail
// screen, as the text manager looks them up and the scene generator makes them.
struct DrugMarketWidgets {
  std::string mainMarketIcon, weedMainMarketIcon, drugNameDisplay, priceDisplay, qtyDisplay, icon;
};
struct DrugMarketNames {
  DrugMarketWidgets buy, sell;
};
inline DrugMarketNames MarketNamesOf(const DrugRow& d) {
  const std::string s = d.stem;
  const auto side = [&s](const std::string& x) {
    return DrugMarketWidgets{x + s + "MainMarketIcon", x + "Weed" + s + "MainMarketIcon", x + s + "DrugNameDisplay",
                             x + s + "PriceDisplay",   x + s + "QtyDisplay",                x + s + "Icon"};
  };
  DrugMarketNames n{side("buy"), side("sell")};
  // The sell list's price cell shows what the held units cost on average.
  n.sell.priceDisplay = engine::Spelled(d.sellPriceDisplay, std::move(n.sell.priceDisplay));
  return n;
}

// The stored keys of one drug, all on the stem's pattern.
struct DrugKeys {
  std::string held, price, qty, average, spending, quantity;
};
inline DrugKeys StoredKeysOf(const DrugRow& d) {
  const std::string s = d.stem;
  return {"Player" + s + "Owned", "Player" + s + "Price", "Player" + s + "Qty", "PlayerBrought" + s + "Price",
          s + "CumulativeSpending", s + "CumulativeQuantity"};
}

}  // namespace kolvrane
