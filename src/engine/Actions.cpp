/*
 * Looks up a handler by exact name in one of three separate tables, split by the argument it
 * takes, and runs it before returning true; an unknown name gives false.
 */
#include "engine/Actions.h"

namespace engine {

bool Actions::Run(const std::string& name) const {
  auto it = actions_.find(name);
  if (it == actions_.end()) return false;
  it->second();
  return true;
}

bool Actions::RunText(const std::string& name, const std::string& text) const {
  auto it = textActions_.find(name);
  if (it == textActions_.end()) return false;
  it->second(text);
  return true;
}

bool Actions::RunValue(const std::string& name, float value) const {
  auto it = valueActions_.find(name);
  if (it == valueActions_.end()) return false;
  it->second(value);
  return true;
}

}  // namespace engine
