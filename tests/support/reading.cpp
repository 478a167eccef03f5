/*
 * Recognises text by its shape. The ink in an area is cropped to its bounding box and sampled onto
 * a square grid; each candidate is drawn in black on a white page and reduced in the same way. The
 * candidate whose grid differs in the fewest cells is the answer, so place, size and proportions
 * play no part.
 */
#include "support/reading.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdlib>

#include "art/owned.h"
#include "art/surface.h"

namespace stackspell {
namespace {

constexpr int grid = 48;
// Takes in the darker part of smoothed edges: for black ink, the grey 0x313131 is 147 away and
// counts, while 0x323232 is 150 away and does not.
constexpr int ink_tolerance = 150;

/// Marks, stretched to fill a grid, so that their place and size do not count.
using Shape = std::bitset<std::size_t{grid} * grid>;

Shape shape_of(const Pixels& pixels, const Rect& area, std::uint32_t ink) {
  const auto is_ink = [&](double x, double y) {
    const std::uint32_t pixel = pixels.at(static_cast<int>(x), static_cast<int>(y));
    return colour_distance(pixel, ink) < ink_tolerance;
  };

  // Starts inside out, so that the first ink found sets all four sides. Right and bottom lie one
  // past the last ink, which makes a single pixel a box of one by one.
  Rect box{area.right, area.bottom, area.left, area.top};
  for (int row = 0; row < area.height(); ++row) {
    for (int column = 0; column < area.width(); ++column) {
      const double x = area.left + column;
      const double y = area.top + row;
      if (!is_ink(x, y)) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
             std::max(box.bottom, y + 1)};
    }
  }

  Shape shape;
  // Without ink the box is still inside out, and the blank shape tells `read_text` that there was
  // nothing to read.
  if (box.width() <= 0) return shape;
  for (int row = 0; row < grid; ++row) {
    for (int column = 0; column < grid; ++column) {
      // Looks at the middle of each cell, which keeps the samples inside the box: across 96
      // pixels, the first falls 1 from the left edge and the last 95.
      shape[row * grid + column] = is_ink(std::lerp(box.left, box.right, (column + 0.5) / grid),
                                          std::lerp(box.top, box.bottom, (row + 0.5) / grid));
    }
  }
  return shape;
}

Shape shape_of(const std::string& text) {
  Pixels page{400, 100, 0xFFFFFF};
  const art::Surface surface{cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(page.rgb.data()), CAIRO_FORMAT_RGB24, 400, 100, 4 * 400)};
  const art::Context context{cairo_create(surface.get())};
  const art::Owned<PangoLayout, g_object_unref> layout{pango_cairo_create_layout(context.get())};
  const std::string markup = "<span font='Lato 60px' weight='900'>" + text + "</span>";
  pango_layout_set_markup(layout.get(), markup.c_str(), -1);
  pango_cairo_layout_path(context.get(), layout.get());
  cairo_fill(context.get());
  // Cairo may hold drawing back, and `page` is read behind its back next.
  cairo_surface_flush(surface.get());
  return shape_of(page, {0, 0, 400, 100}, 0x000000);
}

}  // namespace

int colour_distance(std::uint32_t first, std::uint32_t second) {
  int distance = 0;
  // Pure red against pure green gives 255 + 255 + 0 = 510. Bits above the three channels are
  // ignored.
  for (const int shift : {16, 8, 0}) {
    distance += std::abs(static_cast<int>(first >> shift & 0xFF) -
                         static_cast<int>(second >> shift & 0xFF));
  }
  return distance;
}

std::string read_text(const Pixels& pixels, const Rect& area, std::uint32_t ink,
                      const std::vector<std::string>& candidates) {
  const Shape seen = shape_of(pixels, area, ink);
  if (seen.none()) return "";
  // The exclusive or leaves one bit for each cell that differs. On a tie the earlier candidate
  // wins, and `candidates` must not be empty.
  return std::ranges::min(candidates, {},
                          [&](const std::string& text) { return (shape_of(text) ^ seen).count(); });
}

}  // namespace stackspell
