/*
 * Walks through the rooms with the pointer and checks where each button leads, what the rooms show
 * and what choosing, naming or deleting a player changes. Most rooms are entered locked, with
 * BottomButton set, so that a button still held from the room before does not act at once; guarded
 * buttons act in the 15th frame. Nearly all changes stay in state() until something saves, which
 * the tests confirm by looking for files or by restarting.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/headless_game.h"
#include "support/places.h"

namespace stackspell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Rooms : testing::Test, HeadlessGame {
  void SetUp() override {
    // The program opens in another room for 30 frames, and the first start room is not locked. The
    // fixture relies on that for buttons that act in frame 1.
    ASSERT_EQ(wait_for_next_room(), 30);
    ASSERT_EQ(room(), rm_Start);
    ASSERT_FALSE(state().BottomButton);
  }

  /// Presses a button and keeps it held. Returns how many frames passed before it acted.
  int hold(Point place) {
    // The input stays held after the return, so the next room is entered with the button down, as
    // the lock is meant for.
    input.pointer = place;
    input.primary_held = true;
    return wait_for_next_room();
  }
};

TEST_F(Rooms, EveryButtonLeadsWhereItShouldOnceTheLockAllows) {
  struct Edge {
    Point button;
    int frames;  // 15 where the button is guarded and the room was entered locked.
    Room to;
    bool locked;
    Sound sound;
  };
  // The first choice of a mode leads through the tutorial, and later ones go straight to the
  // player choice. "skip" acts in frame 1 although its room is locked, so it is not guarded.
  const std::vector<Edge> walk{
      {place::credits, 1, rm_Credits, true, snd_Menu},
      {{470, 610}, 15, rm_Start, true, snd_Menu},
      {place::time_mode, 15, rm_Help, true, snd_GoodChoice},
      {place::skip, 1, rm_PlayerChoose, true, snd_Menu},
      {place::back, 15, rm_Start, true, snd_Menu},
      {place::options, 15, rm_Options, true, snd_Menu},
      {place::help, 15, rm_Help, true, snd_Menu},
      {place::skip, 1, rm_Options, true, snd_Menu},
      {place::back, 15, rm_Start, true, snd_Menu},
      {place::options, 15, rm_Options, true, snd_Menu},
      {place::delete_records, 15, rm_ClearPlayerInfo, true, snd_Menu},
      {place::back, 15, rm_Start, true, snd_Menu},
      {place::level_mode, 15, rm_PlayerChoose, true, snd_GoodChoice},
      {place::guest, 15, rm_Main, false, snd_GoodChoice},
      {place::yes, 1, rm_Start, true, snd_RoboHit},
      {place::time_mode, 15, rm_PlayerChoose, true, snd_GoodChoice},
      {place::choose_slot(3), 15, rm_DisplayPlayer, true, snd_GoodChoice},
  };
  for (const Edge& edge : walk) {
    SCOPED_TRACE("step " + std::to_string(&edge - walk.data()));
    // The "yes" button exists only in the quit confirmation, which back opens during play.
    input.back_held = room() == rm_Main;
    EXPECT_EQ(hold(edge.button), edge.frames);
    ASSERT_EQ(room(), edge.to);
    EXPECT_EQ(state().BottomButton, edge.locked);
    EXPECT_GE(heard(edge.sound), 1);
    EXPECT_EQ(sprites(spr_Banner).at(0).position, (Point{80, 698}));
  }

  // The walk ends at the player display, which goes on to the game by itself.
  EXPECT_EQ(wait_for_next_room(), 150);
  EXPECT_EQ(room(), rm_Main);
  EXPECT_FALSE(state().BottomButton);
  EXPECT_EQ(state().Game, Mode::time);
  EXPECT_THAT(directory.names(), IsEmpty());
}

TEST_F(Rooms, TheTutorialKeepsItsTimetableAndLeadsOnOrBack) {
  for (const Room after : {rm_PlayerChoose, rm_Options}) {
    if (after == rm_Options) hold(place::options);
    hold(after == rm_Options ? place::help : place::level_mode);
    // Lets go of the button, which might otherwise press something in the tutorial.
    input = {};
    EXPECT_THAT(texts(), ElementsAre("SKIP"));

    int slide = spr_Tutorial1;
    // The frames that each of the eleven slides lasts, 1260 in all. A slide advances one image a
    // frame, so it begins at image 0 and ends at its own count less one.
    for (const int frames : {64, 160, 98, 86, 65, 55, 106, 129, 143, 192, 162}) {
      ASSERT_EQ(sprites(static_cast<Image>(slide)).at(0).frame, 0);
      wait(frames - 1);
      // The slides' images follow one another in the enum, so adding one gives the next.
      ASSERT_EQ(sprites(static_cast<Image>(slide++)).at(0).frame, frames - 1);
      wait();
    }
    EXPECT_EQ(room(), after);
    EXPECT_TRUE(state().BottomButton);
    // Returns to the start room, from which the second pass sets out.
    hold(place::back);
  }
}

TEST_F(Rooms, TheSoundSwitchIgnoresTheLockTogglesEveryFifteenFramesAndSilencesAll) {
  hold(place::options);
  // Discards the sound of entering the room, so that the count at the end begins here.
  heard(snd_Menu);
  for (const int shown : {0, 1, 0}) {
    press(place::sound_switch);
    EXPECT_EQ(sprites(spr_OnOffButton).at(0).frame, shown);
    // With the frame of the press this makes 15, so the next press, with the button still down, is
    // due to toggle again.
    wait(14);
    EXPECT_EQ(state().FXSound, shown == 1);
  }
  hold(place::back);
  hold(place::options);
  EXPECT_EQ(sprites(spr_OnOffButton).at(0).frame, 0);
  // Leaving and coming back would have sounded twice with the sound on.
  EXPECT_EQ(heard(snd_Menu), 0);
}

TEST_F(Rooms, ErasingTakesTheSecondaryButtonIgnoresTheLockAndTouchesNothingElse) {
  Profile full;
  for (int slot = 1; slot <= slot_count; ++slot) full.store(slot, {"Name", 7});
  full.enter_score(1, 7, "Name");

  for (int button = 1; button <= 4; ++button) {
    state().profile = full;
    hold(place::options);
    hold(place::delete_records);
    EXPECT_THAT(texts(), ElementsAre("Name", "Name", "Name", "Clear High Scores"));
    // The primary button does nothing here, even on the right spot.
    tap(place::delete_slot(button));
    ASSERT_EQ(room(), rm_ClearPlayerInfo);

    // Comes well within the 15 frames of the lock and still acts.
    right_click(place::delete_slot(button));
    EXPECT_EQ(room(), rm_Start);
    EXPECT_TRUE(state().BottomButton);
    EXPECT_EQ(heard(snd_RoboHit), 1);
    for (int slot = 1; slot <= slot_count; ++slot) {
      // Buttons 1 to 3 erase the slot of their number. Button 4 matches no slot, so with it all
      // the players must be unchanged, and only the table is reset.
      EXPECT_EQ(state().profile.player_in(slot),
                (slot == button ? Profile{} : full).player_in(slot));
    }
    EXPECT_EQ(state().profile.score_at(1), button == 4 ? 0 : 7);
    EXPECT_EQ(state().profile.name_at(1), button == 4 ? "Guest" : "Name");
  }
  EXPECT_THAT(directory.names(), IsEmpty());
}

TEST_F(Rooms, ASlotIsAskedForANameOnlyWhileItBearsItsOwnDefault) {
  // In slot 2 only "Player2" is the default. The default of another slot, a different case and an
  // empty name all count as names already given.
  for (const auto& [stored, asked] :
       {std::pair{"Player2", true}, {"Player1", false}, {"player2", false}, {"", false}}) {
    state().profile.store(2, {stored, 120, 9, 100, 3, 100.0 / 3});
    dialogs = {};
    dialogs.answers = {"Ada"};
    enter(rm_PlayerChoose);
    choose(place::choose_slot(2));

    // The parentheses make this a vector of one question or of none.
    EXPECT_EQ(dialogs.shown, std::vector<std::string>(asked ? 1 : 0, "Enter New Player Name"));
    EXPECT_THAT(texts(),
                ElementsAre(std::string("Player: ") + (asked ? "Ada" : stored), "High Score: 120",
                            "Most Words: 9", "Average Per Word Score: 33.33"));
    // The answer goes into state().player, and the slot keeps its old name.
    EXPECT_EQ(state().profile.slot_name(2), stored);  // Until the next save.
  }
}

TEST_F(Rooms, AGuestGameInheritsNeitherTheLastPlayerNorTheLastSpeed) {
  state().profile.store(1, {"Ada", 500});
  enter(rm_PlayerChoose);
  choose(place::choose_slot(1));
  // A speed that an earlier game might have reached.
  state().Speed = 3;

  enter(rm_Start);
  // This is the first mode chosen since the start, so the tutorial comes up and has to be skipped.
  choose(place::level_mode);
  tap(place::skip);
  choose(place::guest);
  EXPECT_EQ(state().PlayerLoaded, 0);
  EXPECT_EQ(state().player, Player{});
  EXPECT_EQ(sprites(spr_Letter).at(0).fall, 0.5);
}

TEST_F(Rooms, AHugeNameIsKeptWholeButNotDrawnWhole) {
  const std::string name(1'000'000, 'W');
  state().profile.store(1, {name});
  enter(rm_PlayerChoose);
  // The first text is the name of slot 1, cut for drawing only: the player chosen below still has
  // all of its million letters.
  EXPECT_LT(texts().at(0).size(), 1000);
  choose(place::choose_slot(1));
  EXPECT_LT(texts().at(0).size(), 1000);
  EXPECT_EQ(state().player.PlayerName.size(), name.size());
}

TEST_F(Rooms, ExitWaitsForTheLockAndDoesNotBringADeletedPlayerBack) {
  for (const int deleted : {1, 2}) {
    state().profile.store(1, {"Ada", 500});
    enter(rm_PlayerChoose);
    choose(place::choose_slot(1));
    enter(rm_ClearPlayerInfo);
    right_click(place::delete_slot(deleted));
    // Deleting the loaded player's own slot unloads it, since saving a player that is still loaded
    // would write it back into the slot. Deleting another slot leaves it loaded.
    EXPECT_EQ(state().PlayerLoaded, deleted == 1 ? 0 : 1);

    press(place::exit);
    // The press and these make 14 frames, one short of the 15 that the lock asks for.
    wait(13);
    EXPECT_EQ(world().exit_status(), std::nullopt);
    wait();
    EXPECT_EQ(world().exit_status(), 0);
    restart();
    // After a restart the slot comes from the files, so this shows what the save on exit wrote.
    EXPECT_EQ(state().profile.slot_name(1), deleted == 1 ? "Player1" : "Ada");
  }
}

}  // namespace
}  // namespace stackspell
