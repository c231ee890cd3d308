// A sentence served month by month: the month turn runs, but nobody ambushes a prisoner.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/EventManager.h"
#include "core/Finances.h"
#include "core/GameManager.h"
#include "crime/Court.h"
#include "crime/Enemy.h"
#include "crime/Jail.h"
#include "crime/Lawyers.h"
#include "crime/LegalJobs.h"
#include "support/Harness.h"

namespace {

using namespace kolvrane;
using testing_support::Harness;
using testing_support::Scripted;

TEST(JailMonths, ALongSentenceIsServedWithoutAnEncounterAndTheTurnStillPays) {
  Harness h(Scripted());
  h.Press("CloseTitleButton");
  h.Press("CloseCreatePlayerButton");
  h.StepSeconds(0.5);
  EventManager& events = h.Get<EventManager>();
  Court& court = h.Get<Court>();
  Jail& jail = h.Get<Jail>();
  GameManager& gm = h.Get<GameManager>();
  Finances& finances = h.Get<Finances>();

  // Wanted and stopped: the player gives up, is found guilty and goes to jail.
  h.Get<Enemy>().wantedLevel = 20;
  h.random().PushInt(0);
  events.fightEvent = 1;
  events.CopsFightEventPicker();
  h.Press("startFightButton");
  h.StepSeconds(0.35);
  h.Press("surrenderButton");
  h.Press("courtButton");
  h.StepSeconds(0.35);
  h.random().PushFloat(0.99f);
  h.random().PushInt(4);
  h.Press("courtOutcomeButton");
  h.Press("goToJailButton");
  h.StepSeconds(0.6);
  ASSERT_TRUE(jail.inJail);
  court.years = 2;  // as a higher rank's sentence
  court.months = 4;

  // Every month outside would be an encounter: the cool-down is over and the draw armed.
  events.fightEventCoolDown = 1;
  events.fightEventPicker = EventManager::kArmingPick;
  // A job's pay and a lawyer's fee: the rest of the month turn still runs.
  h.Get<LegalJobs>().hasJob = true;
  finances.jobEarnings = 3'000;
  h.Get<Lawyers>().lawyerCostToDuduct = 1'000;
  finances.cash = 1'000'000;
  const int monthsBefore = gm.year * 12 + gm.month;

  int served = 0;
  while (jail.inJail && served < 100) {
    h.Press("serveMonthButton");
    ++served;
    h.StepSeconds(0.35);
    ASSERT_FALSE(h.Visible("randomEventScreenIsActive")) << "month " << served;
    ASSERT_FALSE(h.Visible("fightScreenIsActive")) << "month " << served;
  }
  EXPECT_FALSE(jail.inJail);
  EXPECT_EQ(served, 2 * 13 + 4);
  EXPECT_EQ(gm.year * 12 + gm.month - monthsBefore, served);
  EXPECT_EQ(finances.cash, 1'000'000 + served * std::int64_t{3'000 - 1'000});

  // Free again, the home screen answers.
  h.StepSeconds(0.6);
  EXPECT_FALSE(h.Visible("newJailScreenIsActive"));
  EXPECT_TRUE(h.Visible("gameScreenIsActive"));
  h.Press("AdvanceButton");
  EXPECT_EQ(gm.year * 12 + gm.month - monthsBefore, served + 1);
}

}  // namespace
