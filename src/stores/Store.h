#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "stores/StoreOperations.h"
#include "core/Finances.h"
#include "engine/Game.h"
#include "stores/PurchaseInfo.h"
#include "ui/Screens.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

class UiTextManager;
class AchievementsAndLeaderboards;

template <class Item>
using ItemPart = engine::GameObject* Item::*;

// Where the pattern finds an item's state and widgets in the store's own item record, whose
// names are the store's. A part the store does not have stays null.
template <class Item>
struct StoreLayout {
  std::int64_t Item::*cost = nullptr;
  bool Item::*owned = nullptr;         // hasX or ownedX; changes together with save
  std::int32_t Item::*save = nullptr;  // saveX: the ownership the game stores
  // The store list: the entry stays clickable until the item is bought, the marks show after.
  engine::Button* Item::*forSale = nullptr;
  std::array<ItemPart<Item>, 2> ownedMarks{};  // the owned icon and the entry in the owned list
  // The buy screen, shared by the items: one item's picture and controls show at a time.
  ItemPart<Item> buyPicture = nullptr;
  engine::Button* Item::*buyButton = nullptr;  // clickable exactly when the purchase would go through
  std::array<ItemPart<Item>, 4> buyControls{};
  // The owned-item screen likewise. It sells nothing.
  ItemPart<Item> ownedPicture = nullptr;
  std::array<ItemPart<Item>, 6> ownedControls{};
  // Equipping, in the stores whose items are used in play.
  bool Item::*isSelected = nullptr;
  std::int32_t Item::*saveSelected = nullptr;
  std::array<ItemPart<Item>, 2> selectedMarks{};  // shown while equipped
  ItemPart<Item> selectEntry = nullptr;           // the owned list's select button: owned and not equipped
  ItemPart<Item> ownedScreenSelect = nullptr;     // the owned screen's select button: not equipped
};

// A store's catalogue-wide facts.
template <class Item>
struct StoreSetup {
  StoreLayout<Item> item;
  std::int64_t Finances::*ownedValue = nullptr;  // where a purchase books what the item is worth
  ScreenId boughtPopUp{};
  engine::Text* UiTextManager::*cashDisplay = nullptr;  // rolled when the bought pop-up has gone
  PopUpRemoval removal = PopUpRemoval::WithTheClose;
  bool equips = false;  // a purchase equips the item at once
};

// An entry outside the catalogue that is always owned and never bought (on foot): the store's own
// fields and widgets, named as the store names them, set by the store as it is wired. Equipping
// it lets go of every item, and equipping an item lets go of it.
struct DefaultEntry {
  bool* has = nullptr;
  bool* isSelected = nullptr;
  std::int32_t* saveSelected = nullptr;
  std::array<engine::GameObject*, 2> selectedMarks{};  // shown while in use
  engine::GameObject* selectEntry = nullptr;           // its entry in the owned list while not in use
  engine::GameObject* ownedPicture = nullptr;
  engine::GameObject* ownedScreenSelect = nullptr;  // the owned screen's select button: not in use
  engine::GameObject* closeOwnedScreen = nullptr;
};

// What every store does the same way, whatever its items.
class StoreBase : public engine::Component {
 public:
  using Component::Component;

  Finances* financesScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  UiTextManager* uiTextManagerScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;

 protected:
  void WireSiblings(const char* who);
  void BindOperation(const char* who, StoreOperation op, const std::string& item, engine::Actions::Action action);
  void BindNamed(const char* who, const std::string& operation, engine::Actions::Action action);
  // The money texts keep the old amount until the bought pop-up's roll.
  void HoldCashTexts();
  void WritePendingChanges();
  // The dealers' refusal of a purchase the cash no longer covers.
  void WarnNotEnoughCash(engine::Text& warning);
};

// One store over its catalogue: `Item` is the store's own record of an item, held by the store
// in an array named as the store names it, and `ItemType` its item enumeration, numbered like
// the array. The store adds its texts and its departures through the hooks below.
template <class ItemType, class Item, std::size_t N>
class Store : public StoreBase {
 public:
  using Setup = StoreSetup<Item>;
  using Record = PurchaseInfo<ItemType>;
  static constexpr std::size_t kNoItem = N;

  Store(engine::Game& game, std::array<Item, N>& items, const Setup& setup)
      : StoreBase(game), items_(items), setup_(setup) {}

