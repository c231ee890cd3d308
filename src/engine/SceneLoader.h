#pragma once
#include <string>
#include <vector>

#include "engine/DataFile.h"
#include "engine/Scene.h"

namespace engine {

// Reads every *.json file of a folder (in name order) into the scene. Comments are allowed.
// Returns every problem found, each with its file and the path of the node.
std::vector<std::string> LoadScene(Scene& scene, const std::string& dir);
// The same in two steps, for a caller that builds many scenes from one folder: the files as read
// and parsed (with the problems met), then a scene from them.
std::vector<std::string> ReadSceneFiles(const std::string& dir, std::vector<DataFile>& files);
std::vector<std::string> LoadScene(Scene& scene, const std::vector<DataFile>& files);
// One document; `origin` names it in problems.
std::vector<std::string> LoadSceneText(Scene& scene, const std::string& text, const std::string& origin);

}  // namespace engine
