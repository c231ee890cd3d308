/*
 * Runs the gun store: weapons bought once, the panels for owned weapons and ammunition sold by
 * class. The shared Store base is handed the weapons array with a table of field pointers, and the
 * overrides here fill and clear its panels. The catalogue kWeapons starts with the knuckle duster,
 * which has no row in weapons, so weapons[i] pairs with kWeapons[i + 1] throughout. Wire must find
 * the widgets and Start must load the prices before anything can be sold. After that Update
 * refreshes the ammunition limits and labels, while typing and buying act on the amount kept in
 * each Ammo entry.
 */
#include "stores/GunStore.h"

#include <algorithm>
#include <limits>

#include "core/DrugMarket.h"
#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"
#include "stores/Weapons.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace kolvrane {

namespace {

// Passed to every scene lookup and also used as the prefix of the action names, so changing it
// renames every action registered here.
constexpr const char* kWho = kGunStoreComponent;

// Tells the base which GunStoreWeapon field plays which part. The equip control, selected, has no
// entry: the owned-panel methods here show and hide it themselves.
constexpr StoreSetup<GunStoreWeapon> kGunStore{
    .item =
        {
            .cost = &GunStoreWeapon::cost,
            .owned = &GunStoreWeapon::has,
            .save = &GunStoreWeapon::save,
            .forSale = &GunStoreWeapon::forSale,
            .ownedMarks = {&GunStoreWeapon::ownedIcon},
            .buyPicture = &GunStoreWeapon::buyIcon,
            .buyButton = &GunStoreWeapon::buyButtonInteractable,
            .buyControls = {&GunStoreWeapon::closeBuyButton},
            .ownedPicture = &GunStoreWeapon::sellIcon,
            .ownedControls = {&GunStoreWeapon::closeSellButton},
        },
    .ownedValue = &Finances::ownedGunValue,
    .boughtPopUp = ScreenId::WeaponBoughtInfoScreen,
    .cashDisplay = &UiTextManager::gunstoreCashDisplay,
    .removal = PopUpRemoval::AfterTheSlide,
};

// The parts the owned-weapon panel shows of the one weapon it is open for.
constexpr std::array<ItemPart<GunStoreWeapon>, 3> kOwnedPanelParts{
    &GunStoreWeapon::sellIcon, &GunStoreWeapon::closeSellButton, &GunStoreWeapon::selected};

// The class's ammunition panel controls.
constexpr std::size_t kAmmoControlCount = 3;

// Position in the full catalogue, knuckle duster included. It suits the ammunition label arrays,
// which have kWeaponCount entries, but not weapons, which is indexed by WeaponType.
std::size_t WeaponIndex(WeaponId id) { return static_cast<std::size_t>(id); }

// Levels count from 1: level 3 shows bars[2] and hides the rest. Level 0 matches no bar, which is
// how the clearing methods blank a rating.
void ShowBar(const RatingBars& bars, int level) {
  for (std::size_t n = 0; n < bars.size(); ++n) bars[n]->SetActive(static_cast<int>(n) + 1 == level);
}

}  // namespace

// The base constructor runs before the weapons member is initialised, so it may take hold of the
// array but must not read the rows yet.
GunStore::GunStore(engine::Game& game) : Store(game, weapons, kGunStore) {}

// A catalogue row without a type is the knuckle duster, whose ownership is a flag of its own; any
// other weapon is looked up by its WeaponType.
bool GunStore::Has(WeaponId id) const {
  const WeaponRow& w = WeaponOf(id);
  if (!w.type) return hasKnuckleDuster;
  return weapons[static_cast<std::size_t>(*w.type)].has;
}

// ---- Wiring and start. ----

