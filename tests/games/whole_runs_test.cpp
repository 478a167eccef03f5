/*
 * Plays complete runs through the menus, the games and a restart, and checks what the player is
 * asked and shown along the way. Both tests go from the loading room to the second slot, let the
 * speller play rows of tiles, and then restart to see what was kept.
 */
#include <gmock/gmock.h>

#include <string>

#include "support/headless_game.h"
#include "support/places.h"
#include "support/speller.h"

// Played from start-up to the files and back, with nothing but the pointer.
namespace stackspell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct WholeRun : testing::Test, HeadlessGame {
  /// From the loading room to the player display.
  void choose_second_slot(Point mode) {
    wait_for_next_room();
    choose(mode);
    tap(place::skip);
    choose(place::choose_slot(2));
  }

  Speller speller{*this};
};

TEST_F(WholeRun, ANamedSlotSetsRecordsEntersTheTableAndIsThereAfterARestart) {
  // The ë takes more than one byte in UTF-8, so the name also tests that such text survives the
  // files.
  dialogs.answers = {"Zoë"};
  choose_second_slot(place::level_mode);
  wait_for_next_room();
  for (int row = 0; row < 3; ++row) speller.play_row();
  speller.lose();
  // Taken before the restart, to be compared with the text on the player display afterwards.
  const std::string score = std::to_string(state().playerscore);
  ASSERT_GE(state().WordCount, 3);
  wait_for_next_room();
  EXPECT_THAT(dialogs.shown, ElementsAre("Enter New Player Name", "New Player Record: High Score",
                                         "New Player Record: Most Words Spelled"));

  restart();
  dialogs.shown.clear();
  EXPECT_EQ(state().PlayerLoaded, 0);
  EXPECT_EQ(state().profile.name_at(1), "Zoë");
  choose_second_slot(place::level_mode);
  // The slot has its name by now, so choosing it must not ask again.
  EXPECT_THAT(dialogs.shown, IsEmpty());
  EXPECT_THAT(texts(), Contains("Player: Zoë"));
  EXPECT_THAT(texts(), Contains("High Score: " + score));
}

TEST_F(WholeRun, ThreeGoodTimeModeGamesInThreeRunsEarnACertifiedBelt) {
  dialogs.answers = {"Ada"};
  for (int game = 0; game < 3; ++game) {
    clock.second = 100 * game;
    choose_second_slot(place::time_mode);
    // Checked before each of the three games, so the belt cannot have come after the first or
    // second.
    EXPECT_THAT(texts(), Not(Contains("You are a Certified:")));
    wait_for_next_room();
    for (int row = 0; row < 6; ++row) speller.play_row();
    speller.run_out_the_clock();
    ASSERT_GT(state().FactorResults, 0);
    restart();
  }
  // Covers all three runs: the name is asked for once, and the belt is announced once.
  EXPECT_THAT(dialogs.shown,
              ElementsAre("Enter New Player Name", "YOU ARE A CERTIFIED WHITE BELT"));
  choose_second_slot(place::time_mode);
  EXPECT_THAT(texts(), Contains("You are a Certified:"));
  EXPECT_EQ(sprites(spr_WhiteBelt).size(), 1);
}

}  // namespace
}  // namespace stackspell
