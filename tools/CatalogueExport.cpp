/*
 * Turns the game's constant tables into one JSON object with a key for each catalogue.
 * ExportCatalogues calls the builders; a typical one walks a table in its order, derives widget
 * and operation names from the row through helpers such as NamesOf, WidgetsOf and OperationsOf,
 * and appends one object per row. engine::ActionName joins a component with an operation to give
 * the action a button runs. The builders share no changing state, so none depends on another
 * having run first. MenuEntries also cross-checks the store gates against the rank system and
 * throws when they disagree, which stops the whole export.
 */
#include "CatalogueExport.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "business/Businesses.h"
#include "core/Cities.h"
#include "core/Drugs.h"
#include "core/EventManager.h"
#include "core/Labs.h"
#include "core/TimedUpgrade.h"
#include "core/UpgradeStars.h"
#include "crime/Characters.h"
#include "services/Achievements.h"
#include "services/DailyRewards.h"
#include "crime/CrimeJobs.h"
#include "crime/Enemy.h"
#include "crime/Lawyers.h"
#include "crime/LegalJobs.h"
#include "crime/RankSystem.h"
#include "crime/Ranks.h"
#include "crime/SimpleCrimes.h"
#include "stores/AircraftTypes.h"
#include "stores/AircraftLicence.h"
#include "stores/Cars.h"
#include "stores/DrivingLicence.h"
#include "services/Links.h"
#include "stores/Jewels.h"
#include "stores/RatingBars.h"
#include "stores/SafeHouses.h"
#include "stores/WeaponTypes.h"
#include "ui/DayNightController.h"
#include "ui/Screens.h"
#include "ui/UiTextManager.h"