void GunStore::Wire() {
  WireStore(kWho);
  FindSibling(game, weaponsScript, "Weapons", kWho);

  engine::Scene& scene = game.scene;
  const auto text = [&](const std::string& name) { return &scene.RequireText(name, kWho); };
  buyGunNameDisplay = text("buyGunNameDisplay");
  buyGunPriceDisplay = text("buyGunPriceDisplay");
  buyGunDamageDisplay = text("buyGunDamageDisplay");
  buyGunAccuracyDisplay = text("buyGunAccuracyDisplay");
  sellGunNameDisplay = text("sellGunNameDisplay");
  sellGunDamageDisplay = text("sellGunDamageDisplay");
  sellGunAccuracyDisplay = text("sellGunAccuracyDisplay");
  gunBuyScreenAmmoDisplay = text("gunBuyScreenAmmoDisplay");
  gunSellScreenAmmoDisplay = text("gunSellScreenAmmoDisplay");
  ammoTotalCostText = text("ammoTotalCostText");
  buyDamageBars = RequireRatingBars(scene, Rating::BuyDamage, kWho);
  buyAccuracyBars = RequireRatingBars(scene, Rating::BuyAccuracy, kWho);
  sellDamageBars = RequireRatingBars(scene, Rating::SellDamage, kWho);
  sellAccuracyBars = RequireRatingBars(scene, Rating::SellAccuracy, kWho);
  const WeaponWidgets dusterWidgets = WidgetsOf(kWeapons.front());
  sellKnuckleDusterIcon = &scene.RequireImage(dusterWidgets.sellIcon, kWho).gameObject();
  closeSellKnuckleDusterButton = &scene.RequireButton(dusterWidgets.closeSellButton, kWho).gameObject();
  selectedKnuckleDuster = &scene.RequireButton(dusterWidgets.selected, kWho).gameObject();

  // The offset skips the knuckle duster: weapons[0] takes its widgets from kWeapons[1].
  for (std::size_t i = 0; i < kBuyableWeaponCount; ++i) {
    const WeaponWidgets w = WidgetsOf(kWeapons[i + 1]);
    Weapon& x = weapons[i];
    x.forSale = &scene.RequireButton(w.forSale, kWho);
    x.ownedIcon = &scene.RequireImage(w.ownedIcon, kWho).gameObject();
    x.buyIcon = &scene.RequireImage(w.buyIcon, kWho).gameObject();
    x.buyButtonInteractable = &scene.RequireButton(w.buyButton, kWho);
    x.buyButton = &x.buyButtonInteractable->gameObject();
    x.closeBuyButton = &scene.RequireButton(w.closeBuyButton, kWho).gameObject();
    x.sellIcon = &scene.RequireImage(w.sellIcon, kWho).gameObject();
    x.closeSellButton = &scene.RequireButton(w.closeSellButton, kWho).gameObject();
    x.selected = &scene.RequireButton(w.selected, kWho).gameObject();
  }
  for (const WeaponRow& row : kWeapons) {
    const WeaponWidgets w = WidgetsOf(row);
    // A weapon with no ammunition label keeps null in both label arrays, so code that writes to
    // them has to skip it.
    if (w.myAmmoDisplay.empty()) continue;
    myWeaponsAmmoDisplay[WeaponIndex(row.id)] = text(w.myAmmoDisplay);
    mySelectedWeaponsAmmoDisplay[WeaponIndex(row.id)] = text(w.mySelectedAmmoDisplay);
  }

  // The knuckle duster is not sold but has its owned-weapon panel.
  const WeaponOperations duster = OperationsOf(kWeapons.front());
  const std::string prefix = std::string(kWho) + ".";
  game.actions.Register(prefix + duster.openSell, [this] { OpenOwnedWeaponScreen(WeaponId::KnuckleDuster); });
  game.actions.Register(prefix + duster.closeSell, [this] { CloseOwnedWeaponScreen(WeaponId::KnuckleDuster); });
  game.actions.Register(prefix + "WeaponCosts", [this] { WeaponCosts(); });
  game.actions.Register(prefix + "SetAmmoButtonText", [this] { SetAmmoButtonText(); });
  game.actions.Register(prefix + "StartAmmoPanel", [this] { StartAmmoPanel(); });

  for (std::size_t a = 0; a < kAmmoKinds; ++a) {
    const AmmoClassRow& row = kAmmoClasses[a];
    const AmmoWidgets w = WidgetsOf(row);
    Ammo& am = ammo[a];
    am.inputField = &scene.RequireInput(w.inputField, kWho);
    am.activateInputField = &scene.RequireObject(w.activateInputField, kWho);
    am.buyButton = &scene.RequireButton(w.buyButton, kWho);
    am.activateBuyButton = &scene.RequireObject(w.activateBuyButton, kWho);
    am.activateCloseButton = &scene.RequireObject(w.activateCloseButton, kWho);
    // The handlers run long after this loop has ended, so each captures its own copy of the kind.
    // They also hold this, so the store must outlive its registered actions.
    const AmmoKind kind = row.id;
    const AmmoOperations ops = OperationsOf(row);
    game.actions.Register(prefix + ops.openBuy, [this, kind] { OpenBuyAmmoScreen(kind); });
    game.actions.Register(prefix + ops.closeBuy, [this, kind] { CloseBuyAmmoScreen(kind); });
    game.actions.Register(prefix + ops.buy, [this, kind] { BuyAmmo(kind); });
    game.actions.RegisterText(prefix + ops.onValueChanged,
                              [this, kind](const std::string& t) { OnValueChangedAmmo(kind, t); });
  }
  // Has to follow the loop above, which finds the input fields it writes to.
  InitializeInputFieldListeners();
}

