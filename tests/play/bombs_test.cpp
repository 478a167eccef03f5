#include "play_test.h"

namespace stackspell {
namespace {

using Bombs = PlayTest;

TEST_F(Bombs, EmptyTheWholeColumnWhereverTheyEnterIt) {
  for (const double y : {60, 240, 300, 480, 600}) {  // Far above, resting on, and inside it.
    start_empty_game(Mode::level);
    stack(180, "QXAXAX");
    stack(240, "AB");
    let_go_bomb({180, y});
    wait(a_while);

    expect_column(180, "");
    expect_column(240, "AB");
    EXPECT_EQ(heard(snd_Cannon), 6) << y;
    EXPECT_EQ(state().AllLetterScore, 36);
    EXPECT_EQ(state().playerscore, 0);
    EXPECT_FALSE(state().HotFloor);
    EXPECT_EQ(world().count<Bomb>(), 0);
    EXPECT_THAT(sprites(spr_BlockExplosion), testing::IsEmpty());
  }
}

TEST_F(Bombs, OneLetGoJustAboveAStackRestsUntilItsFifteenthFrame) {
  stack(180, "AB");
  let_go_bomb({180, 480});  // Takes three frames.
  wait(11);
  EXPECT_EQ(heard(snd_Cannon), 0);
  wait();
  EXPECT_EQ(heard(snd_Cannon), 1);
}

TEST_F(Bombs, DoNothingWhileHeldOrWhenLetGoBelowTheTiles) {
  stack(180, "QX");
  for (const double y : {660, 749}) {  // On the floor, and past it.
    world().create<Bomb>(in_the_air);
    drag(in_the_air, {180, y}, 30);
    wait(a_while);
    expect_column(180, "QX");
    EXPECT_EQ(world().count<Bomb>(), 0);
  }
}

TEST_F(Bombs, ALetterThatLandsBehindABombIsNotLeftInTheAir) {
  stack(180, "AAAAA");
  let_go_bomb({180, 600});
  wait();  // The bomb has reached the floor and sent the blind bomber.
  wait(3);
  world().create<Letter>({180, 480}, 'K');
  wait(a_while);
  expect_column(180, "");
  EXPECT_EQ(state().AllLetterScore, 10);
}

TEST_F(Bombs, SnatchingOneOutOfAColumnDoesNotLeaveTheRecordAhead) {
  stack(180, "AAAAAA");
  world().create<Bomb>({180, 240});
  wait(2);
  press({180, 260});
  ASSERT_TRUE(state().HaveBlock);
  expect_column(180, "");
  EXPECT_FALSE(state().HotFloor);
}

}  // namespace
}  // namespace stackspell
