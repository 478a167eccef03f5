#pragma once

#include <cairo.h>

#include "art/dialog.h"
#include "art/stamps.h"
#include "art/viewport.h"
#include "engine/picture.h"

namespace stackspell::art {

/// Turns pictures into pixels, sharp at any size.
class Renderer {
 public:
  /// Paints all of `target`, an image surface: the picture, any dialog over it, and the margins.
  void paint(cairo_surface_t* target, const Picture& picture, const DialogView* dialog = nullptr);

 private:
  void paint_picture(cairo_t* context, const Viewport& viewport, const Picture& picture);
  void paint_sprite(cairo_t* context, const Viewport& viewport, const Sprite& sprite);

  StampCache stamps_;
};

}  // namespace stackspell::art
