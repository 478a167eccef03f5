/*
 * Holds the shapes and the timing curves that the other drawings are built from. Slabs are the
 * common body: buttons and settled tiles are slabs with lettering on top, and rows of tiles repeat
 * a single tile. Animations turn a frame into a share with `progress`, may soften it with `ease`,
 * and use it to place things.
 */
#include "art/motifs.h"

#include <algorithm>
#include <string>

#include "common/layout.h"
#include "common/letters.h"

namespace stackspell::art {
namespace {

constexpr double slab_edge = 4;
constexpr Rect tile_body = tile_outline.grown(-1.5);
constexpr double tile_radius = 9;

}  // namespace

double progress(double time, double start, double end) {
  // The two ends must differ, or this divides by zero. Time 5 between 3 and 7 gives 0.5; time 9 is
  // held at 1.
  return std::clamp((time - start) / (end - start), 0.0, 1.0);
}

double ease(double progress) {
  // The curve is flat at both ends: 0.25 becomes about 0.16, 0.5 stays, and 0.75 becomes about
  // 0.84.
  return progress * progress * (3 - 2 * progress);
}

Point between(Point from, Point to, double progress) {
  return from + (to - from) * progress;
}

Colour shade(Colour colour) {
  return mix(colour, Colour{0x10101C}, 0.3);
}

void draw_slab(Pen& pen, const Rect& rect, Colour colour, double corner_radius) {
  // The dark part starts below the top, so that none of it shows around the face's upper corners.
  // The face stops 4 short of the bottom and leaves the edge in view.
  pen.rectangle({rect.left, rect.top + slab_edge, rect.right, rect.bottom}, corner_radius)
      .fill(shade(colour));
  pen.rectangle({rect.left, rect.top, rect.right, rect.bottom - slab_edge}, corner_radius)
      .fill(colour);
}

void draw_button(Pen& pen, const Rect& rect, Colour colour, std::string_view label) {
  // The face is centred on the outline, so a label that the room writes there sits in its middle.
  draw_slab(pen, rect.moved({0, slab_edge / 2}), colour);
  pen.write(label, rect.centre(),
            {.size = rect.height() >= wide_button.height() ? 25.0 : 20.0,
             .colour = colour == colour::sand ? colour::ink : colour::white});
}

void draw_tile(Pen& pen, char letter, TileState state, Point centre, double angle, double scale) {
  const auto placed = pen.at(centre, angle, scale);
  const bool settled = state == TileState::settled;
  if (settled) {
    draw_slab(pen, tile_body, colour::indigo, tile_radius);
  } else {
    pen.rectangle(tile_body, tile_radius).fill(Colour{0xC9B78C});
    // A falling tile has a thinner edge of 3 and a margin of 1 all round the face, in place of the
    // slab's.
    const Rect face{tile_body.left, tile_body.top, tile_body.right, tile_body.bottom - 3};
    pen.rectangle(face.grown(-1), tile_radius - 1).fill(colour::ivory);
  }
  // Set left of and above the middle, to leave the lower right corner to the value.
  pen.write({&letter, 1}, {-2, -5.5},
            {.size = 34, .colour = settled ? colour::ivory : colour::ink});
  pen.write(
      std::to_string(letter_value(letter)), {25.5, 17.5},
      {.size = 11.5, .colour = settled ? colour::gold : colour::vermilion, .align = Align::right});
}

void draw_tile_row(Pen& pen, std::string_view word, TileState state, Point centre, double scale) {
  const double pitch = cell * scale;
  // Half the pitches go to the left of the centre: with seven letters the first tile stands three
  // pitches before it and the fourth on it.
  Point place{centre.x - pitch * static_cast<double>(word.size() - 1) / 2, centre.y};
  for (const char letter : word) {
    draw_tile(pen, letter, state, place, 0, scale);
    place.x += pitch;
  }
}

void draw_medallion(Pen& pen) {
  pen.circle({}, medallion_radius).fill(mix(colour::paper, colour::gold, 0.42));
}

}  // namespace stackspell::art
