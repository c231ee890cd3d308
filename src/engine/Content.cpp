/*
 * Stores each parsed content file under its stem and hands out pointers into that store; Load
 * returns its problems, while Require gathers its own in problems_.
 */
#include "engine/Content.h"

namespace engine {

std::vector<std::string> Content::Load(const std::string& dir) {
  std::vector<std::string> problems;
  for (auto& f : ReadDataFolder(dir, "content", problems)) {
    // ReadDataFolder keeps only names with the extension ".json", so the subtraction cannot wrap.
    const std::string name = f.name.substr(0, f.name.size() - std::string(".json").size());
    documents_[name] = std::move(f);
  }
  return problems;
}

const DataFile* Content::Find(const std::string& name) const {
  const auto it = documents_.find(name);
  return it == documents_.end() ? nullptr : &it->second;
}

const DataFile* Content::Require(const std::string& name, const std::string& who) {
  const DataFile* doc = Find(name);
  if (!doc) problems_.push_back("missing content '" + name + "'" + (who.empty() ? "" : " (needed by " + who + ")"));
  return doc;
}

}  // namespace engine
