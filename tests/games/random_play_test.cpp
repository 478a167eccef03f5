/*
 * Plays hundreds of seeded games with a clumsy player and compares the column records with the
 * tiles that really stand there before every frame. A fixed word list makes columns clear often,
 * and the player acts through the same input as a person. Columns that are being cleared or bombed
 * are left out until that is over, since their records may differ from the tiles meanwhile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/layout.h"
#include "common/letters.h"
#include "dice.h"
#include "play/bomb.h"
#include "play/effects.h"
#include "support/headless_game.h"

namespace stackspell {
namespace {

constexpr unsigned games_per_mode = 250;
// Twenty minutes of play, in frames. A game that lasts this long counts as stuck.
constexpr int longest_game = 20 * 60 * frames_per_second;

/// Half of all strings of three and of four letters, so that columns clear often.
WordSet generous_words() {
  WordSet words;
  for (int code = 0; code < 26 * 26 * 26; ++code) {
    std::string word;
    // Reads the code as a three-digit number in base 26: code 1 gives AAB and code 28 gives ABC.
    for (const int digit : {code / 676, code / 26 % 26, code % 26}) {
      word += static_cast<char>('A' + digit);
    }
    if (code % 2 == 0) words.insert(word);
    // Takes every second letter from A to Y, so 13 of the 26 endings of each triple become words.
    for (char last = 'A'; last <= 'Z'; last += 2) words.insert(word + last);
  }
  return words;
}

/// Grabs whatever falls and lets go anywhere, often where it last did, with space held at random.
class HurriedPlayer {
 public:
  HurriedPlayer(HeadlessGame& game, unsigned seed) : game_(game), dice_(seed) {}

  void play_frame() {
    if (dice_.one_in(12)) game_.input.space_held = !game_.input.space_held;
    if (!game_.input.primary_held) return grab();
    // Holds on in about one frame of three and otherwise lets go. A new x is drawn in about a
    // third of the releases, so tiles pile up in one column.
    if (dice_.one_in(3)) return game_.wait();

    const Point anywhere = dice_.anywhere();
    if (dice_.one_in(3)) last_x_ = anywhere.x;
    game_.input.pointer = {last_x_, anywhere.y};
    game_.release();
  }

 private:
  void grab() {
    std::vector<Point> tiles;
    game_.world().for_each<FallingTile>([&](const FallingTile& tile) {
      if (tile.self().position.y > -cell / 2.0) tiles.push_back(tile.self().position);
    });
    // The test for an empty list also protects the draw below, which would otherwise divide by
    // zero.
    if (tiles.empty() || dice_.one_in(2)) return game_.wait();
    game_.press(tiles[dice_.below(static_cast<int>(tiles.size()))]);
  }

  HeadlessGame& game_;
  Dice dice_;
  double last_x_ = 0;
};

struct RandomPlay : testing::TestWithParam<Mode>, HeadlessGame {
  // True while a sweeper is in the column, or a bomb that has been let go and has hit something.
  bool is_busy(int x) {
    const auto is_here = [x](const Kind& kind) { return kind.self().position.x == x; };
    return world().any<Sweeper>(is_here) || world().any<Bomb>([&](const Bomb& bomb) {
      return bomb.hit_count() > 0 && !bomb.is_held() && is_here(bomb);
    });
  }

  // Up must match the standing tiles, and the other three fields must follow from Up: Back is its
  // reverse, Count its length and Score the sum of its letter values.
  void check_column(int x) {
    const ColumnRecord& record = state().Floor[x];
    int value = 0;
    for (const char letter : record.Up) value += letter_value(letter);
    ASSERT_EQ(standing(x), record.Up) << "column " << x;
    ASSERT_EQ(record.Back, std::string(record.Up.rbegin(), record.Up.rend()));
    ASSERT_EQ(record.Count, record.Up.size());
    ASSERT_EQ(record.Score, value);
  }

  void check_board() {
    bool may_warn = false;
    for (const int x : column_xs) {
      const bool busy = is_busy(x);
      if (!busy) check_column(x);
      may_warn = may_warn || busy || state().Floor[x].Count >= full_column;
    }
    // Tested in one direction only: a warning needs a busy or full column, but such a column need
    // not give one.
    ASSERT_TRUE(may_warn || !state().HotFloor);

    int held = 0;
    world().for_each<FallingTile>([&](const FallingTile& tile) { held += tile.is_held() ? 1 : 0; });
    ASSERT_EQ(held, state().HaveBlock ? 1 : 0);
  }
};

TEST_P(RandomPlay, TheBoardAndItsRecordsStayInStep) {
  state().words = generous_words();
  state().Game = GetParam();
  for (unsigned seed = 0; seed < games_per_mode; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    input = {};
    // Seed n uses the seconds 2n and 2n + 1, so no two games of a mode share a time.
    clock.second = 2 * seed;
    enter(rm_Start);
    clock.second += 1;
    enter(rm_Main);

    HurriedPlayer player{*this, seed};
    for (int frame = 0; room() == rm_Main; ++frame) {
      // A failed ASSERT only returns from the function it is in, so this wrapper is needed to end
      // the test as well.
      ASSERT_NO_FATAL_FAILURE(check_board()) << "frame " << frame;
      ASSERT_LT(frame, longest_game);
      player.play_frame();
    }
  }
  // Or the games were too tame to prove anything.
  EXPECT_GT(heard(snd_Lever), 5 * games_per_mode);
  EXPECT_GT(heard(snd_Cannon), games_per_mode);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Values(Mode::level, Mode::time),
                         [](const auto& mode) {
                           return mode.param == Mode::level ? "LevelMode" : "TimeMode";
                         });

}  // namespace
}  // namespace stackspell
