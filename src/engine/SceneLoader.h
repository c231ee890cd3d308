#pragma once
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {

// Reads every *.json file of a folder (in name order) into the scene. Comments are allowed.
// Returns every problem found, each with its file and the path of the node.
std::vector<std::string> LoadScene(Scene& scene, const std::string& dir);
// One document; `origin` names it in problems.
std::vector<std::string> LoadSceneText(Scene& scene, const std::string& text, const std::string& origin);

}  // namespace engine
