#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/DataFile.h"

namespace engine {

// The game's fixed content (assets/content/*.json): documents loaded with the scene and read by
// the components that own their format. A document is named by its file's stem, "crime-scenarios"
// for crime-scenarios.json. The problems of loading and of reading join the scene's: the game
// does not start while any content file is at fault.
class Content {
 public:
  // Reads every *.json file of `dir` (in name order, comments allowed); returns the problems.
  std::vector<std::string> Load(const std::string& dir);

  // The loaded document of that name, or null.
  const DataFile* Find(const std::string& name) const;
  // The document, or null after noting "missing content 'name' (needed by who)" among problems().
  const DataFile* Require(const std::string& name, const std::string& who = "");

  // A reader's findings, reported by Game::Boot with the scene's.
  void AddProblems(const std::vector<std::string>& found) {
    problems_.insert(problems_.end(), found.begin(), found.end());
  }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::map<std::string, DataFile> documents_;
  std::vector<std::string> problems_;
};

}  // namespace engine
