/*
 * Declares the one function that paints a room's full-screen background.
 */
#pragma once

#include "art/pen.h"
#include "common/names.h"

namespace stackspell::art {

void draw_backdrop(Pen& pen, Image backdrop);

}  // namespace stackspell::art
