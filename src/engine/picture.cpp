/*
 * Keeps sprites and texts sorted by layer as they are drawn, so that both lists read from back to
 * front. For moments between frames it shifts the sprites of a copy and leaves the frame's own
 * picture as it was.
 */
#include "engine/picture.h"

#include <algorithm>
#include <utility>

namespace stackspell {

void Picture::draw(const Sprite& sprite) {
  const auto layer_begin = std::ranges::lower_bound(sprites_, sprite.layer, {}, &Sprite::layer);
  const auto layer_end = std::ranges::upper_bound(sprites_, sprite.layer, {}, &Sprite::layer);
  // Only a sprite equal in every field is skipped, and the earlier one keeps its place in the
  // layer.
  if (std::find(layer_begin, layer_end, sprite) == layer_end) sprites_.insert(layer_end, sprite);
}

void Picture::draw(Text text) {
  const auto layer_of = [](const Text& other) { return other.style.layer; };
  const auto layer_end = std::ranges::upper_bound(texts_, text.style.layer, {}, layer_of);
  texts_.insert(layer_end, std::move(text));
}

void Picture::clear() {
  sprites_.clear();
  texts_.clear();
}

bool Picture::is_moving() const {
  return std::ranges::any_of(
      sprites_, [](const Sprite& sprite) { return sprite.fall != 0 || sprite.follows_pointer; });
}

Picture Picture::between_frames(double progress, Point pointer_shift) const {
  Picture moment = *this;
  for (Sprite& sprite : moment.sprites_) {
    // A sprite at y 100 with a fall of 8 shows at 96 when progress is 0.5, and at 100 when it is
    // 1.
    sprite.position.y -= sprite.fall * (1 - progress);
    if (sprite.follows_pointer) sprite.position = sprite.position + pointer_shift;
  }
  return moment;
}

}  // namespace stackspell
