#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Actions.h"
#include "engine/Content.h"
#include "engine/DataFile.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/Tween.h"

namespace engine {

class Game;

// One feature of the game. Created and wired before any of them starts.
class Component {
 public:
  explicit Component(Game& g) : game(g) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Phase one: find siblings and widgets, register actions. Nothing may assume others are wired.
  virtual void Wire() {}
  // Phase two: the start step, run in the game's fixed order once every component is wired.
  virtual void Start() {}
  // Every frame, in the game's fixed order, before tweens and routines.
  virtual void Update() {}
  // After every tap, typed text and slider move, so what Update refreshes goes out with the input.
  virtual void AfterInput() {}

  RoutineRef StartRoutine(Routine routine);

  Game& game;
};

// Raised when the scene, the content and the components don't fit together; lists every fault.
class SceneError : public std::runtime_error {
 public:
  explicit SceneError(std::vector<std::string> problems);
  std::vector<std::string> problems;
};

// The answer to a tap, a typed text or a moved slider.
struct InputResult {
  int status = 200;  // 200 done, 400 wrong kind, 404 no such widget, 409 hidden or not interactable
  std::string error;
  bool ok() const { return status == 200; }
};

struct GameConfig {
  std::string sceneDir = std::string(KOLVRANE_ASSETS_DIR) + "/scene";
  // The scene's files already read (ReadSceneFiles), in place of reading sceneDir: a test program
  // reads the shipped scene once for all its games.
  std::shared_ptr<const std::vector<DataFile>> sceneFiles;
  std::string contentDir = std::string(KOLVRANE_ASSETS_DIR) + "/content";
  bool ios = false;
  std::unique_ptr<RandomSource> random;      // default: seeded at random
  std::unique_ptr<StoreBackend> storeBackend;  // default: in memory
  // Platform services left empty get their real default.
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<AdSdk> ads;
  std::unique_ptr<VendorServices> vendor;
  // Base address of the UTC time service; empty asks nobody (the request fails).
  std::string timeService;
  // Certificates the default HTTP client trusts for HTTPS; empty: the system's.
  std::string caFile;
};

class Game {
 public:
  explicit Game(GameConfig config);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Creates a component; creation order is the start order and the update order.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto c = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *c;
    byType_[std::type_index(typeid(T))] = c.get();
    components_.push_back(std::move(c));
    return ref;
  }
  // The one component of a type, or null.
  template <class T>
  T* Find() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Wires every component, checks the scene and the content against them, then runs every start
  // step. Throws SceneError listing every fault.
  void Boot();
  bool booted() const { return booted_; }

  // One frame: work posted from other threads, updates, tweens, animators, routines.
  void Frame(double dt);

  // Player input, handled between frames with the last frame's time as its frame time.
  InputResult Tap(const std::string& name);
  InputResult Type(const std::string& name, const std::string& text);
  InputResult Slide(const std::string& name, float value);
  // The layer of the canvas stacked above `o` whose shown panel the page draws over it, so the
  // page cannot deliver a touch to it; null when nothing covers it.
  const GameObject* CoveringLayer(const GameObject& o) const;

  RoutineRef StartRoutine(const void* owner, Routine routine) { return routines.Start(owner, std::move(routine)); }

  Scene scene;
  Content content;  // read by components as they wire
  Actions actions;
  Scheduler routines;
  Tweens tweens;
  Effects effects;
  MainThreadQueue mainThread;
  std::string timeService;
  std::unique_ptr<RandomSource> random;
  std::unique_ptr<KeyValueStore> store;
  Platform platform;

  double deltaTime = 1.0 / 60.0;  // the last frame's time
  double time = 0;
  std::uint64_t frameCount = 0;
  int targetFrameRate = 60;

 private:
  void CheckBindings(std::vector<std::string>& problems) const;
  void AfterInput();
  std::vector<std::unique_ptr<Component>> components_;
  std::unordered_map<std::type_index, Component*> byType_;
  std::vector<Animator*> animators_;
  bool booted_ = false;
};

inline RoutineRef Component::StartRoutine(Routine routine) { return game.StartRoutine(this, std::move(routine)); }

}  // namespace engine
