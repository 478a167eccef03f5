/*
 * Plays games frame by frame in a headless world and checks when tiles are dealt, how levels and
 * speed advance, what ends a game and what is left of it for the next. Tests start in the empty
 * level-mode game that PlayTest opens, and switch to time mode with start_empty_game. The expected
 * numbers are exact frame counts, so a helper that steps a frame counts towards them. take_row
 * consumes what it reads, which lets frames_to_next_row tell a new row from an old one.
 */
#include <array>
#include <vector>

#include "play_test.h"

namespace stackspell {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

struct Modes : PlayTest {
  /// Takes a newly dealt row away, and returns it with '+' for a bomb.
  std::string take_row() {
    std::string row;
    world().for_each<FallingTile>([&](FallingTile& tile) {
      const auto* letter = dynamic_cast<const Letter*>(&tile);
      row += letter == nullptr ? '+' : letter->letter();
      // The row already includes this tile, so the first is expected at x 60, the second at 120
      // and a seventh at 420.
      EXPECT_EQ(tile.self().position.x, 60.0 * static_cast<double>(row.size()));
      // Left in place, the tile would be read again as part of the next row.
      world().remove(tile.self());
    });
    return row;
  }

  // Steps one frame, tries to take a row, and repeats until there is one; the result is the number
  // of the frame that dealt it. The count stops at 1000, so a deal that never comes fails a
  // comparison instead of hanging the test.
  int frames_to_next_row() {
    int frames = 0;
    do {
      wait();
    } while (++frames < 1000 && take_row().empty());
    return frames;
  }

