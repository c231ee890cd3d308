#include "crime/RankSystem.h"

#include <string>

#include "core/DrugLabs.h"
#include "core/DrugRumours.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Siblings.h"
#include "crime/GameOverManager.h"
#include "services/AchievementsAndLeaderboards.h"
#include "stores/DrivingLicence.h"
#include "stores/Residential.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "RankSystem";

// What a step shows and submits, in Rank order.
struct StepRow {
  const char* name;
  const char* stem;  // UnlockStreetRat, and the rank's achievement
  const char* flavour;
  const char* iosFlavour;
  const char* unlocks;
  const char* iosUnlocks;
  void (AchievementsAndLeaderboards::*achievement)();
};

const std::array<StepRow, kRankCount> kSteps{{
    {"Nobody", "Nobody", "", "", "", "", nullptr},
    {"Street Rat", "StreetRat",
     "Now ranked to Street Rat! More product hits the market. The city takes note of your ascent. Navigate wisely; "
     "the streets are watching",
     "Now ranked Street Rat! More product hits the market. The city takes note of your ascent. Navigate wisely; the "
     "streets are watching",
     "Unlocked: Standard Cars, Weed Lab, Drug Rumours.", "Unlocked: Standard Cars, Afgan Kush Lab, Drug Rumours.",
     &AchievementsAndLeaderboards::StreetRat},
    {"On The Rise", "OnTheRise",
     "Surging higher, you're now On The Rise! More product floods the market. Your power expands, but so do the "
     "risks. ",
     "Surging higher, you're now On The Rise! More product floods the market. Your power expands, but so do the "
     "risks. ",
     "Unlocked: Handguns, Helicopters & New Crimes.", "Unlocked: Handguns, Helicopters & New Crimes.",
     &AchievementsAndLeaderboards::OnTheRise},
    {"Dealer", "Dealer",
     "A tidal wave of product floods the market, fueling the expansion of your empire. In the relentless pursuit of "
     "power, you seize control of the underworld!",
     "A tidal wave of product floods the market, fueling the expansion of your empire. In the relentless pursuit of "
     "power, you seize control of the underworld!",
     "Unlocked: Shotguns, SMGs, Ecstasy Lab, Ice Lab & Luxury Cars.",
     "Unlocked: Shotguns, SMGs, Blue Dream Lab, G13 Lab & Luxury Cars.", &AchievementsAndLeaderboards::Dealer},
    {"Boss", "Boss",
     "The market's drowning in product, fueling your empire's boom. But, watch out\u2014challenges are hitching a "
     "ride on success.",
     "The market's drowning in product, fueling your empire's boom. But, watch out\u2014challenges are hitching a "
     "ride on success.",
     "Unlocked: Small Planes, Assault Rifles, Cocaine Lab & New Crimes.",
     "Unlocked: Small planes, Assault Rifles, Banana OG Lab & New Crimes.", &AchievementsAndLeaderboards::Boss},
    {"Kingpin", "Kingpin",
     "Finally, you're the Kingpin\u2014the one at the top. The streets are painted with the stories of your rise, not "
     "in ink, but in blood. No more playing games; you're the real deal!",
     "Finally, you're the Kingpin\u2014the one at the top. The streets are painted with the stories of your rise, not "
     "in ink, but in blood. No more playing games; you're the real deal!",
     "Unlocked: Elite Cars, Jet Planes, Sniper Rifles & Jules Jewels.",
     "Unlocked: Elite Cars, Jet Planes, Sniper Rifles & Jules Jewels.", &AchievementsAndLeaderboards::Kingpin},
}};

// Each lock icon and the rank that hides it.
struct LockRow {
  const char* name;
  Rank rank;
};