// Each field stores the name of an action, not a function. It must be spelled exactly as Wire
// registered it, or typing never reaches OnValueChangedAmmo.
void GunStore::InitializeInputFieldListeners() {
  for (std::size_t a = 0; a < kAmmoKinds; ++a)
    ammo[a].inputField->onValueChanged = std::string(kWho) + "." + OperationsOf(kAmmoClasses[a]).onValueChanged;
}

void GunStore::Start() {
  hasKnuckleDuster = true;
  WeaponCosts();
}

// Until this has run an ammunition price is 0, and AmmoLimit then allows no units.
void GunStore::WeaponCosts() {
  for (std::size_t i = 0; i < kBuyableWeaponCount; ++i) weapons[i].cost = kWeapons[i + 1].cost;
  for (std::size_t a = 0; a < kAmmoKinds; ++a) ammo[a].cost = kAmmoClasses[a].cost;
}

// Keeps maxUnitsToBuy in step with the cash for the next keystroke. The buy button is not judged
// again here, only when the text changes or BuyAmmo runs.
void GunStore::Update() {
  UnitsCalculator();
  SetAmmoButtonText();
}

std::string GunStore::OperationItem(StoreOperation, std::size_t weapon) const { return kWeapons[weapon + 1].stem; }

// The weapon's operations as the catalogue spells them, irregular ones whole.
std::string GunStore::OperationName(StoreOperation op, std::size_t weapon) const {
  const WeaponOperations ops = OperationsOf(kWeapons[weapon + 1]);
  switch (op) {
    case StoreOperation::Buy: return ops.buy;
    case StoreOperation::OpenBuyScreen: return ops.openBuy;
    case StoreOperation::CloseBuyScreen: return ops.closeBuy;
    case StoreOperation::OpenSellScreen: return ops.openSell;
    case StoreOperation::CloseSellScreen: return ops.closeSell;
    default: return StoreOperationName(op, ops.select);
  }
}

// ---- The buy panel. ----

void GunStore::FillBuyScreen(std::size_t i) {
  const WeaponRow& row = kWeapons[i + 1];
  buyGunNameDisplay->SetText(row.name);
  // The price comes from the weapon's own cost field, the one named in the store table, so the
  // panel shows the same figure the base works with.
  buyGunPriceDisplay->SetText(engine::FormatMoney(weapons[i].cost));
  buyGunDamageDisplay->SetText("Damage:");
  ShowBar(buyDamageBars, row.damageBar);
  buyGunAccuracyDisplay->SetText("Accuracy:");
  ShowBar(buyAccuracyBars, row.accuracyBar);
}

