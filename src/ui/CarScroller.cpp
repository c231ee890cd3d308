#include "ui/CarScroller.h"

#include "engine/Format.h"
#include "engine/Log.h"

namespace kolvrane {

namespace {
constexpr const char* kWho = "CarScroller";
}  // namespace

void CarScroller::Wire() {
  car_ = &game.scene.RequireObject("scrollingCar", kWho);
  startPositionMarker = &game.scene.RequireRect("carStartPositionMarker", kWho);
  resetPositionMarker = &game.scene.RequireRect("carResetPositionMarker", kWho);
}

void CarScroller::Update() {
  if (!car_->activeInHierarchy()) return;
  engine::Vec2 p = car_->rect.anchoredPosition();
  p.x -= speed * static_cast<float>(game.deltaTime);
  if (p.x < resetPositionMarker->anchoredPosition().x) {
    p.x = startPositionMarker->anchoredPosition().x;
    engine::Log::Info(car_->name() + " reset to " + engine::FormatGeneral(p.x));
  }
  car_->rect.SetAnchoredPosition(p);
}

}  // namespace kolvrane
