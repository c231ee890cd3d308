#include <iostream>

#include "app/GameSetup.h"

int main() {
  try {
    auto game = app::CreateGame({});
    std::cout << "Kolvrane built its scene; the browser front-end is not here yet." << std::endl;
  } catch (const engine::SceneError& e) {
    std::cerr << e.what() << std::endl;
    return 2;
  }
  return 0;
}
