/*
 * Runs a paged tutorial that starts afresh whenever its scene object appears, and changes page by
 * fading an overlay in, swapping the page behind it and fading out again. Visibility is polled:
 * Start, Update and the button actions call CheckShown, which triggers the set-up on a change from
 * hidden to shown. Page changes are coroutines, so isTransitioning blocks a second one meanwhile,
 * and the showing_ number tells one left from an earlier showing to stop. Wire must come first, as
 * it collects the scene pointers used throughout.
 */
#include "ui/Tutorial.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "engine/Log.h"

namespace kolvrane {

namespace {

constexpr const char* kWho = "Tutorial";

// Repeated sums of frame time over the fade length land a hair either side of 1.
constexpr double kProgressTolerance = 1e-9;

// The pages are the container's children, in reading order.
std::vector<engine::GameObject*> PagesOf(engine::Game& game, engine::GameObject& container) {
  std::vector<engine::GameObject*> pages(container.children().begin(), container.children().end());
  if (pages.empty()) game.scene.AddProblem(std::string(kWho) + ": '" + container.name() + "' holds no pages");
  return pages;
}

}  // namespace

void Tutorial::Wire() {
  tutorialObject_ = &game.scene.RequireObject("tutorial", kWho);
  iosTutorial = &game.scene.RequireObject("iosTutorial", kWho);
  androidTutorial = &game.scene.RequireObject("androidTutorial", kWho);
  androidPages = PagesOf(game, *androidTutorial);
  iosPages = PagesOf(game, *iosTutorial);
  nextBtn = &game.scene.RequireButton("nextBtn", kWho);
  previousBtn = &game.scene.RequireButton("previousBtn", kWho);
  fadeOverlay = &game.scene.RequireImage("fadeOverlay", kWho);
  game.actions.Register("Tutorial.Next", [this] { Next(); });
  game.actions.Register("Tutorial.Prev", [this] { Prev(); });
  game.actions.Register("Tutorial.ResetTutorial", [this] { ResetTutorial(); });
}

void Tutorial::Start() { CheckShown(); }

void Tutorial::Update() { CheckShown(); }

// Only the step from hidden to shown calls SetUp; seeing the object hidden just clears shown_, so
// that its next appearance counts.
void Tutorial::CheckShown() {
  const bool shown = tutorialObject_->activeInHierarchy();
  const bool appeared = shown && !shown_;
  shown_ = shown;
  if (appeared) SetUp();
}

void Tutorial::SetUp() {
  ++showing_;
  if (isTransitioning) {
    // A change cut short by closing the tutorial: don't leave the overlay over the fresh page.
    isTransitioning = false;
    fadeOverlay->SetAlpha(0);
  }
  gameManager = game.Find<GameManager>();
  // The manager's flag takes precedence; the platform is asked only when no manager is found.
  const bool ios = gameManager ? gameManager->isAppleIos : game.platform.info.isIos();
  iosTutorial->SetActive(ios);
  androidTutorial->SetActive(!ios);
  // The set must be in place before the page is shown and the buttons are updated, because
  // PageCount and PageAt read it.
  pages = ios ? iosPages : androidPages;
  page = 0;
  ShowPageImmediate();
  UpdateButtons();
  engine::Log::Info(std::string("[Tutorial] Set up for ") + (ios ? "iOS" : "Android") + " with " +
                    std::to_string(pages.size()) + " pages");
}

void Tutorial::Next() {
  // The action may arrive before Update has noticed a new showing, so the check runs first and the
  // test below sees the reset page. With three pages, Next acts on 0 and 1 but not on 2; with
  // none, the limit is -1 and nothing starts.
  CheckShown();
  if (page < PageCount() - 1 && !isTransitioning) StartPageChange(page + 1);
}

void Tutorial::Prev() {
  CheckShown();
  if (page > 0 && !isTransitioning) StartPageChange(page - 1);
}

void Tutorial::ResetTutorial() {
  CheckShown();
  if (!isTransitioning) StartPageChange(0);
}

void Tutorial::StartPageChange(int to) { (void)StartRoutine(FadeToPage(to)); }

engine::Routine Tutorial::FadeToPage(int newPage) {
  const std::uint64_t showing = showing_;
  isTransitioning = true;
  co_await StartRoutine(Fade(0, 1, kFadeSeconds));
  // A new showing has already reset the page, so carrying on would put the old target over it.
  // isTransitioning is left alone, as it now belongs to that showing.
  if (showing != showing_) co_return;
  HidePages();
  page = newPage;
  if (engine::GameObject* shown = PageAt(page)) {
    shown->SetActive(true);
    engine::Log::Info("[Tutorial] Showing page " + std::to_string(page) + " (" + shown->name() + ")");
  }
  UpdateButtons();
  co_await StartRoutine(Fade(1, 0, kFadeSeconds));
  if (showing != showing_) co_return;
  isTransitioning = false;
}

engine::Routine Tutorial::Fade(float from, float to, float duration) {
  const std::uint64_t showing = showing_;
  const engine::Color colour = fadeOverlay->color();
  double progress = 0;
  while (progress < 1 - kProgressTolerance) {
    // With 0.125 s frames, a 0.25 s fade from 0 to 1 sets alpha to 0.5, then 1. A long frame can
    // push progress past 1, which the clamp absorbs, and a zero duration finishes in one step
    // instead of dividing by zero.
    progress += duration > 0 ? game.deltaTime / duration : 1;
    engine::Color c = colour;
    c.a = std::clamp(from + (to - from) * static_cast<float>(progress), 0.0f, 1.0f);
    fadeOverlay->SetColor(c);
    co_await engine::NextFrame{};
    if (showing != showing_) co_return;
  }
  // The tolerance can end the loop slightly early, so the exact target is set here.
  engine::Color c = colour;
  c.a = to;
  fadeOverlay->SetColor(c);
}

void Tutorial::HidePages() {
  for (engine::GameObject* p : pages)
    if (p) p->SetActive(false);
}

void Tutorial::ShowPageImmediate() {
  HidePages();
  if (engine::GameObject* shown = PageAt(page)) {
    shown->SetActive(true);
    engine::Log::Info("[Tutorial] Showing page " + std::to_string(page) + " (" + shown->name() + ")");
  } else {
    engine::Log::Warning("[Tutorial] pages[" + std::to_string(page) + "] is NULL");
  }
}

// An index out of range gives null just as an empty entry does, so callers need one test for both.
engine::GameObject* Tutorial::PageAt(int index) const {
  return index >= 0 && index < PageCount() ? pages[static_cast<std::size_t>(index)] : nullptr;
}

// Mirrors the limits tested in Prev and Next, so it must follow each change of page or set; a
// single page disables both buttons.
void Tutorial::UpdateButtons() {
  previousBtn->SetInteractable(page > 0);
  nextBtn->SetInteractable(page < PageCount() - 1);
}

}  // namespace kolvrane
