/*
 * Keeps a picture as plain numbers in memory that Cairo can draw into directly, so that tests can
 * compare whole pictures or look at single pixels.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "art/renderer.h"
#include "engine/picture.h"

namespace stackspell {

/// A window's contents, row by row, each pixel 0xRRGGBB.
struct Pixels {
  int width = 0;
  int height = 0;
  // Must stay declared after `width` and `height`, from which the constructor computes its size.
  std::vector<std::uint32_t> rgb;

  Pixels(int pixel_width, int pixel_height, std::uint32_t colour = 0)
      : width(pixel_width), height(pixel_height), rgb(std::size_t{1} * width * height, colour) {}

  [[nodiscard]] std::uint32_t at(int x, int y) const { return rgb.at(y * width + x); }

  /// Paints as the game's window does.
  void paint(art::Renderer& renderer, const Picture& picture,
             const art::DialogView* dialog = nullptr) {
    // The surface borrows the memory of `rgb`, which must not be resized while it lives. Four
    // bytes a pixel make the stride `4 * width`.
    const art::Surface surface{
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(rgb.data()),
                                            CAIRO_FORMAT_RGB24, width, height, 4 * width)};
    renderer.paint(surface.get(), picture, dialog);
    // Cairo leaves the top byte of this format undefined, and comparisons would trip over it.
    for (std::uint32_t& pixel : rgb) pixel &= 0xFFFFFF;
  }

  friend bool operator==(const Pixels&, const Pixels&) = default;
};

}  // namespace stackspell
