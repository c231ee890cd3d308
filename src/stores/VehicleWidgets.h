#pragma once
#include <string>
#include <string_view>

#include "engine/Catalogue.h"

namespace kolvrane {

// The widgets of one of a dealer's vehicles, named after its stem X as the dealer looks them up
// and the scene generator makes them. A name the dealer does not have stays empty.
struct VehicleWidgets {
  std::string forSale;         // xForSale: the dealer's list entry
  std::string ownedIcon;       // on the list entry
  std::string selectedMark;    // shown while in use
  std::string my;              // myX: the owned list's entry while not in use
  std::string equiptedButton;  // equiptedXButton: the owned list's entry while in use
  std::string buyIcon, buyButton, closeBuyButton;  // buyXIcon, buyXButton, closeBuyXButton
  std::string sellIcon, closeSellButton;           // sellXIcon, closeSellXButton
  std::string sellButton;   // sellXButton: the detail panel's holder of the choose control
  std::string selectedCar;  // selectedXCar: the choose control
};

// On foot's widgets, as a dealer's scene names them.
struct OnFootWidgetNames {
  const char* selectedMark;
  const char* equiptedButton;
  const char* my;
  const char* sellIcon;
  const char* selectedCar;
  const char* closeSellButton;
};

// The fight screen's escape entry of a vehicle or of on foot in a dealer's list, and its in-use mark.
struct EscapeEntryNames {
  std::string entry, inUse;
};
inline EscapeEntryNames EscapeEntryOf(std::string_view stem, std::string_view list) {
  const std::string entry = "fight" + std::string(stem) + std::string(list);
  return {entry, entry + "InUse"};
}

inline VehicleWidgets VehicleWidgetsOf(std::string_view stem) {
  const std::string s(stem);
  VehicleWidgets w;
  w.forSale = engine::LowerFirst(s) + "ForSale";
  w.my = "my" + s;
  w.equiptedButton = "equipted" + s + "Button";
  w.buyIcon = "buy" + s + "Icon";
  w.buyButton = "buy" + s + "Button";
  w.closeBuyButton = "closeBuy" + s + "Button";
  w.sellIcon = "sell" + s + "Icon";
  w.closeSellButton = "closeSell" + s + "Button";
  w.selectedCar = "selected" + s + "Car";
  return w;
}

}  // namespace kolvrane
