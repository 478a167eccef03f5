#pragma once

#include <array>

#include "engine/geometry.h"

// The measures that the rules and the art must agree on. docs/architecture.md tells why those of
// the play field are as they are.
namespace stackspell {

inline constexpr int frames_per_second = 30;

inline constexpr Rect screen{0, 0, 480, 750};
inline constexpr double middle_x = screen.centre().x;

inline constexpr int cell = 60;  ///< The side of a tile, and the grid that tiles snap to.
inline constexpr std::array<int, 7> column_xs{60, 120, 180, 240, 300, 360, 420};
inline constexpr double bottom_tile_y = 600;
inline constexpr double floor_y = bottom_tile_y + cell / 2.0;  ///< The floors' top edge.
inline constexpr int full_column = 6;                          ///< Tiles; one more ends the game.

// Outlines, around the position of an instance.
inline constexpr Rect tile_outline = centred(cell, cell);
inline constexpr Rect floor_outline{-cell / 2.0, 0, cell / 2.0, 66};
inline constexpr Rect wide_button = centred(300, 64);
inline constexpr Rect small_button = centred(130, 52);
inline constexpr Rect back_button = centred(110, 52);
inline constexpr Rect slot_button = centred(320, 54);
inline constexpr Rect skip_button = centred(160, 48);
inline constexpr Rect answer_button = centred(150, 64);
inline constexpr Rect sound_switch = centred(300, 96);
inline constexpr Rect credits_page{0, 0, screen.right, 620};
inline constexpr Rect banner_outline{0, 0, 320, 50};

}  // namespace stackspell
