#pragma once
#include "engine/Game.h"

namespace kolvrane {

// Keeps one object for the whole run: a copy that a later load of the scene brings is removed as
// that scene starts.
class DontDestroy : public engine::Component {
 public:
  static constexpr const char* kKeptObject = "persistentObjects";

  using Component::Component;
  ~DontDestroy() override;
  void Wire() override;
  void Start() override;

  // The surviving instance; empty until the first scene starts.
  static DontDestroy* dontDestroyInstance;

 private:
  engine::GameObject* object_ = nullptr;
};

}  // namespace kolvrane