// The index is not needed, since all weapons share these texts and bars.
void GunStore::ClearBuyScreen(std::size_t) {
  for (engine::Text* t : {buyGunNameDisplay, buyGunPriceDisplay, buyGunDamageDisplay, buyGunAccuracyDisplay})
    t->SetText("");
  ShowBar(buyDamageBars, 0);
  ShowBar(buyAccuracyBars, 0);
}

// Weapons is keyed by WeaponId, which counts the knuckle duster, so the row index is converted to
// a type and then to an id.
void GunStore::OnBought(std::size_t i) {
  const WeaponId id = IdOf(TypeOf(i));
  weaponsScript->ShowOwned(id);
  weaponsScript->Select(id);
}

// The report depends on the class, not the weapon: a second handgun calls StrapUp again.
void GunStore::ReportPurchase(std::size_t i) {
  AchievementsAndLeaderboards& a = *achievementsAndLeaderboardsScript;
  switch (kWeapons[i + 1].weaponClass) {
    case WeaponClass::Melee: a.LetsFight(); break;
    case WeaponClass::Handgun: a.StrapUp(); break;
    case WeaponClass::Shotgun: a.TheHunt(); break;
    case WeaponClass::AssaultRifle: a.ShootEmUp(); break;
    case WeaponClass::Submachinegun: a.ThisMeansWar(); break;
    case WeaponClass::SniperRifle: a.AmericanSniper(); break;
  }
}

// ---- The owned-weapon panel: the weapon's stats, its class's ammunition and its equip control. ----

void GunStore::FillSellScreen(std::size_t i) { FillOwnedPanel(IdOf(TypeOf(i))); }
void GunStore::ClearSellScreen(std::size_t) { ClearOwnedPanel(); }

// A buyable weapon goes through the base's sell screen. The knuckle duster has no row there, so
// its icon and close button are switched by hand and the same panel is filled directly.
void GunStore::OpenOwnedWeaponScreen(WeaponId id) {
  const WeaponRow& row = WeaponOf(id);
  if (row.type) {
    OpenSellScreen(*row.type);
    return;
  }
  ShowOnly(kOwnedPanelParts, kNoItem);
  sellKnuckleDusterIcon->SetActive(true);
  closeSellKnuckleDusterButton->SetActive(true);
  FillOwnedPanel(id);
}

void GunStore::CloseOwnedWeaponScreen(WeaponId id) {
  const WeaponRow& row = WeaponOf(id);
  if (row.type) {
    CloseSellScreen(*row.type);
    return;
  }
  sellKnuckleDusterIcon->SetActive(false);
  closeSellKnuckleDusterButton->SetActive(false);
  ClearOwnedPanel();
}

void GunStore::FillOwnedPanel(WeaponId id) {
  const WeaponRow& row = WeaponOf(id);
  const bool inUse = weaponsScript->Of(id).isSelected;
  if (row.type) {
    // The knuckle duster's controls share the panel.
    sellKnuckleDusterIcon->SetActive(false);
    closeSellKnuckleDusterButton->SetActive(false);
  }
  // The panel's own close leaves the last weapon's equip control up: only this one's may show.
  selectedKnuckleDuster->SetActive(false);
  for (Weapon& w : weapons) w.selected->SetActive(false);
  // The equipped wording needs both a weapon in use and a row that has one; a null falls back to
  // the plain name.
  sellGunNameDisplay->SetText(inUse && row.sellNameEquipped ? row.sellNameEquipped : row.name);
  sellGunDamageDisplay->SetText("Damage:");
  ShowBar(sellDamageBars, row.damageBar);
  sellGunAccuracyDisplay->SetText("Accuracy:");
  ShowBar(sellAccuracyBars, row.accuracyBar);
  (row.type ? Of(*row.type).selected : selectedKnuckleDuster)->SetActive(!inUse);
  // Written when the panel is filled; SetAmmoButtonText does not refresh this line.
  gunSellScreenAmmoDisplay->SetText(CurrentAmmoLine(row));
}

