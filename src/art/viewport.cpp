/*
 * Fits the screen to the tighter of the window's two ratios, then centres it on whole pixels.
 */
#include "art/viewport.h"

#include <algorithm>
#include <cmath>

#include "common/layout.h"

namespace stackspell::art {

// Sides of at least 1 keep the scale above zero, since `to_screen` divides by it.
Viewport::Viewport(int pixel_width, int pixel_height)
    : window_{0, 0, std::max<double>(pixel_width, 1), std::max<double>(pixel_height, 1)},
      scale_(std::min(window_.width() / screen.width(), window_.height() / screen.height())) {
  const Rect size{0, 0, std::round(screen.width() * scale_), std::round(screen.height() * scale_)};
  const Point margin = window_.centre() - size.centre();
  area_ = size.moved({std::floor(margin.x), std::floor(margin.y)});
}

}  // namespace stackspell::art
