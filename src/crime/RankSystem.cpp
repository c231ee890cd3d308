/*
 * Climbs a ladder of ranks as the net worth grows, and uses the ranks reached to decide which
 * screens a button may open. Wire builds the gate and lock tables, finds the widgets that go with
 * them and registers one check per gate; it must run before Start and Update, which both call
 * ChangeRank. The counter i names the next step to take, so a step does not repeat while i stands,
 * and a later fall in net worth takes no rank away. StepTo raises cumulative unlocked flags, and
 * RankCheck reads those flags, not the current rank.
 */
#include "crime/RankSystem.h"

#include <algorithm>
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
#include "stores/WeaponTypes.h"
#include "stores/SafeHouses.h"
#include "stores/Jewels.h"
#include "stores/Cars.h"
#include "stores/AircraftTypes.h"
#include "stores/Residential.h"
#include "ui/UiAnimationManager.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = kRankSystemComponent;

// The achievement each rank's step submits.
struct StepAchievement {
  Rank id;
  void (AchievementsAndLeaderboards::*achievement)();
};
// StepTo indexes this by rank number, so the rows keep the order of the enum. The first entry is
// null because StepToNobody submits no achievement.
constexpr std::array<StepAchievement, kRankCount> kStepAchievements{{
    {Rank::Nobody, nullptr},
    {Rank::StreetRat, &AchievementsAndLeaderboards::StreetRat},
    {Rank::OnTheRise, &AchievementsAndLeaderboards::OnTheRise},
    {Rank::Dealer, &AchievementsAndLeaderboards::Dealer},
    {Rank::Boss, &AchievementsAndLeaderboards::Boss},
    {Rank::Kingpin, &AchievementsAndLeaderboards::Kingpin},
}};
static_assert(engine::RowsInOrder(kStepAchievements));

// The one lock icon of an entry that is no store's: the gang menu.
constexpr const char* kGangLockIcon = "gangLockIcon";
constexpr Rank kGangRank = Rank::Boss;

// Entries that Gated turns down get no row. The empty fourth field is iosWord, which makes
// RankCheck use the same word on iOS.
void AddGate(std::vector<RankSystem::Gate>& gates, const StoreGate& g, RankSystem::GateKind kind, ScreenId screen,
             int item = 0) {
  if (Gated(g)) gates.push_back({g.operation, g.rank, g.word, "", kind, screen, item});
}

}  // namespace

// The position of a row is its identity: Wire binds each action to an index into this list, and
// RankCheck looks the row up by it. For labs and safe houses, item holds an enum value as an int,
// and kind tells RankCheck which enum to cast it back to.
std::vector<RankSystem::Gate> RankSystem::Gates() {
  std::vector<Gate> gates;
  for (const SafeHouseRow& h : kSafeHouses)
    AddGate(gates, h.gate, GateKind::SafeHouse, ScreenId::BuyResidentialScreen, static_cast<int>(h.id));
  for (const DrugLabRow& lab : kDrugLabRows)
    gates.push_back({LabGateOperation(lab), lab.rank, LabName(lab, false), LabName(lab, true), GateKind::Lab,
                     ScreenId::BuyLabScreen, static_cast<int>(lab.id)});
  for (const WeaponClassRow& c : kWeaponClasses) AddGate(gates, c.gate, GateKind::Screen, c.screen);
  for (const CarMenuRow& m : kCarMenus) AddGate(gates, m.gate, GateKind::Car, m.screen);
  for (const AircraftCategoryRow& c : kAircraftCategories) AddGate(gates, c.gate, GateKind::Screen, c.screen);
  AddGate(gates, kJewelleryGate, GateKind::Screen, kJewelleryScreen);
  // One gate per rank that opens crime categories, shared by its entries.
  for (const JobCategoryRow& c : kJobCategories) {
    const std::string gate = NamesOf(c).gate;
    // Categories may share a gate name, and only the first adds a row, so its unlockRank decides
    // for all of them. The word stays empty because RankCheck has a fixed phrase for this kind.
    if (gate.empty() || std::any_of(gates.begin(), gates.end(), [&](const Gate& g) { return g.operation == gate; }))
      continue;
    gates.push_back({gate, c.unlockRank, "", "", GateKind::Crime, ScreenId::DoCrimeScreen, 0});
  }
  return gates;
}