  // A letter in the air also keeps time mode from dealing: the countdown test still finds
  // LineNumbers at 1 when its game ends.
  void hold_a_letter() {
    world().remove_all<FallingTile>();
    world().create<Letter>(in_the_air, 'A');
    press(in_the_air);
  }
};

TEST_F(Modes, TheFirstRowComesFromTheStartRoomsSeedAndTheRestFromThePlayRooms) {
  for (const bool same_second : {true, false}) {
    clock.second = 5489;
    enter(rm_Start);
    clock.second += same_second ? 0 : 1;
    enter(rm_Main);
    EXPECT_EQ(sprites(spr_Letter).at(0).position, (Point{60, -60}));
    // The standard fixes this seed's outputs: slots 85, 14, 95, 87, 13, 101 and 95.
    EXPECT_EQ(take_row(), "DRRDIEU");
    wait(600);
    // Entered in the same second, both rooms seed alike and the second row repeats the first. One
    // second later the seeds differ, and the row must too.
    EXPECT_EQ(take_row() == "DRRDIEU", same_second);
  }
}

TEST_F(Modes, LevelsComeOneAFrameAndShortenTheWaitAfterTheOneUnderWay) {
  // By the formula in the next test, level n takes 200 + 150 × (n − 1) × n points: 500 for level 2
  // and 2000 for level 4. So 499 is one point short, and the 2000 set below is just enough.
  state().playerscore = 499;
  EXPECT_EQ(frames_to_next_row(), 600);
  EXPECT_EQ(state().GameLevel, 1);

  state().playerscore = 2000;
  for (const int level : {2, 3, 4, 4}) {
    wait();
    EXPECT_EQ(state().GameLevel, level);
  }
  const std::vector<Text>& readouts = world().output().picture.texts();
  EXPECT_EQ(readouts.at(0).position, (Point{300, 60}));
  EXPECT_EQ(readouts.at(1).position, (Point{60, 60}));
  // One for each level gained; the fourth frame gains none.
  EXPECT_EQ(heard(snd_Suck), 3);
  // From 0.5 at the start, three levels add 0.2 each.
  EXPECT_DOUBLE_EQ(state().Speed, 1.1);
  // The wait under way keeps its 600 frames, of which the loop used 4. Only the next one is
  // shortened, by 30 frames for each of the three levels gained.
  EXPECT_EQ(frames_to_next_row(), 600 - 4);
  EXPECT_EQ(frames_to_next_row(), 510);
}

TEST_F(Modes, RowsKeepComingPastLevelTwenty) {
  state().playerscore = 200 + 150 * 24 * 25;
  // Uses up the wait that began at level 1, which also leaves time for 24 levels at one a frame.
  // At 30 frames less per level the wait would be down to 30 at level 20 and gone at 21, so it has
  // to stop shrinking there.
  frames_to_next_row();
  EXPECT_EQ(state().GameLevel, 25);
  EXPECT_EQ(frames_to_next_row(), 30);
}

TEST_F(Modes, TimeModeDealsWhenNoLetterIsLeftAndSpeedsUpAfterwards) {
  start_empty_game(Mode::time);
  world().create<Bomb>(in_the_air);  // A bomb holds no row back.
  for (const double speed : {0.5, 0.6, 0.7}) {
    wait();
    // The row falls at the speed in force when it was dealt, and the increase shows from the next
    // row on.
    EXPECT_DOUBLE_EQ(sprites(spr_Letter).at(0).fall, speed);
    world().remove_all<Letter>();
  }
  EXPECT_EQ(state().LineNumbers, 4);
}

TEST_F(Modes, TheCountdownEndsInFrame5430AndRatesTheShareSpelled) {
  start_empty_game(Mode::time);
  hold_a_letter();
  wait(58);
  EXPECT_THAT(texts(), ElementsAre("Time: 180"));
  // The first step of the clock comes in frame 60. Another 179 steps of 30 frames give 60 + 5370 =
  // 5430.
  wait();
  EXPECT_THAT(texts(), ElementsAre("Time: 179"));
  stack(60, "CAT");
  stack(120, "KK");
  tap_space();

  // 66 frames of this game have been played by now.
  EXPECT_EQ(wait_for_next_room(), 5430 - 66);
  EXPECT_EQ(room(), rm_EndTime);
  EXPECT_EQ(heard(snd_Alert), 6);
  // CAT is worth 3 + 1 + 1 = 5 and was spelled. KK, worth 10, still stands and counts only in the
  // total of 15.
  EXPECT_DOUBLE_EQ(state().ScoreRate, 5.0 / 15);
  EXPECT_EQ(state().LineNumbers, 1);
  EXPECT_FALSE(state().GameOverHit);
}

TEST_F(Modes, AGameInWhichNothingLandedRatesZero) {
  start_empty_game(Mode::time);
  hold_a_letter();
  wait_for_next_room();
  // Nothing spelled out of nothing landed is 0 / 0, which must not come out as NaN.
  EXPECT_EQ(state().ScoreRate, 0);
}

TEST_F(Modes, ASeventhTileEndsEitherModeInTheNextFrameEvenWithAnEighth) {
  for (const auto& [mode, results] :
       {std::pair{Mode::level, rm_EndLevel}, {Mode::time, rm_EndTime}}) {
    for (const int arriving : {1, 2}) {
      start_empty_game(mode);
      hold_a_letter();
      stack(60, "QQQQQQ");
      for (int tile = 0; tile < arriving; ++tile) world().create<Letter>({60, 240}, 'Q');
      // The tiles land in the first frame and the game ends in the second.
      EXPECT_EQ(wait_for_next_room(), 2);
      EXPECT_EQ(room(), results);
      EXPECT_EQ(state().GameOverHit, mode == Mode::time);
      // Six tiles of 10 make 60, and each late arrival adds its own 10, so the eighth tile is
      // counted as well.
      EXPECT_EQ(state().AllLetterScore, mode == Mode::time ? 60 + 10 * arriving : 0);
      // The button held by hold_a_letter would otherwise reach into the next game.
      release();
    }
  }
}

TEST_F(Modes, NothingOfOneGameReachesTheNext) {
  GameState& game = state();
  // Six tiles heat the floor and the held letter sets HaveBlock, so both flags have something to
  // lose.
  stack(60, "QQQQQQ");
  hold_a_letter();
  game.playerscore = game.WordCount = game.AllLetterScore = 400;
  game.GameOverHit = true;
  start_empty_game(Mode::time);

  EXPECT_THAT((std::array{game.playerscore, game.WordCount, game.AllLetterScore}), Each(0));
  EXPECT_THAT((std::array{game.HaveBlock, game.HotFloor, game.GameOverHit}), Each(false));
  expect_column(60, "");
}

TEST_F(Modes, QuitConfirmationsPileUpPauseNothingAndAllCloseAtOnce) {
  const int instances = world().count<Kind>();
  input.back_held = true;
  wait(3);
  input.back_held = false;
  // Three instances for each frame that back was held, though only one black-out is drawn.
  EXPECT_EQ(world().count<Kind>(), instances + 9);
  EXPECT_EQ(heard(snd_Menu), 3);
  EXPECT_EQ(sprites(spr_BlackOut).size(), 1);

  world().create<Letter>(place::no, 'A');
  press(place::no);
  // The press on "no" also picks up the letter beneath it, so the game goes on under the
  // confirmations. That letter is the one extra instance counted next.
  EXPECT_TRUE(state().HaveBlock);
  EXPECT_EQ(world().count<Kind>(), instances + 1);
  // heard counts from its previous call, so these are three new sounds.
  EXPECT_EQ(heard(snd_Menu), 3);
}

TEST_F(Modes, YesWinsOverAnEndInTheSameFrameAndSavesNothing) {
  input.back_held = true;
  // The seventh tile would lead to rm_EndLevel, but the confirmation opened by back is up and its
  // "yes" decides the room.
  stack(60, "QQQQQQQ");
  press(place::yes);
  EXPECT_EQ(room(), rm_Start);
  EXPECT_THAT(directory.names(), IsEmpty());
}

}  // namespace
}  // namespace stackspell
