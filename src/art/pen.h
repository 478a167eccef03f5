#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "art/owned.h"
#include "common/palette.h"
#include "engine/geometry.h"
#include "engine/picture.h"

namespace stackspell::art {

struct Paint {
  constexpr Paint(Colour solid, double opacity = 1) : colour(solid), alpha(opacity) {}

  Colour colour;
  double alpha;
};

/// `from`, taken `share` (0 to 1) of the way toward `to`.
[[nodiscard]] Colour mix(Colour from, Colour to, double share);

enum class Weight : std::uint16_t { bold = 700, black = 900 };

/// What becomes of a text that is wider than its place.
enum class Overflow : std::uint8_t { cut_end, cut_start, wrap };

struct Lettering {
  double size = 20;
  Colour colour = colour::ink;
  Weight weight = Weight::black;
  Align align = Align::centre;
  double width = 0;  ///< 0 for no limit.
  Overflow overflow = Overflow::cut_end;
};

/// The lettering of the game's numbered fonts.
[[nodiscard]] Lettering lettering_of(const TextStyle& style);

/// The size that `write` would give to `text`.
[[nodiscard]] Point measure(std::string_view text, const Lettering& lettering);

/// Draws in screen units on a Cairo context. Shapes add up to a path, which `fill`, `stroke` or
/// `clip` then uses up.
class Pen {
 public:
  /// Restores the pen's transform and clip when it goes out of scope.
  using Scope = Owned<cairo_t, cairo_restore>;

  explicit Pen(cairo_t* context) : context_(context) {}

  /// Moves the origin to `origin` and turns (in radians, clockwise) and scales around it.
  [[nodiscard]] Scope at(Point origin, double angle = 0, double scale = 1);

  Pen& rectangle(const Rect& rect, double corner_radius = 0);
  Pen& circle(Point centre, double radius);
  Pen& arc(Point centre, double radius, double from_angle, double to_angle);
  Pen& line(std::initializer_list<Point> points);
  Pen& polygon(std::initializer_list<Point> points);
  Pen& star(Point centre, int points, double outer_radius, double inner_radius);
  Pen& move_to(Point point);
  Pen& line_to(Point point);
  Pen& curve_to(Point first_control, Point second_control, Point end);

  void fill(Paint paint);
  /// Fills with `paint` at `rect`'s bottom, fading to nothing at its top.
  void fill_fading_upward(Paint paint, const Rect& rect);
  /// Fills, with a rim of `rim_width` around the outside of all the shapes together.
  void fill_with_rim(Paint paint, Paint rim, double rim_width);
  /// Dashed if `dash` is above 0.
  void stroke(Paint paint, double width, double dash = 0);
  /// To whole pixels: a soft edge would let each colour show through the one drawn over it.
  void clip();

  /// Writes `text`, whatever its bytes, with its vertical middle at `position`.
  void write(std::string_view text, Point position, const Lettering& lettering);

 private:
  void use(Paint paint);
  void prepare_stroke(Paint paint, double width, double dash);

  cairo_t* context_;
};

}  // namespace stackspell::art
