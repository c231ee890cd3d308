/*
 * Checks how a Game loads a folder of JSON content, hands documents to components by file name and
 * refuses to start on faults. Each test writes its scene and content into temporary folders and
 * points a GameConfig at them. Faults in loading are thrown by the Game constructor, while those a
 * component finds in Wire are gathered and thrown by Boot, both as a SceneError with a list of
 * problems.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "engine/Content.h"
#include "engine/Game.h"

namespace {

namespace fs = std::filesystem;
using engine::Game;
using engine::GameConfig;

// A folder of data files written for one test.
struct TempFolder {
  fs::path dir;
  // The process id keeps parallel runs apart and the counter keeps folders within one run apart.
  // Each stream is a temporary, closed at the end of its statement, so the text is on disk before
  // a Game reads it.
  TempFolder(std::initializer_list<std::pair<std::string, std::string>> files) {
    dir = fs::temp_directory_path() /
          ("kolvrane-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
    for (const auto& [name, text] : files) std::ofstream(dir / name) << text;
  }
  // The object owns its folder and deletes it with everything inside.
  ~TempFolder() { fs::remove_all(dir); }
  static inline int counter = 0;
};

// The smallest scene that satisfies Reader, which requires a text object named Counter.
const char* kScene = R"({"objects": [{"name": "Counter", "text": "0"}]})";

// The content folder comes as a plain path, so a test can also name one that does not exist.
GameConfig ConfigFor(const TempFolder& scene, const std::string& contentDir) {
  GameConfig c;
  c.sceneDir = scene.dir.string();
  c.contentDir = contentDir;
  c.random = std::make_unique<engine::SeededRandom>(1);
  return c;
}

// Reads its document at wiring as a content owner does: by name, checked with the shared reader.
class Reader : public engine::Component {
 public:
  using Component::Component;
  void Wire() override {
    game.scene.RequireText("Counter", "Reader");
    if (const auto* file = game.content.Require("prices", "Reader")) {
      // The reader appends what it finds to this list, which reaches the game only through
      // AddProblems at the end.
      std::vector<std::string> problems;
      engine::DataReader r(file->name, problems);
      if (r.Record(file->doc, "", {"price"}))
        if (const auto* p = r.Field(file->doc, "", "price")) r.ReadInt(*p, "price", 1, 100, price);
      game.content.AddProblems(problems);
    }
    // Asked for last, so its problem comes after those of the prices.
    if (wantsMissing) game.content.Require("recipes", "Reader");
  }
  int price = 0;
  bool wantsMissing = false;
};

// An empty list means the boot succeeded. Other exception types pass through and fail the test.
std::vector<std::string> BootProblems(Game& game) {
  try {
    game.Boot();
  } catch (const engine::SceneError& e) {
    return e.problems;
  }
  return {};
}

TEST(Content, AComponentReadsADocumentByTheNameOfItsFile) {
  TempFolder scene{{"scene.json", kScene}};
  TempFolder content{{"prices.json", "// comments are allowed\n{\"price\": 40}"}, {"notes.txt", "not data"}};
  Game game(ConfigFor(scene, content.dir.string()));
  auto& reader = game.Add<Reader>();
  game.Boot();
  EXPECT_TRUE(game.booted());
  EXPECT_EQ(reader.price, 40);
  ASSERT_NE(game.content.Find("prices"), nullptr);
  EXPECT_EQ(game.content.Find("prices")->name, "prices.json");
  EXPECT_EQ(game.content.Find("notes"), nullptr) << "only *.json files are content";
}

// Every fault of the content, found while loading or while a component reads it, is listed with
// the scene's in the one error that stops the start (and makes the process exit with status 2).
TEST(Content, ABadContentFileStopsTheStartWithTheScenesError) {
  // One fault in the scene and one in the content, to show that the first does not hide the
  // second. The sound prices.json adds no problem.
  TempFolder badScene{{"scene.json", R"({"objects": [{"name": "Counter", "text": "0", "x": "left"}]})"}};
  TempFolder broken{{"a-broken.json", "{\"price\": "}, {"prices.json", "{\"price\": 40}"}};
  try {
    Game game(ConfigFor(badScene, broken.dir.string()));
    FAIL() << "broken content was accepted";
  } catch (const engine::SceneError& e) {
    ASSERT_EQ(e.problems.size(), 2u) << e.what();
    EXPECT_EQ(e.problems[0], "scene.json: /Counter.x: expected a number");
    // Only the file name is compared, as the rest is the parser's own wording.
    EXPECT_EQ(e.problems[1].rfind("a-broken.json: ", 0), 0u) << e.problems[1];
  }

  TempFolder scene{{"scene.json", kScene}};
  try {
    Game game(ConfigFor(scene, (scene.dir / "no-such-folder").string()));
    FAIL() << "a missing content folder was accepted";
  } catch (const engine::SceneError& e) {
    ASSERT_EQ(e.problems.size(), 1u) << e.what();
    EXPECT_EQ(e.problems[0], (scene.dir / "no-such-folder").string() + ": the content folder does not exist");
  }

  // Both faults must be reported: 400 is above the limit of 100, and the unknown field does not
  // keep the price from being checked.
  TempFolder wrong{{"prices.json", R"({"price": 400, "currency": "EUR"})"}};
  TempFolder wiring{{"scene.json", R"({"objects": [{"name": "Counter", "image": "coin"}]})"}};
  Game game(ConfigFor(wiring, wrong.dir.string()));
  game.Add<Reader>().wantsMissing = true;
  // The order is that of the calls in Wire: the scene object, the record, its price, then the
  // missing file. The record is read with an empty path, hence nothing between the two colons.
  const std::vector<std::string> expected = {
      "'Counter' is a image, not a text (needed by Reader)",
      "prices.json: : unknown field 'currency'",
      "prices.json: price: expected a whole number from 1 to 100",
      "missing content 'recipes' (needed by Reader)",
  };
  EXPECT_EQ(BootProblems(game), expected);
  EXPECT_FALSE(game.booted());
}

}  // namespace
