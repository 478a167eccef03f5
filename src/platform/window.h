#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "art/dialog.h"
#include "art/owned.h"
#include "art/renderer.h"
#include "engine/picture.h"
#include "platform/framebuffer.h"
#include "platform/pointer_reader.h"
#include "platform/sdl.h"

namespace stackspell::platform {

/// The game's window.
class Window {
 public:
  /// Throws std::runtime_error if there is no display that a player could see.
  Window();

  /// Repaints, unless the window shows just this already, or is minimised or hidden.
  void show(const Picture& picture, const std::optional<art::DialogView>& dialog = std::nullopt);
  /// Notes the events that make a repaint necessary.
  void handle(const SDL_Event& event);

  [[nodiscard]] WindowShape shape() const;
  /// Of the display that the window is on, in repaints a second.
  [[nodiscard]] int refresh_rate() const;

  /// Text input is on only while a prompt stands, or it would bring up a keyboard on the screen.
  void start_text_input(const Rect& field) const;

 private:
  Subsystem video_{SDL_INIT_VIDEO};
  art::Owned<SDL_Window, SDL_DestroyWindow> window_;
  std::unique_ptr<Framebuffer> framebuffer_;
  art::Renderer renderer_;

  Picture shown_picture_;
  std::optional<art::DialogView> shown_dialog_;
  bool is_stale_ = true;
};

}  // namespace stackspell::platform