  // OpenBuyXScreen: the item's picture and controls, its texts, and its buy button clickable
  // exactly when the purchase would go through.
  void OpenBuyScreen(ItemType type) {
    const std::size_t i = IndexOf(type);
    if (i >= N) return;
    ShowBuyScreenOf(i);
    FillBuyScreen(i);
    if (L().buyButton) (items_[i].*L().buyButton)->SetInteractable(CanBuy(type));
  }
  void CloseBuyScreen(ItemType type) {
    const std::size_t i = IndexOf(type);
    if (i >= N) return;
    ShowBuyScreenOf(kNoItem);
    ClearBuyScreen(i);
  }

  // BuyX. Asked again as it runs, since the buy button was set when its screen opened: a second
  // tap, or cash spent since, buys nothing.
  void Buy(ItemType type) {
    const std::size_t i = IndexOf(type);
    if (i >= N) return;
    Item& item = items_[i];
    if (!CanBuy(type)) {
      // Nothing changes but the button, which shuts as its conditions now say.
      if (L().buyButton) (item.*L().buyButton)->SetInteractable(false);
      BuyRefused(i);
      return;
    }
    const std::int64_t cost = item.*L().cost;
    const std::int64_t before = financesScript->cash;
    item.*L().owned = true;
    HoldCashTexts();
    financesScript->cash -= cost;
    BookOwnedValue(i);
    if (L().forSale) (item.*L().forSale)->SetInteractable(false);
    SetParts(L().ownedMarks, item, true);
    item.*L().save = 1;
    OnBought(i);
    if (setup_.equips) Equip(i);
    if (L().buyButton) (item.*L().buyButton)->SetInteractable(false);
    UpdateLastPurchaseInfo(type, cost, before, financesScript->cash);
    uiAnimationManagerScript->Open(setup_.boughtPopUp);
    ReportPurchase(i);
  }

  // OpenSellXScreen: shows an owned item, or the one a stored game has in use.
  void OpenSellScreen(ItemType type) {
    const std::size_t i = IndexOf(type);
    if (i >= N || !(items_[i].*L().owned || InUse(type))) return;
    ShowOwnedScreenOf(i);
    FillSellScreen(i);
  }
  void CloseSellScreen(ItemType type) {
    const std::size_t i = IndexOf(type);
    if (i >= N) return;
    ShowOwnedScreenOf(kNoItem);
    ClearSellScreen(i);
  }

  // XSelected: equips an owned item and unequips every other, so at most one is in use.
  void Selected(ItemType type) {
    const std::size_t i = IndexOf(type);
    if (i >= N || !L().isSelected || !(items_[i].*L().owned)) return;
    PutInUse(i);
  }
  // The save's restore: what a stored game has in use, owned or not, as the stored flag says.
  void SelectStored(ItemType type) {
    const std::size_t i = IndexOf(type);
    if (i >= N || !L().isSelected) return;
    PutInUse(i);
  }
  // XDeSelected: an item not owned keeps its state untouched, unless a stored game put it in use.
  void DeSelected(ItemType type) {
    const std::size_t i = IndexOf(type);
    if (i >= N || !L().isSelected) return;
    Item& item = items_[i];
    if (!(item.*L().owned) && !(item.*L().isSelected)) return;
    item.*L().isSelected = false;
    SetParts(L().selectedMarks, item, false);
    if (L().selectEntry) (item.*L().selectEntry)->SetActive(item.*L().owned);
    item.*L().saveSelected = 0;
    WritePendingChanges();
  }
  // For an entry outside the catalogue that is always owned (on foot).
  void DeSelectAll() {
    for (std::size_t i = 0; i < N; ++i) DeSelected(TypeOf(i));
  }

  // ---- The default entry (OnFootSelected, OnFootDeSelected, OpenSellOnFootScreen ...). ----
  // Its four operations, named after `stem` as an item's are.
  void WireDefaultEntry(const char* who, const char* stem) {
    BindNamed(who, StoreOperationName(StoreOperation::Selected, stem), [this] { SelectDefault(); });
    BindNamed(who, StoreOperationName(StoreOperation::DeSelected, stem), [this] { DeSelectDefault(); });
    BindNamed(who, StoreOperationName(StoreOperation::OpenSellScreen, stem), [this] { OpenDefaultOwnedScreen(); });
    BindNamed(who, StoreOperationName(StoreOperation::CloseSellScreen, stem), [this] { CloseDefaultOwnedScreen(); });
  }
  void SelectDefault() {
    DefaultEntry& d = default_;
    if (!d.isSelected) return;
    *d.isSelected = true;
    SetObjects(d.selectedMarks, true);
    SetObject(d.selectEntry, false);
    SetObject(d.ownedScreenSelect, false);
    DeSelectAll();
    *d.saveSelected = 1;
    OnDefaultSelected(true);
    WritePendingChanges();
  }
  void DeSelectDefault() {
    DefaultEntry& d = default_;
    if (!d.isSelected || !*d.has) return;
    *d.isSelected = false;
    SetObjects(d.selectedMarks, false);
    SetObject(d.selectEntry, true);
    *d.saveSelected = 0;
    OnDefaultSelected(false);
    WritePendingChanges();
  }
  void OpenDefaultOwnedScreen() {
    DefaultEntry& d = default_;
    if (!d.isSelected) return;
    ShowOwnedScreenOf(kNoItem);
    SetObject(d.ownedPicture, true);
    SetObject(d.ownedScreenSelect, !*d.isSelected);
    SetObject(d.closeOwnedScreen, true);
    FillDefaultSellScreen();
  }
  void CloseDefaultOwnedScreen() {
    DefaultEntry& d = default_;
    if (!d.isSelected) return;
    SetObject(d.ownedPicture, false);
    SetObject(d.ownedScreenSelect, false);
    SetObject(d.closeOwnedScreen, false);
    ClearDefaultSellScreen();
  }

