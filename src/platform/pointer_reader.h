#pragma once

#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <optional>

#include "art/viewport.h"
#include "engine/geometry.h"

namespace stackspell::platform {

/// How a window lies over the screen.
struct WindowShape {
  Point size;  ///< In the desktop's units, which on a dense display are larger than pixels.
  art::Viewport viewport;

  /// From a place given as a share of the window's width and height.
  [[nodiscard]] Point to_screen(Point share) const {
    return viewport.to_screen(
        {share.x * viewport.window().width(), share.y * viewport.window().height()});
  }
};

/// What the mouse or the first finger did, in screen units.
struct PointerEvent {
  enum class Action : std::uint8_t { press, move, release };
  enum class Source : std::uint8_t { left_button, right_button, finger };

  Action action;
  Source source;
  Point place;
};

/// After this, the release of whatever is down may never be reported.
[[nodiscard]] inline bool is_focus_loss(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
}

/// Makes one pointer of the mouse and the fingers. While the first finger is down nothing else
/// counts, and no finger counts while a mouse button is down.
class PointerReader {
 public:
  [[nodiscard]] std::optional<PointerEvent> read(const SDL_Event& event, const WindowShape& shape);

 private:
  [[nodiscard]] std::optional<PointerEvent> read_mouse(const SDL_Event& event,
                                                       const WindowShape& shape);
  [[nodiscard]] std::optional<PointerEvent> read_finger(const SDL_TouchFingerEvent& touch,
                                                        const WindowShape& shape);

  std::optional<SDL_FingerID> first_finger_;
  std::bitset<2> buttons_down_;  // Left and right.
};

}  // namespace stackspell::platform
