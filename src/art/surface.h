#pragma once

#include <cairo.h>

#include "art/owned.h"

namespace stackspell::art {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

}  // namespace stackspell::art
