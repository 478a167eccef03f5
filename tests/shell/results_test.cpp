/*
 * Checks what happens after a game: ranks and belts in time mode, totals and records in level
 * mode, the high score table, and what is saved on the way or when the program closes. The helpers
 * fill in the state that a finished game would leave and enter the results room directly, so no
 * tile is played. From there the tests let frames pass until the room changes, and restart shows
 * what really reached the files.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "support/headless_game.h"
#include "support/places.h"

namespace stackspell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Results : testing::Test, HeadlessGame {
  void end_time_game(int rank, bool by_seventh_tile = false) {
    state().ScoreRate = 0.5;
    // At a rate of 0.5 this number of lines earns the rank asked for: 11 lines give rank 4, and 23
    // give rank 10.
    state().LineNumbers = 2 * rank + 3;
    state().GameOverHit = by_seventh_tile;
    enter(rm_EndTime);
  }

  void end_level_game(int score, int words) {
    state().playerscore = score;
    state().WordCount = words;
    enter(rm_EndLevel);
  }
};

TEST_F(Results, ABeltIsNamedTiesItselfOnceAndIsHailed) {
  end_time_game(4);
  EXPECT_THAT(texts(),
              ElementsAre(" Green Belt Performance!!", "Get 3 in a row to move up the ranks"));
  EXPECT_EQ(sprites(spr_GreenBelt).at(0).position, (Point{240, 420}));
  wait(4);
  EXPECT_EQ(heard(snd_Event), 0);
  wait();
  EXPECT_EQ(heard(snd_Event), 1);

  wait(frame_count(spr_GreenBelt) - 5);
  // From here on the belt must rest on frame 9 and not start again. The room is checked first
  // because the start room has no green belt to look at.
  on_frame = [&] { ASSERT_TRUE(room() == rm_Start || sprites(spr_GreenBelt).at(0).frame == 9); };
  // The waits above add up to frame_count(spr_GreenBelt), so the room lasts 240 frames in all.
  EXPECT_EQ(wait_for_next_room(), 240 - frame_count(spr_GreenBelt));
  EXPECT_EQ(room(), rm_Start);
}

TEST_F(Results, ASeventhTileRatesZeroHoweverGoodTheGame) {
  state().player.Game3 = 5;
  end_time_game(10, true);
  wait(5);
  EXPECT_THAT(texts(),
              ElementsAre("GAME OVER", "Remember: Use as many tiles as",
                          "possible, and don’t let any column", "get over six tiles tall!!"));
  EXPECT_EQ(heard(snd_DeathBell), 1);
  // The earlier ranks move down one place, 5 from Game3 to Game2, and the new rank in Game3 is 0
  // although the game itself would have earned 10.
  EXPECT_EQ(state().player, (Player{.Game2 = 5}));
}

TEST_F(Results, ThreeRanksAboveTheCertifiedBeltRaiseItByOne) {
  struct Case {
    double certified;
    // Goes into both Game2 and Game3, so that together with the new rank there are three to
    // compare.
    double earlier_ranks;
    int rank;
    double certified_after;
    std::string message;
  };
  // All three ranks must be above the certified one: 4, 4 and 4 raise 3, but 4, 4 and 3 do not,
  // and neither do 3, 3 and 9. The step is one even from 0 with three tens, and 10 is the top.
  for (const Case& game : {Case{3, 4, 4, 4, "YOU ARE A CERTIFIED GREEN BELT"},
                           {3, 4, 3, 3, ""},
                           {3, 3, 9, 3, ""},
                           {0, 10, 10, 1, "YOU ARE A CERTIFIED WHITE BELT"},
                           {9, 10, 10, 10, "YOU ARE A CERTIFIED MASTER"},
                           {10, 10, 10, 10, ""},
                           {-1, 0, 0, 0, ""},  // These three only a tampered file can hold.
                           {2.5, 4, 4, 3.5, ""},
                           {99, 4, 4, 99, ""}}) {
    SCOPED_TRACE(game.certified);
    dialogs.shown.clear();
    state().player = {
        .Game2 = game.earlier_ranks, .Game3 = game.earlier_ranks, .CertifiedBelt = game.certified};
    end_time_game(game.rank);

    const bool raised = game.certified_after != game.certified;
    EXPECT_EQ(state().player.CertifiedBelt, game.certified_after);
    // A raise clears the three ranks, so the next belt has to be earned from nothing. Otherwise
    // Game1 takes over what Game2 held.
    EXPECT_EQ(state().player.Game1, raised ? 0 : game.earlier_ranks);
    EXPECT_EQ(state().player.Game3, raised ? 0 : game.rank);
    // The message for a belt is the last one shown, and an empty string stands for no message at
    // all.
    EXPECT_EQ(dialogs.shown.empty() ? "" : dialogs.shown.back(), game.message);
  }
}

TEST_F(Results, ThePlayerDisplayShowsTheCertifiedBeltOrTheDefaultForNoRank) {
  // 2.5 lies between two ranks, and 1e300 fits no integer type, so neither may be used as an
  // index.
  for (const auto& [certified, image] :
       {std::pair{10.0, spr_MasterBelt}, {2.5, spr_WhiteBelt}, {1e300, spr_WhiteBelt}}) {
    state().player.CertifiedBelt = certified;
    enter(rm_DisplayPlayer);
    EXPECT_THAT(texts(), Contains("You are a Certified:"));
    EXPECT_EQ(sprites(image).at(0).position, (Point{240, 480}));
    // The values that are no rank leave the colour as the first case had it.
    EXPECT_EQ(state().BeltColor, "Master");
  }
}

TEST_F(Results, ALevelGameAddsToTheTotalsAndAnnouncesOnlyRecordsThatItBeats) {
  // The high score of 60 is only equalled by the next game, while its four words beat the record
  // of three.
  state().player = {"Ada", 60, 3, 40, 3};
  end_level_game(60, 4);
  EXPECT_THAT(dialogs.shown, ElementsAre("New Player Record: Most Words Spelled"));
  EXPECT_THAT(texts(), ElementsAre("Final Score: 60", "Words Spelled: 4", "Average: 14.29"));
  // Totals of 40 + 60 points and 3 + 4 words give 100 / 7, shown as 14.29.
  EXPECT_EQ(state().player, (Player{"Ada", 60, 4, 100, 7, 100.0 / 7}));

  dialogs.shown.clear();
  // Now the score is beaten by one and the four words are only equalled.
  end_level_game(61, 4);
  EXPECT_THAT(dialogs.shown, ElementsAre("New Player Record: High Score"));
  // This room has not saved anything yet.
  EXPECT_THAT(directory.names(), IsEmpty());
}

TEST_F(Results, AGuestIsAskedForANameThatGoesIntoTheTableOnly) {
  dialogs.answers = {"Bo"};
  end_level_game(15, 1);
  EXPECT_EQ(wait_for_next_room(), 240);
  EXPECT_THAT(dialogs.shown,
              ElementsAre("New Player Record: High Score", "New Player Record: Most Words Spelled",
                          "Please Enter Your Name"));
  EXPECT_THAT(texts(), ElementsAre("1: Bo", " 15", "2: Guest", " 0", "3: Guest", " 0", "4: Guest",
                                   " 0", "5: Guest", " 0"));
  EXPECT_EQ(state().player.PlayerName, "Guest");
  // The name given is in the fourth line, the first of the table, and the three slots before it
  // keep their defaults.
  EXPECT_EQ(directory.read("psi.txt"),
            "Player1\nPlayer2\nPlayer3\nBo\nGuest\nGuest\nGuest\nGuest\n");
  EXPECT_EQ(wait_for_next_room(), 240);
  EXPECT_EQ(room(), rm_Start);
}

TEST_F(Results, AGameWithoutAWordAsksNothingAndStillSaves) {
  end_level_game(0, 0);
  // No words would mean a division by zero, so the average has to be a plain 0.
  EXPECT_THAT(texts(), Contains("Average: 0"));
  wait_for_next_room();
  EXPECT_THAT(dialogs.shown, IsEmpty());
  EXPECT_THAT(directory.names(), ElementsAre("pni.txt", "psi.txt"));
}

TEST_F(Results, AFailedSaveIsToldAndTheGameGoesOnButExitsWithStatusOne) {
  // Without its directory neither file can be written.
  std::filesystem::remove(directory.path());
  state().player.PlayerName = "Ada";
  state().playerscore = 15;
  enter(rm_HighScores);
  EXPECT_THAT(dialogs.shown, ElementsAre(HasSubstr("could not be saved")));
  EXPECT_THAT(texts(), Contains("1: Ada"));

  wait_for_next_room();
  press(place::exit);
  // Leaving tries to save once more and reports that failure too.
  EXPECT_EQ(dialogs.shown.size(), 2);
  EXPECT_EQ(world().exit_status(), 1);
}

TEST_F(Results, ClosingEntersAGuestsScoreOnceAndAsksForNoName) {
  for (const int frames : {0, 239, 240}) {  // The last is at the table, where the score is already.
    // Removes the score saved by the previous pass, which would otherwise fill the table. In the
    // first pass there is no file, and remove does nothing.
    std::filesystem::remove(directory.path() / "pni.txt");
    restart();
    end_level_game(15, 1);
    wait(frames);
    // The records were announced on entering the results, so only what closing shows is left to
    // check.
    dialogs.shown.clear();
    EXPECT_EQ(close(), 0);
    EXPECT_THAT(dialogs.shown, IsEmpty());

    restart();
    EXPECT_EQ(state().profile.name_at(1), "Guest");
    EXPECT_EQ(state().profile.score_at(1), 15);
    // A second entry of the same 15 points would stand here.
    EXPECT_EQ(state().profile.score_at(2), 0);
  }
}

TEST_F(Results, ClosingInPlayDropsTheGameAndSavesOnlyIfSomethingElseHasChanged) {
  // Slot 1 still has its default name when chosen, so the player is asked for one. The answer is
  // the only change that could be worth saving, as the 15 points belong to an unfinished game.
  const auto close_in_play_as = [&](const std::string& name) {
    restart();
    dialogs.answers = {name};
    enter(rm_PlayerChoose);
    choose(place::choose_slot(1));
    start_empty_game(Mode::level);
    state().playerscore = 15;
    return close();
  };
  // The answer equals the default, so there is nothing to save.
  EXPECT_EQ(close_in_play_as("Player1"), 0);
  EXPECT_THAT(directory.names(), IsEmpty());

  std::filesystem::remove(directory.path());
  // The new name makes closing try to save, and the missing directory turns that into status 1.
  EXPECT_EQ(close_in_play_as("Ada"), 1);
  EXPECT_THAT(log.str(), HasSubstr("could not be saved"));

  std::filesystem::create_directory(directory.path());
  EXPECT_EQ(close_in_play_as("Ada"), 0);
  restart();
  Profile named;
  named.store(1, {"Ada"});
  // The name arrived, and the 15 points did not.
  EXPECT_EQ(state().profile, named);
}

TEST_F(Results, ClosingWritesNothingThatWasLoadedOrSavedAlready) {
  // A names file that is too short is still no reason to write when nothing was changed.
  directory.write("psi.txt", "Ada\n");
  restart();
  EXPECT_EQ(close(), 0);
  EXPECT_THAT(directory.names(), ElementsAre("psi.txt"));

  restart();
  state().PlayerLoaded = 2;
  end_time_game(4);
  // Playing saved the files. With this one taken away, a needless second save would show by
  // bringing it back.
  std::filesystem::remove(directory.path() / "pni.txt");
  EXPECT_EQ(close(), 0);
  EXPECT_THAT(directory.names(), testing::Not(Contains("pni.txt")));
}

}  // namespace
}  // namespace stackspell