// Wire fills lockIcons in the order of this list, and StepTo matches the two by position.
std::vector<RankSystem::Lock> RankSystem::Locks() {
  std::vector<Lock> locks;
  auto add = [&locks](const StoreGate& g) {
    if (Gated(g)) locks.push_back({g.lockIcon, g.rank});
  };
  for (const CarMenuRow& m : kCarMenus) add(m.gate);
  for (const AircraftCategoryRow& c : kAircraftCategories) add(c.gate);
  for (const WeaponClassRow& c : kWeaponClasses) add(c.gate);
  for (const DrugLabRow& lab : kDrugLabRows) locks.push_back({NamesOf(lab).lockIcon, lab.rank});
  for (const SafeHouseRow& h : kSafeHouses) add(h.gate);
  add(kJewelleryGate);
  locks.push_back({kGangLockIcon, kGangRank});
  return locks;
}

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
    fullStars[s] = &scene.RequireObject(FullStarOf(static_cast<Rank>(s + 1)), kWho);
  for (std::size_t b = 0; b < rankBars.size(); ++b) rankBars[b] = &scene.RequireObject(RankBarOf(static_cast<Rank>(b)), kWho);
  locks_ = Locks();
  lockIcons.clear();
  for (const Lock& lock : locks_) lockIcons.push_back(&scene.RequireObject(lock.name, kWho));
  gates_ = Gates();
  crimeLockIcons.clear();
  crimeRiskBoxes.clear();
  crimeRanks_.clear();
  for (const JobCategoryRow& c : kJobCategories) {
    // Categories open from the first rank have no lock to lift. The three lists below grow
    // together, so one index finds the icon, the box and the rank of the same category.
    if (c.unlockRank == Rank::Nobody) continue;
    const JobCategoryNames names = NamesOf(c);
    crimeLockIcons.push_back(&scene.RequireObject(names.lockIcon, kWho));
    crimeRiskBoxes.push_back(&scene.RequireObject(names.riskBox, kWho));
    crimeRanks_.push_back(c.unlockRank);
  }

  const std::string prefix = std::string(kWho) + ".";
  for (std::size_t g = 0; g < gates_.size(); ++g)
    game.actions.Register(engine::ActionName(kWho, gates_[g].operation), [this, g] { RankCheck(g); });
  for (std::size_t r = Index(Rank::StreetRat); r < kRankCount; ++r)
    game.actions.Register(prefix + "Unlock" + kRanks[r].stem, [this, r] { Unlock(static_cast<Rank>(r)); });
}

void RankSystem::ChangeRank() {
  // Each test sees the steps before it, so one evaluation can climb several ranks.
  for (std::size_t rank = 0; rank < kRankCount; ++rank) {
    // With i at 0, the table's requirements and a net worth of 300,000, the passes for 0, 50,000
    // and 250,000 each match and leave i at 3; the Dealer pass then fails on 1,000,000. A negative
    // net worth at the start takes no step at all, so i stays 0.
    if (financesScript->netWorth < rankReq[rank] || i != static_cast<int>(rank)) continue;
    if (rank == Index(Rank::Nobody))
      StepToNobody();
    else
      StepTo(rank);
  }
}

// Rank 2 lights fullStar1 and fullStar2, and rank1Bar to rank3Bar: the first rank has a bar but no
// star, hence the strict test for stars only.
void RankSystem::ShowProgress(std::size_t rank) {
  for (std::size_t s = 0; s < fullStars.size(); ++s) fullStars[s]->SetActive(s < rank);
  for (std::size_t b = 0; b < rankBars.size(); ++b) rankBars[b]->SetActive(b <= rank);
}

// Runs when i is 0 and puts the locks and progress back to their lowest state, without opening the
// rank-up screen. The unlocked flags are left alone; ClearUnlockedRanks empties those.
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

// Needs rank to be at least 1: it clears the flag of rank - 1 and calls an achievement pointer
// that is null for rank 0. ChangeRank keeps to this by sending rank 0 to StepToNobody.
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
  // Flags all ranks from Street Rat up to this one, so a Boss still passes a gate that asks for
  // Street Rat, although isRank of Street Rat is false by then.
  for (std::size_t r = Index(Rank::StreetRat); r <= rank; ++r) hasUnlocked_[r] = true;
  (achievementsScript->*kStepAchievements[rank].achievement)();
  uiAnimationManagerScript->Open(ScreenId::RankUpScreen);
}

void RankSystem::RankCheck(std::size_t gate) {
  if (gate >= gates_.size()) return;
  const Gate& g = gates_[gate];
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
      // The rank comes first: a player below it sees the rank warning, and only one who has passed
      // it is asked for the licence.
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
