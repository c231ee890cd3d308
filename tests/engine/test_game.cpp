/*
 * Runs whole games on small scene folders written to the temp directory, and checks taps, typing,
 * frame order, tweens, scene faults and change reports. A test writes its JSON, builds a Game from
 * it, adds a Probe, points the probe at a log and calls Boot; after that Frame, Tap and Type drive
 * the game. The Probe binds the scene's actions to its own counters and writes lifecycle steps to
 * the log, so the order of events can be compared as a list. Faults in the scene file itself
 * surface when the Game is constructed, while faults in the wiring surface in Boot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameSetup.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"

namespace {

namespace fs = std::filesystem;
using engine::Game;
using engine::GameConfig;

// A scene folder written for one test.
struct TempScene {
  // Owned by this object and deleted with it. Tests declare the scene before the Game, so the
  // folder outlives the game that was loaded from it.
  fs::path dir;
  explicit TempScene(const std::string& json) {
    // The process id keeps test processes running side by side apart, and the counter separates
    // scenes within one process, as in the test that makes two.
    dir = fs::temp_directory_path() / ("kolvrane-scene-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(counter++));
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before a Game reads it.
    std::ofstream(dir / "scene.json") << json;
  }
  ~TempScene() { fs::remove_all(dir); }
  static inline int counter = 0;
};

// The fixed seed makes random results repeat from run to run.
GameConfig ConfigFor(const TempScene& s) {
  GameConfig c;
  c.sceneDir = s.dir.string();
  c.random = std::make_unique<engine::SeededRandom>(1);
  return c;
}

// Each part serves a test: Locked has a button that is not interactable, HiddenPress sits under an
// inactive parent, and Panel starts at x 700 so that tweens have a distance to cover. A button may
// be an object with an action list or just an action name.
const char* kScene = R"({
  // comments are allowed
  "objects": [
    {"name": "Menu", "children": [
      {"name": "Panel", "x": 700, "children": [
        {"name": "Counter", "text": "0"},
        {"name": "Press", "text": "Press", "button": {"actions": ["Probe.Press"]}},
        {"name": "Locked", "button": {"actions": ["Probe.Press"], "interactable": false}},
        {"name": "Amount", "input": {"onChange": "Probe.Amount", "content": "integer", "limit": 6}}
      ]}
    ]},
    {"name": "Hidden", "active": false, "children": [
      {"name": "HiddenPress", "button": "Probe.Press"}
    ]}
  ]
})";

// Records what ran, in what order.
class Probe : public engine::Component {
 public:
  using Component::Component;
  // Looks up the widgets and registers the actions that the scene's buttons and input name. Boot
  // reports an action name in the scene that nothing has registered.
  void Wire() override {
    counter = &game.scene.RequireText("Counter", "Probe");
    panel = &game.scene.RequireRect("Panel", "Probe");
    game.actions.Register("Probe.Press", [this] {
      ++presses;
      counter->SetText(std::to_string(presses));
    });
    game.actions.RegisterText("Probe.Amount", [this](const std::string& t) { amounts.push_back(t); });
  }
  // Writes through order without a check, so a test must set it before Boot, even when it does not
  // look at the log.
  void Start() override { order->push_back("start"); }
  void Update() override {
    order->push_back("update");
    if (startRoutineOnUpdate) {
      // Cleared first so that only one routine starts, however many frames follow.
      startRoutineOnUpdate = false;
      StartRoutine(Record(order));
    }
  }
  // The first push happens as soon as the routine is started, inside Update; the second waits for
  // a later frame. The log is passed as a pointer and used again after the pause, so it must
  // outlive the routine.
  engine::Routine Record(std::vector<std::string>* log) {
    log->push_back("routine-first");
    co_await engine::NextFrame{};
    log->push_back("routine-next");
  }

  engine::Text* counter = nullptr;
  engine::RectTransform* panel = nullptr;
  int presses = 0;
  std::vector<std::string> amounts;
  // Belongs to the test, not to the probe.
  std::vector<std::string>* order = nullptr;
  bool startRoutineOnUpdate = false;
};

TEST(Game, TapsRunBoundActionsAndRefuseWhatAPlayerCouldNotPress) {
  TempScene scene(kScene);
  Game game(ConfigFor(scene));
  std::vector<std::string> order;
  auto& probe = game.Add<Probe>();
  probe.order = &order;
  game.Boot();

  // The codes separate the reasons for refusal: 409 for a button that exists but cannot be pressed
  // now, 404 for an unknown name, 400 for an object that has no button.
  struct Case {
    const char* name;
    int status;
  } cases[] = {{"Press", 200}, {"Locked", 409}, {"HiddenPress", 409}, {"Nope", 404}, {"Counter", 400}};
  for (const auto& c : cases) EXPECT_EQ(game.Tap(c.name).status, c.status) << c.name;
  // Five taps, one press: the refused ones did not reach the action, although Locked and
  // HiddenPress are bound to the same one.
  EXPECT_EQ(probe.presses, 1);
  EXPECT_EQ(game.scene.Find("Counter")->text->text(), "1");

  // Press itself stays active; switching off its grandparent is enough to refuse the tap.
  game.scene.Find("Menu")->SetActive(false);
  EXPECT_EQ(game.Tap("Press").status, 409);
}

TEST(Game, InputFieldsFilterTypingAndReportEveryChange) {
  TempScene scene(kScene);
  Game game(ConfigFor(scene));
  auto& probe = game.Add<Probe>();
  std::vector<std::string> order;
  probe.order = &order;
  game.Boot();
  // The integer filter drops a, <, b and >, leaving 1234567, and the limit of 6 cuts that to
  // 123456. The limit counts kept characters: cutting the raw text to six first would have left
  // only 123. The whole entry arrives as one report.
  EXPECT_TRUE(game.Type("Amount", "12a3<b>4567").ok());
  // The program's own change is reported too.
  game.scene.Find("Amount")->input->SetText("");
  EXPECT_EQ(probe.amounts, (std::vector<std::string>{"123456", ""}));
}

TEST(Game, FrameRunsUpdatesThenTweensThenRoutines) {
  TempScene scene(kScene);
  Game game(ConfigFor(scene));
  std::vector<std::string> order;
  auto& probe = game.Add<Probe>();
  probe.order = &order;
  game.Boot();
  EXPECT_EQ(order, std::vector<std::string>{"start"});
  order.clear();

  probe.startRoutineOnUpdate = true;
  // A frame of 0.3 s is longer than the 0.25 s tween, so it finishes within the first frame.
  game.tweens.MoveAnchored(*probe.panel, {0, 0}, 0.25f, [&] { order.push_back("tween-done"); });
  game.Frame(0.3);
  game.Frame(0.3);
  // The routine's first part runs inside Update and so comes before the tween's callback. Its
  // second part waits for the next frame and comes after that frame's update.
  EXPECT_EQ(order, (std::vector<std::string>{"update", "routine-first", "tween-done", "update", "routine-next"}));
}

TEST(Tweens, SeveralOnOneElementAllRunAndEachCallbackFires) {
  TempScene scene(kScene);
  Game game(ConfigFor(scene));
  std::vector<std::string> order;
  game.Add<Probe>().order = &order;
  game.Boot();
  auto& rect = game.scene.Find("Panel")->rect;
  std::vector<std::string> done;
  game.tweens.MoveAnchored(rect, {0, 0}, 0.25f, [&] { done.push_back("in"); });
  game.tweens.MoveAnchored(rect, {0, 1500}, 0.5f, [&] { done.push_back("up"); });
  int frames = 0;
  // The cap of 100 frames ends the loop if a callback never fires, so the test fails rather than
  // hangs.
  while (done.size() < 2 && frames < 100) {
    game.Frame(1.0 / 60.0);
    ++frames;
    // At 60 frames a second 0.25 s is 15 frames, so nothing may finish in the first 14.
    if (frames < 15) {
      EXPECT_TRUE(done.empty()) << frames;
    }
  }
  EXPECT_EQ(done, (std::vector<std::string>{"in", "up"}));
  EXPECT_EQ(frames, 30);
  // The longer tween still runs after the shorter one ends, so its target is the final position.
  EXPECT_EQ(rect.anchoredPosition(), (engine::Vec2{0, 1500}));
}

TEST(Tweens, EaseOutMovesFastFirstAndLandsExactly) {
  TempScene scene(kScene);
  Game game(ConfigFor(scene));
  std::vector<std::string> order;
  game.Add<Probe>().order = &order;
  game.Boot();
  auto& rect = game.scene.Find("Panel")->rect;
  game.tweens.MoveAnchored(rect, {0, 0}, 0.25f);
  for (int i = 0; i < 7; ++i) game.Frame(1.0 / 60.0);
  // Past half the time, well past half the way.
  EXPECT_LT(rect.anchoredPosition().x, 250.0f);
  for (int i = 0; i < 8; ++i) game.Frame(1.0 / 60.0);
  // 7 + 8 frames make the full 0.25 s. The comparison is exact: the end must be the target itself,
  // not a value near it.
  EXPECT_EQ(rect.anchoredPosition(), (engine::Vec2{0, 0}));
  EXPECT_EQ(game.tweens.running(), 0u);
}

TEST(SceneCheck, EveryFaultIsNamedAtOnce) {
  TempScene scene(R"({"objects": [
    {"name": "Counter", "image": "coin"},
    {"name": "Press", "button": ["Probe.Press", "Nobody.Knows"]},
    {"name": "Dup"}, {"name": "Dup"},
    {"name": "Typo", "txet": "x"}
  ]})");
  try {
    // These faults can be told from the file alone, so the constructor throws before any component
    // exists.
    Game game(ConfigFor(scene));
    FAIL() << "a scene with duplicate names and unknown fields was accepted";
  } catch (const engine::SceneError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("'Dup' is used twice"), std::string::npos) << what;
    EXPECT_NE(what.find("unknown field 'txet'"), std::string::npos) << what;
    EXPECT_NE(what.find("scene.json"), std::string::npos) << what;
  }

  TempScene wiring(R"({"objects": [
    {"name": "Counter", "image": "coin"},
    {"name": "Press", "button": ["Probe.Press", "Nobody.Knows"]}
  ]})");
  // This scene is well formed, so construction succeeds; what is wrong shows only against what the
  // probe asks for.
  Game game(ConfigFor(wiring));
  auto& probe = game.Add<Probe>();
  std::vector<std::string> order;
  probe.order = &order;
  try {
    game.Boot();
    FAIL() << "a scene missing the probe's widgets was accepted";
  } catch (const engine::SceneError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("'Counter' is a image, not a text (needed by Probe)"), std::string::npos) << what;
    EXPECT_NE(what.find("missing object 'Panel'"), std::string::npos) << what;
    EXPECT_NE(what.find("'Nobody.Knows', which is not an action"), std::string::npos) << what;
    // Wrong type, missing object and unknown action, gathered into one error. Wire therefore ran
    // on past its failed lookups: had it stopped there, Probe.Press would be unregistered and
    // reported as well.
    EXPECT_EQ(e.problems.size(), 3u) << what;
  }
  EXPECT_FALSE(game.booted());
}

TEST(SceneCheck, BrokenJsonIsRefusedWithItsFile) {
  // Cut off in the middle of an object, so parsing itself fails.
  TempScene scene("{\"objects\": [ {\"name\": \"A\" ");
  try {
    Game game(ConfigFor(scene));
    FAIL();
  } catch (const engine::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("scene.json"), std::string::npos);
  }
}

TEST(SceneCheck, TheShippedSceneFitsTheGame) {
  engine::Log::SetEcho(false);
  GameConfig config;
  config.random = std::make_unique<engine::SeededRandom>(7);
  std::unique_ptr<Game> game;
  try {
    // CreateGame returns a game that is already booted, so a fault in the file or in the wiring
    // would be thrown here.
    game = app::CreateGame(std::move(config));
  } catch (const engine::SceneError& e) {
    FAIL() << e.what();
  }
  EXPECT_TRUE(game->booted());
  EXPECT_NE(game->scene.Find("Canvas"), nullptr);
  game->Frame(1.0 / 60.0);
}

TEST(SceneChanges, OnlyRealChangesAreReported) {
  TempScene scene(kScene);
  Game game(ConfigFor(scene));
  std::vector<std::string> order;
  game.Add<Probe>().order = &order;
  game.Boot();
  // Empties the list first, so changes left from loading and booting do not count below.
  game.scene.TakeChanged();
  auto* counter = game.scene.Find("Counter");
  counter->text->SetText("0");  // same text
  EXPECT_TRUE(game.scene.TakeChanged().empty());
  counter->text->SetText("5");
  counter->text->SetFontSize(40);
  auto changed = game.scene.TakeChanged();
  // Two changes to one object give one entry, not two.
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], counter);
}

}  // namespace
