// Prints every item family's catalogue as JSON for the scene generators.
#include <iostream>

#include "app/CatalogueExport.h"

int main() {
  std::cout << app::ExportCatalogues().dump(1) << "\n";
  return 0;
}
