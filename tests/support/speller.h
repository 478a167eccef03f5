#pragma once

#include <string>

#include "support/headless_game.h"

namespace stackspell {

/// A competent player, who sees only the picture and acts only through the pointer.
class Speller {
 public:
  /// Each drag takes `drag_frames`.
  explicit Speller(HeadlessGame& game, int drag_frames = 1)
      : game_(game), drag_frames_(drag_frames) {}

  /// Waits until a row is within reach, and returns it: a letter, '+' for a bomb or a blank for
  /// each column.
  std::string wait_for_row();
  /// Stacks the longest word that the row allows in the lowest column, if that is empty.
  void stack_best_word();
  void score();
  /// Drops the rest of the row: bombs on the tallest column, letters on the lowest at the sides.
  void drop_rest();
  void play_row();

  /// Piles letters into one column until the game ends.
  void lose();
  /// Holds a letter until time mode ends, so that no further row comes.
  void run_out_the_clock();

 private:
  [[nodiscard]] std::string row();
  [[nodiscard]] Point tile_above(int x);
  void move(int from_x, int to_x);

  HeadlessGame& game_;
  int drag_frames_;
};

}  // namespace stackspell
