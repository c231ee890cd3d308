#pragma once
#include <cstdint>

#include "engine/Game.h"

namespace kolvrane {

class Finances;
class AchievementsAndLeaderboards;

// The lottery: one ticket a month, one winning roll in 7,999. Nothing of it is stored.
class Lotto : public engine::Component {
 public:
  static constexpr std::int64_t kTicketPrice = 5000;
  static constexpr int kWinningRoll = 4000;
  static constexpr int kTicketsAMonth = 1;

  using Component::Component;
  void Wire() override;
  void Start() override;

  void ChooseNumbers();
  void LottoWinChance();
  void OpenLottoJackpotScreen();
  void PlayLotto();
  void CloseLottoJackpotScreen();
  virtual void ResetMonthlyLimit() { lottoMonthlyLimit = 0; }

  Finances* financesScript = nullptr;
  AchievementsAndLeaderboards* achievementsAndLeaderboardsScript = nullptr;

  std::int64_t lottoCost = kTicketPrice;
  std::int64_t lottoJackpot = 0;
  int lottoWinChance = 0;  // the last roll, 0 before the first
  int lottoMonthlyLimit = 0;

  engine::Text* lottoDisplay = nullptr;
  // The play control is also the buy control: hidden once this month's ticket is bought,
  // interactable only with the price in cash.
  engine::Button* playLottoButton = nullptr;
  engine::GameObject* okButton = nullptr;

 private:
  bool CanBuy() const;
};

}  // namespace kolvrane
