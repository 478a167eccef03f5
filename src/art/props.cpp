/*
 * Builds the emblems and props from tiles, slabs and plain shapes, placed by offsets from a local
 * origin and painted back to front. The emblems mostly start with a medallion and set rows or
 * loose tiles on it. The caption band differs in that it is laid out in screen coordinates, so its
 * origin must be the screen's top left corner.
 */
#include "art/props.h"

#include <array>
#include <numbers>

#include "art/motifs.h"
#include "common/layout.h"
#include "common/names.h"

namespace stackspell::art {
namespace {

struct TumblingTile {
  char letter;
  Point centre;
  double angle;
};

// Callers give `count` themselves, as it can't be deduced from nested braces. Too many tiles won't
// compile, but too few would leave entries with a zero letter that are still drawn. Later tiles
// cover earlier ones.
template <std::size_t count>
void draw_tumbling(Pen& pen, TileState state, const std::array<TumblingTile, count>& tiles) {
  for (const TumblingTile& tile : tiles)
    draw_tile(pen, tile.letter, state, tile.centre, tile.angle);
}

void draw_sparkles(Pen& pen) {
  pen.star({-118, -74}, 4, 15, 4.5).star({124, -52}, 4, 11, 3.4).star({104, 90}, 4, 13, 4);
  pen.fill(colour::gold);
}

}  // namespace

void draw_logo(Pen& pen) {
  pen.circle({}, 186).fill(mix(colour::gold, colour::paper, 0.2));
  draw_tumbling<5>(pen, TileState::falling,
                   {{{'S', {-129, -42}, -0.12},
                     {'T', {-64, -24}, 0.04},
                     {'A', {0, -58}, -0.04},
                     {'C', {64, -32}, 0.08},
                     {'K', {129, -48}, 0.14}}});
  draw_tile_row(pen, "SPELL", TileState::settled, {0, 48});
}

void draw_get_ready(Pen& pen) {
  draw_medallion(pen);
  draw_tumbling<3>(pen, TileState::falling,
                   {{{'G', {-64, -34}, -0.12}, {'E', {0, -46}, 0.02}, {'T', {64, -32}, 0.12}}});
  draw_tile_row(pen, "READY", TileState::settled, {0, 36});
}

void draw_toppled_stack(Pen& pen) {
  draw_medallion(pen);
  // Listed from the bottom up, with a tilt that grows from 0 to 0.9 radians, about 52 degrees, so
  // each tile lies over the one below.
  draw_tumbling<4>(pen, TileState::settled,
                   {{{'S', {-34, 62}, 0},
                     {'P', {-26, 3}, 0.08},
                     {'O', {-2, -58}, 0.36},
                     {'O', {66, -82}, 0.9}}});
}

void draw_well_played(Pen& pen) {
  draw_medallion(pen);
  draw_sparkles(pen);
  draw_tile_row(pen, "WELL", TileState::falling, {0, -28}, 0.9);
  draw_tile_row(pen, "PLAYED", TileState::settled, {0, 28}, 0.9);
}

void draw_trophy(Pen& pen) {
  draw_medallion(pen);
  draw_sparkles(pen);
  const Colour dark_gold = mix(colour::gold, colour::vermilion, 0.25);
  for (const double side : {-1.0, 1.0}) {
    // Both ends lie within the cup's outline, so the cup, filled later, hides them. `side` mirrors
    // the curve.
    pen.move_to({48 * side, -56}).curve_to({92 * side, -62}, {84 * side, -4}, {34 * side, 2});
    pen.stroke(dark_gold, 9);
  }
  pen.polygon({{-8, 20}, {8, 20}, {14, 56}, {-14, 56}}).fill(dark_gold);
  pen.move_to({-52, -70})
      .line_to({52, -70})
      .curve_to({52, -10}, {36, 28}, {0, 28})
      .curve_to({-36, 28}, {-52, -10}, {-52, -70})
      .fill(colour::gold);
  pen.rectangle({-58, -78, 58, -66}, 6).fill(dark_gold);
  pen.star({0, -26}, 5, 24, 10.5).fill(colour::ivory);
  draw_slab(pen, {-44, 52, 44, 80}, colour::indigo, 7);
}

void draw_hand(Pen& pen, bool pressing) {
  constexpr Colour glove = colour::white;
  if (pressing) pen.circle({}, 17).fill_with_rim({colour::gold, 0.55}, {colour::gold, 0.6}, 1.5);

  // The origin is at the fingertip, so the tip stays in place while the hand shrinks to press. The
  // glow above is drawn before this and is neither tilted nor scaled.
  const auto placed = pen.at({}, -0.42, pressing ? 0.92 : 1.04);
  pen.rectangle({-8, -6, 8, 56}, 8);  // The pointing finger, then the three that are curled.
  pen.rectangle({7, 24, 21, 60}, 7).rectangle({20, 28, 34, 60}, 7).rectangle({33, 34, 46, 64}, 6.5);
  pen.rectangle({-8, 42, 46, 86}, 17);
  {
    // Cairo fixes points as they are added, and restoring the transform leaves the path alone. The
    // thumb therefore joins the fingers and palm in one path, and the rim runs around the whole
    // hand instead of around each part.
    const auto at_thumb = pen.at({4, 76}, -0.62);
    pen.rectangle({-8, -44, 8, 4}, 8);
  }
  pen.fill_with_rim(glove, colour::ink, 2.5);
  // The shared fill leaves no edges between the fingers, so these lines draw them.
  pen.line({{8, 28}, {8, 44}}).line({{21, 32}, {21, 46}}).line({{34, 37}, {34, 49}});
  pen.stroke(colour::ink, 2);
  pen.rectangle({-2, 83, 42, 97}, 4).fill_with_rim(colour::vermilion, colour::ink, 2.5);
}

void draw_reading_arrow(Pen& pen, bool upward) {
  const auto turned = pen.at({}, upward ? 0 : std::numbers::pi);
  pen.line({{0, 100}, {0, -100}}).line({{-16, -82}, {0, -102}, {16, -82}});
  pen.stroke(colour::vermilion, 8);
}

void draw_refusal(Pen& pen) {
  pen.circle({}, 19).fill_with_rim(colour::vermilion, colour::ivory, 3);
  pen.line({{-7, -7}, {7, 7}}).line({{7, -7}, {-7, 7}}).stroke(colour::ivory, 5);
}

void draw_tag(Pen& pen) {
  draw_slab(pen, centred(150, 48).moved({0, 2}), colour::gold, 20);
}

void draw_caption_band(Pen& pen, int index) {
  pen.rectangle({-1, -1, screen.right + 1, caption_height}).fill(colour::ink);
  for (int slide = 0; slide < slide_count; ++slide) {
    // Dividing by 2.0 keeps the row centred for an even count too. With 11 slides, dot 0 is 70
    // left of the middle and dot 5 is on it.
    const Point dot{middle_x + 14 * (slide - (slide_count - 1) / 2.0), caption_height - 11};
    pen.circle(dot, slide == index ? 4 : 2.5);
    pen.fill(slide == index ? Paint{colour::gold} : Paint{colour::paper, 0.35});
  }
}

}  // namespace stackspell::art