constexpr std::array<LockRow, 32> kLocks{{
    {"standardCarLockIcon", Rank::StreetRat},     {"midRangeCarsLockIcon", Rank::Dealer},
    {"eliteCarsLockIcon", Rank::Kingpin},         {"helicoptersLockIcon", Rank::OnTheRise},
    {"smallPlanesLockIcon", Rank::Boss},          {"jetPlanesLockIcon", Rank::Kingpin},
    {"handgunsLockIcon", Rank::OnTheRise},        {"shotgunsLockIcon", Rank::Dealer},
    {"smgLockIcon", Rank::Dealer},                {"assaultRifleLockIcon", Rank::Boss},
    {"sniperRifleLockIcon", Rank::Kingpin},       {"weedLabLockIcon", Rank::StreetRat},
    {"ecstasyLabLockIcon", Rank::Dealer},         {"cocaineLabLockIcon", Rank::Boss},
    {"iceLabLockIcon", Rank::Dealer},             {"shackLockIcon", Rank::StreetRat},
    {"motelLockIcon", Rank::OnTheRise},           {"caravanLockIcon", Rank::OnTheRise},
    {"boatHouseLockIcon", Rank::Dealer},          {"studioApartmentLockIcon", Rank::Dealer},
    {"apartmentLockIcon", Rank::Dealer},          {"bungalowLockIcon", Rank::Dealer},
    {"cottageLockIcon", Rank::Boss},              {"houseLockIcon", Rank::Boss},
    {"luxuryApartmentLockIcon", Rank::Boss},      {"penthouseLockIcon", Rank::Boss},
    {"villaLockIcon", Rank::Kingpin},             {"townLockIcon", Rank::Kingpin},
    {"mansionLockIcon", Rank::Kingpin},           {"islandLockIcon", Rank::Kingpin},
    {"jewelsJewelsLockIcon", Rank::Kingpin},      {"gangLockIcon", Rank::Boss},
}};

// The crime-job entries: "<stem>LockIcon" over a locked one, "<stem>RiskBox" once it is open.
constexpr std::array<LockRow, 9> kCrimes{{
    {"robLiquorStore", Rank::OnTheRise},
    {"robHouse", Rank::OnTheRise},
    {"stealCar", Rank::OnTheRise},
    {"extortion", Rank::OnTheRise},
    {"smuggling", Rank::OnTheRise},
    {"kidknapping", Rank::Boss},
    {"robBank", Rank::Boss},
    {"blackMarketArmsDealing", Rank::Boss},
    {"jewelryHeist", Rank::Boss},
}};

// What an unlocked gate opens.
enum class GateKind { Screen, Lab, SafeHouse, Car, Crime };

struct GateRow {
  const char* operation;
  Rank rank;
  const char* word;
  const char* iosWord;  // null: the same on iOS
  GateKind kind;
  ScreenId screen;
  int item;  // the lab's DrugLabType or the safe house's SafeHouseType
};

constexpr std::array<GateRow, 33> kGates{{
    {"ShackRankCheck", Rank::StreetRat, "Shack", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 1},
    {"MotelRankCheck", Rank::OnTheRise, "Motel", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 2},
    {"CaravanRankCheck", Rank::OnTheRise, "Caravan", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 3},
    {"BoatHouseRankCheck", Rank::Dealer, "Boathouse", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 4},
    {"StudioApartmentRankCheck", Rank::Dealer, "Studio Apartment", nullptr, GateKind::SafeHouse,
     ScreenId::BuyResidentialScreen, 5},
    {"ApartmentRankCheck", Rank::Dealer, "Apartment", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 9},
    {"BungalowRankCheck", Rank::Dealer, "Bungalow", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 6},
    {"CottageRankCheck", Rank::Boss, "Cottage", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 7},
    {"HouseRankCheck", Rank::Boss, "House", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 8},
    {"LuxuryApartmentRankCheck", Rank::Boss, "Luxury Apartment", nullptr, GateKind::SafeHouse,
     ScreenId::BuyResidentialScreen, 10},
    {"PenthouseRankCheck", Rank::Boss, "Penthouse", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 11},
    {"VillaRankCheck", Rank::Kingpin, "Villa", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 12},
    {"TownRankCheck", Rank::Kingpin, "Town", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 14},
    {"MansionRankCheck", Rank::Kingpin, "Mansion", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 13},
    {"IslandRankCheck", Rank::Kingpin, "Island", nullptr, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 15},
    {"WeedDrugLabRankCheck", Rank::StreetRat, "Weed Lab", "Afgan Kush Lab", GateKind::Lab, ScreenId::BuyLabScreen, 0},
    {"EcstasyDrugLabRankCheck", Rank::Dealer, "Ecstasy Lab", "Blue Dream Lab", GateKind::Lab, ScreenId::BuyLabScreen, 1},
    {"IceLabDrugLabRankCheck", Rank::Dealer, "Ice Lab", "G13 Lab", GateKind::Lab, ScreenId::BuyLabScreen, 2},
    {"CocaineLabDrugLabRankCheck", Rank::Boss, "Cocaine Lab", "Banana OG Lab", GateKind::Lab, ScreenId::BuyLabScreen, 3},
    {"HandgunRankCheck", Rank::OnTheRise, "Handguns", nullptr, GateKind::Screen, ScreenId::HandgunWeaponsScreen, 0},
    {"ShotgunRankCheck", Rank::Dealer, "Shotguns", nullptr, GateKind::Screen, ScreenId::ShotgunWeaponsScreen, 0},
    {"SubmachinegunRankCheck", Rank::Dealer, "Submachineguns", nullptr, GateKind::Screen,
     ScreenId::SubmachinegunWeaponsScreen, 0},
    {"MachinegunRankCheck", Rank::Boss, "Machineguns", nullptr, GateKind::Screen, ScreenId::MachinegunWeaponsScreen, 0},
    {"SniperRifleRankCheck", Rank::Kingpin, "Sniper Rifles", nullptr, GateKind::Screen,
     ScreenId::SniperRifleWeaponsScreen, 0},
    {"StandardCarRankCheck", Rank::StreetRat, "Standard Cars", nullptr, GateKind::Car, ScreenId::StandardCarMenuScreen, 0},
    {"MidRangeCarRankCheck", Rank::Dealer, "Luxury Cars", nullptr, GateKind::Car, ScreenId::MidRangeCarMenuScreen, 0},
    {"EliteCarRankCheck", Rank::Kingpin, "Elite Cars", nullptr, GateKind::Car, ScreenId::EliteCarMenuScreen, 0},
    {"HelicoptersRankCheck", Rank::OnTheRise, "Helicopters", nullptr, GateKind::Screen, ScreenId::HelicopterScreen, 0},
    {"SmallPlaneRankCheck", Rank::Boss, "Small Planes", nullptr, GateKind::Screen, ScreenId::SmallPlaneScreen, 0},
    {"JetPlaneRankCheck", Rank::Kingpin, "Jet Plane", nullptr, GateKind::Screen, ScreenId::JetPlaneScreen, 0},
    {"JulesJewelsRankCheck", Rank::Kingpin, "Jules Jewels", nullptr, GateKind::Screen, ScreenId::JewleryMenuScreen, 0},
    {"OnTheRiseRankCheck", Rank::OnTheRise, "", nullptr, GateKind::Crime, ScreenId::DoCrimeScreen, 0},
    {"BossRankCheck", Rank::Boss, "", nullptr, GateKind::Crime, ScreenId::DoCrimeScreen, 0},
}};

}  // namespace

