#include "crime/RankSystem.h"

#include <string>

#include "core/DrugLabs.h"
#include "core/DrugRumours.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "core/Siblings.h"
#include "crime/CrimeJobs.h"
#include "crime/GameOverManager.h"
#include "services/AchievementsAndLeaderboards.h"
#include "stores/DrivingLicence.h"
#include "stores/Residential.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "RankSystem";

// The achievement each rank's step submits.
struct StepAchievement {
  Rank id;
  void (AchievementsAndLeaderboards::*achievement)();
};
constexpr std::array<StepAchievement, kRankCount> kStepAchievements{{
    {Rank::Nobody, nullptr},
    {Rank::StreetRat, &AchievementsAndLeaderboards::StreetRat},
    {Rank::OnTheRise, &AchievementsAndLeaderboards::OnTheRise},
    {Rank::Dealer, &AchievementsAndLeaderboards::Dealer},
    {Rank::Boss, &AchievementsAndLeaderboards::Boss},
    {Rank::Kingpin, &AchievementsAndLeaderboards::Kingpin},
}};
static_assert(engine::RowsInOrder(kStepAchievements));

// Each lock icon and the rank that hides it.
struct LockRow {
  const char* name;
  Rank rank;
};

constexpr std::array<LockRow, 28> kScreenLocks{{
    {"standardCarLockIcon", Rank::StreetRat},     {"midRangeCarsLockIcon", Rank::Dealer},
    {"eliteCarsLockIcon", Rank::Kingpin},         {"helicoptersLockIcon", Rank::OnTheRise},
    {"smallPlanesLockIcon", Rank::Boss},          {"jetPlanesLockIcon", Rank::Kingpin},
    {"handgunsLockIcon", Rank::OnTheRise},        {"shotgunsLockIcon", Rank::Dealer},
    {"smgLockIcon", Rank::Dealer},                {"assaultRifleLockIcon", Rank::Boss},
    {"sniperRifleLockIcon", Rank::Kingpin},       
             
                 {"shackLockIcon", Rank::StreetRat},
    {"motelLockIcon", Rank::OnTheRise},           {"caravanLockIcon", Rank::OnTheRise},
    {"boatHouseLockIcon", Rank::Dealer},          {"studioApartmentLockIcon", Rank::Dealer},
    {"apartmentLockIcon", Rank::Dealer},          {"bungalowLockIcon", Rank::Dealer},
    {"cottageLockIcon", Rank::Boss},              {"houseLockIcon", Rank::Boss},
    {"luxuryApartmentLockIcon", Rank::Boss},      {"penthouseLockIcon", Rank::Boss},
    {"villaLockIcon", Rank::Kingpin},             {"townLockIcon", Rank::Kingpin},
    {"mansionLockIcon", Rank::Kingpin},           {"islandLockIcon", Rank::Kingpin},
    {"jewelsJewelsLockIcon", Rank::Kingpin},      {"gangLockIcon", Rank::Boss},
}};


using GateKind = RankSystem::GateKind;
using GateRow = RankSystem::Gate;