// Hides every equip control because the panel does not record which weapon it was filled for.
void GunStore::ClearOwnedPanel() {
  for (engine::Text* t : {sellGunNameDisplay, sellGunDamageDisplay, sellGunAccuracyDisplay, gunSellScreenAmmoDisplay})
    t->SetText("");
  ShowBar(sellDamageBars, 0);
  ShowBar(sellAccuracyBars, 0);
  selectedKnuckleDuster->SetActive(false);
  for (Weapon& w : weapons) w.selected->SetActive(false);
}

// Touches the control alone. The title on an open panel stays as it was until FillOwnedPanel runs
// again.
void GunStore::HideEquipControl(WeaponId id) {
  const WeaponRow& row = WeaponOf(id);
  (row.type ? Of(*row.type).selected : selectedKnuckleDuster)->SetActive(false);
}

std::string GunStore::CurrentAmmoLine(const WeaponRow& w) const {
  // Ammunition belongs to the class, so two handguns show the same count; a class without any gets
  // N/A.
  const std::optional<AmmoKind> kind = WeaponClassOf(w.weaponClass).ammo;
  if (!kind) return "Current Ammo: N/A";
  return "Current Ammo: " + std::to_string(ammo[static_cast<std::size_t>(*kind)].held);
}

// ---- Ammunition. ----

std::int64_t GunStore::AmmoLimit(AmmoKind kind) const {
  const Ammo& a = ammo[static_cast<std::size_t>(kind)];
  // A price of 0 would divide by zero below, and cash at or under zero buys nothing.
  if (a.cost <= 0 || financesScript->cash <= 0) return 0;
  // The whole cash counts, and the counter never passes what a stored game keeps.
  const std::int64_t room = std::max<std::int64_t>(kMaxAmmoHeld - a.held, 0);
  // Whole units only: cash of 1,000 at a price of 30 gives 33. With 999,999,990 already held the
  // room is 10, so the limit is 10 instead.
  return std::min(financesScript->cash / a.cost, room);
}

void GunStore::UnitsCalculator() {
  for (std::size_t a = 0; a < kAmmoKinds; ++a) ammo[a].maxUnitsToBuy = AmmoLimit(static_cast<AmmoKind>(a));
}

void GunStore::OpenBuyAmmoScreen(AmmoKind kind) {
  // One comparison covers both ends of the range, since a negative value becomes huge as size_t.
  if (static_cast<std::size_t>(kind) >= kAmmoKinds) return;
  uiAnimationManagerScript->Open(ScreenId::BuyAmmoScreen);
  FillAmmoPanel(kind);
}

// A class left active is found by its input field. BuyAmmo closes the screen with the controls
// still on, so that class is reset here; after CloseBuyAmmoScreen has hidden them, nothing matches
// and nothing happens.
void GunStore::StartAmmoPanel() {
  for (const AmmoClassRow& row : kAmmoClasses)
    if (AmmoOf(row.id).activateInputField->activeSelf()) return FillAmmoPanel(row.id);
}

void GunStore::FillAmmoPanel(AmmoKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  Ammo& a = ammo[i];
  // Computed before the text is set, so the input handler compares against the current cash and
  // not the last Update's.
  a.maxUnitsToBuy = AmmoLimit(kind);
  uiTextManagerScript->OpenBuyAmmoScreenTextSet(kind);
  // Every opening starts from nothing typed: the handler shuts the buy button.
  a.inputField->SetText("0");
  // Set directly too, so the amount is 0 whether or not the text change has reached the handler.
  a.inputFieldValue = 0;
  gunBuyScreenAmmoDisplay->SetText("Ammo: " + engine::FormatN0(a.held));
  for (std::size_t other = 0; other < kAmmoKinds; ++other) {
    // One class's controls on the panel at a time, whichever class was open before.
    for (engine::GameObject* o :
         {ammo[other].activateInputField, ammo[other].activateBuyButton, ammo[other].activateCloseButton})
      o->SetActive(other == i);
  }
}