  // ---- The save's restore, around its walk of the stored flags. ----
  bool InUse(ItemType type) const { return L().isSelected && items_[IndexOf(type)].*L().isSelected; }
  bool DefaultInUse() const { return default_.isSelected && *default_.isSelected; }
  bool StoredOwned(ItemType type) const { return items_[IndexOf(type)].*L().save == 1; }
  bool StoredInUse(ItemType type) const { return L().saveSelected && items_[IndexOf(type)].*L().saveSelected == 1; }
  bool DefaultStoredInUse() const { return default_.saveSelected && *default_.saveSelected == 1; }
  // A stored item comes back as its purchase left it, unpaid and not yet in use.
  void RestoreOwned(ItemType type) {
    Item& item = items_[IndexOf(type)];
    item.*L().owned = true;
    item.*L().save = 1;
    if (L().forSale) (item.*L().forSale)->SetInteractable(false);
    SetParts(L().ownedMarks, item, true);
  }
  // A new game: the item neither owned nor in use, buyable again.
  void Forget(ItemType type) {
    Item& item = items_[IndexOf(type)];
    item.*L().owned = false;
    item.*L().save = 0;
    if (L().forSale) (item.*L().forSale)->SetInteractable(true);
    SetParts(L().ownedMarks, item, false);
    if (!L().isSelected) return;
    item.*L().isSelected = false;
    item.*L().saveSelected = 0;
    SetParts(L().selectedMarks, item, false);
  }

  bool CanBuy(ItemType type) const {
    const std::size_t i = IndexOf(type);
    if (i >= N) return false;
    const Item& item = items_[i];
    return !(item.*L().owned) && financesScript->cash >= item.*L().cost && BuyAllowed(i);
  }

  void UpdateLastPurchaseInfo(ItemType type, std::int64_t cost, std::int64_t prePurchaseCash,
                              std::int64_t postPurchaseCash) {
    LastPurchaseInfo = {type, cost, prePurchaseCash, postPurchaseCash};
  }
  // Readable by all, written only here; all zeros until the first purchase.
  Record LastPurchaseInfo{};

 protected:
  static constexpr ItemType TypeOf(std::size_t i) { return static_cast<ItemType>(i); }
  static constexpr std::size_t IndexOf(ItemType type) { return static_cast<std::size_t>(type); }

  // From the store's Wire: the siblings, every item's operations and the purchase record.
  void WireStore(const char* who) {
    WireSiblings(who);
    for (std::size_t i = 0; i < N; ++i) {
      const ItemType type = TypeOf(i);
      const auto bind = [&](StoreOperation op, void (Store::*operation)(ItemType)) {
        BindNamed(who, OperationName(op, i), [this, operation, type] { (this->*operation)(type); });
      };
      bind(StoreOperation::Buy, &Store::Buy);
      bind(StoreOperation::OpenBuyScreen, &Store::OpenBuyScreen);
      bind(StoreOperation::CloseBuyScreen, &Store::CloseBuyScreen);
      bind(StoreOperation::OpenSellScreen, &Store::OpenSellScreen);
      bind(StoreOperation::CloseSellScreen, &Store::CloseSellScreen);
      if (!setup_.equips) continue;
      bind(StoreOperation::Selected, &Store::Selected);
      bind(StoreOperation::DeSelected, &Store::DeSelected);
    }
    RegisterPurchaseRecord(game, who, setup_.boughtPopUp, setup_.cashDisplay, setup_.removal, LastPurchaseInfo);
  }

