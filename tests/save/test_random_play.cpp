#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/DrugMarket.h"
#include "core/Finances.h"
#include "core/Inventory.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::SharedMemoryBackend;

// What a player could press or type right now.
struct Controls {
  std::vector<std::string> buttons, inputs;
};

Controls Pressable(engine::Game& game) {
  Controls c;
  for (const auto& o : game.scene.objects()) {
    if (!o->activeInHierarchy()) continue;
    if (o->button && o->button->interactable()) c.buttons.push_back(o->name());
    if (o->input && o->input->interactable()) c.inputs.push_back(o->name());
  }
  return c;
}

void ExpectSaneState(Harness& h, int step) {
  const auto& inventory = h.Get<kolvrane::Inventory>();
  ASSERT_GE(inventory.currentInventorySpace, 0) << "step " << step;
  ASSERT_GT(inventory.inventoryMaxSpace, 0) << "step " << step;
  int held = 0;
  for (const auto& d : h.Get<kolvrane::DrugMarket>().drugs) {
    ASSERT_GE(d.brought, 0) << "step " << step;
    ASSERT_GE(d.qty, 0) << "step " << step;
    held += d.brought;
  }
  ASSERT_LE(held, inventory.inventoryMaxSpace) << "step " << step << ": carrying more than the space";
}

// A player who presses anything that can be pressed and types anything into any field, for
// thousands of steps and across restarts: nothing crashes, and the state stays playable.
TEST(RandomPlay, AnyTapsAndTextsKeepTheGamePlayable) {
  const char* texts[] = {"1", "2", "10", "0", "-3", "99999999999", "abc", " 4 ", "", "1e3", "<b>x</b>"};
  auto memory = std::make_shared<engine::MemoryBackend>();
  std::mt19937 rng(4242);
  int step = 0;
  for (int run = 0; run < 3; ++run) {
    HarnessOptions options;
    options.seed = 100 + static_cast<std::uint64_t>(run);
    options.store = std::make_unique<SharedMemoryBackend>(memory);
    Harness h(std::move(options));
    h.Get<kolvrane::Finances>().cash += 50'000 * run;
    for (int i = 0; i < 1500; ++i, ++step) {
      const Controls c = Pressable(h.game());
      if (!c.inputs.empty() && rng() % 4 == 0) {
        const auto& field = c.inputs[rng() % c.inputs.size()];
        EXPECT_TRUE(h.Type(field, texts[rng() % std::size(texts)]).ok()) << field;
      } else if (!c.buttons.empty()) {
        const auto& button = c.buttons[rng() % c.buttons.size()];
        EXPECT_TRUE(h.Tap(button).ok()) << button;
      }
      h.Step(static_cast<int>(rng() % 20));
      ExpectSaneState(h, step);
      if (HasFatalFailure()) return;
    }
    h.Get<kolvrane::Finances>();  // the game is still whole at the end of the run
  }
}

}  // namespace
