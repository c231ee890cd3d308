#pragma once
#include <functional>
#include <vector>

#include "engine/Scene.h"

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad };

float Evaluate(Ease ease, float t);

// Moves anchored positions over time. Several tweens on one element all run, in start order;
// each one's callback fires at its end.
class Tweens {
 public:
  void MoveAnchored(RectTransform& target, Vec2 to, float duration, std::function<void()> onComplete = {},
                    Ease ease = Ease::OutQuad);
  void Advance(double dt);
  std::size_t running() const { return tweens_.size(); }
  // Where the last tween running on `target` takes it, if one is.
  const Vec2* Destination(const RectTransform& target) const;

 private:
  struct Tween {
    RectTransform* target;
    Vec2 from, to;
    double duration, elapsed = 0;
    Ease ease;
    std::function<void()> onComplete;
    bool started = false;
  };
  std::vector<Tween> tweens_;
};

}  // namespace engine