void RankSystem::Wire() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, uiAnimationManagerScript, "UiAnimationManager", kWho);
  FindSibling(game, gameOverManagerScript, "GameOverManager", kWho);
  FindSibling(game, gameManagerScript, "GameManager", kWho);
  FindSibling(game, drugRumoursScript, "DrugRumours", kWho);
  FindSibling(game, drugLabsScript, "DrugLabs", kWho);
  FindSibling(game, residentialScript, "Residential", kWho);
  FindSibling(game, achievementsScript, "AchievementsAndLeaderboards", kWho);
  FindSibling(game, drivingLicenceScript, "DrivingLicence", kWho);

  engine::Scene& scene = game.scene;
  rankingDisplayText = &scene.RequireText("rankingDisplayText", kWho);
  rankUpScreenRankDisplay = &scene.RequireText("rankUpScreenRankDisplay", kWho);
  rankUpDisplayText = &scene.RequireText("rankUpDisplayText", kWho);
  unlockedItemDisplayText = &scene.RequireText("unlockedItemDisplayText", kWho);
  rankWarningDisplay = &scene.RequireText("rankWarningDisplay", kWho);
  for (std::size_t s = 0; s < fullStars.size(); ++s)
    fullStars[s] = &scene.RequireObject("fullStar" + std::to_string(s + 1), kWho);
  for (std::size_t b = 0; b < rankBars.size(); ++b)
    rankBars[b] = &scene.RequireObject("rank" + std::to_string(b + 1) + "Bar", kWho);
  lockIcons.clear();
  for (const LockRow& row : kLocks) lockIcons.push_back(&scene.RequireObject(row.name, kWho));
  crimeLockIcons.clear();
  crimeRiskBoxes.clear();
  for (const LockRow& row : kCrimes) {
    crimeLockIcons.push_back(&scene.RequireObject(std::string(row.name) + "LockIcon", kWho));
    crimeRiskBoxes.push_back(&scene.RequireObject(std::string(row.name) + "RiskBox", kWho));
  }

  const std::string prefix = std::string(kWho) + ".";
  for (std::size_t g = 0; g < kGates.size(); ++g)
    game.actions.Register(prefix + kGates[g].operation, [this, g] { RankCheck(g); });
  for (std::size_t r = Index(Rank::StreetRat); r < kRankCount; ++r)
    game.actions.Register(prefix + "Unlock" + kSteps[r].stem, [this, r] { Unlock(static_cast<Rank>(r)); });
}

