#pragma once

#include "engine/geometry.h"

namespace stackspell {

/// All that the player does in one frame.
struct Input {
  Point pointer;
  bool primary_held = false;
  bool primary_released = false;
  bool secondary_held = false;
  bool space_held = false;
  bool back_held = false;
};

}  // namespace stackspell
