/*
 * Moves a tile through its states: falling, held, and let go. CanMove and IsTouch tell them apart,
 * and CanMove is never set again, so a tile can be picked up once. HaveBlock in the shared state
 * keeps a second tile from being picked up meanwhile. What follows a pick-up or a release is up to
 * the subclass.
 */
#include "play/falling_tile.h"

#include <algorithm>

#include "common/game_state.h"
#include "common/layout.h"
#include "engine/world.h"

namespace stackspell {

FallingTile::FallingTile(const Animation& look, Image shadow)
    : Kind({.animation = look, .layer = Layer::falling, .outline = tile_outline}),
      shadow_(shadow) {}

void FallingTile::on_create() {
  self().vspeed = state().Speed;
  self().set_timer(follow_timer, 1);
}

// Timers fire before pointer events, so a held tile is under the pointer wherever it is let go.
void FallingTile::on_timer(int /*timer*/) {
  // Set again at each firing, since the tile must follow the pointer for as long as it is held.
  self().set_timer(follow_timer, 1);
  if (IsTouch) self().position = world().pointer();
}

void FallingTile::on_primary_held() {
  if (state().HaveBlock || !CanMove) return;
  self().vspeed = 0;
  IsTouch = true;
  state().HaveBlock = true;
  CanMove = false;
  on_picked_up();
}

void FallingTile::on_primary_released() {
  if (!IsTouch) return;
  Point& position = self().position;
  position = snapped(position, cell);
  // A tile let go beyond the outer columns goes to the nearest one.
  position.x = std::clamp<double>(position.x, column_xs.front(), column_xs.back());
  state().HaveBlock = false;
  IsTouch = false;
  // Comes last, so that the subclass finds the tile on the grid and no longer held.
  on_let_go();
}

void FallingTile::on_draw(Picture& picture) const {
  // A copy, so the changes for a held tile last for this drawing only.
  Sprite tile = self().sprite();
  if (IsTouch) {
    tile.layer = Layer::held;
    tile.follows_pointer = true;
    picture.draw({.image = shadow_,
                  .position = tile.position,
                  .layer = tile.layer,
                  .follows_pointer = true});
  }
  picture.draw(tile);
}

}  // namespace stackspell
