#include "ui/DontDestroy.h"

namespace kolvrane {

DontDestroy* DontDestroy::dontDestroyInstance = nullptr;

DontDestroy::~DontDestroy() {
  // The kept object ends with its game; don't leave the next one a dangling survivor.
  if (dontDestroyInstance == this) dontDestroyInstance = nullptr;
}

void DontDestroy::Wire() { object_ = &game.scene.RequireObject(kKeptObject, "DontDestroy"); }

void DontDestroy::Start() {
  if (dontDestroyInstance && dontDestroyInstance != this) {
    // The scene has no way to destroy an object: the copy is taken out of play instead.
    object_->SetActive(false);
    return;
  }
  dontDestroyInstance = this;
}

}  // namespace kolvrane
