#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/Drugs.h"
#include "core/Labs.h"
#include "engine/Game.h"
#include "stores/GunStore.h"
#include "stores/PurchaseInfo.h"

namespace kolvrane {

class Finances;
class GameManager;
class Player;
class Inventory;
class DrugMarket;
class Airport;

inline constexpr std::size_t kScrollListCount = 31;

// The money, inventory and marketplace texts, refreshed every frame, and the animated cash counter.
class UiTextManager : public engine::Component {
 public:
  static constexpr double kCountSeconds = 1.5;

  using Component::Component;
  void Wire() override;
  void Start() override;
  void Update() override;
  void AfterInput() override { UpdateUI(); }

  void InitializeScripts();
  // The per-frame refresh: age, date and space always; money only while allowCashUpdateUI.
  void UpdateUI();
  void Checker();
  void MarketplacePriceAndQtyTextChecker();
  void ListContentScrollReset();

  // The shared drug detail screens; `drug` is the row of the drug catalogue.
  void OpenBuyDrugScreenTextSet(std::size_t drug);
  void CloseBuyDrugScreenTextClear(std::size_t drug);
  void OpenSellDrugScreenTextSet(std::size_t drug);
  void CloseSellDrugScreenTextClear(std::size_t drug);

  void OpenBuyAmmoScreenTextSet(AmmoKind ammo);
  void CloseBuyAmmoScreenTextClear(AmmoKind ammo);

  void OpenBuyLabScreenTextSet(DrugLabType lab);
  void CloseBuyLabScreenTextClear(DrugLabType lab);
  void OpenSellLabScreenTextSet(DrugLabType lab);
  void CloseSellLabScreenTextClear(DrugLabType lab);
  void OpenCollectScreenTextSet(DrugLabType lab);
  void CloseCollectScreenTextClear(DrugLabType lab);

  // Queues a 1.5 s count on a cash display from one amount to another. A display already waiting
  // in the queue is retargeted instead: it will count from its old end to this end.
  void AnimateCashDisplay(engine::Text& cashTextUI, std::int64_t startAmount, std::int64_t endAmount);

  // The cash displays and the scrolling lists in table order, with the panel the scene places
  // each in, for the scene generators; a null panel: inside a group of its own (the home
  // screen's status bar, the marketplace lists).
  struct Placement {
    const char* name;
    const char* panel;
    bool labelled;  // "Cash: $" rather than "$"
  };
  static std::vector<Placement> CashDisplayPlacements();
  static std::vector<Placement> ScrollListPlacements();

  struct AnimationRequest {
    engine::Text* cashTextUI;
    std::int64_t startAmount;
    std::int64_t endAmount;
  };
  // While false the money texts keep their last value; a purchase holds them until its count starts.
  bool allowCashUpdateUI = true;
  std::deque<AnimationRequest> animationQueue;
  bool isAnimating = false;

  Finances* financesScript = nullptr;
  GameManager* gameManagerScript = nullptr;
  Player* playerScript = nullptr;
  Inventory* inventoryScript = nullptr;
  DrugMarket* drugMarketScript = nullptr;
  Airport* airportScript = nullptr;
  GunStore* gunStoreScript = nullptr;

  // Money displays, each showing the cash.
  engine::Text* profileCashDisplay = nullptr;
  engine::Text* cashHomeDisplay = nullptr;
  engine::Text* companyCashDisplay = nullptr;
  engine::Text* residentialCashDisplay = nullptr;
  engine::Text* mainDrugLabCashDisplay = nullptr;
  engine::Text* buyDrugLabCashDisplay = nullptr;
  engine::Text* gunstoreCashDisplay = nullptr;
  engine::Text* micksMotorsCashDisplay = nullptr;
  engine::Text* aircraftCashDisplay = nullptr;
  engine::Text* crimeScreenCashDisplay = nullptr;
  engine::Text* jewlerryStoreCashDisplay = nullptr;
  engine::Text* buyGunCashDisplay = nullptr;
  engine::Text* sellGunCashDisplay = nullptr;
  engine::Text* buyAmmoCashDisplay = nullptr;
  engine::Text* buyCarCashDisplay = nullptr;
  engine::Text* sellCarCashDisplay = nullptr;
  engine::Text* buyAircraftCashDisplay = nullptr;
  engine::Text* sellAircraftCashDisplay = nullptr;
  engine::Text* buyCompanyCashDisplay = nullptr;
  engine::Text* sellCompanyCashDisplay = nullptr;
  engine::Text* buyResidentialCashDisplay = nullptr;
  engine::Text* sellResidentialCashDisplay = nullptr;
  engine::Text* buyJewleryCashDisplay = nullptr;
  engine::Text* sellJewleryCashDisplay = nullptr;
  engine::Text* airportCashDisplay = nullptr;
  engine::Text* visitDoctorsCashDisplay = nullptr;
  engine::Text* takeDrivingTestCashDisplay = nullptr;
  engine::Text* takeAircraftTestCashDisplay = nullptr;
  engine::Text* playLottoCashDisplay = nullptr;
  engine::Text* bribeCopsCashDisplay = nullptr;
  engine::Text* myJobsCashDisplay = nullptr;
  engine::Text* availableJobsCashDisplay = nullptr;
  engine::Text* departuresCashDisplay = nullptr;

