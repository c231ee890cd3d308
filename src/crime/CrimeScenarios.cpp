/*
 * Turns the crime-scenarios document into a CrimeCatalogue, gathering the faults it meets instead
 * of stopping at the first. A Reader descends the JSON one level per method, from Document through
 * Category, Scenario and Stage to Option, and passes down the path that names the spot in a
 * message. The texts come from the document, while risks and rewards come from the job category's
 * row, so Category must set the rewards before it reads the scenarios. CrimeScenarios::Wire runs
 * the pass and hands the faults to the game's content.
 */
#include "crime/CrimeScenarios.h"

#include <algorithm>
#include <optional>

namespace kolvrane {

namespace {

using engine::FieldPath;
using engine::IndexPath;
using nlohmann::json;

std::optional<JobCategory> CategoryNamed(const std::string& name) {
  for (const auto& row : kJobCategories)
    if (name == row.stem) return row.id;
  return std::nullopt;
}

std::string CategoryNames() {
  std::string s;
  for (const auto& row : kJobCategories) s += std::string(s.empty() ? "" : ", ") + row.stem;
  return s;
}

struct Reader : engine::DataReader {
  using DataReader::DataReader;

  CrimeCatalogue catalogue;
  // Marks the categories already met, indexed by JobCategory value; it catches a second listing in
  // Category and an absent one in Document.
  std::array<bool, kJobCategoryCount> seen{};

  // The texts are the file's; the risk and the reward are the category's, from its catalogue row.
  void Option(const json& j, const std::string& path, int risk, std::int64_t reward, CrimeOption& out) {
    if (!Record(j, path, {"text"})) return;
    if (const json* t = Field(j, path, "text")) ReadNonEmptyString(*t, FieldPath(path, "text"), out.text);
    out.risk = risk;
    out.reward = reward;
  }

  void Stage(const json& j, const std::string& path, const CrimeCategory& category, const StageRisk& risk,
             CrimeStage& out) {
    if (!Record(j, path, {"description", "a", "b"})) return;
    if (const json* d = Field(j, path, "description"))
      ReadNonEmptyString(*d, FieldPath(path, "description"), out.description);
    if (const json* a = Field(j, path, "a")) Option(*a, FieldPath(path, "a"), risk.a, category.rewardA, out.a);
    if (const json* b = Field(j, path, "b")) Option(*b, FieldPath(path, "b"), risk.b, category.rewardB, out.b);
  }

  void Scenario(const json& j, const std::string& path, const JobCategoryRow& row, CrimeCategory& category) {
    if (!Record(j, path, {"stages"})) return;
    const json* stages = Field(j, path, "stages");
    const std::string here = FieldPath(path, "stages");
    if (!stages || !IsList(*stages, here)) return;
    // A wrong count is reported but the stages are still read, so the same pass also finds the
    // faults inside them.
    if (stages->size() != kStagesPerScenario)
      Problem(here, "a scenario has " + std::to_string(kStagesPerScenario) + " stages, not " +
                        std::to_string(stages->size()));
    CrimeScenario scenario{NamesOf(row).jobType, {}};
    // The number of scenarios stored so far serves as this one's index for RiskOf. Both indices
    // are clamped because a surplus scenario or stage is still read: a fifth stage has i = 4 and
    // takes the risk of stage index 3.
    const std::size_t n = std::min(category.scenarios.size(), kMaxScenarios - 1);
    for (std::size_t i = 0; i < stages->size(); ++i)
      Stage((*stages)[i], IndexPath(here, i), category, RiskOf(row, n, std::min(i, kJobStages - 1)),
            scenario.stages.emplace_back());
    category.scenarios.push_back(std::move(scenario));
  }

  void Category(const json& j, const std::string& path) {
    if (!Record(j, path, {"category", "scenarios"})) return;
    std::string name;
    const json* n = Field(j, path, "category");
    if (!n || !ReadString(*n, FieldPath(path, "category"), name)) return;
    const auto id = CategoryNamed(name);
    if (!id) {
      Problem(FieldPath(path, "category"), "no category '" + name + "' (there are " + CategoryNames() + ")");
      return;
    }
    const std::size_t index = static_cast<std::size_t>(*id);
    if (seen[index]) {
      Problem(FieldPath(path, "category"), "the category '" + name + "' is listed twice");
      return;
    }
    // Set before the scenarios are read, so a category with a broken list is not reported as
    // missing too.
    seen[index] = true;
    CrimeCategory& category = catalogue.categories[index];
    const JobCategoryRow& row = JobCategoryOf(*id);
    category.rewardA = row.rewardA;
    category.rewardB = row.rewardB;
    const json* scenarios = Field(j, path, "scenarios");
    const std::string here = FieldPath(path, "scenarios");
    if (!scenarios || !IsList(*scenarios, here)) return;
    if (scenarios->size() != row.scenarios)
      Problem(here, "the category '" + name + "' has " + std::to_string(row.scenarios) + " scenarios, not " +
                        std::to_string(scenarios->size()));
    for (std::size_t i = 0; i < scenarios->size(); ++i)
      Scenario((*scenarios)[i], IndexPath(here, i), row, category);
  }

  void Document(const json& doc) {
    if (!Record(doc, "", {"categories"})) return;
    const json* categories = Field(doc, "", "categories");
    if (!categories || !IsList(*categories, "categories")) return;
    for (std::size_t i = 0; i < categories->size(); ++i) Category((*categories)[i], IndexPath("categories", i));
    // A misspelt name sets no flag, so it gives two messages when the right name appears nowhere
    // else: one for the unknown name and one for the missing category.
    for (const auto& row : kJobCategories)
      if (!seen[static_cast<std::size_t>(row.id)])
        Problem("categories", "the category '" + std::string(row.stem) + "' is missing");
  }
};

}  // namespace

std::size_t CrimeCatalogue::ScenarioCount() const {
  std::size_t n = 0;
  for (const auto& c : categories) n += c.scenarios.size();
  return n;
}

CrimeCatalogue ReadCrimeScenarios(const engine::DataFile& file, std::vector<std::string>& problems) {
  Reader r(file.name, problems);
  r.Document(file.doc);
  // A member of a local object is not moved from implicitly; without std::move the whole catalogue
  // would be copied.
  return std::move(r.catalogue);
}

void CrimeScenarios::Wire() {
  const engine::DataFile* file = game.content.Require(kCrimeScenariosContent, "CrimeScenarios");
  // With no document the catalogue stays as it was built, with an entry for each category but no
  // scenarios.
  if (!file) return;
  std::vector<std::string> problems;
  catalogue_ = ReadCrimeScenarios(*file, problems);
  game.content.AddProblems(problems);
}

}  // namespace kolvrane