const std::array<GateRow, 29> kScreenGates{{
    {"ShackRankCheck", Rank::StreetRat, "Shack", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 1},
    {"MotelRankCheck", Rank::OnTheRise, "Motel", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 2},
    {"CaravanRankCheck", Rank::OnTheRise, "Caravan", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 3},
    {"BoatHouseRankCheck", Rank::Dealer, "Boathouse", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 4},
    {"StudioApartmentRankCheck", Rank::Dealer, "Studio Apartment", "", GateKind::SafeHouse,
     ScreenId::BuyResidentialScreen, 5},
    {"ApartmentRankCheck", Rank::Dealer, "Apartment", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 9},
    {"BungalowRankCheck", Rank::Dealer, "Bungalow", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 6},
    {"CottageRankCheck", Rank::Boss, "Cottage", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 7},
    {"HouseRankCheck", Rank::Boss, "House", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 8},
    {"LuxuryApartmentRankCheck", Rank::Boss, "Luxury Apartment", "", GateKind::SafeHouse,
     ScreenId::BuyResidentialScreen, 10},
    {"PenthouseRankCheck", Rank::Boss, "Penthouse", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 11},
    {"VillaRankCheck", Rank::Kingpin, "Villa", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 12},
    {"TownRankCheck", Rank::Kingpin, "Town", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 14},
    {"MansionRankCheck", Rank::Kingpin, "Mansion", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 13},
    {"IslandRankCheck", Rank::Kingpin, "Island", "", GateKind::SafeHouse, ScreenId::BuyResidentialScreen, 15},
    {"HandgunRankCheck", Rank::OnTheRise, "Handguns", "", GateKind::Screen, ScreenId::HandgunWeaponsScreen, 0},
    {"ShotgunRankCheck", Rank::Dealer, "Shotguns", "", GateKind::Screen, ScreenId::ShotgunWeaponsScreen, 0},
    {"SubmachinegunRankCheck", Rank::Dealer, "Submachineguns", "", GateKind::Screen,
     ScreenId::SubmachinegunWeaponsScreen, 0},
    {"MachinegunRankCheck", Rank::Boss, "Machineguns", "", GateKind::Screen, ScreenId::MachinegunWeaponsScreen, 0},
    {"SniperRifleRankCheck", Rank::Kingpin, "Sniper Rifles", "", GateKind::Screen,
     ScreenId::SniperRifleWeaponsScreen, 0},
    {"StandardCarRankCheck", Rank::StreetRat, "Standard Cars", "", GateKind::Car, ScreenId::StandardCarMenuScreen, 0},
    {"MidRangeCarRankCheck", Rank::Dealer, "Luxury Cars", "", GateKind::Car, ScreenId::MidRangeCarMenuScreen, 0},
    {"EliteCarRankCheck", Rank::Kingpin, "Elite Cars", "", GateKind::Car, ScreenId::EliteCarMenuScreen, 0},
    {"HelicoptersRankCheck", Rank::OnTheRise, "Helicopters", "", GateKind::Screen, ScreenId::HelicopterScreen, 0},
    {"SmallPlaneRankCheck", Rank::Boss, "Small Planes", "", GateKind::Screen, ScreenId::SmallPlaneScreen, 0},
    {"JetPlaneRankCheck", Rank::Kingpin, "Jet Plane", "", GateKind::Screen, ScreenId::JetPlaneScreen, 0},
    {"JulesJewelsRankCheck", Rank::Kingpin, "Jules Jewels", "", GateKind::Screen, ScreenId::JewleryMenuScreen, 0},
    {"OnTheRiseRankCheck", Rank::OnTheRise, "", "", GateKind::Crime, ScreenId::DoCrimeScreen, 0},
    {"BossRankCheck", Rank::Boss, "", "", GateKind::Crime, ScreenId::DoCrimeScreen, 0},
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
  locks_.clear();
  for (const LockRow& row : kScreenLocks) locks_.push_back({row.name, row.rank});
  for (const DrugLabRow& lab : kDrugLabRows) locks_.push_back({engine::LowerFirst(LabStem(lab)) + "LabLockIcon", lab.rank});
  lockIcons.clear();
  for (const Lock& lock : locks_) lockIcons.push_back(&scene.RequireObject(lock.name, kWho));
  gates_.assign(kScreenGates.begin(), kScreenGates.end());
  for (const DrugLabRow& lab : kDrugLabRows)
    gates_.push_back({LabGateOperation(lab), lab.rank, LabName(lab, false), LabName(lab, true), GateKind::Lab,
                      ScreenId::BuyLabScreen, static_cast<int>(lab.id)});
  crimeLockIcons.clear();
  crimeRiskBoxes.clear();
  crimeRanks_.clear();
  for (const JobCategoryRow& c : kJobCategories) {
    if (c.unlockRank == Rank::Nobody) continue;
    const JobCategoryNames names = NamesOf(c);
    crimeLockIcons.push_back(&scene.RequireObject(names.lockIcon, kWho));
    crimeRiskBoxes.push_back(&scene.RequireObject(names.riskBox, kWho));
    crimeRanks_.push_back(c.unlockRank);
  }

  const std::string prefix = std::string(kWho) + ".";
  for (std::size_t g = 0; g < gates_.size(); ++g)
    game.actions.Register(prefix + gates_[g].operation, [this, g] { RankCheck(g); });
  for (std::size_t r = Index(Rank::StreetRat); r < kRankCount; ++r)
    game.actions.Register(prefix + "Unlock" + kRanks[r].stem, [this, r] { Unlock(static_cast<Rank>(r)); });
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
  const std::string line = std::string("Empire Rank: ") + RankOf(Rank::Nobody).name;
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
  const RankRow& step = kRanks[rank];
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
  for (std::size_t l = 0; l < locks_.size(); ++l)
    if (Index(locks_[l].rank) == rank) lockIcons[l]->SetActive(false);
  for (std::size_t c = 0; c < crimeRanks_.size(); ++c) {
    if (Index(crimeRanks_[c]) != rank) continue;
    crimeLockIcons[c]->SetActive(false);
    crimeRiskBoxes[c]->SetActive(true);
  }
  drugRumoursScript->hasUnlockedDrugRumours = true;
  for (std::size_t r = Index(Rank::StreetRat); r <= rank; ++r) hasUnlocked_[r] = true;
  (achievementsScript->*kStepAchievements[rank].achievement)();
  uiAnimationManagerScript->Open(ScreenId::RankUpScreen);
}

void RankSystem::RankCheck(std::size_t gate) {
  if (gate >= gates_.size()) return;
  const GateRow& g = gates_[gate];
  if (!HasUnlocked(g.rank)) {
    const bool ios = gameManagerScript->isAppleIos;
    const std::string word = ios && !g.iosWord.empty() ? g.iosWord : g.word;
    const std::string item = g.kind == GateKind::Crime ? "this <color=red>Crime</color>" : "<color=red>" + word + "</color>";
    rankWarningDisplay->SetText(std::string("Reach Rank: <color=red>") + kRanks[Index(g.rank)].name + "</color> to unlock " +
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
