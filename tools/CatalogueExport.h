#pragma once
#include <nlohmann/json.hpp>

namespace app {

// Every item family's catalogue as JSON, for the scene generators in tools/: the one place they
// learn what the game's families hold.
nlohmann::json ExportCatalogues();

}  // namespace app
