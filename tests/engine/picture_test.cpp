/*
 * Checks the order in which sprites come out of a picture, and where they are shown at a moment
 * between two frames.
 */
#include "engine/picture.h"

#include <gmock/gmock.h>

namespace stackspell {
namespace {

using testing::ElementsAre;

TEST(Picture, OrdersByLayerThenByAgeAndShowsTheSameSpriteOnce) {
  const Sprite front{.layer = Layer{2}};
  const Sprite older{.frame = 1, .layer = Layer{1}};
  const Sprite newer{.frame = 2, .layer = Layer{1}};
  Picture picture;
  for (const Sprite& sprite : {front, older, newer, front, older}) picture.draw(sprite);
  EXPECT_THAT(picture.sprites(), ElementsAre(older, newer, front));
}

TEST(Picture, BetweenFramesAFallIsUnderWayAndAHeldSpriteIsAtTheNewestPointer) {
  Picture picture;
  picture.draw(Sprite{.position = {10, 100}});
  EXPECT_FALSE(picture.is_moving());
  picture.draw({.position = {20, 100}, .fall = 20});
  picture.draw({.position = {30, 100}, .follows_pointer = true});
  EXPECT_TRUE(picture.is_moving());

  // A position is where the fall ends, so a quarter of the way through the frame 15 of the 20 are
  // still to go: 100 - 20 * 0.75 = 85. The held sprite is shifted by the pointer's {3, 4}, and the
  // plain one stays put.
  const Picture moment = picture.between_frames(0.25, {3, 4});
  EXPECT_EQ(moment.sprites()[0].position, (Point{10, 100}));
  EXPECT_EQ(moment.sprites()[1].position, (Point{20, 85}));
  EXPECT_EQ(moment.sprites()[2].position, (Point{33, 104}));
}

}  // namespace
}  // namespace stackspell
