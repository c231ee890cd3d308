#include "engine/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Widget::Changed() { owner_.scene().MarkChanged(owner_); }
void Widget::Followed() { owner_.scene().MarkFollowed(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
  if (p == pos_) return;
  pos_ = p;
  Changed();
}

void RectTransform::SetMotion(std::optional<Motion> m) {
  if (m == motion_) return;
  motion_ = m;
  Changed();
}

void RectTransform::SetScale(Vec2 s) {
  if (s == scale_) return;
  scale_ = s;
  Changed();
}

// With a motion set, only the version rises and the object is not marked, so TakeChanged does not
// return it for this step. The new position still shows in the next ToJson.
void RectTransform::Glide(Vec2 p) {
  if (!motion_) return SetAnchoredPosition(p);
  if (p == pos_) return;
  pos_ = p;
  Followed();
}

void Text::SetText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  Changed();
}
void Text::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}
void Text::SetFontSize(int s) {
  if (s == fontSize_) return;
  fontSize_ = s;
  Changed();
}
void Text::SetPlain(bool on) {
  if (on == plain_) return;
  plain_ = on;
  Changed();
}

void Image::SetSprite(const std::string& s) {
  if (s == sprite_) return;
  sprite_ = s;
  Changed();
}
void Image::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}
void Image::SetFillAmount(float f) {
  // NaN has to go first: clamp would let it through, and as NaN never equals itself, every later
  // call with it would count as a change.
  f = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
  if (f == fill_) return;
  fill_ = f;
  Changed();
}
void Image::SetAlpha(float a) {
  // Going through SetColor keeps the other three channels and its test for an unchanged colour.
  Color c = color_;
  c.a = a;
  SetColor(c);
}

void Button::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  Changed();
}

void InputField::SetText(const std::string& t) {
  std::string v = t;
  if (characterLimit > 0 && static_cast<int>(v.size()) > characterLimit) v.resize(static_cast<std::size_t>(characterLimit));
  if (v == text_) return;
  // Stored before the handler runs, so the handler reads the new text. A handler that sets the
  // same text again stops at the comparison above instead of looping.
  text_ = v;
  Changed();
  if (!onValueChanged.empty()) {
    // Calling an empty std::function throws, so a scene whose game has set no handler must be
    // caught here.
    auto& handler = gameObject().scene().onInputChanged;
    if (handler) handler(*this);
  }
}

// Builds the accepted text byte by byte and hands it to SetText once, so the handler hears one
// change for the whole entry and none if the filtered text equals the old one.
void InputField::TypeText(const std::string& t) {
  std::string v;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    switch (contentType) {
      case ContentType::IntegerNumber:
        // The minus sign is tested against what has been kept, not against the position in the
        // input: "1-2" gives "12", while "a-5" gives "-5".
        if ((c >= '0' && c <= '9') || (c == '-' && v.empty())) v += c;
        break;
      case ContentType::DecimalNumber:
        // Only the first point is kept, so "1.2.3" becomes "1.23".
        if ((c >= '0' && c <= '9') || (c == '-' && v.empty()) || (c == '.' && v.find('.') == std::string::npos)) v += c;
        break;
      case ContentType::Alphanumeric:
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) v += c;
        break;
      case ContentType::Name:
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '\'') v += c;
        break;
      case ContentType::Standard:
        if (c != '\n' && c != '\r') v += c;
        break;
    }
  }
  // Never cut a multi-byte character in half.
  if (characterLimit > 0 && static_cast<int>(v.size()) > characterLimit) {
    // The limit counts bytes. In UTF-8 a byte of the form 10xxxxxx continues a character, so the
    // cut moves back until it stands at the start of one. With limit 2, "aéb" has the bytes a, C3,
    // A9, b; the byte at 2 is A9, so the cut drops to 1 and "a" remains.
    std::size_t cut = static_cast<std::size_t>(characterLimit);
    while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) --cut;
    v.resize(cut);
  }
  SetText(v);
}

void InputField::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  Changed();
}

void Slider::SetValue(float v) {
  // NaN would pass through clamp and then differ from any stored value, so it is turned into the
  // lower bound.
  if (std::isnan(v)) v = min_;
  v = std::clamp(v, min_, max_);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  Changed();
  if (!onValueChanged.empty()) {
    auto& handler = gameObject().scene().onSliderChanged;
    if (handler) handler(*this);
  }
}

void Slider::SetRange(float lo, float hi) {
  // std::clamp in SetValue needs the lower bound not to exceed the upper one, so bounds given the
  // wrong way round are swapped.
  if (hi < lo) std::swap(lo, hi);
  min_ = lo;
  max_ = hi;
  Changed();
  // Brings the old value into the new range, which may call the slider's handler: a value of 0
  // under a new range of 5 to 10 becomes 5.
  SetValue(value_);
}

void Slider::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  Changed();
}

// Marks the object even when the same state is played again, since a restart leaves the state's
// name as it was. The layer is ignored.
void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
  state_ = state;
  time_ = normalizedTime;
  Changed();
}

void Animator::SetFloat(const std::string& parameter, float value) { floats_[parameter] = value; }

