#pragma once

#include <cstdint>
#include <optional>

#include "art/pen.h"

// The things that stand and move in the play room, each drawn around its position.
namespace stackspell::art {

/// `phase` runs from 0 to 1 over the image's animation.
void draw_bomb(Pen& pen, double phase);
void draw_blast(Pen& pen, double phase);
void draw_sweep(Pen& pen);

/// What a held tile casts, for a body with the given corners.
void draw_shadow(Pen& pen, double corner_radius);

enum class FloorPiece : std::uint8_t { left_end, middle, right_end };

/// Hot if it has a phase of the warning's pulse.
void draw_floor(Pen& pen, FloorPiece piece, std::optional<double> hot_phase = std::nullopt);
/// Lies across the seven floors, from the position of the middle one.
void draw_floor_label(Pen& pen);

/// The seven columns from `top` down to `floor`, marked at the height of six tiles.
void draw_columns(Pen& pen, double top, double floor);

}  // namespace stackspell::art