  engine::Text* cashBuyMarketplaceDisplay = nullptr;
  engine::Text* cashSellMarketplaceDisplay = nullptr;
  engine::Text* netWorthDisplay = nullptr;
  engine::Text* monthlyIncomeDisplay = nullptr;
  engine::Text* ageDisplay = nullptr;
  engine::Text* dateDisplay = nullptr;
  engine::Text* inventorySpaceText = nullptr;
  engine::Text* inventorySpaceBuyDrugScreenDisplay = nullptr;
  engine::Text* inventorySpaceSellDrugScreenDisplay = nullptr;

  // One row of the buy and sell lists, and the drug's icons on the detail screens.
  struct DrugWidgets {
    engine::GameObject* buyMainMarketIcon = nullptr;
    engine::GameObject* buyWeedMainMarketIcon = nullptr;
    engine::Text* buyDrugNameDisplay = nullptr;
    engine::Text* buyPriceDisplay = nullptr;
    engine::Text* buyQtyDisplay = nullptr;
    engine::GameObject* sellMainMarketIcon = nullptr;
    engine::GameObject* sellWeedMainMarketIcon = nullptr;
    engine::Text* sellDrugNameDisplay = nullptr;
    engine::Text* sellAveragePriceDisplay = nullptr;
    engine::Text* sellQtyDisplay = nullptr;
    engine::GameObject* buyIcon = nullptr;
    engine::GameObject* sellIcon = nullptr;
  };
  std::array<DrugWidgets, kDrugCount> drugs{};

  engine::Text* buyDrugNameDisplay = nullptr;
  engine::Text* buyDrugPriceDisplay = nullptr;
  engine::Text* MaxUnitsCanBuyDisplay = nullptr;
  engine::Text* sellDrugNameDisplay = nullptr;
  engine::Text* sellDrugPriceDisplay = nullptr;
  engine::Text* MaxUnitsCanSellDisplay = nullptr;
  engine::Text* buyAmmoNameDisplay = nullptr;
  engine::Text* buyAmmoPriceDisplay = nullptr;
  engine::Text* MaxAmmoUnitsCanBuyDisplay = nullptr;
  engine::Text* currentAmmoDisplay = nullptr;

  // In DrugLabType order.
  struct LabWidgets {
    engine::Text* labNameDisplay = nullptr;  // the lab list
    engine::Text* myLabsDisplay = nullptr;   // the owned-lab list
    engine::GameObject* collectIcon = nullptr;
  };
  std::array<LabWidgets, kDrugLabCount> labs{};
  engine::Text* buyLabNameDisplay = nullptr;
  engine::Text* sellLabNameDisplay = nullptr;
  engine::Text* collectLabNameDisplay = nullptr;

  engine::Text* mainMenuBottomBarGameNameTextDisplay = nullptr;
  std::array<engine::RectTransform*, kScrollListCount> listContents{};

 private:
  bool Ios() const;
  void ShowOnly(engine::GameObject* DrugWidgets::*icon, std::size_t shown);
  std::string InventorySpaceLine() const;
  engine::Routine ProcessAnimationQueue();
  engine::Routine CountCashAnimation(engine::Text* cashTextUI, std::int64_t startAmount, std::int64_t endAmount);
};

}  // namespace kolvrane
