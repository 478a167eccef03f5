/*
 * Drops bombs on, into and below stacked columns and checks that the tiles, the column records and
 * the scores agree once the blasts are over. Later tests disturb a bombing while it runs, with a
 * letter that lands at a bad moment or a bomb that is snatched away.
 */
#include "play/effects.h"
#include "play_test.h"

namespace stackspell {
namespace {

using Bombs = PlayTest;

TEST_F(Bombs, EmptyTheWholeColumnWhereverTheyEnterIt) {
  for (const double y : {60, 240, 300, 480, 600}) {  // Far above, resting on, and inside it.
    SCOPED_TRACE(y);
    start_empty_game(Mode::level);
    stack(180, "QXAXAX");
    stack(240, "AB");
    let_go_bomb({180, y});
    // Stops as soon as the bomb is gone. The record must be empty by then, although explosions are
    // still on show.
    for (int frame = 0; frame < a_while && world().count<Bomb>() > 0; ++frame) wait();
    EXPECT_EQ(state().Floor[180].Count, 0);
    EXPECT_FALSE(state().HotFloor);
    // Only a bomb let go inside the column, below its top tile at 300, leaves tiles above it for
    // the blind bomber.
    EXPECT_EQ(world().count<BlindBomber>(), y > 300 ? 1 : 0);
    EXPECT_GT(world().count<BlockExplosion>(), 0);

    wait(a_while);
    expect_column(180, "");
    expect_column(240, "AB");
    EXPECT_EQ(heard(snd_Cannon), 6);
    // Q, X, A, X, A, X: 10 + 8 + 1 + 8 + 1 + 8 = 36. The player's own score gets nothing.
    EXPECT_EQ(state().AllLetterScore, 36);
    EXPECT_EQ(state().playerscore, 0);
    EXPECT_EQ(world().count<BlockExplosion>(), 0);
  }
}

TEST_F(Bombs, DropFastFromTheirReleaseOrTheirFirstHit) {
  stack(180, "AB");
  const Instance& untouched = world().create<Bomb>({180, 470}).self();
  // 20 frames at 0.5 bring the bomb from 470 to 480, where it shares an edge with the top tile at
  // 540. The next frame makes the first overlap.
  wait(20);
  EXPECT_EQ(untouched.vspeed, 0.5);
  wait();
  EXPECT_EQ(untouched.vspeed, 20);

  let_go_bomb({300, 120});
  EXPECT_EQ(sprites(spr_Bomb).back().position, (Point{300, 140}));
}

TEST_F(Bombs, OneLetGoJustAboveAStackRestsUntilAFifteenthFrameOfItsLife) {
  stack(180, "AB");
  world().create<Bomb>(in_the_air);
  drag(in_the_air, {180, 480}, 18);  // Takes 20 frames.
  // 20 frames of dragging and 9 of waiting make 29. The blast comes in frame 30, a multiple of 15.
  wait(9);
  EXPECT_EQ(heard(snd_Cannon), 0);
  wait();
  EXPECT_EQ(heard(snd_Cannon), 1);
}

TEST_F(Bombs, DoNothingWhileHeldOrWhenLetGoBelowTheTiles) {
  stack(180, "QX");
  for (const double y : {660, 749}) {  // On the floor, and past it.
    world().create<Bomb>(in_the_air);
    press(in_the_air);
    for (int down = 480; down <= y; down += 10) press({180, static_cast<double>(down)});
    wait(15);
    ASSERT_EQ(sprites(spr_Bomb).at(0).position, input.pointer);

    release();
    wait(a_while);
    expect_column(180, "QX");
    EXPECT_EQ(world().count<Bomb>(), 0);
  }
}

TEST_F(Bombs, ALetterThatLandsJustAfterTheLastBlastDoesNotHideWhatWasBlownUp) {
  stack(180, "QZ");
  world().create<Bomb>({180, 480});
  while (!standing(180).empty()) wait();
  world().create<Letter>({180, 600}, 'A');
  wait(a_while);
  // The sum is 10 + 10 + 1 whether the A was blown up or still stands.
  EXPECT_EQ(state().AllLetterScore + state().Floor[180].Score, 21);
}

TEST_F(Bombs, AColumnThatIsSoundWhenTheBlindBomberGoesIsLeftAlone) {
  stack(180, "AA");
  let_go_bomb({180, 600});
  wait(7);
  // Sets up a sound column while the blind bomber is still on its way, as the next line makes
  // sure.
  stack(180, "K");
  ASSERT_EQ(world().count<BlindBomber>(), 1);
  wait(a_while);
  expect_column(180, "K");
}

TEST_F(Bombs, ALetterThatLandsBehindABombIsNotLeftInTheAir) {
  stack(180, "AAAAA");
  let_go_bomb({180, 600});
  wait();  // The bomb has reached the floor and sent the blind bomber.
  wait(3);
  world().create<Letter>({180, 480}, 'K');
  wait(a_while);
  expect_column(180, "");
  // Five A's and the K, worth 5, so the late letter was blown up too.
  EXPECT_EQ(state().AllLetterScore, 10);
}

TEST_F(Bombs, ALetterLetGoUnderOneIsNoSeventhTileButOneInAnotherColumnIs) {
  for (const int x : {180, 240}) {
    start_empty_game(Mode::time);
    stack(180, "AAAAAA");
    stack(240, "AAAAAA");
    world().create<Bomb>({180, 240});
    while (standing(180).size() > 2) wait();
    let_go('K', {static_cast<double>(x), 600});
    // Both columns now count seven, but in column 180 the record still includes tiles that are
    // already blown up. Only the seventh in column 240 may end the game.
    ASSERT_EQ(state().Floor[x].Count, 7);

    wait(a_while);
    EXPECT_EQ(room(), x == 180 ? rm_Main : rm_EndTime);
    if (x == 180) expect_column(180, "");
  }
}

TEST_F(Bombs, SnatchingOneOutOfAColumnDoesNotLeaveTheRecordAhead) {
  stack(180, "AAAAAA");
  world().create<Bomb>({180, 240});
  wait(2);
  // Takes hold of the bomb in the middle of its work. Record and tiles must agree at once, without
  // waiting for the blasts to end.
  press({180, 260});
  ASSERT_TRUE(state().HaveBlock);
  expect_column(180, "");
  EXPECT_FALSE(state().HotFloor);
}

}  // namespace
}  // namespace stackspell
