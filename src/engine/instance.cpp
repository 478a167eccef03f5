/*
 * Counts an instance's timers down and fires them in two separate steps, and builds the sprite
 * that shows its present state.
 */
#include "engine/instance.h"

#include <utility>

namespace stackspell {

Sprite Instance::sprite() const {
  return {.image = animation.value().image,
          .frame = animation.value().frame,
          .position = position,
          .layer = kind_->traits().layer,
          .fall = vspeed == 0 ? 0 : last_move_};
}

void Instance::set_timer(int timer, int frames) {
  // Replaces the whole timer, so a firing that was already due is dropped too.
  timers_.at(timer) = {.frames_left = frames};
}

void Instance::count_down_timers() {
  for (Timer& timer : timers_) {
    if (timer.frames_left > 0) timer.due = --timer.frames_left == 0;
  }
}

void Instance::fire_timers() {
  for (int timer = 0; timer < timer_count && !removed_; ++timer) {
    // The flag is cleared before the handler runs, so the handler can set the same timer again.
    if (std::exchange(timers_[timer].due, false)) kind_->on_timer(timer);
  }
}

}  // namespace stackspell
