#pragma once

#include <SDL.h>
#include <cairo.h>

#include <functional>
#include <memory>

namespace stackspell::platform {

/// The way from Cairo's pixels to a window.
class Framebuffer {
 public:
  using Painter = std::function<void(cairo_surface_t*)>;

  virtual ~Framebuffer() = default;

  /// Has `paint` fill an image of the window's size in pixels, and shows that. Returns false if it
  /// could not be shown just now, as happens in the middle of a resize.
  [[nodiscard]] virtual bool present(const Painter& paint) = 0;
};

/// The lightest way that is sharp on the running video driver.
[[nodiscard]] std::unique_ptr<Framebuffer> make_framebuffer(SDL_Window& window);

}  // namespace stackspell::platform
