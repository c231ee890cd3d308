/*
 * Builds a game from its configuration, starts it and drives it frame by frame. The constructor
 * sets up the services and loads scene and content, Boot wires and starts the components added
 * since, and then Frame calls alternate with Tap, Type and Slide. Loading and Boot each gather
 * their faults and throw them as one SceneError. The helpers at the top work out, from the tree
 * and the running tweens, which layer hides an object.
 */
#include "engine/Game.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneLoader.h"

namespace engine {

namespace {
std::string JoinProblems(const std::vector<std::string>& problems) {
  std::string s = "the scene does not fit the game (" + std::to_string(problems.size()) + " problem" +
                  (problems.size() == 1 ? "" : "s") + "):";
  for (const auto& p : problems) s += "\n  " + p;
  return s;
}

// Counts the ancestors: 0 for an object without a parent. CoveredBy takes depth 1 as the canvas
// and depth 2 as its layers.
int Depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

// A panel of a layer, as the page tells them: it covers the canvas, or dims it behind a card.
bool IsPanel(const GameObject& layer, const GameObject& child) {
  // The spaces at both ends make the search match whole class names: "panel wide" is found,
  // "side-panel" is not.
  const std::string classes = child.ui.is_object() && child.ui.contains("class") && child.ui["class"].is_string()
                                  ? " " + child.ui["class"].get<std::string>() + " "
                                  : "";
  if (classes.find(" panel ") != std::string::npos) return true;
  // Without the class, a plain object that has children still counts as a panel, provided its
  // layer is a plain object and sets no layout.
  const bool laidOut = layer.ui.is_object() && layer.ui.contains("layout");
  return child.kind() == "object" && layer.kind() == "object" && !child.children().empty() && !laidOut;
}

float Dimension(const nlohmann::json& ui, const char* name, float fallback) {
  return ui.is_object() && ui.contains(name) && ui[name].is_number() ? ui[name].get<float>() : fallback;
}

// Whether a shown panel lies over the canvas: a card dims the whole canvas behind it; a full panel
// covers it unless it is parked off the canvas, and from the start of a slide onto it.
bool Covers(const Tweens& tweens, const GameObject& canvas, const GameObject& panel) {
  // A size of its own marks a card, which covers wherever it stands.
  if (panel.ui.is_object() && (panel.ui.contains("w") || panel.ui.contains("h"))) return true;
  const auto over = [&](Vec2 at) {
    // With the fallback width of 700, a panel at x = 699 still overlaps the canvas and one at x =
    // 700 or -700 is parked beside it.
    return std::abs(at.x) < Dimension(canvas.ui, "width", 700) && std::abs(at.y) < Dimension(canvas.ui, "height", 1400);
  };
  // The tween's target counts as well as the current place, so a panel sliding in covers from its
  // first frame, and one sliding out covers until it has left.
  const Vec2* going = tweens.Destination(panel.rect);
  return over(panel.rect.anchoredPosition()) || (going && over(*going));
}

// The layer of the canvas, stacked above the one `o` is in, whose shown panel the page draws over
// it; null when nothing covers it. Later children of the canvas draw on top.
const GameObject* CoveredBy(const Tweens& tweens, const GameObject& o) {
  if (Depth(o) < 2) return nullptr;
  const GameObject* layer = &o;
  while (Depth(*layer) > 2) layer = layer->parent();
  const GameObject& canvas = *layer->parent();
  const auto& layers = canvas.children();
  // Begins after the object's own layer, so panels within that layer are never reported. The first
  // covering layer found is returned, which need not be the topmost.
  for (auto it = std::find(layers.begin(), layers.end(), layer) + 1; it < layers.end(); ++it) {
    if (!(*it)->activeSelf()) continue;
    for (const GameObject* child : (*it)->children())
      if (child->activeSelf() && IsPanel(**it, *child) && Covers(tweens, canvas, *child)) return *it;
  }
  return nullptr;
}

}  // namespace

// The base class is initialised before the member, so the message is built from `p` before its
// contents are moved away.
SceneError::SceneError(std::vector<std::string> p) : std::runtime_error(JoinProblems(p)), problems(std::move(p)) {}

Game::Game(GameConfig config) {
  random = config.random ? std::move(config.random) : std::make_unique<SeededRandom>();
  store = std::make_unique<KeyValueStore>(config.storeBackend ? std::move(config.storeBackend)
                                                              : std::make_unique<MemoryBackend>());
  platform.info = PlatformInfo(config.ios);
  platform.urls = config.urls ? std::move(config.urls) : std::make_unique<PageUrlOpener>(effects);
  platform.clock = config.clock ? std::move(config.clock) : std::make_unique<SystemClock>();
  platform.http = config.http ? std::move(config.http) : std::make_unique<CurlHttpClient>(mainThread, config.caFile);
  platform.gameServices = config.gameServices ? std::move(config.gameServices) : std::make_unique<GameServices>();
  // Takes raw pointers, so the store and the clock have to be created above.
  platform.gameServices->Keep(store.get(), platform.clock.get());
  timeService = config.timeService;
  platform.ads = config.ads ? std::move(config.ads) : std::make_unique<AdSdk>(effects);
  platform.vendor = config.vendor ? std::move(config.vendor) : std::make_unique<VendorServices>();

  // These callbacks capture `this`, so a Game has to stay at one address; the header deletes
  // copying.
  scene.onSoundPlayed = [this](const AudioSource& a) {
    effects.Add({{"type", "sound"}, {"clip", a.clip}, {"volume", a.volume}, {"name", a.gameObject().name()}});
  };
  scene.onInputChanged = [this](InputField& f) { actions.RunText(f.onValueChanged, f.text()); };
  scene.onSliderChanged = [this](Slider& s) { actions.RunValue(s.onValueChanged, s.value()); };

  auto problems = config.sceneFiles ? LoadScene(scene, *config.sceneFiles) : LoadScene(scene, config.sceneDir);
  const auto contentProblems = content.Load(config.contentDir);
  problems.insert(problems.end(), contentProblems.begin(), contentProblems.end());
  // Thrown only after both loads, so one error names the faults of scene and content together.
  if (!problems.empty()) throw SceneError(problems);
  // Gathered once, here: an animator added to the scene later would not be advanced by Frame.
  for (const auto& o : scene.objects())
    if (o->animator) animators_.push_back(o->animator.get());
}

Game::~Game() {
  // Routines and tweens may refer to components: end them first.
  routines.Clear();
  // components_ is declared after tweens and routines and so is destroyed before them; unless
  // emptied here, both would outlive the components they may point to.
  tweens = Tweens();
}

void Game::CheckBindings(std::vector<std::string>& problems) const {
  for (const auto& o : scene.objects()) {
    if (o->button)
      for (const auto& a : o->button->actions)
        if (!actions.Has(a)) problems.push_back("button '" + o->name() + "' is bound to '" + a + "', which is not an action");
    // An empty name means the field is bound to nothing, which is allowed; the same goes for
    // sliders. A button's action names get no such exception.
    if (o->input && !o->input->onValueChanged.empty() && !actions.HasText(o->input->onValueChanged))
      problems.push_back("input field '" + o->name() + "' is bound to '" + o->input->onValueChanged +
                         "', which is not a text handler");
    if (o->slider && !o->slider->onValueChanged.empty() && !actions.HasValue(o->slider->onValueChanged))
      problems.push_back("slider '" + o->name() + "' is bound to '" + o->slider->onValueChanged +
                         "', which is not a value handler");
  }
}

void Game::Boot() {
  // Wiring has to come before the checks, since it registers the actions that CheckBindings looks
  // up and may add content problems. If anything is at fault, no component starts and booted()
  // stays false.
  for (auto& c : components_) c->Wire();
  std::vector<std::string> problems = scene.problems();
  problems.insert(problems.end(), content.problems().begin(), content.problems().end());
  CheckBindings(problems);
  if (!problems.empty()) throw SceneError(problems);
  for (auto& c : components_) c->Start();
  booted_ = true;
}

// The counters are set first, so updates see this frame's time and number; the first frame is
// number 1. Routines run last and see what updates, tweens and animators have done. No component
// may be added from within an update, because growing components_ would invalidate the loop.
void Game::Frame(double dt) {
  ++frameCount;
  deltaTime = dt;
  time += dt;
  routines.BeginFrame(frameCount);
  mainThread.Drain();
  for (auto& c : components_) c->Update();
  tweens.Advance(dt);
  for (Animator* a : animators_) a->Advance(dt);
  routines.Pass(dt);
}

// The checks run from the unknown name to the passing state, so the status tells the first reason
// for refusal. Whether another layer covers the button is not asked here; CoveringLayer answers
// that.
InputResult Game::Tap(const std::string& name) {
  GameObject* o = scene.Find(name);
  if (!o) return {404, "no widget named '" + name + "'"};
  if (!o->button) return {400, "'" + name + "' is not a button"};
  if (!o->activeInHierarchy()) return {409, "'" + name + "' is hidden"};
  if (!o->button->interactable()) return {409, "'" + name + "' is not interactable"};
  // Copy: an action may rebind the button.
  const auto bound = o->button->actions;
  for (const auto& a : bound) actions.Run(a);
  AfterInput();
  return {};
}

InputResult Game::Type(const std::string& name, const std::string& text) {
  GameObject* o = scene.Find(name);
  if (!o) return {404, "no widget named '" + name + "'"};
  if (!o->input) return {400, "'" + name + "' is not an input field"};
  if (!o->activeInHierarchy()) return {409, "'" + name + "' is hidden"};
  if (!o->input->interactable()) return {409, "'" + name + "' is not interactable"};
  // No action is run from here; the text handler hangs on scene.onInputChanged, set in the
  // constructor.
  o->input->TypeText(text);
  AfterInput();
  return {};
}

InputResult Game::Slide(const std::string& name, float value) {
  GameObject* o = scene.Find(name);
  if (!o) return {404, "no widget named '" + name + "'"};
  if (!o->slider) return {400, "'" + name + "' is not a slider"};
  if (!o->activeInHierarchy()) return {409, "'" + name + "' is hidden"};
  if (!o->slider->interactable()) return {409, "'" + name + "' is not interactable"};
  // The value is handed on as it came, without a range check at this level.
  o->slider->SetValue(value);
  AfterInput();
  return {};
}

const GameObject* Game::CoveringLayer(const GameObject& o) const { return CoveredBy(tweens, o); }

// Reached only by accepted input, since refusals return earlier. Every component is told, not just
// the one whose widget was used.
void Game::AfterInput() {
  for (auto& c : components_) c->AfterInput();
}

}  // namespace engine
