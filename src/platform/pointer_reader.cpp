/*
 * Merges mouse and touch into one stream of pointer events, with places converted to the screen.
 * The first finger down, or a held mouse button, shuts out the other device until it is let go, so
 * a press and its release come from the same source. Events that are ignored or not about a
 * pointer give nullopt.
 */
#include "platform/pointer_reader.h"

namespace stackspell::platform {

using enum PointerEvent::Action;
using enum PointerEvent::Source;

std::optional<PointerEvent> PointerReader::read(const SDL_Event& event, const WindowShape& shape) {
  // A release may go elsewhere once focus is lost, and a finger remembered for good would block
  // the mouse.
  if (is_focus_loss(event)) *this = {};
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return first_finger_ ? std::nullopt : read_mouse(event, shape);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return buttons_down_.any() ? std::nullopt : read_finger(event.tfinger, shape);
    default: return std::nullopt;
  }
}

std::optional<PointerEvent> PointerReader::read_mouse(const SDL_Event& event,
                                                      const WindowShape& shape) {
  const auto on_screen = [&](int x, int y) {
    return shape.to_screen({x / shape.size.x, y / shape.size.y});
  };
  // A touch acts once: not again as the mouse that SDL makes of it.
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    // Moves say left_button whatever is held, so only their action and place mean anything.
    return PointerEvent{move, left_button, on_screen(event.motion.x, event.motion.y)};
  }
  if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  const bool is_right = event.button.button == SDL_BUTTON_RIGHT;
  if (!is_right && event.button.button != SDL_BUTTON_LEFT) return std::nullopt;

  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // One bit for each button, so with both down, releasing one still keeps fingers out.
  buttons_down_.set(is_right ? 1 : 0, down);
  return PointerEvent{down ? press : release, is_right ? right_button : left_button,
                      on_screen(event.button.x, event.button.y)};
}

std::optional<PointerEvent> PointerReader::read_finger(const SDL_TouchFingerEvent& touch,
                                                       const WindowShape& shape) {
  if (touch.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;

  // SDL gives finger places as fractions of the window already, so they are not divided by its
  // size.
  const Point place = shape.to_screen({touch.x, touch.y});
  if (touch.type == SDL_FINGERDOWN && !first_finger_) {
    first_finger_ = touch.fingerId;
    return PointerEvent{press, finger, place};
  }
  // Drops further fingers, and also a finger still down after a focus loss, as an empty
  // first_finger_ equals no id.
  if (first_finger_ != touch.fingerId) return std::nullopt;
  if (touch.type != SDL_FINGERUP) return PointerEvent{move, finger, place};
  first_finger_.reset();
  return PointerEvent{release, finger, place};
}

}  // namespace stackspell::platform
