#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/desktop.h"
#include "platform/system_clock.h"
#include "shell/stackspell.h"

int main() {
  using namespace stackspell;
  try {
    const platform::SystemClock clock;
    platform::Desktop desktop{std::cerr};
    Stackspell game{{clock, desktop}, ".", std::cerr};
    return desktop.run(game.world());
  } catch (const std::exception& error) {
    std::cerr << "stackspell: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