float Animator::GetFloat(const std::string& parameter) const {
  auto it = floats_.find(parameter);
  return it == floats_.end() ? 0.0f : it->second;
}

// Moves the time on without marking the object; ToJson sends the state's name but not its time.
// Before the first Play the state is empty and nothing moves.
void Animator::Advance(double dt) {
  if (state_.empty()) return;
  float speed = 1;
  // A parameter that was never set reads as 0, so a state with a speed parameter stands still
  // until SetFloat gives it a value.
  if (auto p = speedParameters.find(state_); p != speedParameters.end()) speed = GetFloat(p->second);
  if (speed == 0) return;
  float length = 1;
  if (auto l = stateLengths.find(state_); l != stateLengths.end() && l->second > 0) length = l->second;
  // A state of 2 seconds at speed 1 gains 0.25 from a step of 0.5 seconds. From 0.9 that makes
  // 1.15, and dropping the whole part leaves 0.15, so the overshoot carries into the next loop.
  time_ += static_cast<float>(dt) * speed / length;
  if (time_ >= 1) time_ -= std::floor(time_);
}

void AudioSource::Play() {
  if (mute || !gameObject().activeInHierarchy()) return;
  ++plays;
  auto& handler = gameObject().scene().onSoundPlayed;
  if (handler) handler(*this);
}

GameObject::GameObject(Scene& scene, int id, std::string name) : scene_(scene), id_(id), name_(std::move(name)) {}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (on == active_) return;
  active_ = on;
  scene_.MarkChanged(*this);
}

// The order decides for objects with several widgets: a button that also has a text and an image
// is a "button". An animator or audio source does not count.
std::string GameObject::kind() const {
  if (button) return "button";
  if (input) return "input";
  if (slider) return "slider";
  if (text) return "text";
  if (image) return "image";
  return "object";
}

namespace {
nlohmann::json ColorJson(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }
}  // namespace

nlohmann::json GameObject::ToJson() const {
  nlohmann::json j;
  j["id"] = id_;
  j["name"] = name_;
  j["parent"] = parent_ ? nlohmann::json(parent_->id_) : nlohmann::json(nullptr);
  j["kind"] = kind();
  j["active"] = active_;
  j["visible"] = activeInHierarchy();
  const Vec2 p = rect.anchoredPosition();
  j["x"] = p.x;
  j["y"] = p.y;
  // Only where it is not the usual 1, as most objects never scale.
  if (const Vec2 s = rect.scale(); s != Vec2{1, 1}) j["scale"] = nlohmann::json::array({s.x, s.y});
  if (const auto& m = rect.motion()) j["motion"] = {{"x", m->to.x}, {"y", m->to.y}, {"speed", m->speed}};
  if (text) {
    j["text"] = text->text();
    j["color"] = ColorJson(text->color());
    j["size"] = text->fontSize();
    if (text->plain()) j["plain"] = true;
  }
  if (image) {
    j["sprite"] = image->sprite();
    j["fill"] = image->fillAmount();
    j["alpha"] = image->alpha();
    j["tint"] = ColorJson(image->color());
  }
  if (button) {
    j["interactable"] = button->interactable();
    j["actions"] = button->actions;
  }
  if (input) {
    // Written after the text widget's block, so on an object with both, the input's text is the
    // one sent under this key.
    j["text"] = input->text();
    j["interactable"] = input->interactable();
    j["limit"] = input->characterLimit;
    j["numeric"] = input->contentType == ContentType::IntegerNumber || input->contentType == ContentType::DecimalNumber;
    // Sent as a list of none or one, the same shape as a button's actions.
    j["actions"] = input->onValueChanged.empty() ? nlohmann::json::array() : nlohmann::json::array({input->onValueChanged});
  }
  if (slider) {
    j["value"] = slider->value();
    j["min"] = slider->minValue();
    j["max"] = slider->maxValue();
    j["whole"] = slider->wholeNumbers;
    j["interactable"] = slider->interactable();
    j["actions"] = slider->onValueChanged.empty() ? nlohmann::json::array() : nlohmann::json::array({slider->onValueChanged});
  }
  if (animator) {
    j["state"] = animator->currentState();
  }
  if (!ui.is_null()) j["ui"] = ui;
  return j;
}

const char* WidgetKindName(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Object: return "object";
    case WidgetKind::Text: return "text";
    case WidgetKind::Image: return "image";
    case WidgetKind::Button: return "button";
    case WidgetKind::InputField: return "input field";
    case WidgetKind::Slider: return "slider";
    case WidgetKind::Animator: return "animator";
    case WidgetKind::AudioSource: return "audio source";
  }
  return "object";
}

// The root is built by hand because Create hangs objects without a parent under root_, which does
// not exist yet. It takes id 0, is not entered in byName_ and starts unmarked.
Scene::Scene() {
  objects_.push_back(std::make_unique<GameObject>(*this, 0, "Scene"));
  root_ = objects_.back().get();
  changedFlag_.push_back(false);
}

Scene::~Scene() = default;

