#pragma once

#include <algorithm>
#include <cmath>
#include <compare>

namespace stackspell {

/// A place or an offset on the screen. y grows downward.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr auto operator<=>(const Point&, const Point&) = default;
};

/// A half-open rectangle: it holds its left and top edges but not its right and bottom ones, so
/// two rectangles that share an edge do not overlap.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  [[nodiscard]] constexpr double width() const { return right - left; }
  [[nodiscard]] constexpr double height() const { return bottom - top; }
  [[nodiscard]] constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  [[nodiscard]] constexpr Rect moved(Point by) const {
    return {left + by.x, top + by.y, right + by.x, bottom + by.y};
  }

  [[nodiscard]] constexpr Rect grown(double margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
  }

  [[nodiscard]] constexpr bool contains(Point point) const {
    return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
  }

  [[nodiscard]] constexpr bool overlaps(const Rect& other) const {
    return std::max(left, other.left) < std::min(right, other.right) &&
           std::max(top, other.top) < std::min(bottom, other.bottom);
  }

  /// `point`, or the nearest pixel of the rectangle if it lies outside.
  [[nodiscard]] constexpr Point confine(Point point) const {
    return {std::clamp(point.x, left, right - 1), std::clamp(point.y, top, bottom - 1)};
  }
};

/// A rectangle of the given size around the origin.
[[nodiscard]] constexpr Rect centred(double width, double height) {
  return {-width / 2, -height / 2, width / 2, height / 2};
}

/// The nearest point of a square grid. Exactly halfway goes to the larger multiple.
[[nodiscard]] inline Point snapped(Point point, double grid) {
  return {std::floor(point.x / grid + 0.5) * grid, std::floor(point.y / grid + 0.5) * grid};
}

}  // namespace stackspell