void RankSystem::ChangeRank() {
  // Each test sees the steps before it, so one evaluation can climb several ranks.
  for (std::size_t rank = 0; rank < kRankCount; ++rank) {
    if (financesScript->netWorth < rankReq[rank] || i != static_cast<int>(rank)) continue;
    if (rank == Index(Rank::Nobody))
      StepToNobody();
    else
      StepTo(rank);
  }
}

void RankSystem::ShowProgress(std::size_t rank) {
  for (std::size_t s = 0; s < fullStars.size(); ++s) fullStars[s]->SetActive(s < rank);
  for (std::size_t b = 0; b < rankBars.size(); ++b) rankBars[b]->SetActive(b <= rank);
}

void RankSystem::StepToNobody() {
  isRank[Index(Rank::Nobody)] = true;
  const std::string line = "Empire Rank: Nobody";
  rankingDisplayText->SetText(line);
  rankUpScreenRankDisplay->SetText(line);
  gameOverManagerScript->rankDisplay->SetText(line);
  ShowProgress(Index(Rank::Nobody));
  for (engine::GameObject* icon : lockIcons) icon->SetActive(true);
  for (engine::GameObject* icon : crimeLockIcons) icon->SetActive(true);
  for (engine::GameObject* box : crimeRiskBoxes) box->SetActive(false);
  drugRumoursScript->hasUnlockedDrugRumours = false;
  i = 1;
}

void RankSystem::StepTo(std::size_t rank) {
  const StepRow& step = kSteps[rank];
  const bool ios = gameManagerScript->isAppleIos;
  isRank[rank - 1] = false;
  isRank[rank] = true;
  const std::string line = std::string("Empire Rank: ") + step.name;
  rankingDisplayText->SetText(line);
  rankUpScreenRankDisplay->SetText(line);
  rankUpDisplayText->SetText(ios ? step.iosFlavour : step.flavour);
  unlockedItemDisplayText->SetText(ios ? step.iosUnlocks : step.unlocks);
  gameOverManagerScript->rankDisplay->SetText(std::string("<b>Empire Rank:</b> ") + step.name);
  ++i;
  ShowProgress(rank);
  for (std::size_t l = 0; l < kLocks.size(); ++l)
    if (Index(kLocks[l].rank) == rank) lockIcons[l]->SetActive(false);
  for (std::size_t c = 0; c < kCrimes.size(); ++c) {
    if (Index(kCrimes[c].rank) != rank) continue;
    crimeLockIcons[c]->SetActive(false);
    crimeRiskBoxes[c]->SetActive(true);
  }
  drugRumoursScript->hasUnlockedDrugRumours = true;
  for (std::size_t r = Index(Rank::StreetRat); r <= rank; ++r) hasUnlocked_[r] = true;
  (achievementsScript->*step.achievement)();
  uiAnimationManagerScript->Open(ScreenId::RankUpScreen);
}

void RankSystem::RankCheck(std::size_t gate) {
  const GateRow& g = kGates[gate];
  if (!HasUnlocked(g.rank)) {
    const bool ios = gameManagerScript->isAppleIos;
    const std::string word = ios && g.iosWord ? g.iosWord : g.word;
    const std::string item = g.kind == GateKind::Crime ? "this <color=red>Crime</color>" : "<color=red>" + word + "</color>";
    rankWarningDisplay->SetText(std::string("Reach Rank: <color=red>") + kSteps[Index(g.rank)].name + "</color> to unlock " +
                                item + " keep making money and level up to reach the next rank.");
    uiAnimationManagerScript->Open(ScreenId::RankNeededScreen);
    return;
  }
  switch (g.kind) {
    case GateKind::Lab:
      uiAnimationManagerScript->Open(g.screen);
      drugLabsScript->OpenBuyLabScreen(static_cast<DrugLabType>(g.item));
      break;
    case GateKind::SafeHouse:
      uiAnimationManagerScript->Open(g.screen);
      residentialScript->OpenBuyScreen(static_cast<SafeHouseType>(g.item));
      break;
    case GateKind::Car:
      uiAnimationManagerScript->Open(drivingLicenceScript->hasDrivingLicence ? g.screen
                                                                              : ScreenId::DrivingLicenceWarningScreen);
      break;
    case GateKind::Screen:
    case GateKind::Crime:
      uiAnimationManagerScript->Open(g.screen);
      break;
  }
}

}  // namespace kolvrane
