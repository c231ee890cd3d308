#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Siblings.h"
#include "stores/Store.h"
#include "stores/VehicleWidgets.h"

namespace kolvrane {

// The car and the aircraft dealer: vehicles bought once and kept, of which one, or on foot, is in
// use. `Row` is the catalogue's row of a vehicle and `Item` the dealer's record of it.
template <class ItemType, class Item, class Row, std::size_t N>
class Dealer : public Store<ItemType, Item, N> {
 public:
  Dealer(engine::Game& game, std::array<Item, N>& items, const StoreSetup<Item>& setup, const std::array<Row, N>& rows)
      : Store<ItemType, Item, N>(game, items, setup), dealerItems_(items), layout_(setup.item), rows_(rows) {}

  // OnFootSelected and its like.
  void OnFootSelected() { this->SelectDefault(); }
  void OnFootDeSelected() { this->DeSelectDefault(); }
  void OpenSellOnFootScreen() { this->OpenDefaultOwnedScreen(); }
  void CloseSellOnFootScreen() { this->CloseDefaultOwnedScreen(); }

  bool hasOnFoot = true;

  // On foot's widgets.
  engine::GameObject* onFootSelectedMark = nullptr;
  engine::GameObject* equiptedOnFootButton = nullptr;
  engine::GameObject* myOnFoot = nullptr;
  engine::GameObject* sellOnFootIcon = nullptr;
  engine::GameObject* selectedOnfootCar = nullptr;
  engine::GameObject* closeSellOnFootButton = nullptr;

  engine::Text* warrningDisplayText = nullptr;

  Player* playerScript = nullptr;
  GameManager* gameManagerScript = nullptr;

 protected:
  // The store's own wiring, its siblings and the warning; the dealer's screens follow.
  void WireDealer(const char* who) {
    this->WireStore(who);
    FindSibling(this->game, playerScript, "Player", who);
    FindSibling(this->game, gameManagerScript, "GameManager", who);
    warrningDisplayText = &this->game.scene.RequireText("warrningDisplayText", who);
  }

  // Each vehicle's widgets, by the names WidgetsOf gives, into the parts the store's layout names.
  void WireVehicles(const char* who) {
    engine::Scene& scene = this->game.scene;
    const StoreLayout<Item>& l = layout_;
    for (std::size_t i = 0; i < N; ++i) {
      const VehicleWidgets w = WidgetsOf(rows_[i]);
      Item& v = dealerItems_[i];
      v.*l.forSale = &scene.RequireButton(w.forSale, who);
      v.*l.ownedMarks[0] = &scene.RequireObject(w.ownedIcon, who);
      v.*l.selectEntry = &scene.RequireButton(w.my, who).gameObject();
      v.*l.selectedMarks[0] = &scene.RequireObject(w.selectedMark, who);
      v.*l.selectedMarks[1] = &scene.RequireButton(w.equiptedButton, who).gameObject();
      v.*l.buyPicture = &scene.RequireImage(w.buyIcon, who).gameObject();
      v.*l.buyButton = &scene.RequireButton(w.buyButton, who);
      v.*l.buyControls[0] = &scene.RequireButton(w.closeBuyButton, who).gameObject();
      v.*l.ownedPicture = &scene.RequireImage(w.sellIcon, who).gameObject();
      v.*l.ownedControls[0] = &scene.RequireButton(w.closeSellButton, who).gameObject();
      v.*l.ownedScreenSelect = &scene.RequireButton(w.selectedCar, who).gameObject();
    }
  }

  // On foot's entry, with the dealer's own record of whether it is in use.
  void WireOnFoot(const char* who, const OnFootWidgetNames& names, bool* isSelected, std::int32_t* saveSelected,
                  const char* stem) {
    engine::Scene& scene = this->game.scene;
    onFootSelectedMark = &scene.RequireObject(names.selectedMark, who);
    equiptedOnFootButton = &scene.RequireButton(names.equiptedButton, who).gameObject();
    myOnFoot = &scene.RequireButton(names.my, who).gameObject();
    sellOnFootIcon = &scene.RequireImage(names.sellIcon, who).gameObject();
    selectedOnfootCar = &scene.RequireButton(names.selectedCar, who).gameObject();
    closeSellOnFootButton = &scene.RequireButton(names.closeSellButton, who).gameObject();
    this->default_ = {.has = &hasOnFoot,
                      .isSelected = isSelected,
                      .saveSelected = saveSelected,
                      .selectedMarks = {onFootSelectedMark, equiptedOnFootButton},
                      .selectEntry = myOnFoot,
                      .ownedPicture = sellOnFootIcon,
                      .ownedScreenSelect = selectedOnfootCar,
                      .closeOwnedScreen = closeSellOnFootButton};
    this->WireDefaultEntry(who, stem);
  }

  std::string OperationItem(StoreOperation, std::size_t item) const override { return rows_[item].stem; }
  std::string OperationName(StoreOperation op, std::size_t item) const override {
    return NameOf(OperationsOf(rows_[item]), op);
  }
  void BuyRefused(std::size_t item) override {
    if (dealerItems_[item].has) return;  // a second tap: the purchase is done
    this->WarnNotEnoughCash(*warrningDisplayText);
  }
  void OnBought(std::size_t item) override { playerScript->currentLifestyle += dealerItems_[item].lifestyle; }

 private:
  std::array<Item, N>& dealerItems_;
  const StoreLayout<Item>& layout_;
  const std::array<Row, N>& rows_;
};

}  // namespace kolvrane
