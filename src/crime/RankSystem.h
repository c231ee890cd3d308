#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "crime/Ranks.h"
#include "engine/Game.h"
#include "ui/Screens.h"

namespace kolvrane {

class Finances;
class UiAnimationManager;
class GameOverManager;
class GameManager;
class DrugRumours;
class DrugLabs;
class Residential;
class AchievementsAndLeaderboards;
class DrivingLicence;


// Turns the net worth into an empire rank, announces each rise and guards what a rank unlocks.
// Nothing of it is stored: every start works the rank out again from the net worth.
class RankSystem : public engine::Component {
 public:
  using Component::Component;
  void Wire() override;
  void Start() override { ChangeRank(); }
  void Update() override { ChangeRank(); }

  // Takes every step the net worth allows from the current rank, one rank at a time.
  void ChangeRank();
  void ClearUnlockedRanks() { hasUnlocked_ = {}; }
  // Unlock<Rank>: the unlocked flag alone.
  void Unlock(Rank rank) { hasUnlocked_[Index(rank)] = true; }
  bool HasUnlocked(Rank rank) const { return hasUnlocked_[Index(rank)]; }
  bool IsRank(Rank rank) const { return isRank[Index(rank)]; }
  // The <Item>RankCheck operations, by their row in the gate table.
  void RankCheck(std::size_t gate);

  // rank1Req ... rank6Req: the net worth each step needs.
  std::array<std::int64_t, kRankCount> rankReq = [] {
    std::array<std::int64_t, kRankCount> req{};
    for (std::size_t r = 0; r < kRankCount; ++r) req[r] = kRanks[r].requirement;
    return req;
  }();
  int i = 0;  // steps taken since the start or the last new game
  // isRank<Rank>; once the first step has run, exactly one is set.
  std::array<bool, kRankCount> isRank{};

  engine::Text* rankingDisplayText = nullptr;
  engine::Text* rankUpScreenRankDisplay = nullptr;
  engine::Text* rankUpDisplayText = nullptr;
  engine::Text* unlockedItemDisplayText = nullptr;
  engine::Text* rankWarningDisplay = nullptr;
  std::array<engine::GameObject*, kRankCount - 1> fullStars{};  // FullStarOf the ranks above the first
  std::array<engine::GameObject*, kRankCount> rankBars{};       // RankBarOf each rank
  // The lock icons in lock-table order, then the crime entries' lock icons and risk boxes.
  std::vector<engine::GameObject*> lockIcons;
  std::vector<engine::GameObject*> crimeLockIcons;
  std::vector<engine::GameObject*> crimeRiskBoxes;

  Finances* financesScript = nullptr;
  UiAnimationManager* uiAnimationManagerScript = nullptr;
  GameOverManager* gameOverManagerScript = nullptr;
  GameManager* gameManagerScript = nullptr;
  DrugRumours* drugRumoursScript = nullptr;
  DrugLabs* drugLabsScript = nullptr;
  Residential* residentialScript = nullptr;
  AchievementsAndLeaderboards* achievementsScript = nullptr;
  DrivingLicence* drivingLicenceScript = nullptr;

  // What an unlocked gate opens.
  enum class GateKind { Screen, Lab, SafeHouse, Car, Crime };
  struct Gate {
    std::string operation;
    Rank rank;
    std::string word;
    std::string iosWord;  // empty: the same on iOS
    GateKind kind;
    ScreenId screen;
    int item;  // the lab's DrugLabType or the safe house's SafeHouseType
  };
  struct Lock {
    std::string name;
    Rank rank;
  };
  // Every rank gate and lock icon, from the families they guard.
  static std::vector<Gate> Gates();
  static std::vector<Lock> Locks();

 private:
  static std::size_t Index(Rank rank) { return static_cast<std::size_t>(rank); }
  void StepToNobody();
  void StepTo(std::size_t rank);
  void ShowProgress(std::size_t rank);

  // The gated entries: the rank each needs and what an unlocked gate opens.
  std::vector<Gate> gates_;
  std::vector<Lock> locks_;
  std::vector<Rank> crimeRanks_;  // the rank each crime entry's lock icon waits for

  // hasUnlocked<Rank>; the lowest rank's entry is never read.
  std::array<bool, kRankCount> hasUnlocked_{};
};

}  // namespace kolvrane
