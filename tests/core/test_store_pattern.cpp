#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Finances.h"
#include "engine/Format.h"
#include "stores/Store.h"
#include "support/Harness.h"
#include "ui/UiAnimationManager.h"
#include "ui/UiTextManager.h"

namespace {

using kolvrane::ScreenId;
using kolvrane::StoreOperation;
using testing_support::Harness;

// A store written on the pattern as the later stores will be: a catalogue and its hooks. Its
// items are equipped, which no lab is, and its refusals warn.
enum class BikeType : std::int32_t { Bmx, RoadBike, Chopper };

struct BikeRow {
  BikeType id;
  const char* stem;
  std::int64_t price;
  float speed;
};
constexpr std::array<BikeRow, 3> kBikes{{{BikeType::Bmx, "Bmx", 1'000, 0.1f},
                                         {BikeType::RoadBike, "RoadBike", 5'000, 0.3f},
                                         {BikeType::Chopper, "Chopper", 20'000, 0.6f}}};
static_assert(engine::RowsInOrder(kBikes));

struct Bike {
  std::int64_t cost = 0;
  bool hasBike = false;
  std::int32_t saveBike = 0;
  bool isBikeSelected = false;
  std::int32_t saveBikeSelected = 0;
  engine::Button* bikeForSale = nullptr;
  engine::GameObject* bikeOwnedIcon = nullptr;
  engine::GameObject* myBike = nullptr;
  engine::GameObject* bikeSelected = nullptr;
  engine::GameObject* buyBikeIcon = nullptr;
  engine::Button* buyBikeButton = nullptr;
  engine::GameObject* sellBikeIcon = nullptr;
  engine::GameObject* selectedBike = nullptr;
};

constexpr kolvrane::StoreSetup<Bike> kBikeStore{
    .item =
        {
            .cost = &Bike::cost,
            .owned = &Bike::hasBike,
            .save = &Bike::saveBike,
            .forSale = &Bike::bikeForSale,
            .ownedMarks = {&Bike::bikeOwnedIcon, &Bike::myBike},
            .buyPicture = &Bike::buyBikeIcon,
            .buyButton = &Bike::buyBikeButton,
            .ownedPicture = &Bike::sellBikeIcon,
            .isSelected = &Bike::isBikeSelected,
            .saveSelected = &Bike::saveBikeSelected,
            .selectedMarks = {&Bike::bikeSelected},
            .selectEntry = &Bike::myBike,
            .ownedScreenSelect = &Bike::selectedBike,
        },
    .ownedValue = &kolvrane::Finances::ownedCarValue,
    .boughtPopUp = ScreenId::RewardScreen,
    .cashDisplay = &kolvrane::UiTextManager::crimeScreenCashDisplay,
    .removal = kolvrane::PopUpRemoval::AfterTheSlide,
    .equips = true,
};

class BikeShop : public kolvrane::Store<BikeType, Bike, 3> {
 public:
  explicit BikeShop(engine::Game& game) : Store(game, bikes, kBikeStore) {}

  void Wire() override {
    WireStore("BikeShop");
    engine::Scene& scene = game.scene;
    for (std::size_t i = 0; i < kBikes.size(); ++i) {
      const std::string s = kBikes[i].stem;
      Bike& b = bikes[i];
      b.cost = kBikes[i].price;
      b.bikeForSale = &scene.RequireButton(s + "ForSale", "BikeShop");
      b.bikeOwnedIcon = &scene.RequireObject(s + "OwnedIcon", "BikeShop");
      b.myBike = &scene.RequireObject("my" + s, "BikeShop");
      b.bikeSelected = &scene.RequireObject(s + "Selected", "BikeShop");
      b.buyBikeIcon = &scene.RequireObject("buy" + s + "Icon", "BikeShop");
      b.buyBikeButton = &scene.RequireButton("buy" + s + "Button", "BikeShop");
      b.sellBikeIcon = &scene.RequireObject("sell" + s + "Icon", "BikeShop");
      b.selectedBike = &scene.RequireObject("selected" + s, "BikeShop");
    }
  }

  std::array<Bike, 3> bikes{};
  float bikeSpeed = 0;  // the equipped bike's

 protected:
  std::string OperationItem(StoreOperation, std::size_t bike) const override { return kBikes[bike].stem; }
  void BuyRefused(std::size_t) override { uiAnimationManagerScript->Open(ScreenId::WarningScreen); }
  void OnSelected(std::size_t bike) override { bikeSpeed = kBikes[bike].speed; }
};

// The shop's part of the scene, laid out as a scene file would; the buttons are bound by name.
void AddShopToScene(engine::Scene& scene) {
  const auto add = [&scene](const std::string& name, const std::string& action = "") {
    engine::GameObject& o = scene.Create(name, nullptr);
    if (action.empty()) return;
    o.button = std::make_unique<engine::Button>(o);
    o.button->actions.push_back("BikeShop." + action);
  };
  for (const BikeRow& row : kBikes) {
    const std::string s = row.stem;
    add(s + "ForSale", "OpenBuy" + s + "Screen");
    add(s + "OwnedIcon");
    add("my" + s, s + "Selected");
    add(s + "Selected");
    add("buy" + s + "Icon");
    add("buy" + s + "Button", "Buy" + s);
    add("sell" + s + "Icon");
    add("selected" + s, s + "Selected");
  }
}

class StorePattern : public ::testing::Test {
 protected:
  StorePattern() {
    AddShopToScene(h.game().scene);
    shop.Wire();
    shop.Start();
  }
  Bike& Of(BikeType b) { return shop.bikes[static_cast<std::size_t>(b)]; }
  bool Run(const std::string& op) { return h.game().actions.Run("BikeShop." + op); }
  void Buy(const std::string& stem) {
    h.Press(stem + "ForSale");
    h.Press("buy" + stem + "Button");
  }
  int Equipped() {
    int n = 0;
    for (const Bike& b : shop.bikes) n += b.isBikeSelected;
    return n;
  }

  Harness h;
  BikeShop shop{h.game()};
  kolvrane::Finances& finances = h.Get<kolvrane::Finances>();
};

// The buy button is set when its screen opens; the purchase asks again as it runs, so cash spent
// since, a second tap or a stale run pays nothing and leaves everything as it was.
TEST_F(StorePattern, APurchaseGoesThroughOnlyWhileItsButtonsConditionsHold) {
  finances.cash = 999;
  h.Press("BmxForSale");
  EXPECT_TRUE(h.Visible("buyBmxIcon"));
  EXPECT_FALSE(h.Visible("buyChopperIcon"));
  EXPECT_FALSE(h.Visible("buyChopperButton"));
  EXPECT_EQ(h.Tap("buyBmxButton").status, 409);

  finances.cash = 1'000;
  h.Press("BmxForSale");
  finances.cash = 999;
  h.Press("buyBmxButton");
  EXPECT_FALSE(Of(BikeType::Bmx).hasBike);
  EXPECT_EQ(Of(BikeType::Bmx).saveBike, 0);
  EXPECT_EQ(finances.cash, 999);
  EXPECT_EQ(finances.ownedCarValue, 0);
  EXPECT_EQ(shop.LastPurchaseInfo.cost, 0);
  EXPECT_TRUE(h.Get<kolvrane::UiTextManager>().allowCashUpdateUI);
  EXPECT_FALSE(h.Visible("rewardScreenIsActive"));
  EXPECT_TRUE(h.Visible("warningScreenIsActive"));
  EXPECT_FALSE(h.Object("buyBmxButton").button->interactable());

  const std::int64_t before = 3'000'000'000;
  finances.cash = before;
  h.Press("BmxForSale");
  h.Press("buyBmxButton");
  EXPECT_TRUE(Of(BikeType::Bmx).hasBike);
  EXPECT_EQ(Of(BikeType::Bmx).saveBike, 1);
  EXPECT_EQ(finances.cash, before - 1'000);
  EXPECT_EQ(finances.ownedCarValue, 1'000);
  EXPECT_FALSE(h.Object("BmxForSale").button->interactable());
  EXPECT_TRUE(h.Visible("BmxOwnedIcon"));
  EXPECT_EQ(shop.LastPurchaseInfo.businessType, BikeType::Bmx);
  EXPECT_EQ(shop.LastPurchaseInfo.prePurchaseCash, before);
  EXPECT_EQ(shop.LastPurchaseInfo.postPurchaseCash, before - 1'000);
  EXPECT_TRUE(h.Visible("rewardScreenIsActive"));

  EXPECT_EQ(h.Tap("buyBmxButton").status, 409);
  EXPECT_TRUE(Run("BuyBmx"));
  EXPECT_EQ(finances.cash, before - 1'000);
  EXPECT_EQ(finances.ownedCarValue, 1'000);
  EXPECT_EQ(shop.LastPurchaseInfo.prePurchaseCash, before);
}

// A purchase equips at once; equipping leaves exactly one item in use and never touches an item
// not owned, nor writes for it.
TEST_F(StorePattern, AtMostOneItemIsInUse) {
  finances.cash = 100'000;
  Of(BikeType::RoadBike).bikeSelected->SetActive(true);  // as the scene may leave a mark of one not owned
  Buy("Bmx");
  EXPECT_TRUE(Of(BikeType::Bmx).isBikeSelected);
  EXPECT_EQ(Of(BikeType::Bmx).saveBikeSelected, 1);
  EXPECT_TRUE(h.Visible("BmxSelected"));
  EXPECT_FALSE(h.Visible("myBmx"));
  EXPECT_EQ(shop.bikeSpeed, 0.1f);

  Buy("Chopper");
  EXPECT_EQ(Equipped(), 1);
  EXPECT_TRUE(Of(BikeType::Chopper).isBikeSelected);
  EXPECT_FALSE(Of(BikeType::Bmx).isBikeSelected);
  EXPECT_EQ(Of(BikeType::Bmx).saveBikeSelected, 0);
  EXPECT_FALSE(h.Visible("BmxSelected"));
  EXPECT_TRUE(h.Visible("myBmx"));
  EXPECT_TRUE(h.Visible("RoadBikeSelected"));
  EXPECT_EQ(shop.bikeSpeed, 0.6f);

  // The owned screen offers the select button of an item not in use only.
  ASSERT_TRUE(Run("OpenSellBmxScreen"));
  EXPECT_TRUE(h.Visible("sellBmxIcon"));
  EXPECT_TRUE(h.Visible("selectedBmx"));
  ASSERT_TRUE(Run("OpenSellChopperScreen"));
  EXPECT_FALSE(h.Visible("sellBmxIcon"));
  EXPECT_FALSE(h.Visible("selectedChopper"));

  h.Press("myBmx");
  EXPECT_EQ(Equipped(), 1);
  EXPECT_TRUE(Of(BikeType::Bmx).isBikeSelected);
  EXPECT_FALSE(h.store().HasPendingChanges());

  h.store().SetInt("pending", 1);
  EXPECT_TRUE(Run("RoadBikeSelected"));
  EXPECT_TRUE(Run("RoadBikeDeSelected"));
  EXPECT_FALSE(Of(BikeType::RoadBike).isBikeSelected);
  EXPECT_TRUE(Of(BikeType::Bmx).isBikeSelected);
  EXPECT_TRUE(h.store().HasPendingChanges());
}

// The shop registered its own pop-up and record: the switcher, which names no store, rolls the
// shop's cash line from the purchase once the pop-up has gone.
TEST_F(StorePattern, ANewStoresPopUpRollsItsOwnRecord) {
  auto& texts = h.Get<kolvrane::UiTextManager>();
  finances.cash = 9'000;
  h.Step();
  Buy("RoadBike");
  finances.cash = 7'000;  // a later payment elsewhere: the roll ends on the purchase's own figure
  h.Step();
  EXPECT_EQ(h.Text("crimeScreenCashDisplay"), "$9,000");
  ASSERT_TRUE(h.game().actions.Run("UiAnimationManager.CloseRewardScreen"));
  // It waits for its slide, as registered: hidden 0.55 s after the close.
  h.Step(32);
  EXPECT_TRUE(h.Visible("rewardScreenIsActive"));
  EXPECT_FALSE(texts.isAnimating);
  h.Step(1);
  EXPECT_FALSE(h.Visible("rewardScreenIsActive"));
  EXPECT_TRUE(texts.isAnimating);
  h.Step(89);
  EXPECT_EQ(h.Text("crimeScreenCashDisplay"), "$4,000");
  EXPECT_TRUE(texts.allowCashUpdateUI);

  // A second record for the same pop-up is a fault of the game's make-up, listed with the others.
  BikeShop second{h.game()};
  second.Wire();
  bool listed = false;
  for (const std::string& p : h.game().scene.problems()) listed |= p.find("OpenRewardScreen") != std::string::npos;
  EXPECT_TRUE(listed);
}

}  // namespace
