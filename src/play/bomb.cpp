#include "play/bomb.h"

#include "common/game_state.h"
#include "engine/world.h"
#include "play/column_check.h"
#include "play/solid_letter.h"

namespace stackspell {
namespace {

constexpr int restart_timer = 1;
constexpr int restart_period = 15;
constexpr double resting_distance = 31;  // Let go this near a stack, a bomb first rests on it.
constexpr int resting_reach = 1000;

}  // namespace

Bomb::Bomb() : FallingTile({.image = spr_Bomb}, spr_BombShadow) {}

void Bomb::on_create() {
  FallingTile::on_create();
  self().set_timer(restart_timer, restart_period);
}

void Bomb::on_timer(int timer) {
  if (timer == restart_timer) {
    self().set_timer(restart_timer, restart_period);
    if (was_let_go() && self().vspeed == 0) self().vspeed = drop_speed;
  } else {
    FallingTile::on_timer(timer);
  }
}

// A bomb that fell in by itself can still be snatched out of a half-blown column.
void Bomb::on_picked_up() {
  if (HitCount > 0) check_column(world(), self().position.x);
}

void Bomb::on_let_go() {
  if (world().would_touch<SolidLetter>(self(), {0, resting_distance})) {
    world().move_down_to_contact(self(), resting_reach);
  } else {
    self().vspeed = drop_speed;
  }
}

void Bomb::hit_tile_at(double x) {
  self().position.x = x;
  self().vspeed = drop_speed;
  ++HitCount;
}

void Bomb::on_leave_area() {
  world().remove(self());
}

void Bomb::on_remove() {
  if (is_held()) state().HaveBlock = false;
  if (is_going_through_column()) check_column(world(), self().position.x);
}

}  // namespace stackspell
