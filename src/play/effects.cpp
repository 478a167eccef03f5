/*
 * Gives the sweepers their speed and their end, and lets an explosion last for one run of its
 * animation.
 */
#include "play/effects.h"

#include "common/layout.h"
#include "common/names.h"
#include "engine/world.h"
#include "play/column_check.h"

namespace stackspell {
namespace {

constexpr double clearer_speed = 40;
constexpr double blind_bomber_speed = 100;

}  // namespace

void Sweeper::on_create() {
  self().vspeed = speed_;
}

void Sweeper::on_leave_area() {
  world().remove(self());
}

// Runs however the sweeper ends, at a floor or outside the area, so the check that was put off
// while it was moving is made then.
void Sweeper::on_remove() {
  check_column(world(), self().position.x);
}

BlockDestroy::BlockDestroy()
    : Sweeper({.animation = {{spr_BlockDestroy}}, .layer = Layer::effects, .outline = tile_outline},
              clearer_speed) {}

// As tall as one frame's move, so that it skips no tile.
BlindBomber::BlindBomber()
    : Sweeper({.outline = centred(cell, blind_bomber_speed)}, blind_bomber_speed) {}

BlockExplosion::BlockExplosion()
    : Kind({.animation = {{spr_BlockExplosion}}, .layer = Layer::effects}) {}

void BlockExplosion::on_animation_end() {
  world().remove(self());
}

}  // namespace stackspell
