/*
 * Checks what submitting the board scores in each mode and how the sweep then clears the columns
 * that spelled a word. Scores are compared right after the submission, but the tiles go one by one
 * over later frames, so tests wait a_while before they look at the columns. The last tests cover
 * what overlaps with a sweep: the hot-floor warning and a letter that lands meanwhile.
 */
#include "play_test.h"

namespace stackspell {
namespace {

struct Scoring : PlayTest {
  void stack_a_mixed_board() {
    stack(60, "AT");      // Too short.
    stack(120, "BIT");    // Upward: 5 × 3.
    stack(240, "DRAOH");  // Downward: 9 × 5.
    stack(300, "DEED");   // Both ways: 6 × 4 × 2.
    stack(360, "ZIO");
  }
};

TEST_F(Scoring, LevelModeMultipliesByLengthAndByTheWordsFound) {
  stack_a_mixed_board();
  input.space_held = true;
  press(place::floor);  // Two submissions in one frame score once.
  // The sum is multiplied by the four words found, as DEED counts once in each direction: 108 × 4
  // = 432.
  EXPECT_EQ(state().playerscore, (15 + 45 + 48) * 4);
  EXPECT_EQ(state().WordCount, 4);
  EXPECT_EQ(state().AllLetterScore, 0);

  wait(a_while);
  for (const int x : {120, 240, 300}) expect_column(x, "");
  expect_column(60, "AT");
  expect_column(360, "ZIO");
  // One for each tile swept: 3 + 5 + 4.
  EXPECT_EQ(heard(snd_Lever), 12);
  EXPECT_THAT(texts(), testing::ElementsAre("Level: 1", "Score: 432"));
}

TEST_F(Scoring, TimeModeCountsEachColumnsValueOnce) {
  start_empty_game(Mode::time);
  stack_a_mixed_board();
  tap_space();
  // 5 + 9 + 6: neither length, direction nor the number of words matters here.
  EXPECT_EQ(state().playerscore, 20);
  EXPECT_EQ(state().AllLetterScore, 20);
  EXPECT_EQ(state().WordCount, 0);
}

TEST_F(Scoring, DraggingATileOverAnyFloorSubmits) {
  stack(300, "CAT");
  let_go('E', {60, 660});
  // The letter is over column 60 while the word stands in column 300. CAT scores 5 × 3 for a
  // single word.
  EXPECT_EQ(state().playerscore, 15);
}

TEST_F(Scoring, TheWarningLastsUntilTheLastColumnOfSixIsSwept) {
  stack(60, "STACKS");
  stack(420, "QQQQQQ");
  wait(4);
  EXPECT_EQ(sprites(spr_Floor1Hot).size(), 1);
  EXPECT_EQ(sprites(spr_Floor2Hot).size(), 5);
  const int pulse = sprites(spr_Floor3Hot).at(0).frame;
  wait();
  EXPECT_EQ(sprites(spr_Floor3Hot).at(0).frame, pulse + 1);

  tap_space();
  wait(a_while);
  // STACKS is gone, but the column of Q is no word and still stands six high.
  EXPECT_TRUE(state().HotFloor);

  // Makes the second column a word, so that it can be swept too.
  state().words.insert("QQQQQQ");
  tap_space();
  wait(5);
  EXPECT_TRUE(state().HotFloor);
  wait(a_while);
  EXPECT_EQ(sprites(spr_Floor2).size(), 5);
}

TEST_F(Scoring, ALetterThatLandsDuringASweepLeavesNeitherAGhostNorATileInTheAir) {
  for (const int frames_into_sweep : {1, 9}) {  // Ahead of the clearer, and just behind it.
    start_empty_game(Mode::level);
    // Moved by the test and not left to fall, so that it lands in a chosen frame of the sweep.
    Instance& letter = world().create<Letter>(in_the_air, 'K').self();
    stack(300, "WORDS");
    tap_space();
    wait(frames_into_sweep);
    letter.position = {300, 420};
    wait();
    // The record holds K alone, although the sweep of WORDS is still under way.
    EXPECT_EQ(state().Floor[300].Up, "K");
    wait(a_while);
    expect_column(300, "");
    // K goes with the sweep, and its value of 5 is still counted.
    EXPECT_EQ(state().AllLetterScore, 5);
  }
}

}  // namespace
}  // namespace stackspell
