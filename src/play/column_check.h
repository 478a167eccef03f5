#pragma once

#include "engine/names.h"

namespace stackspell {

class World;

/// While one is, the column's record still counts the tiles that it has blown up.
[[nodiscard]] bool is_bomb_going_through(World& world, double x);

/// Brings a column and its record back in step, once nothing is going through it any more.
///
/// A letter that lands while a clearer or a bomb is at work can be left hanging in the air, or be
/// swept away and stay in the record. Such a column is emptied, as if a bomb had taken it.
void check_column(World& world, double x);

/// Empties the record of a column whose tiles are lost unspelled.
void write_off_column(GameState& state, int x);

/// Switches the six-tile warning off, unless a column still calls for it.
void review_warning(GameState& state);

}  // namespace stackspell
