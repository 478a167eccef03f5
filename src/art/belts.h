#pragma once

#include "art/pen.h"
#include "common/names.h"

namespace stackspell::art {

/// The belt is tied by `tied_belt_frame`; its tails then swing, and come to rest as they were in
/// that frame.
void draw_belt(Pen& pen, Image belt, int frame);

}  // namespace stackspell::art
