/*
 * Checks how the crime scenario document is read, at three levels. A document built in memory is
 * broken in one place at a time and then everywhere at once, to pin the text and number of the
 * reported problems. Next, a copy of the shipped content with one bad or absent file must stop the
 * game from being created. Last, the shipped document itself is loaded and compared with tables of
 * the risks and rewards each option must carry.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "app/GameSetup.h"
#include "crime/CrimeScenarios.h"
#include "engine/Content.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using namespace kolvrane;
using nlohmann::json;

const std::string kShippedContent = std::string(KOLVRANE_ASSETS_DIR) + "/content";

// A whole, valid document: every category with its scenarios of four stages.
json ValidDocument() {
  // Built from the category table, so names and scenario counts follow it when it changes. In
  // these initialiser lists the double braces matter: {{"text", "x"}} becomes an object with the
  // key text, while {"text", "x"} would become a list of two strings. Each scenario gets its own
  // copy of the stages, so a later edit touches one scenario only.
  json categories = json::array();
  for (const auto& row : kJobCategories) {
    json stages = json::array();
    for (int s = 0; s < 4; ++s)
      stages.push_back({{"description", "Stage " + std::to_string(s + 1) + "."},
                        {"a", {{"text", "Careful (Risk: Low, Standard Payout)"}}},
                        {"b", {{"text", "Bold (Risk: High, Better Payout)"}}}});
    json scenarios = json::array();
    for (std::size_t n = 0; n < row.scenarios; ++n) scenarios.push_back({{"stages", stages}});
    categories.push_back({{"category", row.stem}, {"scenarios", scenarios}});
  }
  return {{"categories", categories}};
}

// The catalogue that is read gets dropped, as only the problems matter here. The file name given
// here is the prefix that the expected lines are compared with.
std::vector<std::string> ProblemsOf(const json& doc) {
  std::vector<std::string> problems;
  ReadCrimeScenarios({"crime-scenarios.json", doc}, problems);
  return problems;
}

TEST(CrimeScenarios, EveryFaultOfADocumentIsListedWithItsFileAndPath) {
  ASSERT_EQ(ProblemsOf(ValidDocument()), std::vector<std::string>{});
  const std::string stage = "categories[1].scenarios[0].stages";
  // Each fault touches its own part of the document; the expected lines begin its problems.
  const struct {
    const char* fault;
    std::function<void(json&)> make;
    std::vector<std::string> expected;
  } cases[] = {
      {"wrong type",
       [&](json& d) { d["categories"][1]["scenarios"][0]["stages"][0]["a"]["text"] = 10; },
       {stage + "[0].a.text: expected a text"}},
      {"a chance of its own",
       [&](json& d) { d["categories"][1]["scenarios"][0]["stages"][1]["b"]["risk"] = 20; },
       {stage + "[1].b: unknown field 'risk'"}},
      {"a scenario short",
       [](json& d) { d["categories"][5]["scenarios"].erase(0); },
       {"categories[5].scenarios: the category 'RobLiquorStore' has 5 scenarios, not 4"}},
      {"missing field",
       [&](json& d) { d["categories"][1]["scenarios"][0]["stages"][2].erase("description"); },
       {stage + "[2]: missing field 'description'"}},
      {"unknown field",
       [&](json& d) { d["categories"][1]["scenarios"][0]["stages"][3]["c"] = json::object(); },
       {stage + "[3]: unknown field 'c'"}},
      {"empty text",
       [](json& d) { d["categories"][2]["scenarios"][0]["stages"][0]["b"]["text"] = ""; },
       {"categories[2].scenarios[0].stages[0].b.text: expected a text that is not empty"}},
      {"option not an object",
       [](json& d) { d["categories"][2]["scenarios"][0]["stages"][1]["a"] = "Go"; },
       {"categories[2].scenarios[0].stages[1].a: expected an object"}},
      {"three stages",
       [](json& d) { d["categories"][3]["scenarios"][0]["stages"].erase(3); },
       {"categories[3].scenarios[0].stages: a scenario has 4 stages, not 3"}},
      {"scenarios not a list",
       [](json& d) { d["categories"][4]["scenarios"] = json::object(); },
       {"categories[4].scenarios: expected a list"}},
      {"no such category",
       [](json& d) { d["categories"][6]["category"] = "Arson"; },
       {"categories[6].category: no category 'Arson' (there are Insurance, Shoplifting, ",
        "categories: the category 'RobHouse' is missing"}},
      {"category twice",
       [](json& d) { d["categories"][7]["category"] = "Insurance"; },
       {"categories[7].category: the category 'Insurance' is listed twice",
        "categories: the category 'StealCar' is missing"}},
  };
  // Collects the faults of all cases in one document. This works only while no case hides another,
  // for instance by replacing a list in which a second fault sits.
  json all = ValidDocument();
  std::vector<std::string> expectedAll;
  for (const auto& c : cases) {
    json one = ValidDocument();
    c.make(one);
    c.make(all);
    const auto problems = ProblemsOf(one);
    // Fatal, because the loop below indexes expected by the number of problems. The comparison
    // that follows is a starts-with test: rfind with position 0 can match only at the front, so a
    // message may end in a long list of names that need not be repeated here.
    ASSERT_EQ(problems.size(), c.expected.size()) << c.fault << ": " << testing::PrintToString(problems);
    for (std::size_t i = 0; i < problems.size(); ++i)
      EXPECT_EQ(problems[i].rfind("crime-scenarios.json: " + c.expected[i], 0), 0u) << c.fault << ": " << problems[i];
    expectedAll.insert(expectedAll.end(), c.expected.begin(), c.expected.end());
  }
  // All at once: every one of them, and nothing else.
  const auto problems = ProblemsOf(all);
  ASSERT_EQ(problems.size(), expectedAll.size()) << testing::PrintToString(problems);
  // Order is left open here, since problems of different cases may interleave. With the totals
  // equal, thirteen lines from eleven cases, and each expected line found exactly once, there is
  // no room for an extra problem.
  for (const auto& e : expectedAll)
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [&](const std::string& p) { return p.rfind("crime-scenarios.json: " + e, 0) == 0; }),
              1)
        << e;
}

TEST(CrimeScenarios, AFaultyFileStopsTheGamesStartWithTheScenesError) {
  engine::Log::SetEcho(false);
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("kolvrane-crime-content-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The rest of the shipped content, so that only this file is at fault.
  for (const auto& other : fs::directory_iterator(kShippedContent))
    if (other.path().filename() != "crime-scenarios.json") fs::copy_file(other.path(), dir / other.path().filename());
  std::ifstream shipped(kShippedContent + "/crime-scenarios.json");
  // The last two arguments let a syntax error throw and make the parser skip comments in the file.
  json doc = json::parse(shipped, nullptr, true, true);
  doc["categories"][11]["scenarios"][2]["stages"][3]["b"]["risk"] = 150;  // chances are the catalogue's
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the game reads it.
  std::ofstream(dir / "crime-scenarios.json") << doc.dump(2);

  engine::GameConfig config;
  config.contentDir = dir.string();
  try {
    app::CreateGame(std::move(config));
    ADD_FAILURE() << "a chance of the file's own was accepted";
  } catch (const engine::SceneError& e) {
    EXPECT_EQ(e.problems, std::vector<std::string>{
                              "crime-scenarios.json: categories[11].scenarios[2].stages[3].b: unknown field 'risk'"});
  }

  // With the file gone, the message changes its form: it names the content and the class that
  // needs it instead of a path inside a document. A new config is built because the first was
  // moved away.
  fs::remove(dir / "crime-scenarios.json");
  engine::GameConfig without;
  without.contentDir = dir.string();
  try {
    app::CreateGame(std::move(without));
    ADD_FAILURE() << "the game started without its crime scenarios";
  } catch (const engine::SceneError& e) {
    EXPECT_EQ(e.problems, std::vector<std::string>{"missing content 'crime-scenarios' (needed by CrimeScenarios)"});
  }
  fs::remove_all(dir);
}

// The shipped catalogue: 69 scenarios of four stages, every stage's risks on one of the five
// profiles, the rewards of each payout tier on every option.
TEST(CrimeScenarios, TheShippedCatalogueLoadsWhole) {
  engine::Content content;
  ASSERT_EQ(content.Load(kShippedContent), std::vector<std::string>{});
  const engine::DataFile* file = content.Find(kCrimeScenariosContent);
  ASSERT_NE(file, nullptr);
  std::vector<std::string> problems;
  const CrimeCatalogue catalogue = ReadCrimeScenarios(*file, problems);
  ASSERT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(catalogue.ScenarioCount(), 69u);

  using Risks = std::array<std::pair<int, int>, 4>;
  // Each pair holds the risks of the careful and the bold option in percent, one pair per stage.
  // In steep, the first stage is 12 against 22 and the last 25 against 35.
  const Risks flat{{{10, 20}, {10, 20}, {10, 20}, {10, 20}}}, rising{{{10, 20}, {15, 25}, {10, 20}, {20, 30}}},
      narrow{{{12, 18}, {15, 25}, {10, 20}, {20, 30}}}, steep{{{12, 22}, {18, 28}, {10, 20}, {25, 35}}},
      steepEnd{{{10, 20}, {15, 25}, {10, 20}, {25, 35}}};
  // One profile per scenario, in catalogue order, so each list needs as many entries as its
  // category has scenarios. A category that is not listed is expected to be flat throughout.
  const std::map<JobCategory, std::vector<Risks>> profiles = {
      {JobCategory::SellingFakeIDs, {rising, narrow, rising, rising, rising}},
      {JobCategory::ForgedPrescriptionDrugSales, {rising, rising, steep, steep, steepEnd}},
      {JobCategory::Extortion, {rising, steep, steepEnd, steep, steepEnd}},
      {JobCategory::Smuggling, {rising, steep, rising, rising, steep}},
      {JobCategory::BlackMarketArmsDealing, {rising, steep, rising, steep, rising}},
      {JobCategory::JewelryHeist, {rising, steep, rising, rising, steep}},
  };
  for (const auto& row : kJobCategories) {
    SCOPED_TRACE(row.stem);
    const CrimeCategory& category = catalogue[row.id];
    ASSERT_EQ(category.scenarios.size(), row.id == JobCategory::Shoplifting ? 4u : 5u);
    // Integer division turns the category's position into its payout tier: 4 / 5 is 0, 5 / 5 is 1
    // and 13 / 5 is 2. The order of the enumerators therefore decides the pay, and a category
    // inserted in the middle would shift the ones after it.
    const int tier = static_cast<int>(row.id) / 5;  // 0 to 4, 5 to 9, 10 to 13
    const std::pair<std::int64_t, std::int64_t> rewards =
        std::array<std::pair<std::int64_t, std::int64_t>, 3>{{{50, 80}, {500, 1000}, {3000, 5000}}}[tier];
    for (std::size_t s = 0; s < category.scenarios.size(); ++s) {
      const CrimeScenario& scenario = category.scenarios[s];
      EXPECT_EQ(scenario.jobType, NamesOf(row).jobType);
      ASSERT_EQ(scenario.stages.size(), 4u);
      const auto it = profiles.find(row.id);
      const Risks& expected = it == profiles.end() ? flat : it->second[s];
      for (std::size_t i = 0; i < 4; ++i) {
        const CrimeStage& stage = scenario.stages[i];
        EXPECT_EQ(std::make_pair(stage.a.risk, stage.b.risk), expected[i])
            << "scenario " << s + 1 << " stage " << i + 1;
        EXPECT_EQ(std::make_pair(stage.a.reward, stage.b.reward), rewards);
        for (const CrimeOption* o : {&stage.a, &stage.b})
          EXPECT_NE(o->text.find("(Risk: "), std::string::npos) << o->text;
      }
    }
  }
  EXPECT_EQ(catalogue[JobCategory::RobLiquor].scenarios[0].jobType, "LiquorStoreJob");
  EXPECT_EQ(catalogue[JobCategory::RobBank].scenarios[0].stages[3].b.text,
            "Create Chaos with Smoke Grenades for a Disruptive Exit (Risk: High, Better Haul)");
}

}  // namespace
