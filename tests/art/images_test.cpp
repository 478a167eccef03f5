/*
 * Paints pictures into memory with the real renderer and checks the pixels, or measures the texts,
 * without a window. Most checks start from a canvas in one marker colour, so that any pixel still
 * in that colour was not painted. Others compare two whole paintings with each other. Pictures of
 * rooms come from a headless game that is put into the state under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/renderer.h"
#include "art/slides.h"
#include "common/belts.h"
#include "common/layout.h"
#include "support/headless_game.h"
#include "support/pixels.h"

namespace stackspell {
namespace {

// Must not occur in the artwork: a painted pixel of this colour would count as untouched.
constexpr std::uint32_t unpainted = 0xFF00FF;

struct Art : testing::Test {
  Pixels paint(const Picture& picture, int width = 480, int height = 750) {
    Pixels pixels{width, height, unpainted};
    pixels.paint(renderer, picture);
    return pixels;
  }

  Pixels paint(const Sprite& sprite) {
    Picture picture;
    picture.draw(sprite);
    return paint(picture);
  }

  art::Renderer renderer;
};

TEST_F(Art, EveryImageHasSomethingToDrawInEachOfItsFrames) {
  for (int number = 0; number < image_count; ++number) {
    const auto image = static_cast<Image>(number);
    for (int frame = 0; frame < frame_count(image); ++frame) {
      const Pixels pixels = paint(Sprite{image, frame, {100, 100}});
      // Counts the pixels that no longer have the marker colour. More than 40 of them are asked
      // for, so a stray dot does not pass as an image.
      const auto painted = std::ssize(pixels.rgb) - std::ranges::count(pixels.rgb, unpainted);
      ASSERT_GT(painted, 40) << "image " << number << ", frame " << frame;
      if (is_slide(image)) {  // More than its caption, its floors and their label.
        ASSERT_GT(art::compose_slide(image, frame).sprites().size(), 2 + column_xs.size());
      }
    }
  }
}

TEST_F(Art, ABeltEndsItsAnimationInThePoseThatItThenHolds) {
  for (const Image belt : {spr_WhiteBelt, spr_MasterBelt}) {
    const Pixels held = paint(Sprite{belt, tied_belt_frame, {240, 420}});
    EXPECT_TRUE(paint(Sprite{belt, frame_count(belt) - 1, {240, 420}}) == held);
    // The first frame has to differ, or a belt that never moves would pass the check above.
    EXPECT_FALSE(paint(Sprite{belt, 0, {240, 420}}) == held);
  }
}

// A quarter of a pixel must change the painting, which fails if positions are rounded to whole
// pixels.
TEST_F(Art, ASlowTileMovesByFractionsOfAPixel) {
  EXPECT_FALSE(paint(Sprite{spr_Letter, 0, {60, 100}}) ==
               paint(Sprite{spr_Letter, 0, {60, 100.25}}));
}

TEST_F(Art, AWindowOfAnyShapeIsPaintedAllOverAndTheFloorHasNoSeams) {
  HeadlessGame game;
  game.start_empty_game(Mode::level);
  // One pixel, a tall window, a wide one and the size of the screen itself: the odd sizes force
  // uneven scales and margins.
  for (const auto& [width, height] : {std::pair{1, 1}, {333, 1001}, {1001, 777}, {480, 750}}) {
    const Pixels pixels = paint(game.world().output().picture, width, height);
    EXPECT_EQ(std::ranges::count(pixels.rgb, unpainted), 0) << width;
    // A single pixel has no floor to follow, so just the covering is checked.
    if (width == 1) continue;

    const art::Viewport viewport{width, height};
    // Walks along the floor in screen units, 6 below its top edge, and looks up the window pixel
    // for each step. A gap between neighbouring pieces would show as another colour than jade.
    for (int x = 45; x < 435; ++x) {
      const Point pixel = viewport.to_pixels({static_cast<double>(x), floor_y + 6});
      ASSERT_EQ(pixels.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), colour::jade.rgb);
    }
  }
}

TEST_F(Art, AnyNameIsWrittenWithinItsPlace) {
  // One name is far too wide, the other holds markup, broken UTF-8 and control characters. Its
  // length of 10 is given because the string would otherwise end at the zero byte.
  for (const std::string& name : {std::string(500, 'W'), std::string("<b>\xFF\xC3 &\r\0x", 10)}) {
    Picture picture;
    picture.draw({name, {240, 300}, {.font = Font::font3, .width = 200}});
    const Pixels pixels = paint(picture);
    Pixels blank{480, 750, unpainted};
    EXPECT_FALSE(pixels == blank);
    // Copies the permitted area from the painting onto the blank canvas. If the two are then
    // equal, nothing was painted outside it. The columns 139 to 340 are the width of 200 around
    // 240 with about a pixel to spare.
    for (int y = 280; y < 322; ++y) {
      for (int x = 139; x < 341; ++x) blank.rgb[y * 480 + x] = pixels.at(x, y);
    }
    EXPECT_TRUE(pixels == blank);
  }
}

TEST_F(Art, EveryTextOfTheResultsFitsUnshortenedWithLargeNumbers) {
  HeadlessGame game;
  game.state().player = {"Bartholomew Jones", 9999999, 99999, 1e6, 81, 12345.678};
  game.state().playerscore = 9999999;
  game.state().ScoreRate = 1;
  for (const int rows : {0, 4, 5, 8}) {  // No belt, and those with the longest names.
    game.state().LineNumbers = rows;
    for (const Room room : {rm_DisplayPlayer, rm_EndTime, rm_EndLevel, rm_HighScores}) {
      game.enter(room);
      for (const Text& text : game.world().output().picture.texts()) {
        art::Lettering unlimited = art::lettering_of(text.style);
        // Lifts the width limit to measure the natural width, which must not exceed the limit that
        // the text was really given.
        unlimited.width = 0;
        EXPECT_LE(art::measure(text.string, unlimited).x, text.style.width) << text.string;
      }
    }
  }
}

}  // namespace
}  // namespace stackspell
