/*
 * Plays by reading the sprites of the latest picture and dragging tiles with the pointer; column
 * heights and the word list come from the game's state. `play_row` stacks a word, holds the floor
 * and then clears the row away. Tiles fall while it plays, so their positions are looked up again
 * just before each drag. `lose` and `run_out_the_clock` are two ways to bring a game to its end.
 */
#include "support/speller.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/layout.h"
#include "support/places.h"

namespace stackspell {
namespace {

constexpr char bomb = '+';
constexpr char none = ' ';
constexpr double reach_y = 90;  // Below the red figures.
constexpr double let_go_y = 180;
constexpr int landing_frames = 24;
constexpr std::array<int, 3> word_columns{240, 180, 300};
constexpr std::array<int, 4> spare_columns{60, 420, 120, 360};

bool is_within_reach(const Sprite& sprite) {
  return (sprite.image == spr_Letter || sprite.image == spr_Bomb) && sprite.position.y >= reach_y &&
         sprite.fall > 0 && sprite.fall < 10;
}

std::string longest_word(std::string letters, const WordSet& words) {
  std::string best;
  // Permutations run in ascending order, so starting from the sorted letters visits each
  // arrangement once, even with repeated letters.
  std::ranges::sort(letters);
  do {
    // Tries only prefixes longer than the best so far: once a word of three is found, those of
    // four and up.
    for (std::size_t length = best.size() + 1; length <= letters.size(); ++length) {
      if (words.contains(letters.substr(0, length))) best = letters.substr(0, length);
    }
  } while (std::ranges::next_permutation(letters).found);
  return best;
}

}  // namespace

std::string Speller::row() {
  std::string tiles(column_xs.size(), none);
  for (const Sprite& sprite : game_.world().output().picture.sprites()) {
    if (!is_within_reach(sprite)) continue;
    // The first column stands one cell from the left, so a tile at three cells gets index 2.
    tiles.at(static_cast<int>(sprite.position.x) / cell - 1) =
        sprite.image == spr_Bomb ? bomb : static_cast<char>('A' + sprite.frame);
  }
  return tiles;
}

Point Speller::tile_above(int x) {
  // Returned as it is if no tile is within reach above `x`, so callers pick a column that `row`
  // has just shown to be filled.
  Point found;
  for (const Sprite& sprite : game_.world().output().picture.sprites()) {
    if (is_within_reach(sprite) && sprite.position.x == x) found = sprite.position;
  }
  return found;
}

void Speller::move(int from_x, int to_x) {
  game_.drag(tile_above(from_x), {static_cast<double>(to_x), let_go_y}, drag_frames_);
  game_.wait(std::max(drag_frames_ / 2, 3));
}

std::string Speller::wait_for_row() {
  // Also stops when the play room is left, and then the row may be blank throughout.
  while (game_.room() == rm_Main && row().find_first_not_of(none) == std::string::npos)
    game_.wait();
  return row();
}

void Speller::stack_best_word() {
  const auto height = [this](int x) { return game_.state().Floor[x].Count; };
  const int column = std::ranges::min(word_columns, {}, height);
  // If even the lowest of the three columns holds a tile, so do the others, and no word is begun.
  if (height(column) > 0) return;
  for (const char letter : longest_word(wait_for_row(), game_.state().words)) {
    // The row is read again for each letter. For a word with two equal letters this relies on the
    // first being out of reach once dropped, so that `find` comes upon the second.
    move(column_xs.at(row().find(letter)), column);
  }
  game_.wait(landing_frames);
}

void Speller::score() {
  game_.press(place::floor);
  game_.wait(landing_frames);
  game_.release();
}

void Speller::drop_rest() {
  const auto height = [this](int x) { return game_.state().Floor[x].Count; };
  const std::string tiles = row();
  for (std::size_t column = 0; column < tiles.size(); ++column) {
    if (tiles[column] == none) continue;
    // Heights are taken anew for each tile, after the wait has let the last one land. Ties go to
    // the column listed first, so four letters over empty sides go to 60, 420, 120 and 360.
    move(column_xs[column], tiles[column] == bomb ? std::ranges::max(column_xs, {}, height)
                                                  : std::ranges::min(spare_columns, {}, height));
    game_.wait(landing_frames);
  }
}

void Speller::play_row() {
  stack_best_word();
  score();
  drop_rest();
}

void Speller::lose() {
  while (game_.room() == rm_Main) {
    const std::size_t letter = row().find_first_not_of({none, bomb});
    if (letter == std::string::npos) {
      game_.wait();
    } else {
      move(column_xs[letter], word_columns.front());
    }
  }
}

void Speller::run_out_the_clock() {
  // Needs a letter in the row: with bombs alone, `at` throws. The pointer stays down through the
  // whole wait that follows.
  game_.press(tile_above(column_xs.at(wait_for_row().find_first_not_of({none, bomb}))));
  game_.wait_for_next_room();
  game_.release();
}

}  // namespace stackspell
