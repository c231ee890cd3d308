#pragma once
#include <string>
#include <string_view>

#include "engine/Catalogue.h"

namespace kolvrane {

// The operations every store has once per item, bound to the item's buttons by name.
enum class StoreOperation { Buy, OpenBuyScreen, CloseBuyScreen, OpenSellScreen, CloseSellScreen, Selected, DeSelected };

// An item's operation names that depart from the pattern, each written out whole; null where the
// pattern holds.
struct OperationSpellings {
  const char* buy = nullptr;
  const char* openBuy = nullptr;
  const char* closeBuy = nullptr;
  const char* openSell = nullptr;
  const char* closeSell = nullptr;
};

// "BuyScooter", "OpenBuyScooterScreen", "ScooterSelected" ... for the item spelt `item`.
inline std::string StoreOperationName(StoreOperation op, std::string_view item, const OperationSpellings& x = {}) {
  const std::string s(item);
  switch (op) {
    case StoreOperation::Buy:
      return engine::Spelled(x.buy, "Buy" + s);
    case StoreOperation::OpenBuyScreen:
      return engine::Spelled(x.openBuy, "OpenBuy" + s + "Screen");
    case StoreOperation::CloseBuyScreen:
      return engine::Spelled(x.closeBuy, "CloseBuy" + s + "Screen");
    case StoreOperation::OpenSellScreen:
      return engine::Spelled(x.openSell, "OpenSell" + s + "Screen");
    case StoreOperation::CloseSellScreen:
      return engine::Spelled(x.closeSell, "CloseSell" + s + "Screen");
    case StoreOperation::Selected:
      return s + "Selected";
    case StoreOperation::DeSelected:
      return s + "DeSelected";
  }
  return s;
}

// The action a button runs: the component that registers the operation, then the operation.
inline std::string ActionName(std::string_view who, std::string_view operation) {
  return std::string(who) + "." + std::string(operation);
}

// Every operation of one item; an item that is not equipped has no use for the last two.
struct ItemOperations {
  std::string buy, openBuy, closeBuy, openSell, closeSell, selected, deSelected;
};
inline ItemOperations ItemOperationsOf(std::string_view item, const OperationSpellings& x = {}) {
  using Op = StoreOperation;
  return {StoreOperationName(Op::Buy, item, x),           StoreOperationName(Op::OpenBuyScreen, item, x),
          StoreOperationName(Op::CloseBuyScreen, item, x), StoreOperationName(Op::OpenSellScreen, item, x),
          StoreOperationName(Op::CloseSellScreen, item, x), StoreOperationName(Op::Selected, item, x),
          StoreOperationName(Op::DeSelected, item, x)};
}

// The one of them that `op` names.
inline const std::string& NameOf(const ItemOperations& o, StoreOperation op) {
  switch (op) {
    case StoreOperation::Buy: return o.buy;
    case StoreOperation::OpenBuyScreen: return o.openBuy;
    case StoreOperation::CloseBuyScreen: return o.closeBuy;
    case StoreOperation::OpenSellScreen: return o.openSell;
    case StoreOperation::CloseSellScreen: return o.closeSell;
    case StoreOperation::Selected: return o.selected;
    case StoreOperation::DeSelected: return o.deSelected;
  }
  return o.buy;
}

}  // namespace kolvrane
