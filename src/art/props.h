#pragma once

#include "art/pen.h"

// Emblems and the tutorial's props, each drawn around its position.
namespace stackspell::art {

void draw_logo(Pen& pen);
void draw_get_ready(Pen& pen);
void draw_toppled_stack(Pen& pen);
void draw_well_played(Pen& pen);
void draw_trophy(Pen& pen);

/// The position is the tip of the pointing finger.
void draw_hand(Pen& pen, bool pressing);
/// As long as a stack of four.
void draw_reading_arrow(Pen& pen, bool upward);
void draw_refusal(Pen& pen);
/// A label for a word and its points to be written on.
void draw_tag(Pen& pen);

// A slide is a caption above a play field that is raised to leave room for the skip button.
inline constexpr double caption_height = 100;
inline constexpr double slide_floor_y = 524;

/// The band behind the caption, and the row of dots that marks slide `index`.
void draw_caption_band(Pen& pen, int index);

}  // namespace stackspell::art
