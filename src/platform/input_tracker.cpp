#include "platform/input_tracker.h"

#include <cmath>

#include "common/layout.h"

namespace stackspell::platform {
namespace {

constexpr int long_press_frames = frames_per_second * 6 / 10;
constexpr double finger_tremble = 12;  // A finger that strays no further is still.

}  // namespace

void InputTracker::Button::set(bool down, Point place) {
  const bool will_be_down = waiting_.empty() ? held_ : waiting_.back().down;
  if (down != will_be_down) waiting_.push_back({down, place});
}

std::optional<InputTracker::Button::Change> InputTracker::Button::advance() {
  if (waiting_.empty()) return std::nullopt;
  const Change change = waiting_.front();
  waiting_.pop_front();
  held_ = change.down;
  return change;
}

void InputTracker::handle(const SDL_Event& event, const WindowShape& shape) {
  if (const auto pointer_event = reader_.read(event, shape)) {
    handle_pointer(*pointer_event);
  } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    handle_key(event.key);
  } else if (is_focus_loss(event)) {
    let_go_of_everything();
  }
}

void InputTracker::handle_pointer(const PointerEvent& event) {
  pointer_ = event.place;
  if (event.action == PointerEvent::Action::move) {
    const Point strayed = still_finger_ ? event.place - still_finger_->place : Point{};
    if (std::hypot(strayed.x, strayed.y) > finger_tremble) still_finger_.reset();
    return;
  }

  const bool down = event.action == PointerEvent::Action::press;
  (event.source == PointerEvent::Source::right_button ? secondary_ : primary_).set(down, pointer_);
  still_finger_.reset();
  if (down && event.source == PointerEvent::Source::finger) still_finger_ = {pointer_};
}

void InputTracker::handle_key(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return;
  const bool down = key.type == SDL_KEYDOWN;
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_SPACE) space_.set(down);
  if (code == SDLK_BACKSPACE || code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    if (down) {
      back_keys_down_.insert(code);
    } else {
      back_keys_down_.erase(code);
    }
    back_.set(!back_keys_down_.empty());
  }
}

Input InputTracker::next_frame() {
  Input input{.pointer = pointer_};
  if (const auto change = secondary_.advance(); change && change->down) {
    input.pointer = change->place;
  }
  if (const auto change = primary_.advance()) {
    input.pointer = change->place;
    input.primary_released = !change->down;
  }
  space_.advance();
  back_.advance();
  if (still_finger_ && !is_long_press()) ++still_finger_->frames;

  // A long press stays the primary button too: a finger may rest on the floor, or on a held tile.
  input.primary_held = primary_.is_held();
  input.secondary_held = secondary_.is_held() || is_long_press();
  input.space_held = space_.is_held();
  input.back_held = back_.is_held();
  return input;
}

bool InputTracker::is_long_press() const {
  return still_finger_ && still_finger_->frames > long_press_frames;
}

// A finger that has just deleted something must not go on to press what lies under it in the next
// room, and one that is carried in from the room before must not delete anything.
void InputTracker::after_frame(const Output& output) {
  if (!output.room_changed) return;
  if (is_long_press()) primary_.set(false, pointer_);
  still_finger_.reset();
}

void InputTracker::let_go_of_everything() {
  for (Button* button : {&primary_, &secondary_, &space_, &back_}) button->set(false, pointer_);
  back_keys_down_.clear();
  still_finger_.reset();
}

void InputTracker::reset() {
  *this = {};
}

}  // namespace stackspell::platform
