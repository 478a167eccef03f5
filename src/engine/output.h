#pragma once

#include <vector>

#include "engine/names.h"
#include "engine/picture.h"

namespace stackspell {

/// All that the player gets from one frame.
struct Output {
  Picture picture;
  std::vector<Sound> sounds;  ///< To be started now.
  bool room_changed = false;
};

}  // namespace stackspell