namespace app {

namespace {

using nlohmann::json;
using namespace kolvrane;

// Null has to be caught here because building a JSON string from a null char pointer is undefined
// behaviour. An empty string is not null and stays "", so a reader can tell the two apart.
json Text(const char* s) { return s ? json(s) : json(nullptr); }

// With no default case, a compiler that warns about unhandled enumerators can point out a layer
// added later. Until it gets a case, such a layer is exported as an empty string.
const char* LayerName(ScreenLayer layer) {
  switch (layer) {
    case ScreenLayer::Menu: return "Menu";
    case ScreenLayer::Full: return "Full";
    case ScreenLayer::Dialog: return "Dialog";
    case ScreenLayer::PopUp: return "PopUp";
    case ScreenLayer::Warning: return "Warning";
  }
  return "";
}

// These words become the "kind" values written by Gates, so changing one changes the exported
// data. As in LayerName, a kind without a case gives an empty string.
const char* GateKindName(RankSystem::GateKind kind) {
  switch (kind) {
    case RankSystem::GateKind::Screen: return "Screen";
    case RankSystem::GateKind::Lab: return "Lab";
    case RankSystem::GateKind::SafeHouse: return "SafeHouse";
    case RankSystem::GateKind::Car: return "Car";
    case RankSystem::GateKind::Crime: return "Crime";
  }
  return "";
}

// An item without a gate gives JSON null and not an empty object, so a reader must test for null
// before looking for the rank or lock icon. A gated item gives both the bare operation and the
// full action built on the rank system's component.
json Gate(const StoreGate& g) {
  if (!Gated(g)) return nullptr;
  return {{"operation", g.operation},
          {"action", engine::ActionName(kRankSystemComponent, g.operation)},
          {"rank", RankOf(g.rank).stem},
          {"lockIcon", g.lockIcon}};
}

// Drugs calls this once for the buying side and once for the selling side, so both have the same
// keys. The braces make an object because each inner list is a pair that starts with a string; if
// one element broke that pattern, nlohmann::json would build an array instead.
json MarketWidgets(const DrugMarketWidgets& w) {
  return {{"mainMarketIcon", w.mainMarketIcon}, {"weedMainMarketIcon", w.weedMainMarketIcon},
          {"drugNameDisplay", w.drugNameDisplay}, {"priceDisplay", w.priceDisplay},
          {"qtyDisplay", w.qtyDisplay},         {"icon", w.icon}};
}

json Drugs() {
  json rows = json::array();
  for (const DrugRow& d : kDrugs) {
    // Two helpers name a drug's widgets: one for trading, whose fields fill "widgets" and
    // "actions", and one for the market, whose buy and sell halves go under "market".
    const DrugTradeNames n = TradeNamesOf(d);
    const DrugMarketNames m = MarketNamesOf(d);
    // A drug without an iosName exports null there, with no fallback to name, so the reader has to
    // choose the fallback. The action names are copied from TradeNamesOf as they stand and do not
    // pass through engine::ActionName here.
    rows.push_back({{"stem", d.stem},
                    {"name", d.name},
                    {"iosName", Text(d.iosName)},
                    {"market", {{"buy", MarketWidgets(m.buy)}, {"sell", MarketWidgets(m.sell)}}},
                    {"widgets",
                     {{"activateBuyInputField", n.activateBuyInputField},
                      {"buyInputField", n.buyInputField},
                      {"activateBuyButton", n.activateBuyButton},
                      {"buyButton", n.buyButton},
                      {"activateCloseBuyButton", n.activateCloseBuyButton},
                      {"activateSellInputField", n.activateSellInputField},
                      {"sellInputField", n.sellInputField},
                      {"activateSellButton", n.activateSellButton},
                      {"sellButton", n.sellButton},
                      {"activateCloseSellButton", n.activateCloseSellButton},
                      {"inventoryButton", n.inventoryButton}}},
                    {"actions",
                     {{"openBuy", n.openBuy},
                      {"closeBuy", n.closeBuy},
                      {"openSell", n.openSell},
                      {"closeSell", n.closeSell},
                      {"buy", n.buy},
                      {"sell", n.sell}}}});
  }
  return rows;
}

json Cities() {
  json rows = json::array();
  for (const CityRow& c : kCities) {
    const CityNames n = NamesOf(c);
    // "start" is worked out by comparing the row's id with kStartCity, so moving the start to
    // another city needs a change to that constant and none here. The three actions come complete
    // from NamesOf.
    rows.push_back({{"stem", c.stem},
                    {"name", c.name},
                    {"country", c.country},
                    {"start", c.id == kStartCity},
                    {"widgets",
                     {{"isAtButton", n.isAtButton},
                      {"travelToButton", n.travelToButton},
                      {"openDeparturesButton", n.openDeparturesButton},
                      {"buttonTravelDisplay", n.buttonTravelDisplay},
                      {"departuresIcon", n.departuresIcon},
                      {"departuresTravelButton", n.departuresTravelButton},
                      {"travelToDisableButton", n.travelToDisableButton},
                      {"myLocationIcon", n.myLocationIcon}}},
                    {"actions",
                     {{"travelTo", n.travelTo}, {"setDepartures", n.setDepartures}, {"setMyLocation", n.setMyLocation}}}});
  }
  return rows;
}

// The stars of none to five of one row of star pictures.
json Stars(const std::string& prefix) {
  json names = json::array();
  // The loop index is the number of stars, so a reader can use a star count directly as the array
  // index: element 0 is the picture for no stars, element 3 the one for three.
  for (std::size_t i = 0; i < kStarPictures; ++i) names.push_back(StarPictureOf(prefix, i));
  return names;
}

// The labs with their widgets and the actions of their buttons, named as the labs' components
// name them: the store's operations after the lab's item, the rest after its stem.
json Labs() {
  json rows = json::array();
  for (const DrugLabRow& l : kDrugLabRows) {
    // Three helpers supply the names: LabNames takes the lab row, while the upgrade widgets and
    // the store operations are both derived from the item that LabItemOf returns for it.
    const LabNames n = NamesOf(l);
    const UpgradeWidgetNames u = UpgradeWidgetNamesOf(LabItemOf(l));
    const ItemOperations o = ItemOperationsOf(LabItemOf(l));
    // Only the five store operations need this step, since ItemOperations holds bare operation
    // names. The collect and upgrade actions from LabNames go into the same "actions" object
    // unchanged, so wrapping those too would add the component twice.
    const auto store = [](const std::string& operation) { return engine::ActionName(kDrugLabsComponent, operation); };
    // "drug" and "rank" hold stems, which match the "stem" of rows in the drugs and ranks
    // catalogues, so a reader can join them. Each lab gets a gate action, with no null case as
    // there is for menu and crime entries.
    rows.push_back({{"stem", LabStem(l)},
                    {"name", LabName(l, false)},
                    {"drug", DrugOf(l.drug).stem},
                    {"rank", RankOf(l.rank).stem},
                    {"cost", l.price},
                    {"widgets",
                     {{"mainButton", n.mainButton},
                      {"ownedIcon", n.ownedIcon},
                      {"ownedButton", n.ownedButton},
                      {"storageDisplay", n.storageDisplay},
                      {"icon", n.icon},
                      {"buyButton", n.buyButton},
                      {"closeButton", n.closeButton},
                      {"sellIcon", n.sellIcon},
                      {"sellButton", n.sellButton},
                      {"closeSellButton", n.closeSellButton},
                      {"upgradeBtnActive", n.upgradeBtnActive},
                      {"upgradeStars", n.upgradeStars},
                      {"activateCollectInputField", n.activateCollectInputField},
                      {"collectInputField", n.collectInputField},
                      {"collectButton", n.collectButton},
                      {"closeCollectButton", n.closeCollectButton},
                      {"upgradeMainButton", n.upgradeMainButton},
                      {"upgradeButton", n.upgradeButton},
                      {"upgradeButtonClose", n.upgradeButtonClose},
                      {"nameDisplay", n.nameDisplay},
                      {"myLabsDisplay", n.myLabsDisplay},
                      {"collectIcon", n.collectIcon},
                      {"lockIcon", n.lockIcon}}},
                    {"upgradeWidgets",
                     {{"button", u.button},
                      {"buttonDisplay", u.buttonDisplay},
                      {"timeDisplay", u.timeDisplay},
                      {"screenStars", Stars(u.screenStars)},
                      {"myStars", Stars(u.myStars)}}},
                    {"actions",
                     {{"buy", store(o.buy)},
                      {"openBuy", store(o.openBuy)},
                      {"closeBuy", store(o.closeBuy)},
                      {"openSell", store(o.openSell)},
                      {"closeSell", store(o.closeSell)},
                      {"openCollect", n.openCollect},
                      {"closeCollect", n.closeCollect},
                      {"collect", n.collect},
                      {"setUpgrade", n.setUpgrade},
                      {"upgrade", n.upgrade},
                      {"closeBuyTextClear", n.closeBuyTextClear},
                      {"gate", engine::ActionName(kRankSystemComponent, LabGateOperation(l))}}}});
  }
  return rows;
}

json GangPortraits() {
  json names = json::array();
  // The array position equals the index given to GangPortraitOf, so the order must not be changed
  // or sorted.
  for (std::size_t i = 0; i < EventManager::kGangPortraits; ++i) names.push_back(EventManager::GangPortraitOf(i));
  return names;
}

// The fight screen's wanted-level pictures, none to five stars.
json WantedStars() {
  json names = json::array();
  for (std::size_t i = 0; i < kStarPictures; ++i) names.push_back(Enemy::WantedStarsOf(i));
  return names;
}

json Ranks() {
  json rows = json::array();
  for (const RankRow& r : kRanks) {
    // "star" starts as null so that the key is present in every row. Rank::Nobody keeps the null
    // and FullStarOf is not called for it; any other rank has the null replaced by its star's
    // name.
    json widgets = {{"bar", RankBarOf(r.id)}, {"star", nullptr}};
    if (r.id != Rank::Nobody) widgets["star"] = FullStarOf(r.id);
    rows.push_back({{"stem", r.stem}, {"name", r.name}, {"widgets", widgets}});
  }
  return rows;
}

json Screens() {
  json rows = json::array();
  // "dayNight" occurs twice: at the top as the bare operation and under "actions" as the full
  // action, and both are null for a screen that has none. Both arms of that conditional are
  // wrapped in json because a string and a nullptr have no common type. An exit other than Up is
  // exported as "Right", so a third direction would need its own case.
  for (const ScreenRow& s : kScreens)
    rows.push_back({{"id", s.name},
                    {"open", s.open},
                    {"close", s.close},
                    {"removal", s.removal},
                    {"hideOnly", s.hideOnly},
                    {"panel", s.panel},
                    {"container", s.container},
                    {"closeButton", CloseButtonOf(s.id)},
                    {"exit", s.exit == ScreenExit::Up ? "Up" : "Right"},
                    {"layer", LayerName(s.layer)},
                    {"title", ScreenTitle(s)},
                    {"dayNight", Text(s.dayNight)},
                    {"shownAtStart", s.shownAtStart},
                    {"oneWayOn", s.oneWayOn},
                    {"actions",
                     {{"open", engine::ActionName(kScreensComponent, s.open)},
                      {"close", engine::ActionName(kScreensComponent, s.close)},
                      {"dayNight", s.dayNight ? json(engine::ActionName(kDayNightComponent, s.dayNight)) : json(nullptr)}}}});
  return rows;
}

// The store sections behind a rank gate, by the screen each gate opens.
struct Guard {
  // The key that MenuEntries searches by: the screen a menu entry leads to.
  ScreenId screen;
  // May be a gate that guards nothing, since Guards copies rows without filtering; MenuEntries
  // tests it with Gated before use.
  StoreGate gate;
};
// Flattens four sources into one list, so that MenuEntries can search by screen without knowing
// which store a screen belongs to. Three are tables with a gate in each row; jewellery has a
// single screen and gate, held in constants. A new gated store section must be added here, or its
// menu entry is exported without the gate.
std::vector<Guard> Guards() {
  std::vector<Guard> guards;
  for (const CarMenuRow& m : kCarMenus) guards.push_back({m.screen, m.gate});
  for (const AircraftCategoryRow& c : kAircraftCategories) guards.push_back({c.screen, c.gate});
  for (const WeaponClassRow& c : kWeaponClasses) guards.push_back({c.screen, c.gate});
  guards.push_back({kJewelleryScreen, kJewelleryGate});
  return guards;
}

json MenuEntries() {
  // Both lists are built once, before the loop, because they are the same for each menu entry.
  const std::vector<Guard> guards = Guards();
  const std::vector<RankSystem::Gate> gates = RankSystem::Gates();
  json rows = json::array();
  for (const MenuEntryRow& e : kMenuEntries) {
    const ScreenId target = e.target;
    // Takes the first guard that opens the target screen and really has a gate. The Gated test
    // belongs inside the search: a row for the same screen without a gate is passed over and
    // cannot hide a gated one further on.
    const auto guard = std::find_if(guards.begin(), guards.end(),
                                    [target](const Guard& g) { return g.screen == target && Gated(g.gate); });
    json gate = nullptr, gateAction = nullptr;
    // Starts with the entry's own lock icon, which may be null, and is replaced below if a guard
    // is found. An entry with no guard can therefore still export a lock icon while its "gate" is
    // null.
    json lockIcon = Text(e.lockIcon);
    if (guard != guards.end()) {
      const std::string operation = guard->gate.operation;
      // The store tables and the rank system each hold their own list of gates. If a store names
      // an operation that the rank system does not list, the exported action would point at
      // nothing, so the export stops with the operation's name in the message.
      if (std::none_of(gates.begin(), gates.end(), [&](const RankSystem::Gate& g) { return g.operation == operation; }))
        throw std::logic_error("the rank system has no gate " + operation);
      // From here the guard found in the store tables decides all three values, including the lock
      // icon, which overrides the one in the menu row.
      gate = operation;
      gateAction = engine::ActionName(kRankSystemComponent, operation);
      lockIcon = guard->gate.lockIcon;
    }
    rows.push_back({{"menu", ScreenInfo(e.menu).name},
                    {"label", e.label},
                    {"target", ScreenInfo(target).name},
                    {"button", EntryButtonOf(target)},
                    {"gate", gate},
                    {"gateAction", gateAction},
                    {"lockIcon", lockIcon},
                    {"opener", Text(e.opener)},
                    {"alsoRuns", Text(e.alsoRuns)}});
  }
  return rows;
}

json Businesses() {
  json rows = json::array();
  for (const BusinessRow& b : kBusinesses) {
    const BusinessNames n = NamesOf(b);
    // "operations" holds bare names and "actions" the same names joined to their component, under
    // the same keys. Five of them belong to the companies component but "upgrade" belongs to the
    // company upgrades component, so the prefix cannot be applied in one sweep as Actions does for
    // other stores.
    rows.push_back({{"stem", b.stem},
                    {"name", b.buyName},
                    {"ownedName", b.ownedName},
                    {"cost", b.cost},
                    {"upgradeCompleteIcon", n.upgradeCompleteIcon},
                    {"operations",
                     {{"buy", n.buy},
                      {"openBuy", n.openBuy},
                      {"closeBuy", n.closeBuy},
                      {"openSell", n.openSell},
                      {"closeSell", n.closeSell},
                      {"upgrade", n.upgrade}}},
                    {"actions",
                     {{"buy", engine::ActionName(kCompaniesComponent, n.buy)},
                      {"openBuy", engine::ActionName(kCompaniesComponent, n.openBuy)},
                      {"closeBuy", engine::ActionName(kCompaniesComponent, n.closeBuy)},
                      {"openSell", engine::ActionName(kCompaniesComponent, n.openSell)},
                      {"closeSell", engine::ActionName(kCompaniesComponent, n.closeSell)},
                      {"upgrade", engine::ActionName(kCompanyUpgradesComponent, n.upgrade)}}},
                    {"widgets",
                     {{"icon", n.icon},
                      {"buyButton", n.buyButton},
                      {"closeButton", n.closeButton},
                      {"mainButton", n.mainButton},
                      {"ownedIcon", n.ownedIcon},
                      {"ownedButton", n.ownedButton},
                      {"sellIcon", n.sellIcon},
                      {"closeSellButton", n.closeSellButton},
                      {"upgradeBtnActive", n.upgradeBtnActive},
                      {"upgradeStars", n.upgradeStars},
                      {"upgradeButton", n.upgradeButton},
                      {"upgradeButtonDisplay", n.upgradeButtonDisplay},
                      {"upgradeTimeDisplay", n.upgradeTimeDisplay}}},
                    {"screenStars", n.screenStars},
                    {"myStars", n.myStars}});
  }
  return rows;
}

// Actions reuses this object's keys, so a key added or renamed here changes both "operations" and
// "actions" for cars, aircraft, jewels and safe houses.
json Operations(const ItemOperations& o) {
  return {{"buy", o.buy},           {"openBuy", o.openBuy},     {"closeBuy", o.closeBuy},
          {"openSell", o.openSell}, {"closeSell", o.closeSell}, {"selected", o.selected}};
}

// A dealer's vehicle: its widgets and the actions its buttons run, named as the dealer names them.
json Widgets(const VehicleWidgets& w) {
  json out = {{"forSale", w.forSale},   {"ownedIcon", w.ownedIcon},       {"selectedMark", w.selectedMark},
              {"my", w.my},             {"equiptedButton", w.equiptedButton}, {"buyIcon", w.buyIcon},
              {"buyButton", w.buyButton}, {"closeBuyButton", w.closeBuyButton}, {"sellIcon", w.sellIcon},
              {"closeSellButton", w.closeSellButton}, {"selectedCar", w.selectedCar}};
  // An empty sellButton leaves the key out altogether, unlike other optional values in this
  // export, which appear as null. A reader must check that the key exists before using it.
  if (!w.sellButton.empty()) out["sellButton"] = w.sellButton;
  return out;
}

// Shared by the cars, the aircraft and both on-foot entries, so that "escape" has the same shape
// in all of them.
json Escape(const EscapeEntryNames& n) { return {{"entry", n.entry}, {"inUse", n.inUse}}; }

json Actions(const char* who, const ItemOperations& o) {
  // Begins as a copy of the bare operations and is then rewritten in place. Iterating over a JSON
  // object by reference yields its values and not its keys, so "buy" stays the key while its value
  // changes from the operation name to the full action. get throws if a value is not a string, so
  // a null operation must not be put into Operations.
  json out = Operations(o);
  for (auto& operation : out) operation = engine::ActionName(who, operation.get<std::string>());
  return out;
}

// On foot: its name and rating, its widgets and the actions of its buttons.
template <class Row>
json OnFoot(const char* who, const Row& row, const OnFootWidgetNames& w, const EscapeEntryNames& escape) {
  // Row is a template parameter so that kCarOnFoot and kAircraftOnFoot can share this code without
  // a common type. All that is asked of a row is its stem, name and bar.
  const char* stem = row.stem;
  json actions = json::object();
  // Only the first element spells out std::pair. That fixes the element type of the list, and the
  // plain braces after it convert to the same type; without it the loop would not compile. On foot
  // there is nothing to buy, so just these three operations are exported.
  for (const auto& [key, op] : {std::pair{"selected", StoreOperation::Selected},
                                {"openSell", StoreOperation::OpenSellScreen},
                                {"closeSell", StoreOperation::CloseSellScreen}})
    actions[key] = engine::ActionName(who, StoreOperationName(op, stem));
  return {{"name", row.name},
          {"bar", row.bar},
          {"widgets",
           {{"selectedMark", w.selectedMark}, {"equiptedButton", w.equiptedButton}, {"my", w.my},
            {"sellIcon", w.sellIcon}, {"selectedCar", w.selectedCar}, {"closeSellButton", w.closeSellButton}}},
          {"actions", actions},
          {"escape", Escape(escape)}};
}

// The vehicles with the panel of the menu that lists each.
json Cars() {
  json rows = json::array();
  // A car without a sellName exports its ordinary name there, so "sellName" is never null and a
  // reader needs no fallback. "menu" takes two lookups: the car's menu gives a screen, and that
  // screen's row gives the panel.
  for (const CarRow& c : kCars)
    rows.push_back({{"stem", c.stem},
                    {"name", c.name},
                    {"sellName", c.sellName ? c.sellName : c.name},
                    {"bar", c.bar},
                    {"cost", c.cost},
                    {"menu", ScreenInfo(CarMenuOf(c.menu).screen).panel},
                    {"operations", Operations(OperationsOf(c))},
                    {"widgets", Widgets(WidgetsOf(c))},
                    {"actions", Actions(kCarDealer, OperationsOf(c))},
                    {"escape", Escape(CarEscapeEntryOf(c.stem))}});
  return rows;
}

json AircraftRows() {
  json rows = json::array();
  // Follows the shape of Cars, with two differences: the panel of the listing screen is called
  // "section" and is found through the aircraft's category, and there is no separate selling name.
  for (const AircraftRow& a : kAircraftTypes)
    rows.push_back({{"stem", a.stem},
                    {"name", a.name},
                    {"bar", a.bar},
                    {"cost", a.cost},
                    {"section", ScreenInfo(AircraftCategoryOf(a.category).screen).panel},
                    {"operations", Operations(OperationsOf(a))},
                    {"widgets", Widgets(WidgetsOf(a))},
                    {"actions", Actions(kAircraftDealer, OperationsOf(a))},
                    {"escape", Escape(AircraftEscapeEntryOf(a.stem))}});
  return rows;
}

json DrivingQuestions() {
  json rows = json::array();
  // The question rows are copied unchanged, so "right" has to be read by the same convention the
  // table uses for its answers.
  for (const DrivingQuestionRow& q : kDrivingQuestions)
    rows.push_back({{"panel", q.panel}, {"question", q.question}, {"answers", q.answers}, {"right", q.right}});
  return rows;
}

json AmmoClasses() {
  json rows = json::array();
  for (const AmmoClassRow& a : kAmmoClasses) {
    // The overloads of WidgetsOf and OperationsOf are chosen by the row's type. Ammunition has no
    // selling side: its three actions open the purchase, close it and carry it out.
    const AmmoWidgets w = WidgetsOf(a);
    const AmmoOperations o = OperationsOf(a);
    rows.push_back({{"stem", a.stem},
                    {"name", a.name},
                    {"widgets",
                     {{"inputField", w.inputField},
                      {"activateInputField", w.activateInputField},
                      {"buyButton", w.buyButton},
                      {"activateBuyButton", w.activateBuyButton},
                      {"activateCloseButton", w.activateCloseButton}}},
                    {"actions",
                     {{"openBuy", engine::ActionName(kGunStoreComponent, o.openBuy)},
                      {"closeBuy", engine::ActionName(kGunStoreComponent, o.closeBuy)},
                      {"buy", engine::ActionName(kGunStoreComponent, o.buy)}}}});
  }
  return rows;
}

json WeaponClasses() {
  json rows = json::array();
  // A class that uses no ammunition has an empty optional, which must be tested before it is
  // dereferenced; it exports null. Otherwise "ammo" is the stem of a row in the ammoClasses
  // catalogue.
  for (const WeaponClassRow& c : kWeaponClasses)
    rows.push_back({{"flag", c.flag},
                    {"panel", ScreenInfo(c.screen).panel},
                    {"ammo", c.ammo ? json(AmmoClassOf(*c.ammo).stem) : json(nullptr)}});
  return rows;
}

json Weapons() {
  json rows = json::array();
  for (const WeaponRow& w : kWeapons) {
    const WeaponOperations o = OperationsOf(w);
    const WeaponWidgets x = WidgetsOf(w);
    // The knuckle duster, never sold, has no buy operations: no actions for them.
    const auto store = [](const std::string& op) { return op.empty() ? json(nullptr) : json(engine::ActionName(kGunStoreComponent, op)); };
    // The same missing operation looks different in two places: "operations" keeps the empty
    // string, while "actions" has null because of the check in store. "weaponClass" is the
    // enumerator's number, so reordering that enum changes the export. An ammo display with an
    // empty name is also written as null. Selecting runs on the weapons component, while buying
    // and selling run on the gun store.
    rows.push_back({{"stem", w.stem},
                    {"lowerStem", FieldStemOf(w)},
                    {"name", w.name},
                    {"sold", w.type.has_value()},
                    {"cost", w.cost},
                    {"weaponClass", static_cast<int>(w.weaponClass)},
                    {"ammoLabelStem", engine::Spelled(w.ammoLabelStem, w.stem)},
                    {"operations", {{"buy", o.buy}, {"openBuy", o.openBuy}, {"closeBuy", o.closeBuy},
                                    {"openSell", o.openSell}, {"closeSell", o.closeSell}, {"select", o.select}}},
                    {"widgets",
                     {{"forSale", x.forSale},
                      {"ownedIcon", x.ownedIcon},
                      {"buyIcon", x.buyIcon},
                      {"buyButton", x.buyButton},
                      {"closeBuyButton", x.closeBuyButton},
                      {"sellIcon", x.sellIcon},
                      {"closeSellButton", x.closeSellButton},
                      {"selected", x.selected},
                      {"myEntry", x.myEntry},
                      {"equiptedButton", x.equiptedButton},
                      {"myAmmoDisplay", x.myAmmoDisplay.empty() ? json(nullptr) : json(x.myAmmoDisplay)},
                      {"mySelectedAmmoDisplay", x.mySelectedAmmoDisplay.empty() ? json(nullptr) : json(x.mySelectedAmmoDisplay)},
                      {"fightEntry", x.fightEntry},
                      {"fightSelected", x.fightSelected}}},
                    {"actions",
                     {{"buy", store(o.buy)},
                      {"openBuy", store(o.openBuy)},
                      {"closeBuy", store(o.closeBuy)},
                      {"openSell", store(o.openSell)},
                      {"closeSell", store(o.closeSell)},
                      {"select", engine::ActionName(kWeaponsComponent, o.select)}}}});
  }
  return rows;
}

// The overload for jewels and safe houses, chosen by argument type over the one for vehicles. It
// always writes the same eight keys, with none left out.
json Widgets(const ItemWidgets& w) {
  return {{"mainButton", w.mainButton}, {"ownedIcon", w.ownedIcon},     {"icon", w.icon},
          {"buyButton", w.buyButton},   {"closeButton", w.closeButton}, {"ownedButton", w.ownedButton},
          {"sellIcon", w.sellIcon},     {"closeSellButton", w.closeSellButton}};
}

json Jewels() {
  json rows = json::array();
  // The nested conditional tests for Watch and then Ring and calls anything else "necklace", so a
  // further kind of jewel would be exported under that word until it gets its own test.
  for (const JewelRow& j : kJewels)
    rows.push_back({{"stem", j.stem},
                    {"name", j.name},
                    {"cost", j.cost},
                    {"kind", j.kind == JewelKind::Watch ? "watch" : j.kind == JewelKind::Ring ? "ring" : "necklace"},
                    {"operations", Operations(OperationsOf(j))},
                    {"widgets", Widgets(WidgetsOf(j))},
                    {"actions", Actions(kJewelleryStoreComponent, OperationsOf(j))}});
  return rows;
}

json SafeHouses() {
  json rows = json::array();
  // "gate" is a full object or null, as built by Gate. This differs from the labs, which list only
  // the gate's action among their others.
  for (const SafeHouseRow& h : kSafeHouses)
    rows.push_back({{"stem", h.stem},
                    {"name", h.name},
                    {"cost", h.cost},
                    {"gate", Gate(h.gate)},
                    {"operations", Operations(OperationsOf(h))},
                    {"widgets", Widgets(WidgetsOf(h))},
                    {"actions", Actions(kResidentialComponent, OperationsOf(h))}});
  return rows;
}

json SafeHouseStoredOrder() {
  json stems = json::array();
  // Follows the order of kSafeHouseStoredOrder, which is kept apart from the table order used by
  // SafeHouses. Position carries the meaning here, so the list must not be sorted; the stems tie
  // each place back to its safe house.
  for (SafeHouseType t : kSafeHouseStoredOrder) stems.push_back(SafeHouseOf(t).stem);
  return stems;
}

// The crime list's entries: every job category's job button and the action that starts its job,
// and for one behind a rank its lock icon, risk box and the gate its button calls first.
json CrimeEntries() {
  json rows = json::array();
  for (const JobCategoryRow& c : kJobCategories) {
    const JobCategoryNames n = NamesOf(c);
    // Rank::Nobody stands for no requirement. This one flag controls the lock icon, the risk box
    // and the gate action, so they are all present or all null, while the job button and the start
    // action are there in either case.
    const bool gated = c.unlockRank != Rank::Nobody;
    rows.push_back({{"stem", c.stem},
                    {"label", c.entryLabel},
                    {"button", n.jobButton},
                    {"lockIcon", gated ? json(n.lockIcon) : json(nullptr)},
                    {"riskBox", gated ? json(n.riskBox) : json(nullptr)},
                    {"actions",
                     {{"start", engine::ActionName(kCrimeJobsComponent, n.startAction)},
                      {"gate", gated ? json(engine::ActionName(kRankSystemComponent, n.gate)) : json(nullptr)}}}});
  }
  return rows;
}

// The one-step crimes: their entries, operations and carry-out buttons.
json EnemyKinds() {
  json rows = json::array();
  // Nothing is derived for these rows: "operation" stays a bare name, and no action is built from
  // it.
  for (const Enemys::KindRow& k : Enemys::kKinds)
    rows.push_back({{"operation", k.operation}, {"name", k.name}, {"icon", k.icon}, {"sprite", k.sprite}});
  return rows;
}

json SimpleCrimes() {
  json rows = json::array();
  for (const SimpleCrimeRow& c : kSimpleCrimes) {
    const SimpleCrimeNames n = NamesOf(c);
    // "band" is written as the enumerator's number, so a reader depends on the order of that enum.
    // Opening the panel and carrying out the crime are separate operations on the same component,
    // each with its own button.
    rows.push_back({{"stem", c.stem},
                    {"title", c.title},
                    {"band", static_cast<int>(c.band)},
                    {"doButton", n.doButton},
                    {"entryButton", n.entryButton},
                    {"actions",
                     {{"openPanel", engine::ActionName(kSimpleCrimesComponent, n.panelOperation)},
                      {"carryOut", engine::ActionName(kSimpleCrimesComponent, n.carryOut)}}}});
  }
  return rows;
}

json LegalJobRows() {
  json rows = json::array();
  for (const LegalJobRow& j : kLegalJobs) {
    const LegalJobNames n = NamesOf(j);
    // A job has one button and icon as an offer and another pair as the player's own job, with a
    // different opening action for each. Applying is a third action; all three run on the legal
    // jobs component.
    rows.push_back({{"stem", j.stem},
                    {"name", j.name},
                    {"offerButton", n.offerButton},
                    {"myJobButton", n.myJobButton},
                    {"applyButton", n.applyButton},
                    {"icon", n.icon},
                    {"myIcon", n.myIcon},
                    {"salaryDisplay", n.salaryDisplay},
                    {"actions",
                     {{"open", engine::ActionName(kLegalJobsComponent, n.openOp)},
                      {"openMy", engine::ActionName(kLegalJobsComponent, n.openMyOp)},
                      {"apply", engine::ActionName(kLegalJobsComponent, n.applyOp)}}}});
  }
  return rows;
}

json Gates() {
  json rows = json::array();
  for (const RankSystem::Gate& g : RankSystem::Gates()) {
    // Stays null for gates on a screen, a car or a crime, where the kind and the screen are all
    // that is exported.
    json item = nullptr;
    // g.item is a plain value whose meaning depends on the kind, so it may be cast to a lab type
    // only after this test, and to a safe house type only after the next one. A gate has a single
    // kind, so at most one of the two lines sets the item.
    if (g.kind == RankSystem::GateKind::Lab) item = LabStem(LabOf(static_cast<DrugLabType>(g.item)));
    if (g.kind == RankSystem::GateKind::SafeHouse) item = SafeHouseOf(static_cast<SafeHouseType>(g.item)).stem;
    rows.push_back({{"operation", g.operation},
                    {"action", engine::ActionName(kRankSystemComponent, g.operation)},
                    {"rank", RankOf(g.rank).stem},
                    {"kind", GateKindName(g.kind)},
                    {"screen", ScreenInfo(g.screen).name},
                    {"item", item}});
  }
  return rows;
}

// Each rating's pictures by the rating's prefix: {"buySpeedBar": ["buySpeedBar1", ...], ...}.
json Ratings() {
  json ratings = json::object();
  // The prefix is the key, so two ratings with the same prefix would leave just the later one.
  // nlohmann::json keeps object keys sorted, which means the table's order is lost here, unlike in
  // the catalogues built as arrays.
  for (const RatingRow& r : kRatings) ratings[r.prefix] = RatingBarsOf(r);
  return ratings;
}

json Locks() {
  json rows = json::array();
  // Each lock is paired with the stem of the rank that opens it, the same stem that the ranks
  // catalogue uses.
  for (const RankSystem::Lock& l : RankSystem::Locks())
    rows.push_back({{"name", l.name}, {"rank", RankOf(l.rank).stem}});
  return rows;
}

// Serves both the cash displays and the scroll lists, which differ only in the list passed in. A
// placement without a panel exports null for it.
json Placements(const std::vector<UiTextManager::Placement>& placements) {
  json rows = json::array();
  for (const UiTextManager::Placement& p : placements)
    rows.push_back({{"name", p.name}, {"panel", Text(p.panel)}, {"labelled", p.labelled}});
  return rows;
}

json CharacterSets() {
  json rows = json::array();
  // Derives the button and the action from a single operation name, so the two cannot drift apart.
  // The type is written out because a lambda cannot deduce its return type from a bare braced
  // list.
  const auto control = [](const char* operation) {
    return json{{"button", ButtonOf(operation)}, {"action", engine::ActionName(kPlayerPickerComponent, operation)}};
  };
  // "stem" is filled from the row's content field. The four controls are objects with a button and
  // an action each, not plain strings like the fields above them.
  for (const CharacterSetRow& s : kCharacterSets)
    rows.push_back({{"stem", s.content},
                    {"tab", s.tab},
                    {"panel", s.panel},
                    {"preview", s.preview},
                    {"dice", s.dice},
                    {"firstField", s.firstField},
                    {"lastField", s.lastField},
                    {"next", control(s.next)},
                    {"previous", control(s.previous)},
                    {"random", control(s.random)},
                    {"select", control(s.select)}});
  return rows;
}

json SocialLinks() {
  json rows = json::array();
  for (const SocialLinkRow& r : kSocialLinks) {
    const SocialLinkNames n = NamesOf(r);
    // The double braces matter for an object with a single key: {{"button", x}} gives an object,
    // while {"button", x} would give an array of two strings.
    rows.push_back({{"stem", r.stem}, {"label", r.label}, {"widgets", {{"button", n.button}}}, {"actions", {{"open", n.open}}}});
  }
  return rows;
}

json CharacterShownOn() {
  json rows = json::array();
  for (const auto& c : kCharacterShownOn) rows.push_back({{"panel", c.panel}, {"portrait", c.portrait}, {"name", c.name}});
  return rows;
}

json LawyerRows() {
  json rows = json::array();
  for (const LawyerRow& l : kLawyers) {
    const LawyerNames n = NamesOf(l);
    // "name" appears at two levels: at the top it is the lawyer's own name, and under "widgets" it
    // is the name of the widget. The actions are taken from NamesOf without a call to
    // engine::ActionName.
    rows.push_back({{"stem", l.stem},
                    {"name", l.name},
                    {"portrait", l.portrait},
                    {"widgets",
                     {{"mainBtn", n.mainBtn},
                      {"name", n.name},
                      {"successRate", n.successRate},
                      {"monthlyCost", n.monthlyCost},
                      {"myMainBtn", n.myMainBtn},
                      {"myName", n.myName},
                      {"icon", n.icon},
                      {"myIcon", n.myIcon},
                      {"hireButton", n.hireButton}}},
                    {"actions", {{"hire", n.hire}, {"setPopUp", n.setPopUp}, {"setMyPopUp", n.setMyPopUp}}}});
  }
  return rows;
}

json Achievements() {
  json rows = json::array();
  // The status widget's name is derived from the row by StatusTextOf, and the rest is copied from
  // the table.
  for (const AchievementRow& a : kAchievements)
    rows.push_back({{"identifier", a.identifier}, {"title", a.title}, {"widgets", {{"status", StatusTextOf(a)}}}});
  return rows;
}

// The streak strip's days, day 1 first, with each day's widgets.
json DailyRewardDays() {
  json days = json::array();
  // DayWidgetsOf counts from zero, so index 0 is day 1 and the last index is kDailyRewardDays - 1.
  // The rows carry no day number; a reader has to take it from the position.
  for (std::size_t i = 0; i < kDailyRewardDays; ++i) {
    const DayWidgetNames w = DayWidgetsOf(i);
    days.push_back({{"widgets",
                     {{"claimed", w.claimed}, {"current", w.current}, {"unclaimed", w.unclaimed},
                      {"rewardText", w.rewardText}}}});
  }
  return days;
}

}  // namespace

// Builds the whole export afresh on each call. An exception from any builder passes straight
// through, so a caller gets either the complete object or nothing.
json ExportCatalogues() {
  // The order written here does not reach the output, because nlohmann::json sorts object keys;
  // readers must look catalogues up by key. The two on-foot entries are single objects beside the
  // car and aircraft arrays, since they have no cost or buying names to fill a normal row. The
  // test and licence costs are plain values.
  return {{"drugs", Drugs()},
          {"cities", Cities()},
          {"gangPortraits", GangPortraits()},
          {"labs", Labs()},
          {"starWords", kStarWords},
          {"ranks", Ranks()},
          {"screens", Screens()},
          {"achievements", Achievements()},
          {"dailyRewardDays", DailyRewardDays()},
          {"menuEntries", MenuEntries()},
          {"businesses", Businesses()},
          {"cars", Cars()},
          {"carOnFoot", OnFoot(kCarDealer, kCarOnFoot, kCarOnFootWidgets, CarEscapeEntryOf(kCarOnFoot.stem))},
          {"aircraft", AircraftRows()},
          {"aircraftOnFoot", OnFoot(kAircraftDealer, kAircraftOnFoot, kAircraftOnFootWidgets, AircraftEscapeEntryOf(kAircraftOnFoot.stem))},
          {"drivingQuestions", DrivingQuestions()},
          {"drivingTestCost", DrivingLicence::kCost},
          {"pilotLicenceCost", AircraftLicence::kCost},
          {"ammoClasses", AmmoClasses()},
          {"safeHouses", SafeHouses()},
          {"weaponClasses", WeaponClasses()},
          {"weapons", Weapons()},
          {"jewels", Jewels()},
          {"safeHouseStoredOrder", SafeHouseStoredOrder()},
          {"crimeEntries", CrimeEntries()},
          {"simpleCrimes", SimpleCrimes()},
          {"legalJobs", LegalJobRows()},
          {"enemyKinds", EnemyKinds()},
          {"wantedStars", WantedStars()},
          {"gates", Gates()},
          {"locks", Locks()},
          {"ratingBars", Ratings()},
          {"cashDisplays", Placements(UiTextManager::CashDisplayPlacements())},
          {"scrollLists", Placements(UiTextManager::ScrollListPlacements())},
          {"characterSets", CharacterSets()},
          {"characterShownOn", CharacterShownOn()},
          {"socialLinks", SocialLinks()},
          {"lawyers", LawyerRows()}};
}

}  // namespace app
