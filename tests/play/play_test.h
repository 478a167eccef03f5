#pragma once

#include <gmock/gmock.h>

#include "play/bomb.h"
#include "play/letter.h"
#include "support/headless_game.h"
#include "support/places.h"

namespace stackspell {

/// Begins in a level-mode game with an empty board and nothing in the air.
struct PlayTest : testing::Test, HeadlessGame {
  /// Long enough for any drop, sweep and blast to end.
  static constexpr int a_while = 60;
  static constexpr Point in_the_air{420, 100};

  PlayTest() { start_empty_game(Mode::level); }

  void let_go(char letter, Point place) {
    world().create<Letter>(in_the_air, letter);
    drag(in_the_air, place);
  }

  void let_go_bomb(Point place) {
    world().create<Bomb>(in_the_air);
    drag(in_the_air, place);
  }

  /// Both what stands in the column and what its record says.
  void expect_column(int x, const std::string& letters) {
    EXPECT_EQ(standing(x), letters) << "column " << x;
    EXPECT_EQ(state().Floor[x].Up, letters) << "column " << x;
  }
};

}  // namespace stackspell