  // ---- Hooks: what the stores do differently. ----
  // X in the item's operation names; `op` is given for the items a store spells differently.
  virtual std::string OperationItem(StoreOperation op, std::size_t item) const = 0;
  // The whole operation name, for a store whose irregular names break the pattern's frame.
  virtual std::string OperationName(StoreOperation op, std::size_t item) const {
    return StoreOperationName(op, OperationItem(op, item));
  }
  // A gate besides the cash and the ownership (a licence, a rank).
  virtual bool BuyAllowed(std::size_t) const { return true; }
  // The store's warning when a purchase is refused as it runs, where it has one.
  virtual void BuyRefused(std::size_t) {}
  // The item whose picture stands for `item` on the two screens.
  virtual std::size_t PictureOf(std::size_t item) const { return item; }
  virtual void FillBuyScreen(std::size_t) {}
  virtual void ClearBuyScreen(std::size_t) {}
  virtual void FillSellScreen(std::size_t) {}
  virtual void ClearSellScreen(std::size_t) {}
  virtual void BookOwnedValue(std::size_t item) { financesScript->*setup_.ownedValue += items_[item].*L().cost; }
  // The store's own purchase steps: lifestyle, carrying space, production.
  virtual void OnBought(std::size_t) {}
  // How a purchase equips the item; the gun store's goes through the weapons.
  virtual void Equip(std::size_t item) { Selected(TypeOf(item)); }
  // After equipping: the active stat; an entry outside the catalogue (on foot) let go.
  virtual void OnSelected(std::size_t) {}
  // The achievement trackers.
  virtual void ReportPurchase(std::size_t) {}
  // After the default entry was put in use or let go.
  virtual void OnDefaultSelected(bool) {}
  virtual void FillDefaultSellScreen() {}
  virtual void ClearDefaultSellScreen() {}

  // The store's default entry, where it has one; left empty, the store has none.
  DefaultEntry default_{};

  // Shows `parts` of the one item `shown` (kNoItem: of none) and hides them for every other.
  template <std::size_t K>
  void ShowOnly(const std::array<ItemPart<Item>, K>& parts, std::size_t shown) {
    for (std::size_t i = 0; i < N; ++i) SetParts(parts, items_[i], i == shown);
  }

 private:
  const StoreLayout<Item>& L() const { return setup_.item; }

  template <std::size_t K>
  static void SetParts(const std::array<ItemPart<Item>, K>& parts, Item& item, bool on) {
    for (ItemPart<Item> part : parts)
      if (part) (item.*part)->SetActive(on);
  }

  template <std::size_t K>
  static void SetObjects(const std::array<engine::GameObject*, K>& objects, bool on) {
    for (engine::GameObject* o : objects) SetObject(o, on);
  }
  static void SetObject(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
  }

  void PutInUse(std::size_t i) {
    Item& item = items_[i];
    item.*L().isSelected = true;
    SetParts(L().selectedMarks, item, true);
    if (L().selectEntry) (item.*L().selectEntry)->SetActive(false);
    if (L().ownedScreenSelect) (item.*L().ownedScreenSelect)->SetActive(false);
    for (std::size_t other = 0; other < N; ++other)
      if (other != i) DeSelected(TypeOf(other));
    DeSelectDefault();
    item.*L().saveSelected = 1;
    OnSelected(i);
    WritePendingChanges();
  }

  void ShowBuyScreenOf(std::size_t shown) {
    const std::size_t picture = shown == kNoItem ? kNoItem : PictureOf(shown);
    for (std::size_t i = 0; i < N; ++i) {
      if (L().buyPicture) (items_[i].*L().buyPicture)->SetActive(i == picture);
      if (L().buyButton) (items_[i].*L().buyButton)->gameObject().SetActive(i == shown);
    }
    ShowOnly(L().buyControls, shown);
  }

  void ShowOwnedScreenOf(std::size_t shown) {
    const std::size_t picture = shown == kNoItem ? kNoItem : PictureOf(shown);
    for (std::size_t i = 0; i < N; ++i) {
      Item& item = items_[i];
      if (L().ownedPicture) (item.*L().ownedPicture)->SetActive(i == picture);
      if (L().ownedScreenSelect) (item.*L().ownedScreenSelect)->SetActive(i == shown && !(item.*L().isSelected));
    }
    ShowOnly(L().ownedControls, shown);
    if (shown == kNoItem) return;
    SetObject(default_.ownedPicture, false);
    SetObject(default_.ownedScreenSelect, false);
    SetObject(default_.closeOwnedScreen, false);
  }

  std::array<Item, N>& items_;
  const Setup& setup_;
};

}  // namespace kolvrane
