/*
 * Stands at the foot of a column and settles what arrives there. A clearer is removed and the
 * warning looked at again; a bomb's hits are compared with the column's record to decide what
 * becomes of it. The floor also empties that record when it is created, and takes its image from
 * HotFloor on each step.
 */
#include "play/floor.h"

#include "common/game_state.h"
#include "common/layout.h"
#include "engine/world.h"
#include "play/bomb.h"
#include "play/column_check.h"
#include "play/effects.h"
#include "play/submission.h"

namespace stackspell {

Floor::Floor(int column)
    : Kind({.animation = {{floor_images(column).normal}},
            .layer = Layer::fixtures,
            .outline = floor_outline,
            .solid = true}),
      column_(column) {}

void Floor::on_create() {
  state().Floor[column_].clear();
}

void Floor::on_primary_held() {
  submit(world());
}

void Floor::on_step() {
  const FloorImages images = floor_images(column_);
  if (state().HotFloor) {
    self().animation->image = images.hot;  // The pulse runs on from the frame it has reached.
  } else {
    self().animation = {.image = images.normal};
  }
}

void Floor::on_contacts() {
  world().deliver_contacts(*this, &Floor::meet_clearer);
  world().deliver_contacts(*this, &Floor::meet_bomb);
}

void Floor::meet_clearer(const BlockDestroy& clearer) {
  review_warning(state());
  world().remove(clearer.self());
}

void Floor::meet_bomb(const Bomb& bomb) {
  if (bomb.is_held()) return;

  // With 4 tiles on record, 4 hits empty the record; 2 hits do so too, and send a blind bomber
  // down for the rest; 0 hits leave it alone. This count must be read before the record is
  // emptied, as the test against full_column below needs it.
  const int tiles = state().Floor[column_].Count;
  const bool met_all = bomb.hit_count() == tiles;
  const bool met_lower_part = bomb.hit_count() > 0 && bomb.hit_count() < tiles;
  if (met_lower_part) world().create<BlindBomber>({self().position.x, 0});
  if (met_all || met_lower_part) {
    write_off_column(state(), column_);
    if (tiles == full_column) review_warning(state());
  }
  world().remove(bomb.self());
}

}  // namespace stackspell
