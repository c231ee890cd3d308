/*
 * Walks every business row and claims each of its stored keys, widget names and action names in
 * one shared map, so a second claim of any name fails, even when a key clashes with a widget.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "business/Businesses.h"

namespace {

using namespace kolvrane;

// An irregular spelling copied onto the wrong row would give two businesses one key or one widget.
TEST(BusinessCatalogue, EveryStoredKeyWidgetAndOperationNamesOneBusiness) {
  std::map<std::string, std::string> owner;
  auto claim = [&](const BusinessRow& b, const std::string& name) {
    // emplace leaves an existing entry alone, so on a clash the iterator still gives the first
    // claimant for the message. A row that repeats one of its own names fails too.
    auto [it, fresh] = owner.emplace(name, b.stem);
    EXPECT_TRUE(fresh) << name << " of " << b.stem << " is already " << it->second << "'s";
  };
  for (const BusinessRow& b : kBusinesses) {
    const BusinessKeys k = StoredKeysOf(b);
    for (const std::string& key : {k.owned, k.monthlyEarnings, k.upgradeInt, k.upgradeTime, k.upgradeCost})
      claim(b, key);
    const BusinessNames n = NamesOf(b);
    for (const std::string& name :
         {n.buy, n.openBuy, n.closeBuy, n.openSell, n.closeSell, n.icon, n.buyButton, n.closeButton,
          n.mainButton, n.ownedIcon, n.ownedButton, n.sellIcon, n.closeSellButton,
          n.upgradeBtnActive, n.upgradeStars, n.upgrade, n.upgradeButton, n.upgradeButtonDisplay,
          n.upgradeTimeDisplay, n.upgradeCompleteIcon})
      claim(b, name);
    for (std::size_t level = 0; level < kolvrane::kStarPictures; ++level) {
      claim(b, n.screenStars[level]);
      claim(b, n.myStars[level]);
    }
  }
}

}  // namespace
