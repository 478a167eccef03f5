#pragma once

#include <string_view>

#include "art/pen.h"

// The shapes that give all the images one look.
namespace stackspell::art {

/// From 0 at `start` to 1 at `end`, and no further.
[[nodiscard]] double progress(double time, double start, double end);
/// Bends a progress so that it sets off and arrives gently.
[[nodiscard]] double ease(double progress);
[[nodiscard]] Point between(Point from, Point to, double progress);

[[nodiscard]] Colour shade(Colour colour);

/// A rounded block with a darker lower edge: the body of every tile and button.
void draw_slab(Pen& pen, const Rect& rect, Colour colour, double corner_radius = 12);

/// A slab with a label in white or in ink, whichever stands out.
void draw_button(Pen& pen, const Rect& rect, Colour colour, std::string_view label = {});

enum class TileState : bool { falling, settled };

void draw_tile(Pen& pen, char letter, TileState state, Point centre = {}, double angle = 0,
               double scale = 1);

/// A word of tiles in a row, centred.
void draw_tile_row(Pen& pen, std::string_view word, TileState state, Point centre,
                   double scale = 1);

inline constexpr double medallion_radius = 112;

/// The pale sun that a belt or an emblem stands before.
void draw_medallion(Pen& pen);

}  // namespace stackspell::art
