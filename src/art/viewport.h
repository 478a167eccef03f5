#pragma once

#include "engine/geometry.h"

namespace stackspell::art {

/// Where the screen lies in a window's pixels: centred, at its own proportions, as large as fits.
/// This one transform serves both drawing and input.
class Viewport {
 public:
  Viewport(int pixel_width, int pixel_height);

  /// Pixels per screen unit.
  [[nodiscard]] double scale() const { return scale_; }
  /// The pixels that the screen covers, all of them whole.
  [[nodiscard]] const Rect& area() const { return area_; }
  [[nodiscard]] const Rect& window() const { return window_; }

  [[nodiscard]] Point to_pixels(Point on_screen) const { return origin() + on_screen * scale_; }
  [[nodiscard]] Point to_screen(Point pixel) const { return (pixel - origin()) * (1 / scale_); }

 private:
  [[nodiscard]] Point origin() const { return {area_.left, area_.top}; }

  Rect window_;
  double scale_;
  Rect area_;
};

}  // namespace stackspell::art
