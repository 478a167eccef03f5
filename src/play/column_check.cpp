/*
 * Compares the tiles that stand in a column with the column's record, and empties both when they
 * disagree. The instances in the world and state.Floor are kept separately, so they can drift
 * apart while a sweeper or a bomb is on its way down. check_column() therefore does nothing until
 * the column is quiet, and it ends by looking at the warning again.
 */
#include "play/column_check.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "common/game_state.h"
#include "common/layout.h"
#include "engine/world.h"
#include "play/bomb.h"
#include "play/effects.h"
#include "play/solid_letter.h"

namespace stackspell {
namespace {

bool stands_at(const Kind& kind, double x) {
  return kind.self().position.x == x;
}

bool is_anything_going_through(World& world, double x) {
  return world.any<Sweeper>([x](const Sweeper& sweeper) { return stands_at(sweeper, x); }) ||
         is_bomb_going_through(world, x);
}

std::vector<Instance*> tiles_from_floor_up(World& world, double x) {
  std::vector<Instance*> tiles;
  world.for_each<SolidLetter>([&](const SolidLetter& tile) {
    if (stands_at(tile, x)) tiles.push_back(&tile.self());
  });
  // y grows downwards, so the largest y, the lowest tile, comes first.
  std::ranges::sort(tiles, std::greater{}, [](const Instance* tile) { return tile->position.y; });
  return tiles;
}

// Expects the order from the floor up: the first tile at bottom_tile_y, each next one exactly a
// cell higher. An empty column passes.
bool is_gapless_stack(const std::vector<Instance*>& tiles) {
  double y = bottom_tile_y;
  for (const Instance* tile : tiles) {
    if (tile->position.y != y) return false;
    y -= cell;
  }
  return true;
}

}  // namespace

bool is_bomb_going_through(World& world, double x) {
  return world.any<Bomb>(
      [x](const Bomb& bomb) { return bomb.is_going_through_column() && stands_at(bomb, x); });
}

void check_column(World& world, double x) {
  if (is_anything_going_through(world, x)) return;

  GameState& state = world.state();
  const int column = static_cast<int>(x);
  const std::vector<Instance*> tiles = tiles_from_floor_up(world, x);
  // Three tiles against a count of 4 fail, and so do four tiles with a gap; an empty column with a
  // count of 0 is left as it is.
  if (std::ssize(tiles) != state.Floor[column].Count || !is_gapless_stack(tiles)) {
    for (Instance* tile : tiles) world.remove(*tile);
    write_off_column(state, column);
  }
  review_warning(state);
}

void write_off_column(GameState& state, int x) {
  state.AllLetterScore += state.Floor[x].Score;
  state.Floor[x].clear();
}

void review_warning(GameState& state) {
  // One column at full_column or above is enough to keep the warning on.
  const auto has_room = [](const ColumnRecord& column) { return column.Count < full_column; };
  if (std::ranges::all_of(state.Floor, has_room)) state.HotFloor = false;
}

}  // namespace stackspell
