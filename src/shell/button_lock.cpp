/*
 * Carries the lock across a change of room: leave_locked sets it, GuardedButton checks it in each
 * frame of a press, and the next room's MenuController clears it after lock_frames.
 */
#include "shell/button_lock.h"

#include "common/game_state.h"
#include "engine/world.h"

namespace stackspell {
namespace {

constexpr int lock_frames = 15;

}  // namespace

void leave_locked(World& world, Room room, Sound sound) {
  world.go_to(room);
  world.state().BottomButton = true;
  play_sound(world, sound);
}

void GuardedButton::on_primary_held() {
  if (!state().BottomButton) on_press();
}

void MenuController::on_create() {
  if (state().BottomButton) self().set_timer(release_timer, lock_frames);
}

void MenuController::on_timer(int /*timer*/) {
  state().BottomButton = false;
}

}  // namespace stackspell
