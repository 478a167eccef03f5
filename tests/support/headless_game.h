#pragma once

#include <array>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_state.h"
#include "shell/stackspell.h"
#include "support/fakes.h"
#include "support/scratch_directory.h"

namespace stackspell {

/// The whole game without a window, and a hand to play it with. It begins in the loading room.
class HeadlessGame {
 public:
  HeadlessGame() { restart(); }

  ScratchDirectory directory;
  FakeClock clock;
  FakeDialogs dialogs;
  std::ostringstream log;
  Input input;  ///< Stays as it is from frame to frame; a release lasts one.
  std::function<void()> on_frame;

  /// A new run of the program, on the same files.
  void restart();
  /// Ends the run as closing the window does, and returns its exit status.
  [[nodiscard]] int close() { return game_->finish(); }

  [[nodiscard]] World& world() { return game_->world(); }
  [[nodiscard]] GameState& state() { return world().state(); }
  [[nodiscard]] Room room() { return world().room(); }

  // Playing. Each of these runs at least one frame.

  void wait(int frames = 1);
  /// Returns how many frames it took. Throws if the room is not left within ten minutes.
  int wait_for_next_room();
  void press(Point place);
  void release();
  void tap(Point place);
  void right_click(Point place);
  void tap_space();
  /// Waits for the button lock to be released, then taps.
  void choose(Point place);
  /// Picks up what is at `from` and lets go at `to`.
  void drag(Point from, Point to, int frames = 1);

  // Short cuts to a moment of play.

  void enter(Room room);
  /// Enters the play room and takes the first row away.
  void start_empty_game(Mode mode);
  /// Lands `letters` in a column, from the floor up.
  void stack(int x, std::string_view letters);

  // What the player has seen and heard.

  [[nodiscard]] std::vector<std::string> texts();
  [[nodiscard]] std::vector<Sprite> sprites(Image image);
  /// The settled tiles of a column from the floor up, with a blank for each gap.
  [[nodiscard]] std::string standing(int x);
  /// How often `sound` was started since this was last asked.
  int heard(Sound sound);

 private:
  std::optional<Stackspell> game_;
  std::array<int, sound_count> heard_{};
};

}  // namespace stackspell
