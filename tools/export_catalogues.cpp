// Prints every item family's catalogue as JSON for the scene generators.
#include <exception>
#include <iostream>

#include "CatalogueExport.h"

int main() {
  try {
    std::cout << app::ExportCatalogues().dump(1) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "kolvrane_catalogues: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
