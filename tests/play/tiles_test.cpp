/*
 * Follows single tiles from the air to the board: falling, being picked up, dragged and let go,
 * and landing in a column. A landing shows twice, as tiles standing in the column and as the
 * column's record in state().Floor, and expect_column compares both. Where several cases share a
 * test, each starts an empty game so that no column carries over.
 */
#include "play_test.h"

namespace stackspell {
namespace {

using Tiles = PlayTest;

TEST_F(Tiles, AnUntouchedLetterKeepsTheSpeedOfItsDealAndLandsInItsColumn) {
  world().create<Letter>({240, 590}, 'Q');
  // Set after the letter was made, so it must not matter: at 0.5 a frame, 20 frames take it from
  // 590 to 600, and the next one takes it into the floor.
  state().Speed = 5;
  wait(20);
  expect_column(240, "");  // At y 600 it only shares an edge with the floor.
  wait();
  expect_column(240, "Q");
  EXPECT_EQ(heard(snd_Thud), 1);
}

TEST_F(Tiles, AStackIsRecordedBothWaysWithItsCountAndValue) {
  for (const char letter : {'Z', 'A', 'Q'}) let_go(letter, {300, 200});
  wait(a_while);
  expect_column(300, "ZAQ");
  EXPECT_EQ(state().Floor[300].Back, "QAZ");
  EXPECT_EQ(state().Floor[300].Count, 3);
  // Z and Q are worth 10 each and A is worth 1.
  EXPECT_EQ(state().Floor[300].Score, 21);
}

TEST_F(Tiles, EachLetterHasItsValue) {
  for (const auto& [letters, value] : {std::pair<std::string, int>{"AEILNORSTU", 1},
                                       {"DG", 2},
                                       {"BCMP", 3},
                                       {"FHVWY", 4},
                                       {"K", 5},
                                       {"JX", 8},
                                       {"QZ", 10}}) {
    for (const char letter : letters) {
      start_empty_game(Mode::level);
      // A lone char has no terminating null, so the string is built from its address and a length
      // of 1.
      stack(60, {&letter, 1});
      EXPECT_EQ(state().Floor[60].Score, value) << letter;
    }
  }
}

// Columns stand 60 apart from 60 to 420. A place halfway between two goes to the right, so 150
// gives 180 while 149.9 gives 120, and places outside the board go to the outermost column.
TEST_F(Tiles, ALetterLetGoAnywhereLandsInTheNearestColumn) {
  for (const auto& [place, column] : {std::pair<Point, int>{{20, 100}, 60},
                                      {{100, 0}, 120},
                                      {{149.9, 300}, 120},
                                      {{150, 300}, 180},
                                      {{470, 600}, 420},
                                      {{240, 650}, 240},
                                      {{-900, -900}, 60},
                                      {{900, 900}, 420}}) {
    start_empty_game(Mode::level);
    let_go('A', place);
    wait(a_while);
    expect_column(column, "A");
  }
}

// Wherever in the stack it is released, the letter has to end above Z and come last in the record,
// with the tiles below undisturbed.
TEST_F(Tiles, ALetterLetGoInsideOrBelowAStackClimbsOnTop) {
  for (const double y : {480, 540, 600, 660, 749}) {  // At 600 it touches the floor as well.
    start_empty_game(Mode::level);
    stack(180, "XYZ");
    let_go('A', {180, y});
    wait(a_while);
    expect_column(180, "XYZA");
  }
}

TEST_F(Tiles, TwoLettersThatArriveTogetherBothLandOldestFirst) {
  // Both overlap the floor in the same frame, so the order of creation decides which is below.
  for (const char letter : {'A', 'B'}) world().create<Letter>({60, 600}, letter);
  wait();
  expect_column(60, "AB");
}

TEST_F(Tiles, OnlyTheOldestUnderThePointerIsPickedUpAndOnlyOnce) {
  const Letter& older = world().create<Letter>({120, 100}, 'A');
  const Letter& younger = world().create<Letter>({120, 110}, 'B');
  // The button goes down over empty space first, so the next press only moves a pointer that is
  // already held.
  press({300, 300});
  press({120, 105});  // Sliding onto a tile picks it up.
  wait();
  EXPECT_TRUE(older.is_held());
  EXPECT_FALSE(younger.is_held());

  release();
  // A letter let go drops at 20 a frame, while the one never picked up keeps its slow fall.
  EXPECT_EQ(older.self().vspeed, 20);
  EXPECT_EQ(younger.self().vspeed, 0.5);

  // Puts the held pointer in the path of the dropping letter, which must pass it without being
  // caught again.
  press({120, 165});
  wait(3);
  EXPECT_FALSE(older.is_held());
  EXPECT_FALSE(state().HaveBlock);
}

TEST_F(Tiles, AHeldLetterPassesOverStacksAndIsShownLiftedBelowTheBottomCell) {
  stack(180, "XY");
  world().create<Letter>(in_the_air, 'A');
  press(in_the_air);
  press({180, 570});
  wait(5);
  // Five frames over the stack with the button down do not make the letter land.
  expect_column(180, "XY");

  press({200, 650});
  const Sprite held = sprites(spr_Letter).at(0);
  // Drawn 160 above the pointer: 650 − 160 = 490.
  EXPECT_EQ(held.position, (Point{200, 490}));
  EXPECT_EQ(held.layer, Layer::held);
}

}  // namespace
}  // namespace stackspell
