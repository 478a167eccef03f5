#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>
#include <thread>

#include "platform/desktop.h"
#include "platform/folder_lock.h"
#include "platform/system_clock.h"
#include "shell/stackspell.h"

namespace stackspell {
namespace {

constexpr const char* records_folder = ".";
constexpr std::chrono::milliseconds time_to_end{750};

/// Closing the sound device waits for the sound server, which may never answer.
void limit_time_to_end(int exit_status) {
  std::thread{[exit_status] {
    std::this_thread::sleep_for(time_to_end);
    std::_Exit(exit_status);
  }}.detach();
}

int play() {
  const platform::SystemClock clock;
  platform::Desktop desktop{std::cerr};
  Stackspell game{{clock, desktop}, records_folder, std::cerr};
  desktop.run(game.world());

  const int exit_status = game.finish();
  limit_time_to_end(exit_status);
  return exit_status;
}

/// It would save the records as it had loaded them, over whatever the first copy has saved since.
int refuse_second_copy() {
  constexpr std::string_view refusal = "The game is already running in this folder.";
  std::cerr << "stackspell: " << refusal << '\n';
  Output behind;
  behind.picture.draw(Sprite{spr_StartBackdrop});
  platform::Desktop{std::cerr}.show_message(behind, refusal);
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace stackspell

int main() {
  using namespace stackspell;
  try {
    const platform::FolderLock lock{records_folder};
    return lock.is_held_by_another() ? refuse_second_copy() : play();
  } catch (const std::exception& error) {
    std::cerr << "stackspell: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
