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
  const float resetX = resetPositionMarker->anchoredPosition().x;
  const bool wrapped = p.x < resetX;
  if (wrapped) {
    p.x = startPositionMarker->anchoredPosition().x;
    engine::Log::Info(car_->name() + " reset to " + engine::FormatGeneral(p.x));
  }
  // The page drives the car to the reset marker by itself and hears again at the wrap or when the
  // pace or the path changes; a car that cannot get there (standing, reversing, or put back past
  // the marker) is sent frame by frame.
  if (speed > 0 && p.x > resetX)
    car_->rect.SetMotion(engine::Motion{{resetX, p.y}, speed});
  else
    car_->rect.SetMotion(std::nullopt);
  if (wrapped)
    car_->rect.SetAnchoredPosition(p);
  else
    car_->rect.Glide(p);
}

}  // namespace kolvrane
