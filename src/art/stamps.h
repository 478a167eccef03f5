#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <variant>

#include "art/surface.h"
#include "engine/picture.h"

namespace stackspell::art {

/// An image or a text, drawn once at the window's scale, to be copied pixel for pixel.
struct Stamp {
  Surface surface;
  Point corner;  ///< Of its top left pixel, from the pixel that it is placed by.
};

/// Makes stamps, and keeps those most lately used, up to a few screens' worth of pixels.
class StampCache {
 public:
  /// An image can be drawn lowered by this fraction of a pixel, so that a slow tile glides.
  static constexpr int steps_per_pixel = 4;

  struct Pose {
    Image image;
    int frame;
    int steps_lowered;

    friend auto operator<=>(const Pose&, const Pose&) = default;
  };

  /// A pose is placed by the image's origin, and a text by the screen's.
  using Subject = std::variant<Pose, Text>;

  /// Another scale empties the cache.
  void set_scale(double scale);

  /// Valid until the next call.
  [[nodiscard]] const Stamp& stamp_of(const Subject& subject);

 private:
  struct Entry {
    Stamp stamp;
    std::uint64_t last_use = 0;
  };

  [[nodiscard]] Stamp make(const Subject& subject) const;
  void draw(const Subject& subject, const Surface& target) const;
  void make_room();

  double scale_ = 1;
  std::map<Subject, Entry> entries_;
  std::uint64_t uses_ = 0;
  double pixels_held_ = 0;
};

}  // namespace stackspell::art
