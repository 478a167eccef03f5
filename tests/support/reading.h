#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "support/pixels.h"

// Reads pixels as an eye would, with no help from the game's own drawing.
namespace stackspell {

/// The summed difference of the three channels.
[[nodiscard]] int colour_distance(std::uint32_t first, std::uint32_t second);

/// The one of `candidates` that the marks in the colour `ink` within `area` look most like. Empty
/// if there are no such marks.
[[nodiscard]] std::string read_text(const Pixels& pixels, const Rect& area, std::uint32_t ink,
                                    const std::vector<std::string>& candidates);

}  // namespace stackspell
