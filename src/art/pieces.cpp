/*
 * Draws each piece with Pen calls, back to front, so that later shapes cover the joins of earlier
 * ones. A path collects shapes until a fill or stroke uses it up, and a scope from `at` holds a
 * pose until its block ends. The animated pieces keep nothing between calls: the phase alone
 * decides how they look.
 */
#include "art/pieces.h"

#include <cmath>
#include <numbers>

#include "art/motifs.h"
#include "common/layout.h"

namespace stackspell::art {
namespace {

using std::numbers::pi;

constexpr Colour flame_core{0xFFE9A8};
constexpr Point floor_face{0, 31};  // Its middle, from the floor's position.

// Both stars have the same number of points, so the gold sits inside the red: a radius of 10 puts
// their tips at 10 and 7.4, around a core of 2.6.
void draw_flame(Pen& pen, int points, double radius) {
  pen.star({}, points, radius, radius * 0.55).fill(colour::vermilion);
  pen.star({}, points, radius * 0.74, radius * 0.42).fill(colour::gold);
  pen.circle({}, radius * 0.26).fill(flame_core);
}

void draw_warning_mark(Pen& pen, Point centre, double scale) {
  const auto placed = pen.at(centre, 0, scale);
  pen.polygon({{0, -14}, {15, 12}, {-15, 12}}).fill_with_rim(colour::ivory, colour::ivory, 3);
  pen.line({{0, -6}, {0, 2.5}}).stroke(colour::ink, 4);
  pen.circle({0, 9}, 2.4).fill(colour::ink);
}

}  // namespace

void draw_bomb(Pen& pen, double phase) {
  constexpr Point body{-2, 5};
  pen.move_to({11, -13}).curve_to({14, -20}, {16, -16}, {20, -21}).stroke(Colour{0x8A6A3C}, 2.5);
  {
    // The neck reaches 27 from the body's middle and the body only 22.5, so 4.5 stays in view once
    // the circle is drawn over it.
    const auto tilted = pen.at(body, 0.62);
    pen.rectangle({-6.5, -27, 6.5, -15}, 2.5).fill(mix(colour::ink, colour::ivory, 0.25));
  }
  pen.circle(body, 22.5).fill(colour::ink);
  pen.arc(body, 15.5, 1.05 * pi, 1.4 * pi).stroke({colour::ivory, 0.6}, 3.5);

  // A seventh of a turn brings a star of seven points back onto itself, and the sine ends where it
  // began, so phase 1 joins phase 0 without a jump.
  const auto at_spark = pen.at({20.5, -21.5}, phase * 2 * pi / 7);
  draw_flame(pen, 7, 8 + std::sin(phase * 2 * pi));
}

void draw_blast(Pen& pen, double phase) {
  constexpr int shards = 7;
  // Fast at first, then slowing: at phase 0.5 the flight is 0.75, which puts a shard 45 from the
  // middle on its way from 18 to 54.
  const double flight = 1 - std::pow(1 - phase, 2);
  for (int shard = 0; shard < shards; ++shard) {
    const double angle = 2 * pi * (shard + 0.3) / shards;
    const Point heading{std::cos(angle), std::sin(angle)};
    // The scale ends at 0.05 and not at 0, which Cairo would reject as a matrix that can't be
    // inverted.
    const auto placed = pen.at(heading * (18 + 36 * flight), angle + 4 * phase, 1.05 - phase);
    pen.rectangle(centred(13, 10), 2).fill(colour::indigo);
  }

  const double swell = progress(phase, -0.35, 0.2) * (1 - ease(progress(phase, 0.35, 1)));
  const auto turned = pen.at({}, 0.5 * phase);
  draw_flame(pen, 10, 44 * swell);
}

void draw_sweep(Pen& pen) {
  constexpr Rect trail{-28, -110, 28, 26};
  pen.rectangle(trail).fill_fading_upward({colour::gold, 0.9}, trail);
  pen.rectangle({-29, 20, 29, 30}, 5).fill_with_rim(colour::ivory, colour::gold, 1.5);
  pen.star({-13, -2}, 4, 11, 3).star({14, -30}, 4, 8, 2.4).star({-6, -58}, 4, 6, 1.8);
  pen.fill(colour::ivory);
}

void draw_shadow(Pen& pen, double corner_radius) {
  // Rings of faint ink add up to a soft edge.
  for (int ring = 0; ring < 6; ++ring) {
    // The middle lies under all six rings and gets an opacity of 1 - 0.94^6, about 0.31, while the
    // outermost rim gets 0.06.
    pen.rectangle(centred(46, 46).moved({3, 10}).grown(1.5 * ring), corner_radius + 1.5 * ring)
        .fill({colour::ink, 0.06});
  }
}

void draw_floor(Pen& pen, FloorPiece piece, std::optional<double> hot_phase) {
  // Goes from 0 to 1 at phase 0.5 and back to 0, so the pulse repeats smoothly.
  const double pulse = hot_phase ? (1 - std::cos(*hot_phase * 2 * pi)) / 2 : 0;
  {
    // Each piece is cut from a longer bar, and laps over its neighbours so that no seam shows.
    const bool has_left = piece != FloorPiece::left_end;
    const bool has_right = piece != FloorPiece::right_end;
    // This scope moves nothing. It ends the clip with the block, so that the warning mark isn't
    // cut.
    const auto cut = pen.at({});
    pen.rectangle(floor_outline.grown(2)).clip();
    draw_slab(pen,
              {has_left ? -cell : floor_outline.left, floor_outline.top,
               has_right ? cell : floor_outline.right, floor_outline.bottom - 1},
              hot_phase ? mix(colour::vermilion, colour::dark_red, 0.45 * pulse) : colour::jade);
  }
  // At the ends only, to leave the middle to the label.
  if (hot_phase && piece != FloorPiece::middle) {
    draw_warning_mark(pen, floor_face, 0.88 + 0.22 * pulse);
  }
}

void draw_floor_label(Pen& pen) {
  pen.write("Hold to score", floor_face, {.size = 27, .colour = colour::white});
}

void draw_columns(Pen& pen, double top, double floor) {
  const double limit = floor - full_column * cell;
  for (const int x : column_xs) {
    const double left = x - cell / 2.0 + 1.5;
    const double right = x + cell / 2.0 - 1.5;
    pen.rectangle({left, top, right, limit}).fill({colour::sand, 0.32});
    pen.rectangle({left, limit, right, floor}).fill({colour::sand, 0.68});
  }
  const double left = column_xs.front() - cell / 2.0;
  const double right = column_xs.back() + cell / 2.0;
  pen.line({{left + 3, limit}, {right - 3, limit}}).stroke({colour::vermilion, 0.85}, 2, 7.8);
  // Centred in the margins on either side of the columns. The text is fixed, so it must change
  // along with `full_column`.
  for (const double x : {left / 2, (right + screen.right) / 2}) {
    pen.write("6", {x, limit}, {.size = 17, .colour = colour::vermilion});
  }
}

}  // namespace stackspell::art
