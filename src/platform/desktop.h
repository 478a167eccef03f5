#pragma once

#include <SDL.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/services.h"
#include "engine/world.h"
#include "platform/dialog_box.h"
#include "platform/input_tracker.h"
#include "platform/mixer.h"
#include "platform/window.h"

namespace stackspell::platform {

/// Runs a world in a window, in real time, and shows its dialogs.
class Desktop final : public Dialogs {
 public:
  /// Throws std::runtime_error if there is no display.
  explicit Desktop(std::ostream& log) : log_(log) {}

  /// Until the game ends or the window is closed.
  void run(World& world);

  void show_message(const Output& so_far, std::string_view message) override;
  [[nodiscard]] std::string prompt(const Output& so_far, std::string_view question,
                                   std::string_view default_answer) override;

 private:
  void run_frame(World& world);
  [[nodiscard]] std::optional<SDL_Event> next_event();
  void run_dialog(const Output& so_far, DialogBox& dialog);

  std::ostream& log_;
  std::optional<Mixer> mixer_;  // Outlives the window, which must not wait for it to close.
  Window window_;
  InputTracker input_;
  bool is_closed_ = false;
};

}  // namespace stackspell::platform
