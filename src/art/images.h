#pragma once

#include "art/pen.h"
#include "common/names.h"

namespace stackspell::art {

/// Draws one frame of `image` around the pen's origin. A slide is not drawn but composed of other
/// images: see `compose_slide`.
void draw_image(Pen& pen, Image image, int frame);

}  // namespace stackspell::art
