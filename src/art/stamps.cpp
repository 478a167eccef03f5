/*
 * Draws each image or text once at the current scale and hands out the finished pixels from then
 * on. A request that finds no stamp first evicts the stalest ones, then draws and stores the new
 * one; every request renews its stamp's `last_use`. `pixels_held_` must change along with
 * `entries_`, because eviction relies on it.
 */
#include "art/stamps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/images.h"
#include "art/pen.h"
#include "common/layout.h"

namespace stackspell::art {
namespace {

// The busiest picture, a full board under the quit confirmation, takes less than this.
constexpr double screens_kept = 3;

Surface make_surface(cairo_format_t format, double width, double height) {
  return Surface{cairo_image_surface_create(format, static_cast<int>(std::ceil(width)),
                                            static_cast<int>(std::ceil(height)))};
}

double pixels_of(const Stamp& stamp) {
  return static_cast<double>(cairo_image_surface_get_width(stamp.surface.get())) *
         cairo_image_surface_get_height(stamp.surface.get());
}

}  // namespace

// Stamps hold pixels of the old scale, so none can be reused after a change.
void StampCache::set_scale(double scale) {
  if (std::exchange(scale_, scale) == scale) return;
  entries_.clear();
  pixels_held_ = 0;
}

const Stamp& StampCache::stamp_of(const Subject& subject) {
  auto entry = entries_.find(subject);
  if (entry == entries_.end()) {
    // Room is made before the insertion: the new entry's `last_use` is still 0, so it would be the
    // first to go. The cache may therefore exceed its budget until the next miss.
    make_room();
    entry = entries_.emplace(subject, Entry{make(subject)}).first;
    pixels_held_ += pixels_of(entry->second.stamp);
  }
  entry->second.last_use = ++uses_;
  return entry->second.stamp;
}

void StampCache::make_room() {
  // Counted in window pixels, so it grows with the square of the scale: 1,080,000 at scale 1 and
  // 4,320,000 at scale 2.
  const double budget = screens_kept * screen.width() * screen.height() * scale_ * scale_;
  while (pixels_held_ > budget) {
    const auto stalest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.last_use; });
    pixels_held_ -= pixels_of(stalest->second.stamp);
    entries_.erase(stalest);
  }
}

Stamp StampCache::make(const Subject& subject) const {
  if (const auto* pose = std::get_if<Pose>(&subject); pose != nullptr && is_backdrop(pose->image)) {
    // Without alpha, so that it is copied and not blended.
    Stamp stamp{
        make_surface(CAIRO_FORMAT_RGB24, screen.width() * scale_, screen.height() * scale_)};
    draw(subject, stamp.surface);
    return stamp;
  }

  // A rehearsal finds how far the ink reaches, so no image has to state its size or can be cut off.
  const Surface rehearsal{cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)};
  draw(subject, rehearsal);
  Point corner;
  Point size;
  cairo_recording_surface_ink_extents(rehearsal.get(), &corner.x, &corner.y, &size.x, &size.y);

  Stamp stamp{make_surface(CAIRO_FORMAT_ARGB32, size.x, size.y), corner};
  // Shifts the drawing so that the ink's top left lands on the first pixel: ink that starts at -30
  // is moved by 30. The offset is cleared afterwards, or it would also shift the stamp when
  // copied.
  cairo_surface_set_device_offset(stamp.surface.get(), -corner.x, -corner.y);
  draw(subject, stamp.surface);
  cairo_surface_set_device_offset(stamp.surface.get(), 0, 0);
  return stamp;
}

void StampCache::draw(const Subject& subject, const Surface& target) const {
  const Context context{cairo_create(target.get())};
  Pen pen{context.get()};
  if (const auto* pose = std::get_if<Pose>(&subject)) {
    // The cast keeps the fraction: 3 steps of 4 lower the image by 0.75, where integer division
    // would give 0.
    const double lowered = static_cast<double>(pose->steps_lowered) / steps_per_pixel;
    const auto scaled = pen.at({0, lowered}, 0, scale_);
    draw_image(pen, pose->image, pose->frame);
  } else {
    const Text& text = std::get<Text>(subject);
    const auto scaled = pen.at({}, 0, scale_);
    pen.write(text.string, text.position, lettering_of(text.style));
  }
}

}  // namespace stackspell::art
