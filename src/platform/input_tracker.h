#pragma once

#include <SDL.h>

#include <deque>
#include <optional>
#include <set>

#include "engine/input.h"
#include "engine/output.h"
#include "platform/pointer_reader.h"

namespace stackspell::platform {

/// Turns the window's events into one `Input` for each frame.
class InputTracker {
 public:
  void handle(const SDL_Event& event, const WindowShape& shape);
  [[nodiscard]] Input next_frame();

  /// The newest place of the pointer, which may be ahead of the last frame's.
  [[nodiscard]] Point pointer() const { return pointer_; }

  /// Takes note of what the last input led to.
  void after_frame(const Output& output);
  /// Forgets all that is held or waiting. What is still down counts again only when pressed anew.
  void reset();

 private:
  /// A button or key that shows each frame at most one change, so that no press is too short to
  /// be seen and no release is merged with the press after it.
  class Button {
   public:
    struct Change {
      bool down;
      Point place;
    };

    void set(bool down, Point place = {});
    /// Moves on to the next frame, and returns the change that it shows.
    std::optional<Change> advance();
    [[nodiscard]] bool is_held() const { return held_; }

   private:
    std::deque<Change> waiting_;
    bool held_ = false;
  };

  /// A finger that may yet become the secondary button, or has.
  struct StillFinger {
    Point place;
    int frames = 0;
  };

  void handle_pointer(const PointerEvent& event);
  void handle_key(const SDL_KeyboardEvent& key);
  void let_go_of_everything();
  [[nodiscard]] bool is_long_press() const;

  PointerReader reader_;
  Point pointer_;
  Button primary_;
  Button secondary_;
  Button space_;
  Button back_;
  std::set<SDL_Keycode> back_keys_down_;
  std::optional<StillFinger> still_finger_;
};

}  // namespace stackspell::platform
