/*
 * Sells one lottery ticket a month against a jackpot drawn at random. Start sets the price and
 * draws the jackpot, and OpenLottoJackpotScreen shows either the offer or the spent state.
 * PlayLotto checks the limit and the cash again itself, then charges, rolls and pays. The counter
 * lottoMonthlyLimit links the two and blocks further tickets until ResetMonthlyLimit sets it back
 * to 0.
 */
#include "crime/Lotto.h"

#include <string>

#include "core/Finances.h"
#include "core/Siblings.h"
#include "engine/Format.h"
#include "services/AchievementsAndLeaderboards.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "Lotto";
constexpr int kJackpotFrom = 1'000'000;
constexpr int kJackpotBelow = 3'000'000;
constexpr int kRollFrom = 1;
// Exclusive, like kJackpotBelow: rolls run from 1 to 7,999 and jackpots from 1,000,000 to
// 2,999,999.
constexpr int kRollBelow = 8000;
}  // namespace

void Lotto::Wire() {
  FindSibling(game, financesScript, "Finances", kWho);
  FindSibling(game, achievementsAndLeaderboardsScript, "AchievementsAndLeaderboards", kWho);
  lottoDisplay = &game.scene.RequireText("lottoDisplay", kWho);
  playLottoButton = &game.scene.RequireButton("playLottoButton", kWho);
  okButton = &game.scene.RequireButton("okButton", kWho).gameObject();

  const std::string prefix = std::string(kWho) + ".";
  game.actions.Register(prefix + "ChooseNumbers", [this] { ChooseNumbers(); });
  game.actions.Register(prefix + "OpenLottoJackpotScreen", [this] { OpenLottoJackpotScreen(); });
  game.actions.Register(prefix + "PlayLotto", [this] { PlayLotto(); });
  game.actions.Register(prefix + "CloseLottoJackpotScreen", [this] { CloseLottoJackpotScreen(); });
}

void Lotto::Start() {
  lottoCost = kTicketPrice;
  ChooseNumbers();
}

void Lotto::ChooseNumbers() { lottoJackpot = game.random->Range(kJackpotFrom, kJackpotBelow); }

void Lotto::LottoWinChance() { lottoWinChance = game.random->Range(kRollFrom, kRollBelow); }

bool Lotto::CanBuy() const { return financesScript->cash >= lottoCost; }

void Lotto::OpenLottoJackpotScreen() {
  if (lottoMonthlyLimit == kTicketsAMonth) {
    // Said after a win too: the month's ticket is spent either way.
    lottoDisplay->SetText("You have lost try again next month");
    playLottoButton->gameObject().SetActive(false);
    okButton->SetActive(true);
  } else {
    playLottoButton->gameObject().SetActive(true);
    okButton->SetActive(false);
    lottoDisplay->SetText("Cost to play: $5,000 The jackpot is: " + engine::FormatMoney(lottoJackpot));
  }
  // Set again at each opening, because the cash may have changed since the last one and PlayLotto
  // may have disabled the button.
  playLottoButton->SetInteractable(CanBuy());
}

void Lotto::PlayLotto() {
  // A tap that arrives after this month's ticket, or once the cash is short, buys nothing.
  if (lottoMonthlyLimit >= kTicketsAMonth) return;
  // Being short of cash doesn't use up the month's ticket; the player can reopen the screen with
  // enough money and buy it.
  if (!CanBuy()) {
    playLottoButton->SetInteractable(false);
    return;
  }
  // The price is gone even on a win: 20,000 in cash and a jackpot of 1,500,000 end at 1,515,000.
  financesScript->cash -= lottoCost;
  ++lottoMonthlyLimit;
  // Each ticket its own roll, so none replays the last one's.
  LottoWinChance();
  if (lottoWinChance == kWinningRoll) {
    lottoDisplay->SetText("You have won the lottery! Jackpot: " + engine::FormatMoney(lottoJackpot));
    financesScript->cash += lottoJackpot;
  } else {
    lottoDisplay->SetText("Unlucky! Try again next month.");
  }
  playLottoButton->gameObject().SetActive(false);
  okButton->SetActive(true);
  achievementsAndLeaderboardsScript->TryYourLuck();
}

// The text stays as it was, since the next opening writes it anew in either state.
void Lotto::CloseLottoJackpotScreen() {
  playLottoButton->gameObject().SetActive(false);
  okButton->SetActive(false);
}

}  // namespace kolvrane
