/*
 * Turns the actions of a tutorial slide into the images and text of one chosen frame. The stage
 * keeps nothing from one frame to the next: it works out positions from `frame_` and the values
 * passed in. A moved tile drifts until the grab, eases to its arrival and drops after the release,
 * and its landing frame decides when the falling image gives way. The results gather in `picture_`
 * through `show` and `write`.
 */
#include "art/stage.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "art/motifs.h"
#include "art/props.h"
#include "common/columns.h"
#include "common/layout.h"
#include "common/letters.h"

namespace stackspell::art {
namespace {

// Slower than in play, for the eye to follow.
constexpr double drift_speed = 0.4;
constexpr double drop_speed = 14;
constexpr double sweep_speed = 24;

constexpr Point fingertip{14, 16};  // From the middle of a held tile, to leave its letter in view.

// The centre of a tile with `height` others below it. Y grows downwards, so the lowest centre lies
// 30 above the floor's edge.
Point cell_at(double x, int height) {
  return {x, slide_floor_y - cell * (height + 0.5)};
}

// Rounds up to the first frame at or past the goal: 100 units at a speed of 14 take 8 frames.
int frames_to_fall(double distance, double speed) {
  return static_cast<int>(std::ceil(distance / speed));
}

// The path needs at least one cue, and its cues must be in order of frame. Once the last is
// reached, its place holds.
Point follow(std::initializer_list<Cue> path, int frame) {
  Cue last = *path.begin();
  for (const Cue& next : path) {
    // The second test passes over the first cue, which meets itself here, so a span of no frames
    // is never eased.
    if (frame < next.frame && last.frame < next.frame) {
      return between(last.place, next.place, ease(progress(frame, last.frame, next.frame)));
    }
    last = next;
  }
  return last.place;
}

}  // namespace

// Only the height matters to the fall, so any x will do for the cell.
int Move::landing_frame() const {
  return release + frames_to_fall(cell_at(0, height).y - arrival.place.y, drop_speed);
}

void Stage::show(Image image, int frame, Point place, Layer layer) {
  picture_.draw({.image = image, .frame = frame, .position = place, .layer = layer});
}

void Stage::write(std::string_view text, Point place, Font font, Colour colour) {
  picture_.draw({std::string(text), place, {.font = font, .colour = colour}});
}

void Stage::floor(bool hot) {
  for (const int x : column_xs) {
    const Image image = hot ? floor_images(x).hot : floor_images(x).normal;
    show(image, frame_ % frame_count(image), {static_cast<double>(x), slide_floor_y},
         Layer::fixtures);
  }
  show(spr_FloorLabel, 0, {middle_x, slide_floor_y}, Layer::fixtures);
}

void Stage::loose_tile(char tile, Point place, Layer layer) {
  if (layer == Layer::held) show(tile == bomb ? spr_BombShadow : spr_LetterShadow, 0, place, layer);
  if (tile == bomb) {
    show(spr_Bomb, frame_ % frame_count(spr_Bomb), place, layer);
  } else {
    show(spr_Letter, letter_index(tile), place, layer);
  }
}

// Blanks count as columns too, so more than seven characters make `at` throw.
void Stage::row(std::string_view tiles, double y) {
  for (std::size_t column = 0; column < tiles.size(); ++column) {
    const Point place{static_cast<double>(column_xs.at(column)), y + drift_speed * frame_};
    if (tiles[column] != ' ') loose_tile(tiles[column], place, Layer::falling);
  }
}

void Stage::stack(int x, std::string_view letters) {
  for (int height = 0; height < std::ssize(letters); ++height) {
    show(spr_SolidLetter, letter_index(letters[height]), cell_at(x, height), Layer::fixtures);
  }
}

void Stage::scored_stack(int x, std::string_view letters, int scored) {
  const Point sweep{static_cast<double>(x), caption_height + sweep_speed * (frame_ - scored)};
  // Counts from the floor up the tiles whose centres are still a full cell or more below the
  // sweep. The count can exceed the stack, which `substr` allows.
  std::size_t standing = 0;
  while (cell_at(x, static_cast<int>(standing)).y - cell >= sweep.y) ++standing;
  stack(x, letters.substr(0, standing));
  if (frame_ >= scored && sweep.y <= cell_at(x, 0).y) {
    show(spr_BlockDestroy, 0, sweep, Layer::effects);
  }
}

void Stage::bombed_stack(std::string_view letters, const Move& move) {
  for (int height = 0; height < std::ssize(letters); ++height) {
    // The bomb strikes a letter when it would come to rest on top of it, hence the height plus
    // one. The top letter goes first, and the next follows 4 or 5 frames later (60 / 14), while
    // the 10-frame blast above still runs.
    const Point place = cell_at(move.arrival.place.x, height);
    const int hit =
        Move{move.tile, move.grab, move.arrival, move.release, height + 1}.landing_frame();
    if (frame_ < hit) {
      show(spr_SolidLetter, letter_index(letters[height]), place, Layer::fixtures);
    } else if (frame_ - hit < frame_count(spr_BlockExplosion)) {
      show(spr_BlockExplosion, frame_ - hit, place, Layer::effects);
    }
  }
  if (frame_ < move.landing_frame()) fly(move);
}

Point Stage::flight_of(const Move& move) const {
  // The difference is negative here, so the tile starts above the grab place and drifts down to
  // meet it exactly at the grab.
  if (frame_ < move.grab.frame) {
    return move.grab.place + Point{0, drift_speed * (frame_ - move.grab.frame)};
  }
  if (frame_ < move.release) return follow({move.grab, move.arrival}, frame_);
  return move.arrival.place + Point{0, drop_speed * (frame_ - move.release)};
}

void Stage::fly(const Move& move) {
  const bool held = frame_ >= move.grab.frame && frame_ < move.release;
  loose_tile(move.tile, flight_of(move), held ? Layer::held : Layer::falling);
}

// For letters only, since a bomb has no solid image to land as.
void Stage::carry(const Move& move) {
  if (frame_ < move.landing_frame()) {
    fly(move);
  } else {
    show(spr_SolidLetter, letter_index(move.tile), cell_at(move.arrival.place.x, move.height),
         Layer::fixtures);
  }
}

void Stage::hand(std::initializer_list<Cue> path, int press, int lift) {
  const bool pressing = frame_ >= press && frame_ < lift;
  const Point place = follow(path, frame_) + fingertip;
  show(spr_Hand, pressing ? 1 : 0, place, Layer::overlay);
}

// The hand waits at the grab place for two frames before it presses. From grab to arrival it
// follows the same cues as the tile, so the two stay together.
void Stage::hand_for(const Move& move) {
  hand({{move.grab.frame - 26, move.grab.place + Point{70, 150}},
        {move.grab.frame - 2, move.grab.place},
        move.grab,
        move.arrival,
        {move.release + 4, move.arrival.place},
        {move.release + 22, move.arrival.place + Point{64, 10}}},
       move.grab.frame, move.release);
}

void Stage::tag(std::string_view text, Point place, int from_frame) {
  if (frame_ < from_frame) return;
  show(spr_Tag, 0, place, Layer::effects);
  write(text, place, Font::font0, colour::ink);
}

}  // namespace stackspell::art
