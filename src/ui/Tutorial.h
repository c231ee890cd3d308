#pragma once
#include <cstdint>
#include <vector>

#include "engine/Game.h"

namespace kolvrane {

class GameManager;

// The paged tutorial: one picture page at a time, with a short fade through an overlay between
// pages. Every time its object is shown it starts again at the first page of the variant's set.
class Tutorial : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  using Component::Component;
  void Wire() override;
  void Start() override;
  void Update() override;

  void Next();
  void Prev();
  void ResetTutorial();

  std::vector<engine::GameObject*> androidPages;
  std::vector<engine::GameObject*> iosPages;
  engine::Button* nextBtn = nullptr;
  engine::Button* previousBtn = nullptr;
  engine::GameObject* iosTutorial = nullptr;
  engine::GameObject* androidTutorial = nullptr;
  engine::Image* fadeOverlay = nullptr;
  GameManager* gameManager = nullptr;
  // The set in use; an entry may be null, and is then skipped.
  std::vector<engine::GameObject*> pages;
  int page = 0;
  bool isTransitioning = false;

 private:
  // The set-up each showing gets; found by watching the object, which the engine doesn't report.
  void CheckShown();
  void SetUp();
  void StartPageChange(int to);
  engine::Routine FadeToPage(int newPage);
  engine::Routine Fade(float from, float to, float duration);
  void ShowPageImmediate();
  void HidePages();
  void UpdateButtons();
  engine::GameObject* PageAt(int index) const;
  int PageCount() const { return static_cast<int>(pages.size()); }

  engine::GameObject* tutorialObject_ = nullptr;
  bool shown_ = false;
  // Bumped by every set-up, so a page change left running from an earlier showing stops short.
  std::uint64_t showing_ = 0;
};

}  // namespace kolvrane
