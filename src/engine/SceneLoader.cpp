/*
 * Builds scene objects from JSON documents and gathers what is wrong with them as a list of
 * messages instead of stopping at the first fault. The folder form of LoadScene reads the files,
 * then passes them to the list form, which runs a Reader over each document in turn. The Reader
 * creates an object, attaches its widgets and then descends into its children. One set of names is
 * shared by the documents of a load, so a name used in two files is noticed. What could be read
 * stays in the scene even when problems are returned.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <set>

#include "engine/DataFile.h"

namespace engine {

namespace {

using nlohmann::json;

// Works on one document. It keeps references to the scene and the name set, so both must outlive
// it, and names it adds are seen by the Reader of the next document.
struct Reader : DataReader {
  Reader(Scene& s, const std::string& origin, std::vector<std::string>& problems, std::set<std::string>& n)
      : DataReader(origin, problems), scene(s), names(n) {}

  Scene& scene;
  std::set<std::string>& names;

  // On a bad value c keeps what the caller put there; the callers here pass a fresh Color, so a
  // faulty colour ends up as opaque white.
  void ReadColor(const json& j, const std::string& path, Color& c) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4) ||
        !std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); })) {
      Problem(path, "expected a colour [r, g, b] or [r, g, b, a] in 0..1");
      return;
    }
    // Three numbers mean full opacity: [1, 0, 0] gives red with alpha 1.
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
  }

  // Bad entries are reported and left out while the good ones keep their order: ["Menu.Open",
  // "quit"] gives one action and one problem. The result can therefore be shorter than the list in
  // the file.
  std::vector<std::string> Actions(const json& j, const std::string& path) {
    std::vector<std::string> out;
    // A single string is wrapped in a list so that both forms go through the same checks.
    const json list = j.is_string() ? json::array({j}) : j;
    if (!list.is_array()) {
      Problem(path, "expected an action name or a list of them");
      return out;
    }
    for (const auto& a : list) {
      if (!a.is_string() || a.get<std::string>().find('.') == std::string::npos)
        Problem(path, "an action is written \"Class.Operation\"");
      else
        out.push_back(a.get<std::string>());
    }
    return out;
  }

  // Reads one object and, by recursion, everything below it. An object without a usable name is
  // dropped along with its children, as the return comes before they are read.
  void ReadObject(const json& j, const std::string& path, GameObject* parent) {
    if (!Record(j, path, {"name", "parent", "active", "x", "y", "ui", "children", "text", "image", "button", "input",
                          "slider", "animator", "audio"}))
      return;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
      Problem(path, "every object needs a name");
      return;
    }
    const std::string name = j["name"].get<std::string>();
    // Names the place in messages by the chain of object names, such as "/Menu/Title" for a Title
    // inside Menu.
    const std::string here = path + "/" + name;
    // A repeated name is reported, but the object is still created, so faults inside it are found
    // in the same run. Lookups by name go on giving the first one.
    if (!names.insert(name).second) Problem(here, "the name '" + name + "' is used twice");
    // Created before its parts are read, because widgets need their owner and children need their
    // parent. Creating it also marks it as changed, which covers the fields below that are
    // assigned directly, without a setter.
    GameObject& o = scene.Create(name, parent);
    if (j.contains("active")) {
      if (j["active"].is_boolean())
        o.SetActive(j["active"].get<bool>());
      else
        Problem(here, "active must be true or false");
    }
    Vec2 pos;
    if (j.contains("x")) ReadNumber(j["x"], here + ".x", pos.x);
    if (j.contains("y")) ReadNumber(j["y"], here + ".y", pos.y);
    o.rect.SetAnchoredPosition(pos);
    if (j.contains("ui") && IsObject(j["ui"], here + ".ui")) o.ui = j["ui"];
    if (j.contains("text")) ReadText(j["text"], here + ".text", o);
    if (j.contains("image")) ReadImage(j["image"], here + ".image", o);
    if (j.contains("button")) ReadButton(j["button"], here + ".button", o);
    if (j.contains("input")) ReadInput(j["input"], here + ".input", o);
    if (j.contains("slider")) ReadSlider(j["slider"], here + ".slider", o);
    if (j.contains("animator")) ReadAnimator(j["animator"], here + ".animator", o);
    if (j.contains("audio")) ReadAudio(j["audio"], here + ".audio", o);
    // Children come last and depth first, so ids and stacking follow the file: A with a child B,
    // followed by C, is created as A, B, C.
    if (j.contains("children") && IsList(j["children"], here + ".children"))
      for (const auto& child : j["children"]) ReadObject(child, here, &o);
  }

  // The widget is attached before its value is checked, here and in the readers below. A faulty
  // entry thus leaves a widget with default values, and a later RequireText on the object does not
  // add a second, misleading problem.
  void ReadText(const json& j, const std::string& path, GameObject& o) {
    o.text = std::make_unique<Text>(o);
    if (j.is_string()) {
      o.text->SetText(j.get<std::string>());
      return;
    }
    if (!j.is_object()) {
      Problem(path, "expected a string or {text, color, size, plain}");
      return;
    }
    CheckKeys(j, path, {"text", "color", "size", "plain"});
    std::string s;
    if (j.contains("text") && ReadString(j["text"], path + ".text", s)) o.text->SetText(s);
    if (j.contains("color")) {
      Color c;
      ReadColor(j["color"], path + ".color", c);
      o.text->SetColor(c);
    }
    if (j.contains("size")) {
      // The number must be written as an integer: 12.0 is stored as a floating-point number and
      // refused. A refused size leaves the widget's default.
      if (j["size"].is_number_integer() && j["size"].get<int>() > 0)
        o.text->SetFontSize(j["size"].get<int>());
      else
        Problem(path + ".size", "expected a positive whole number");
    }
    bool plain = false;
    if (j.contains("plain") && ReadBool(j["plain"], path + ".plain", plain)) o.text->SetPlain(plain);
  }

  void ReadImage(const json& j, const std::string& path, GameObject& o) {
    o.image = std::make_unique<Image>(o);
    if (j.is_string()) {
      o.image->SetSprite(j.get<std::string>());
      return;
    }
    if (!j.is_object()) {
      Problem(path, "expected a sprite name or {sprite, color, fill, alpha}");
      return;
    }
    CheckKeys(j, path, {"sprite", "color", "fill", "alpha"});
    std::string sprite;
    if (j.contains("sprite") && ReadString(j["sprite"], path + ".sprite", sprite)) o.image->SetSprite(sprite);
    if (j.contains("color")) {
      Color c;
      ReadColor(j["color"], path + ".color", c);
      o.image->SetColor(c);
    }
    float f;
    if (j.contains("fill") && ReadNumber(j["fill"], path + ".fill", f)) o.image->SetFillAmount(f);
    // Alpha must follow the colour, since SetColor replaces all four channels. With color [1, 0,
    // 0] and alpha 0.5 the result is red at 0.5; the other way round alpha would be back at 1.
    if (j.contains("alpha") && ReadNumber(j["alpha"], path + ".alpha", f)) o.image->SetAlpha(f);
  }

  // A plain string or list is short for the actions alone; the object form is needed to start a
  // button as not interactable.
  void ReadButton(const json& j, const std::string& path, GameObject& o) {
    o.button = std::make_unique<Button>(o);
    if (j.is_string() || j.is_array()) {
      o.button->actions = Actions(j, path);
      return;
    }
    if (!j.is_object()) {
      Problem(path, "expected an action, a list of actions or {actions, interactable}");
      return;
    }
    CheckKeys(j, path, {"actions", "interactable"});
    if (j.contains("actions")) o.button->actions = Actions(j["actions"], path + ".actions");
    bool interactable = true;
    if (j.contains("interactable") && ReadBool(j["interactable"], path + ".interactable", interactable))
      o.button->SetInteractable(interactable);
  }

  // The order of the steps matters: the handler name and the limit have to be in place before the
  // starting text is set at the end.
  void ReadInput(const json& j, const std::string& path, GameObject& o) {
    o.input = std::make_unique<InputField>(o);
    if (!j.is_object()) {
      Problem(path, "expected {text, onChange, content, limit}");
      return;
    }
    CheckKeys(j, path, {"text", "onChange", "content", "limit", "interactable"});
    if (j.contains("onChange")) {
      auto a = Actions(j["onChange"], path + ".onChange");
      // More than one handler is reported and none is attached. An empty result adds no message
      // here, as Actions has already reported any bad entries.
      if (a.size() == 1)
        o.input->onValueChanged = a[0];
      else if (!a.empty())
        Problem(path + ".onChange", "an input field has one change handler");
    }
    if (j.contains("content")) {
      const std::string c = j["content"].is_string() ? j["content"].get<std::string>() : "";
      if (c == "standard") o.input->contentType = ContentType::Standard;
      else if (c == "integer") o.input->contentType = ContentType::IntegerNumber;
      else if (c == "decimal") o.input->contentType = ContentType::DecimalNumber;
      else if (c == "alphanumeric") o.input->contentType = ContentType::Alphanumeric;
      else if (c == "name") o.input->contentType = ContentType::Name;
      else Problem(path + ".content", "expected standard, integer, decimal, alphanumeric or name");
    }
    // Read before the text because SetText cuts to the limit: limit 4 with "abcdef" starts as
    // "abcd". The content type does not filter the starting text, as only TypeText applies it.
    if (j.contains("limit")) {
      if (j["limit"].is_number_integer() && j["limit"].get<int>() >= 0)
        o.input->characterLimit = j["limit"].get<int>();
      else
        Problem(path + ".limit", "expected a whole number, 0 for none");
    }
    if (j.contains("interactable") && j["interactable"].is_boolean()) o.input->SetInteractable(j["interactable"].get<bool>());
    // Set last and without its handler: the scene's starting text is not a change.
    if (j.contains("text") && j["text"].is_string()) {
      // SetText looks at this name before it calls onInputChanged, so taking it out for one call
      // keeps a handler quiet even if the game has already set one.
      const std::string handler = std::exchange(o.input->onValueChanged, "");
      o.input->SetText(j["text"].get<std::string>());
      o.input->onValueChanged = handler;
    }
  }

  void ReadSlider(const json& j, const std::string& path, GameObject& o) {
    o.slider = std::make_unique<Slider>(o);
    if (!j.is_object()) {
      Problem(path, "expected {value, min, max, onChange, whole}");
      return;
    }
    CheckKeys(j, path, {"value", "min", "max", "onChange", "whole", "interactable"});
    float lo = 0, hi = 1, v = 0;
    if (j.contains("min")) ReadNumber(j["min"], path + ".min", lo);
    if (j.contains("max")) ReadNumber(j["max"], path + ".max", hi);
    if (j.contains("value")) ReadNumber(j["value"], path + ".value", v);
    // Set before the range and value so that SetValue rounds them: a value of 2.6 in a range of 0
    // to 10 starts as 3.
    if (j.contains("whole") && j["whole"].is_boolean()) o.slider->wholeNumbers = j["whole"].get<bool>();
    if (j.contains("interactable") && j["interactable"].is_boolean()) o.slider->SetInteractable(j["interactable"].get<bool>());
    // The range must come before the value. A new slider runs from 0 to 1, so a value of 50 meant
    // for 0 to 100 would otherwise be clamped to 1.
    o.slider->SetRange(lo, hi);
    o.slider->SetValue(v);
    // Attached after the value is set, so the starting value does not reach the change handler.
    if (j.contains("onChange")) {
      auto a = Actions(j["onChange"], path + ".onChange");
      if (a.size() == 1) o.slider->onValueChanged = a[0];
    }
  }

  // Fills in only lengths and speed parameters. No state is chosen, so the animator stands still
  // until something calls Play.
  void ReadAnimator(const json& j, const std::string& path, GameObject& o) {
    o.animator = std::make_unique<Animator>(o);
    if (!j.is_object()) {
      Problem(path, "expected {states, speed}");
      return;
    }
    CheckKeys(j, path, {"states", "speed"});
    if (j.contains("states") && j["states"].is_object())
      for (auto it = j["states"].begin(); it != j["states"].end(); ++it) {
        float len = 1;
        // A length that cannot be read is not stored, and the state then lasts the default one
        // second.
        if (ReadNumber(it.value(), path + ".states." + it.key(), len)) o.animator->stateLengths[it.key()] = len;
      }
    // Maps a state to the name of a parameter, not to a speed. The parameter reads as 0 until the
    // game sets it, which holds that state still.
    if (j.contains("speed") && j["speed"].is_object())
      for (auto it = j["speed"].begin(); it != j["speed"].end(); ++it)
        if (it.value().is_string()) o.animator->speedParameters[it.key()] = it.value().get<std::string>();
  }

  void ReadAudio(const json& j, const std::string& path, GameObject& o) {
    o.audio = std::make_unique<AudioSource>(o);
    if (j.is_string()) {
      o.audio->clip = j.get<std::string>();
      return;
    }
    if (!j.is_object()) {
      Problem(path, "expected a clip name or {clip, volume, mute}");
      return;
    }
    CheckKeys(j, path, {"clip", "volume", "mute"});
    if (j.contains("clip") && j["clip"].is_string()) o.audio->clip = j["clip"].get<std::string>();
    if (j.contains("volume")) ReadNumber(j["volume"], path + ".volume", o.audio->volume);
    if (j.contains("mute") && j["mute"].is_boolean()) o.audio->mute = j["mute"].get<bool>();
  }

  // Walks the top-level objects in file order. Only these have their "parent" looked up by name;
  // nested children get their parent from the recursion.
  void ReadDocument(const json& doc) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
      Problem("", "a scene file is {\"objects\": [...]}");
      return;
    }
    for (std::size_t i = 0; i < doc["objects"].size(); ++i) {
      const json& j = doc["objects"][i];
      GameObject* parent = nullptr;
      if (j.is_object() && j.contains("parent")) {
        const std::string p = j["parent"].is_string() ? j["parent"].get<std::string>() : "";
        // Finds only objects that exist by now: those earlier in this document, in a document
        // loaded before it, or already in the scene. If there is none, the problem is noted and
        // the object is placed under the root.
        parent = scene.Find(p);
        if (!parent) Problem("objects[" + std::to_string(i) + "]", "parent '" + p + "' not found (files load in name order)");
      }
      ReadObject(j, "", parent);
    }
  }
};

// Starts the duplicate check with what the scene already holds, so a second load into the same
// scene reports clashes with the first. The root is left out, which keeps its name free for an
// object in a file.
std::set<std::string> NamesOf(const Scene& scene) {
  std::set<std::string> names;
  for (const auto& o : scene.objects())
    if (o->id() != 0) names.insert(o->name());
  return names;
}

// `names` are those the scene holds so far; the document's own join them.
void ReadSceneDocument(Scene& scene, const json& doc, const std::string& origin, std::vector<std::string>& problems,
                       std::set<std::string>& names) {
  Reader r{scene, origin, problems, names};
  r.ReadDocument(doc);
}

}  // namespace

// When ParseData gives no document, the scene is left untouched and only the problems come back.
std::vector<std::string> LoadSceneText(Scene& scene, const std::string& text, const std::string& origin) {
  std::vector<std::string> problems;
  std::set<std::string> names = NamesOf(scene);
  if (auto doc = ParseData(text, origin, problems)) ReadSceneDocument(scene, *doc, origin, problems, names);
  return problems;
}

std::vector<std::string> ReadSceneFiles(const std::string& dir, std::vector<DataFile>& files) {
  std::vector<std::string> problems;
  files = ReadDataFolder(dir, "scene", problems);
  // Added only if nothing else was reported, so a folder that failed for another reason does not
  // get this message as well.
  if (files.empty() && problems.empty()) problems.push_back(dir + ": no scene files");
  return problems;
}

// Loads in the order given, so a file that names a parent from another file must come after it.
// The name set is built once, outside the loop, to catch duplicates across files.
std::vector<std::string> LoadScene(Scene& scene, const std::vector<DataFile>& files) {
  std::vector<std::string> problems;
  std::set<std::string> names = NamesOf(scene);
  for (const auto& f : files) ReadSceneDocument(scene, f.doc, f.name, problems, names);
  return problems;
}

// Problems from reading the folder do not stop the load: the files that were read still go into
// the scene, and the messages from both steps are joined, reading first.
std::vector<std::string> LoadScene(Scene& scene, const std::string& dir) {
  std::vector<DataFile> files;
  std::vector<std::string> problems = ReadSceneFiles(dir, files);
  const auto read = LoadScene(scene, files);
  problems.insert(problems.end(), read.begin(), read.end());
  return problems;
}

}  // namespace engine
