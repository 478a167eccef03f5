#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/names.h"

namespace stackspell {

/// Written 0xRRGGBB.
struct Colour {
  std::uint32_t rgb = 0;

  friend constexpr auto operator<=>(const Colour&, const Colour&) = default;
};

/// One frame of an image at one place.
struct Sprite {
  Image image{};
  int frame = 0;
  Point position;
  Layer layer{};
  double fall = 0;  ///< How far it has fallen since the frame before.
  bool follows_pointer = false;

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

enum class Align : std::uint8_t { left, centre, right };

inline constexpr Layer frontmost{UINT8_MAX};

struct TextStyle {
  Font font{};
  Colour colour;
  Align align = Align::centre;
  double width = 0;  ///< The room that the text has; a longer one is drawn shortened.
  Layer layer = frontmost;

  friend constexpr auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

/// One line of text. The y of its position is its vertical middle.
struct Text {
  std::string string;
  Point position;
  TextStyle style;

  friend auto operator<=>(const Text&, const Text&) = default;
};

/// What a frame shows: sprites and texts from back to front. In a layer, the texts are in front.
class Picture {
 public:
  /// Puts `sprite` at the front of its layer. The same sprite drawn twice is there once, so a pile
  /// of translucent images looks like a single one.
  void draw(const Sprite& sprite);
  void draw(Text text);
  void clear();

  [[nodiscard]] const std::vector<Sprite>& sprites() const { return sprites_; }
  [[nodiscard]] const std::vector<Text>& texts() const { return texts_; }

  /// Whether the picture looks different from one moment of its frame to the next.
  [[nodiscard]] bool is_moving() const;

  /// The picture at `progress` (0 to 1) through its frame, the pointer having moved by
  /// `pointer_shift` since the frame ran. Falling sprites arrive at their position as the frame
  /// ends: running ahead of it instead would sink them into whatever they are about to land on.
  [[nodiscard]] Picture between_frames(double progress, Point pointer_shift) const;

  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  std::vector<Sprite> sprites_;
  std::vector<Text> texts_;
};

}  // namespace stackspell
