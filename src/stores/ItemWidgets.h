#pragma once
#include <string>
#include <string_view>

#include "engine/Catalogue.h"

namespace kolvrane {

// The widgets of an item bought once and kept (a jewel, a safe house), named after its stem X as
// its store looks them up and the scene generator makes them. The owned mark is spelled per store.
struct ItemWidgets {
  std::string mainButton;       // mainXButton: the store's list entry
  std::string ownedIcon;        // on the list entry
  std::string icon, buyButton, closeButton;    // xIcon, xBuyButton, closeXButton: the buy screen
  std::string ownedButton;                     // ownedXButton: the owned list's entry
  std::string sellIcon, closeSellButton;       // xSellIcon, closeSellXButton: the owned-item screen
};

inline ItemWidgets ItemWidgetsOf(std::string_view stem) {
  const std::string s(stem), x = engine::LowerFirst(stem);
  ItemWidgets w;
  w.mainButton = "main" + s + "Button";
  w.icon = x + "Icon";
  w.buyButton = x + "BuyButton";
  w.closeButton = "close" + s + "Button";
  w.ownedButton = "owned" + s + "Button";
  w.sellIcon = x + "SellIcon";
  w.closeSellButton = "closeSell" + s + "Button";
  return w;
}

}  // namespace kolvrane
