#include "engine/Tween.h"

#include <algorithm>

namespace engine {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  return t;
}

void Tweens::MoveAnchored(RectTransform& target, Vec2 to, float duration, std::function<void()> onComplete,
                          Ease ease) {
  // The start point is taken on the tween's first step, so a tween begun in the same frame
  // as another on the same element starts from where that one leaves it.
  tweens_.push_back(Tween{&target, target.anchoredPosition(), to, duration, 0, ease, std::move(onComplete)});
}

void Tweens::Advance(double dt) {
  // Callbacks may start new tweens; those begin next frame.
  const std::size_t count = tweens_.size();
  std::vector<std::function<void()>> finished;
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tw = tweens_[i];
    if (!tw.started) {
      tw.from = tw.target->anchoredPosition();
      tw.started = true;
    }
    tw.elapsed += dt;
    const bool end = tw.duration <= 0 || tw.elapsed + 1e-5 >= tw.duration;
    const float k = end ? 1.0f : Evaluate(tw.ease, static_cast<float>(tw.elapsed / tw.duration));
    tw.target->SetAnchoredPosition({tw.from.x + (tw.to.x - tw.from.x) * k, tw.from.y + (tw.to.y - tw.from.y) * k});
    if (end) {
      finished.push_back(std::move(tw.onComplete));
      tw.target = nullptr;
    }
  }
  std::erase_if(tweens_, [](const Tween& tw) { return tw.target == nullptr; });
  for (auto& cb : finished)
    if (cb) cb();
}

const Vec2* Tweens::Destination(const RectTransform& target) const {
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
    if (it->target == &target) return &it->to;
  return nullptr;
}

}  // namespace engine
