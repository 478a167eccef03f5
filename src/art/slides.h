#pragma once

#include "common/names.h"
#include "engine/picture.h"

namespace stackspell::art {

/// One frame of a tutorial slide, acted out with the game's own images.
[[nodiscard]] Picture compose_slide(Image slide, int frame);

}  // namespace stackspell::art
