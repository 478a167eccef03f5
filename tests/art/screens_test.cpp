/*
 * Looks at whole screens as a player would: a headless game is led into a room or state, its
 * picture is painted, and letters and colours are read back from the pixels. The expected places,
 * words and colours are written out here, so a change of layout or palette has to be repeated in
 * them. `look` paints the picture afresh on each call, so a check sees the state as it is at that
 * moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "play/letter.h"
#include "support/headless_game.h"
#include "support/pixels.h"
#include "support/places.h"
#include "support/reading.h"

namespace stackspell {
namespace {

constexpr std::uint32_t dark = 0x222233;
constexpr std::uint32_t light = 0xFFFFFF;

/// What a player sees, held against expectations that owe nothing to the code that draws it.
struct Screens : testing::Test, HeadlessGame {
  // Without a dialog just the game's picture is painted; with one, the prompt is painted too.
  Pixels look(const art::DialogView* dialog = nullptr) {
    Pixels pixels{480, 750};
    pixels.paint(renderer, world().output().picture, dialog);
    return pixels;
  }

  // Lets go of the key after a single wait, because each frame with the key held opens one more
  // confirmation on top.
  void press_back() {
    input.back_held = true;
    wait();
    input.back_held = false;
  }

  art::Renderer renderer;
};

TEST_F(Screens, ATileShowsItsOwnLetterFallingAndSettled) {
  std::vector<std::string> alphabet;
  for (char letter = 'A'; letter <= 'Z'; ++letter) alphabet.emplace_back(1, letter);
  // The part of a tile that holds its letter, measured from the tile's centre. Moved to 240, 200
  // it spans 218 to 257 across and 176 to 214 down.
  constexpr Rect face{-22, -24, 17, 14};

  for (const std::string& letter : alphabet) {
    start_empty_game(Mode::level);
    // One tile is still falling and another already rests in the column at 60, so one painting
    // shows both. The falling letter is read as dark, the settled one as light.
    world().create<Letter>({240, 200}, letter[0]);
    stack(60, letter);
    const Pixels seen = look();
    EXPECT_EQ(read_text(seen, face.moved({240, 200}), dark, alphabet), letter);
    EXPECT_EQ(read_text(seen, face.moved({60, 600}), light, alphabet), letter);
  }
}

TEST_F(Screens, TilesPassInFrontOfTheReadoutsAndTheConfirmationDimsThem) {
  // Pure red stands for the readouts here; dimming or covering them leaves no pixel of exactly
  // that colour.
  const auto shows_red = [&] { return std::ranges::count(look().rgb, 0xFF0000) > 0; };
  start_empty_game(Mode::time);
  world().create<Letter>({60, 200}, 'A');  // Or a new row would be dealt.
  wait();
  ASSERT_TRUE(shows_red());
  press_back();
  EXPECT_FALSE(shows_red());
  // Takes the confirmation away again, so that the last check depends on the tiles alone.
  tap(place::no);

  // Three tiles side by side at the height of the readouts have to hide all of their red.
  for (const double x : {310, 350, 390}) world().create<Letter>({x, 60}, 'A');
  wait();
  EXPECT_FALSE(shows_red());
}

TEST_F(Screens, TheConfirmationsButtonsSayWhatTheyDo) {
  start_empty_game(Mode::level);
  press_back();
  // Both words are offered for each button, so swapped labels would be noticed.
  EXPECT_EQ(read_text(look(), centred(100, 40).moved(place::yes), light, {"Yes", "No"}), "Yes");
  EXPECT_EQ(read_text(look(), centred(100, 40).moved(place::no), light, {"Yes", "No"}), "No");
}

TEST_F(Screens, TheSoundSwitchHasItsKnobOnTheRightOnlyWhileItSaysOn) {
  constexpr Rect left_half{280, 288, 326, 312};
  constexpr Rect right_half{318, 288, 364, 312};
  enter(rm_Options);
  EXPECT_EQ(read_text(look(), left_half, light, {"ON", "OFF"}), "ON");
  // The knob is probed by one pixel: at 348 while the switch is on, at 294 while it is off. A
  // distance below 30 leaves room for shading.
  EXPECT_LT(colour_distance(look().at(348, 314), light), 30);

  tap(place::sound_switch);
  EXPECT_EQ(read_text(look(), right_half, light, {"ON", "OFF"}), "OFF");
  EXPECT_LT(colour_distance(look().at(294, 314), light), 30);
}

TEST_F(Screens, APromptShowsWhatHasBeenTyped) {
  const std::vector<std::string> names{"Ada", "Bob", "Player1"};
  for (const std::string& name : names) {
    const art::DialogView prompt{"Enter New Player Name", name};
    // The field is shrunk by 6 on each side to keep its edge out of the reading.
    EXPECT_EQ(read_text(look(&prompt), art::dialog_field.grown(-6), dark, names), name);
  }
}

TEST_F(Screens, EachRanksBeltHasItsNameAndItsColour) {
  const std::vector<std::string> names{"White Belt", "Yellow Belt", "Orange Belt", "Green Belt",
                                       "Blue Belt",  "Purple Belt", "Red Belt",    "Brown Belt",
                                       "Black Belt", "Master"};
  constexpr std::array<std::uint32_t, 10> colours{0xFFFFFF, 0xDDCC33, 0xEE7711, 0x228855, 0x2255CC,
                                                  0x8833AA, 0xCC2222, 0x774422, 0x111111, 0xDDAA44};
  for (int rank = 1; rank <= 10; ++rank) {
    state().player.CertifiedBelt = rank;
    enter(rm_DisplayPlayer);
    // Gives the belt time to move before the screen is read.
    wait(60);
    const Pixels seen = look();
    EXPECT_EQ(read_text(seen, {170, 584, 310, 614}, light, names), names[rank - 1]);

    // Takes one pixel of the cloth and picks the nearest of the ten colours. Shading may shift the
    // pixel, as long as its own rank's colour stays the closest.
    const auto unlike_cloth = [&](std::uint32_t rgb) {
      return colour_distance(rgb, seen.at(120, 450));
    };
    EXPECT_EQ(std::ranges::min(colours, {}, unlike_cloth), colours.at(rank - 1)) << rank;
  }
}

}  // namespace
}  // namespace stackspell