// The id is the index the object is about to take. Objects are held by pointer, so references
// given out stay valid when the list grows.
GameObject& Scene::Create(const std::string& name, GameObject* parent) {
  const int id = static_cast<int>(objects_.size());
  objects_.push_back(std::make_unique<GameObject>(*this, id, name));
  GameObject& o = *objects_.back();
  o.parent_ = parent ? parent : root_;
  o.parent_->children_.push_back(&o);
  // The first object with a name keeps it; a later one of the same name exists in the scene, but
  // Find does not return it.
  if (!name.empty() && !byName_.count(name)) byName_[name] = &o;
  // The flag must be there before MarkChanged, which ignores ids beyond the end of the flags.
  changedFlag_.push_back(false);
  MarkChanged(o);
  return o;
}

GameObject* Scene::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

namespace {
bool Has(const GameObject& o, WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Object: return true;
    case WidgetKind::Text: return o.text != nullptr;
    case WidgetKind::Image: return o.image != nullptr;
    case WidgetKind::Button: return o.button != nullptr;
    case WidgetKind::InputField: return o.input != nullptr;
    case WidgetKind::Slider: return o.slider != nullptr;
    case WidgetKind::Animator: return o.animator != nullptr;
    case WidgetKind::AudioSource: return o.audio != nullptr;
  }
  return false;
}
}  // namespace

GameObject& Scene::StandIn(WidgetKind kind) {
  // Stand-ins live outside the scene's object list, so nothing ever sends or shows them.
  const int key = static_cast<int>(kind);
  auto& slot = standIns_[key];
  if (!slot) {
    slot = std::make_unique<GameObject>(*this, -1 - key, "");
    slot->text = std::make_unique<Text>(*slot);
    slot->image = std::make_unique<Image>(*slot);
    slot->button = std::make_unique<Button>(*slot);
    slot->input = std::make_unique<InputField>(*slot);
    slot->slider = std::make_unique<Slider>(*slot);
    slot->animator = std::make_unique<Animator>(*slot);
    slot->audio = std::make_unique<AudioSource>(*slot);
  }
  return *slot;
}

// Leaves entries such as "missing text 'Score' (needed by Hud)" in the problems list. An object
// that exists but lacks the widget is reported by its kind() instead.
GameObject& Scene::Require(const std::string& name, WidgetKind kind, const std::string& who) {
  const std::string by = who.empty() ? "" : " (needed by " + who + ")";
  GameObject* o = Find(name);
  if (!o) {
    problems_.push_back("missing " + std::string(WidgetKindName(kind)) + " '" + name + "'" + by);
    return StandIn(kind);
  }
  if (!Has(*o, kind)) {
    problems_.push_back("'" + name + "' is a " + o->kind() + ", not a " + WidgetKindName(kind) + by);
    return StandIn(kind);
  }
  return *o;
}

GameObject& Scene::RequireObject(const std::string& n, const std::string& w) { return Require(n, WidgetKind::Object, w); }
Text& Scene::RequireText(const std::string& n, const std::string& w) { return *Require(n, WidgetKind::Text, w).text; }
Image& Scene::RequireImage(const std::string& n, const std::string& w) { return *Require(n, WidgetKind::Image, w).image; }
Button& Scene::RequireButton(const std::string& n, const std::string& w) { return *Require(n, WidgetKind::Button, w).button; }
InputField& Scene::RequireInput(const std::string& n, const std::string& w) { return *Require(n, WidgetKind::InputField, w).input; }
Slider& Scene::RequireSlider(const std::string& n, const std::string& w) { return *Require(n, WidgetKind::Slider, w).slider; }
Animator& Scene::RequireAnimator(const std::string& n, const std::string& w) { return *Require(n, WidgetKind::Animator, w).animator; }
AudioSource& Scene::RequireAudio(const std::string& n, const std::string& w) { return *Require(n, WidgetKind::AudioSource, w).audio; }
RectTransform& Scene::RequireRect(const std::string& n, const std::string& w) { return Require(n, WidgetKind::Object, w).rect; }

void Scene::MarkChanged(GameObject& object) {
  if (object.id_ < 0) return;
  const auto id = static_cast<std::size_t>(object.id_);
  // An object already marked is not listed again and does not raise the version, so ten setters on
  // one object between two calls of TakeChanged count once.
  if (id >= changedFlag_.size() || changedFlag_[id]) return;
  changedFlag_[id] = true;
  changed_.push_back(object.id_);
  ++version_;
}

std::vector<GameObject*> Scene::TakeChanged() {
  // Ids follow creation order, so sorting puts a parent before its children whichever was changed
  // first.
  std::sort(changed_.begin(), changed_.end());
  std::vector<GameObject*> out;
  out.reserve(changed_.size());
  for (int id : changed_) {
    // Clearing the flag lets the object's next change be listed again.
    changedFlag_[static_cast<std::size_t>(id)] = false;
    out.push_back(objects_[static_cast<std::size_t>(id)].get());
  }
  changed_.clear();
  return out;
}

// Gives the whole scene, root included, and leaves the change marks alone, so a full copy does not
// use up what TakeChanged has to report.
nlohmann::json Scene::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& o : objects_) list.push_back(o->ToJson());
  return {{"version", version_}, {"objects", std::move(list)}};
}

}  // namespace engine
