#pragma once

#include "common/names.h"
#include "common/palette.h"
#include "engine/picture.h"

// The red figures at the top of the play room. The tiles pass in front of them.
namespace stackspell {

inline constexpr Point left_readout{60, 60};
inline constexpr Point right_readout{300, 60};
inline constexpr TextStyle readout_style{.font = Font::font0,
                                         .colour = colour::red,
                                         .align = Align::left,
                                         .width = 230,
                                         .layer = Layer::backdrop};

}  // namespace stackspell