void GunStore::OnValueChangedAmmo(AmmoKind kind, const std::string& newText) {
  const auto i = static_cast<std::size_t>(kind);
  if (i >= kAmmoKinds) return;
  Ammo& a = ammo[i];
  // Text that does not parse counts as 0 and so fails the check below.
  a.inputFieldValue = ParseQuantity(newText).value_or(0);
  // With cash of 100 and a price of 20 the maximum is 5: typing 5 enables the button with a total
  // of 100, while 6 disables it and shows a total of 0.
  const bool valid = a.inputFieldValue >= 1 && a.inputFieldValue <= a.maxUnitsToBuy;
  a.buyButton->SetInteractable(valid);
  // Multiplied only when valid, so a huge typed number cannot overflow the total.
  ammoTotalCostText->SetText("Total Cost: " + engine::FormatMoney(valid ? a.inputFieldValue * a.cost : 0));
}

void GunStore::BuyAmmo(AmmoKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  if (i >= kAmmoKinds) return;
  Ammo& a = ammo[i];
  const std::int64_t units = a.inputFieldValue;
  // Asked again as it runs: the cash may have moved since the amount was typed, and a second tap
  // finds the amount spent.
  if (!a.buyButton->interactable() || units < 1 || units > AmmoLimit(kind)) {
    a.buyButton->SetInteractable(false);
    return;
  }
  // The limit check above keeps units within cash / cost, so this product cannot exceed the cash
  // and the balance cannot go negative.
  cashToSubtract = units * a.cost;
  // Kept so the display can run from the old balance to the new one; the real cash changes at
  // once.
  const std::int64_t before = financesScript->cash;
  financesScript->cash = before - cashToSubtract;
  a.held += units;
  a.inputFieldValue = 0;
  a.buyButton->SetInteractable(false);
  uiTextManagerScript->AnimateCashDisplay(*uiTextManagerScript->gunstoreCashDisplay, before, financesScript->cash);
  // Only the screen closes. The class's controls stay active, which is what StartAmmoPanel looks
  // for.
  uiAnimationManagerScript->Close(ScreenId::BuyAmmoScreen);
}

// Unlike the close after a purchase, this also clears the texts and hides the class's controls.
void GunStore::CloseBuyAmmoScreen(AmmoKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  if (i >= kAmmoKinds) return;
  Ammo& a = ammo[i];
  uiAnimationManagerScript->Close(ScreenId::BuyAmmoScreen);
  uiTextManagerScript->CloseBuyAmmoScreenTextClear(kind);
  a.inputField->SetText("");
  gunBuyScreenAmmoDisplay->SetText("");
  for (engine::GameObject* o : {a.activateInputField, a.activateBuyButton, a.activateCloseButton}) o->SetActive(false);
}

void GunStore::SetAmmoButtonText() {
  for (const WeaponRow& row : kWeapons) {
    const std::optional<AmmoKind> kind = WeaponClassOf(row.weaponClass).ammo;
    // Also keeps the null labels of melee weapons from being used. Any row whose class has
    // ammunition must therefore name both labels for Wire to find.
    if (!kind) continue;
    const std::int64_t held = ammo[static_cast<std::size_t>(*kind)].held;
    const std::size_t w = WeaponIndex(row.id);
    myWeaponsAmmoDisplay[w]->SetText("Ammo: " + engine::FormatN0(held));
    // The equipped M24's label has always shown its count without separators.
    const bool plain = row.id == WeaponId::M24;
    mySelectedWeaponsAmmoDisplay[w]->SetText("Ammo: " + (plain ? std::to_string(held) : engine::FormatN0(held)));
  }
}

}  // namespace kolvrane
