/*
 * Plays the slides one after another, each ended by its own timer, and leaves when the last one
 * ends or skip is pressed.
 */
#include "shell/tutorial.h"

#include "common/game_state.h"
#include "engine/world.h"
#include "shell/writing.h"

namespace stackspell {
namespace {

// The slide's index is also its timer's number, so there must be a timer for each slide.
static_assert(slide_count <= Instance::timer_count);

void leave_tutorial(World& world) {
  // `tutorialfrom` decides which room follows, for the skip button and the natural end alike.
  world.go_to(world.state().tutorialfrom ? rm_PlayerChoose : rm_Options);
}

}  // namespace

void Tutorial::on_create() {
  show_slide(0);
  state().playtutorial = false;
}

void Tutorial::on_timer(int timer) {
  if (timer + 1 < slide_count) {
    show_slide(timer + 1);
  } else {
    leave_tutorial(world());
  }
}

void Tutorial::show_slide(int index) {
  // Relies on the slide images standing next to each other in `Image`, in showing order.
  const auto slide = static_cast<Image>(spr_Tutorial1 + index);
  self().animation = {.image = slide};
  self().set_timer(index, frame_count(slide));
}

void Skip::on_primary_held() {
  leave_tutorial(world());
  play_sound(world(), snd_Menu);
}

void cnt_Tutorial::on_draw(Picture& picture) const {
  write_line(picture, skip_place.y, "SKIP", Font::font1, colour::ink);
}

}  // namespace stackspell
