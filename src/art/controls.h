#pragma once

#include "art/pen.h"

// The shell's larger fittings.
namespace stackspell::art {

void draw_banner(Pen& pen);
void draw_sound_switch(Pen& pen, bool on);
void draw_credits(Pen& pen);
void draw_quit_question(Pen& pen);

/// The window's icon, in a square of `icon_size` from the origin.
inline constexpr int icon_size = 128;
void draw_icon(Pen& pen);

}  // namespace stackspell::art
