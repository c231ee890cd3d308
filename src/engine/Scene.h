#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;
class GameObject;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

// Every widget belongs to one object and tells it when it changed, so the page gets only changes.
class Widget {
 public:
  explicit Widget(GameObject& owner) : owner_(owner) {}
  virtual ~Widget() = default;
  GameObject& gameObject() const { return owner_; }

 protected:
  void Changed();
  // A change the page follows by itself: the scene's state moves on without a word to the page.
  void Followed();

 private:
  GameObject& owner_;
};

// A steady glide the page draws on its own between updates: towards `to` at `speed` units a second.
struct Motion {
  Vec2 to;
  float speed = 0;
  bool operator==(const Motion&) const = default;
};

// An anchored position in the canvas's reference units, x to the right, y upward, and a scale.
class RectTransform : public Widget {
 public:
  using Widget::Widget;
  Vec2 anchoredPosition() const { return pos_; }
  void SetAnchoredPosition(Vec2 p);
  // Setting or ending a glide tells the page; the steps along it (Glide) do not, as the page
  // draws the same way between them. Without a glide, Glide is a plain move.
  const std::optional<Motion>& motion() const { return motion_; }
  void SetMotion(std::optional<Motion> m);
  void Glide(Vec2 p);
  // Drawn about the object's centre, without moving what is laid out around it.
  Vec2 scale() const { return scale_; }
  void SetScale(Vec2 s);

 private:
  Vec2 pos_;
  Vec2 scale_{1, 1};
  std::optional<Motion> motion_;
};

class Text : public Widget {
 public:
  using Widget::Widget;
  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  Color color() const { return color_; }
  void SetColor(Color c);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s);
  // Plain text shows every character as written, tags included; line breaks still break. For
  // what a player typed.
  bool plain() const { return plain_; }
  void SetPlain(bool on);

 private:
  std::string text_;
  Color color_;
  int fontSize_ = 36;
  bool plain_ = false;
};

class Image : public Widget {
 public:
  using Widget::Widget;
  const std::string& sprite() const { return sprite_; }
  void SetSprite(const std::string& s);
  Color color() const { return color_; }
  void SetColor(Color c);
  float fillAmount() const { return fill_; }
  void SetFillAmount(float f);  // clamped to [0, 1]
  float alpha() const { return color_.a; }
  void SetAlpha(float a);

 private:
  std::string sprite_;
  Color color_;
  float fill_ = 1;
};

class Button : public Widget {
 public:
  using Widget::Widget;
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // "Class.Operation" names, run in order on a press.
  std::vector<std::string> actions;

 private:
  bool interactable_ = true;
};

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };

// Every change of the text, the program's own included, goes to the change handler.
class InputField : public Widget {
 public:
  using Widget::Widget;
  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  // What a player typed: filtered by the content type, cut to the character limit.
  void TypeText(const std::string& t);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  std::string onValueChanged;  // "Class.Operation", may be empty
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: no limit

 private:
  std::string text_;
  bool interactable_ = true;
};

class Slider : public Widget {
 public:
  using Widget::Widget;
  float value() const { return value_; }
  void SetValue(float v);  // clamped to [min, max]; the handler hears a real change
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float lo, float hi);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool wholeNumbers = false;
  std::string onValueChanged;

 private:
  float value_ = 0, min_ = 0, max_ = 1;
  bool interactable_ = true;
};

// Plays named states; each state's normalised time runs from 0 to 1 over its length, then loops.
class Animator : public Widget {
 public:
  using Widget::Widget;
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  void SetFloat(const std::string& parameter, float value);
  float GetFloat(const std::string& parameter) const;
  const std::string& currentState() const { return state_; }
  float normalizedTime() const { return time_; }
  void Advance(double dt);
  // Seconds per state (from the scene); a state not listed lasts one second.
  std::map<std::string, float> stateLengths;
  // The parameter that scales a state's speed, if any (from the scene).
  std::map<std::string, std::string> speedParameters;

 private:
  std::string state_;
  float time_ = 0;
  std::map<std::string, float> floats_;
};

// Playing restarts the clip; on an inactive object it stays silent and raises nothing.
class AudioSource : public Widget {
 public:
  using Widget::Widget;
  void Play();
  std::string clip;
  float volume = 1;
  bool mute = false;
  int plays = 0;  // times it was actually heard
};

class GameObject {
 public:
  GameObject(Scene& scene, int id, std::string name);
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  Scene& scene() const { return scene_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  RectTransform rect{*this};
  std::unique_ptr<Text> text;
  std::unique_ptr<Image> image;
  std::unique_ptr<Button> button;
  std::unique_ptr<InputField> input;
  std::unique_ptr<Slider> slider;
  std::unique_ptr<Animator> animator;
  std::unique_ptr<AudioSource> audio;
  // Hints for the page (layout, size, style); the game never reads them.
  nlohmann::json ui;

  // "button", "input", "slider", "text", "image" or "object".
  std::string kind() const;
  nlohmann::json ToJson() const;

 private:
  friend class Scene;
  Scene& scene_;
  int id_;
  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  bool active_ = true;
};

enum class WidgetKind { Object, Text, Image, Button, InputField, Slider, Animator, AudioSource };
const char* WidgetKindName(WidgetKind kind);

// The scene: objects by name, in stacking order (later objects draw on top).
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject& Create(const std::string& name, GameObject* parent);
  GameObject* Find(const std::string& name) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  GameObject& root() { return *root_; }

  // Lookups a component makes while it is wired. A missing or wrong widget is recorded
  // (see problems()) and a stand-in is returned, so wiring goes on and every fault is listed.
  GameObject& RequireObject(const std::string& name, const std::string& who = "");
  Text& RequireText(const std::string& name, const std::string& who = "");
  Image& RequireImage(const std::string& name, const std::string& who = "");
  Button& RequireButton(const std::string& name, const std::string& who = "");
  InputField& RequireInput(const std::string& name, const std::string& who = "");
  Slider& RequireSlider(const std::string& name, const std::string& who = "");
  Animator& RequireAnimator(const std::string& name, const std::string& who = "");
  AudioSource& RequireAudio(const std::string& name, const std::string& who = "");
  RectTransform& RequireRect(const std::string& name, const std::string& who = "");
  void AddProblem(const std::string& problem) { problems_.push_back(problem); }
  const std::vector<std::string>& problems() const { return problems_; }

  // Change tracking for the page.
  std::uint64_t version() const { return version_; }
  void MarkChanged(GameObject& object);
  // A new state that no object's change announces (a step of a glide).
  void MarkFollowed() { ++version_; }
  // Objects changed since the last call, in id order.
  std::vector<GameObject*> TakeChanged();
  nlohmann::json ToJson() const;

 private:
  GameObject& Require(const std::string& name, WidgetKind kind, const std::string& who);
  GameObject& StandIn(WidgetKind kind);
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<std::string, GameObject*> byName_;
  GameObject* root_ = nullptr;
  std::vector<std::string> problems_;
  std::unordered_map<int, std::unique_ptr<GameObject>> standIns_;
  std::uint64_t version_ = 1;  // bumped once per object per frame of changes
  std::vector<int> changed_;
  std::vector<bool> changedFlag_;

 public:
  // Set by the game: sounds reach the page, and changed texts and values reach their handlers.
  std::function<void(const AudioSource&)> onSoundPlayed;
  std::function<void(InputField&)> onInputChanged;
  std::function<void(Slider&)> onSliderChanged;
};

}  // namespace engine
