#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Game.h"
#include "stores/PurchaseInfo.h"
#include "stores/RatingBars.h"
#include "stores/Store.h"
#include "stores/WeaponTypes.h"

namespace kolvrane {

class Weapons;

inline constexpr std::size_t kAmmoKinds = kAmmoClasses.size();

// One buyable weapon, rows in WeaponType order, which is also the stored order. The per-weapon
// names carry the weapon's stems, written here for the knife.
struct GunStoreWeapon {
  std::int64_t cost = 0;  // knifeCost
  bool has = false;       // hasKnife; changes together with save
  std::int32_t save = 0;  // saveKnife, "PlayerOwnedKnife": 1 once bought
  engine::Button* forSale = nullptr;       // knifeForSale: its entry in its class list
  engine::GameObject* ownedIcon = nullptr;  // knifeOwnedIcon
  // The buy panel.
  engine::GameObject* buyIcon = nullptr;           // buyKnifeIcon
  engine::GameObject* buyButton = nullptr;         // buyKnifeButton
  engine::Button* buyButtonInteractable = nullptr;
  engine::GameObject* closeBuyButton = nullptr;    // closeBuyKnifeButton
  // The owned-weapon panel.
  engine::GameObject* sellIcon = nullptr;         // sellKnifeIcon
  engine::GameObject* closeSellButton = nullptr;  // closeSellKnifeButton
  engine::GameObject* selected = nullptr;         // selectedKnife: equips it; shown while it is not in use
};

// The gun store: 29 weapons bought once and equipped at once through Weapons, the owned-weapon
// panels of all 30, and the ammunition of the five gun classes.
class GunStore : public Store<WeaponType, GunStoreWeapon, kBuyableWeaponCount> {
 public:
  using Weapon = GunStoreWeapon;
  // Far above what play reaches and within what a stored game keeps.
  static constexpr std::int64_t kMaxAmmoHeld = 1'000'000'000;

  explicit GunStore(engine::Game& game);
  void Wire() override;
  void Start() override;
  void Update() override;

  std::array<Weapon, kBuyableWeaponCount> weapons{};
  Weapon& Of(WeaponType type) { return weapons[static_cast<std::size_t>(type)]; }
  bool hasKnuckleDuster = true;
  // Owned, the knuckle duster among them.
  bool Has(WeaponId id) const;

  void WeaponCosts();
  // OpenSellKnifeScreen and its like, the knuckle duster's among them.
  void OpenOwnedWeaponScreen(WeaponId id);
  void CloseOwnedWeaponScreen(WeaponId id);
  // An equip control once its weapon is in use.
  void HideEquipControl(WeaponId id);

  struct Ammo {
    std::int64_t cost = 0;           // handgunAmmoCost: per unit
    std::int64_t held = 0;           // myHandgunAmmo
    std::int64_t inputFieldValue = 0;  // handgunAmmoInputFieldValue: the units typed
    std::int64_t maxUnitsToBuy = 0;  // maxHandgunAmmoUnitsToBuyAmount: what the cash allows
    engine::GameObject* activateInputField = nullptr;  // activateHandgunAmmoInputField
    engine::InputField* inputField = nullptr;          // handgunAmmoInputField
    engine::GameObject* activateBuyButton = nullptr;   // activateHandgunAmmoBuyButton
    engine::Button* buyButton = nullptr;               // handgunAmmoBuyButton
    engine::GameObject* activateCloseButton = nullptr;  // activateCloseHandgunAmmoButton
  };
  std::array<Ammo, kAmmoKinds> ammo{};
  Ammo& AmmoOf(AmmoKind kind) { return ammo[static_cast<std::size_t>(kind)]; }
  std::int64_t cashToSubtract = 0;

  // The ammunition panel: OpenBuyHandgunAmmoScreen, CloseBuyHandgunAmmoScreen, BuyHandgunAmmo,
  // OnValueChangedHandgunAmmo and their like.
  void OpenBuyAmmoScreen(AmmoKind kind);
  // The panel opened by the store's own entry: the class it was left on starts again from an
  // input of 0, however the panel was left.
  void StartAmmoPanel();
  void CloseBuyAmmoScreen(AmmoKind kind);
  void BuyAmmo(AmmoKind kind);
  void OnValueChangedAmmo(AmmoKind kind, const std::string& newText);
  void InitializeInputFieldListeners();
  // What the cash allows now, per unit price, and what the counter still takes.
  std::int64_t AmmoLimit(AmmoKind kind) const;
  void UnitsCalculator();
  void SetAmmoButtonText();

  Weapons* weaponsScript = nullptr;

  // The shared texts of the two panels.
  engine::Text* buyGunNameDisplay = nullptr;
  engine::Text* buyGunPriceDisplay = nullptr;
  engine::Text* buyGunDamageDisplay = nullptr;
  engine::Text* buyGunAccuracyDisplay = nullptr;
  engine::Text* sellGunNameDisplay = nullptr;
  engine::Text* sellGunDamageDisplay = nullptr;
  engine::Text* sellGunAccuracyDisplay = nullptr;
  engine::Text* gunBuyScreenAmmoDisplay = nullptr;
  engine::Text* gunSellScreenAmmoDisplay = nullptr;
  engine::Text* ammoTotalCostText = nullptr;
  // buyDamageBar1 ... buyDamageBar10 and the like: one of each shows on its panel.
  RatingBars buyDamageBars{}, buyAccuracyBars{}, sellDamageBars{}, sellAccuracyBars{};
  // The knuckle duster's owned-weapon panel controls.
  engine::GameObject* sellKnuckleDusterIcon = nullptr;
  engine::GameObject* closeSellKnuckleDusterButton = nullptr;
  engine::GameObject* selectedKnuckleDuster = nullptr;
  // myWeaponsGlock17AmmoDisplay and mySelectedWeaponsGlock17AmmoDisplay, per gun in WeaponId order
  // (null for the melee weapons).
  std::array<engine::Text*, kWeaponCount> myWeaponsAmmoDisplay{};
  std::array<engine::Text*, kWeaponCount> mySelectedWeaponsAmmoDisplay{};

 protected:
  std::string OperationItem(StoreOperation op, std::size_t weapon) const override;
  std::string OperationName(StoreOperation op, std::size_t weapon) const override;
  void FillBuyScreen(std::size_t weapon) override;
  void ClearBuyScreen(std::size_t weapon) override;
  void FillSellScreen(std::size_t weapon) override;
  void ClearSellScreen(std::size_t weapon) override;
  void OnBought(std::size_t weapon) override;
  void ReportPurchase(std::size_t weapon) override;

 private:
  void FillOwnedPanel(WeaponId id);
  void ClearOwnedPanel();
  std::string CurrentAmmoLine(const WeaponRow& w) const;
  // The class's texts, limit and controls on the panel, with nothing typed.
  void FillAmmoPanel(AmmoKind kind);
};

}  // namespace kolvrane
