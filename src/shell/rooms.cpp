/*
 * Fills a room with the instances that stand in it. A single switch lays down the room's backdrop
 * first and then creates the controllers, buttons and slides, whose own handlers carry on from
 * there. Nothing is kept between calls: what the rooms share lies in the world's state and in the
 * profile files. Those files are handed on by reference, so they must outlive the instances that
 * take them.
 */
#include "shell/rooms.h"

#include "engine/world.h"
#include "play/controller.h"
#include "shell/level_results.h"
#include "shell/menus.h"
#include "shell/players.h"
#include "shell/quit_confirmation.h"
#include "shell/start_up.h"
#include "shell/time_results.h"
#include "shell/tutorial.h"

// Where a button stands is part of the rules: a press that is still held reaches the next room,
// and the skip button and the sound switch there ignore the lock.
namespace stackspell {
namespace {

constexpr Point back_place{75, 50};

// A bare `Kind` is enough, since a backdrop reacts to nothing: its image and its layer come from
// the traits alone.
void set_backdrop(World& world, Image image) {
  world.create<Kind>({}, Traits{.animation = {{image}}, .layer = Layer::backdrop});
}

// Handed to `furnish_play_room` as a function pointer. The place is left empty because the
// confirmation puts its two buttons at fixed points of its own.
void open_black_out(World& world) {
  world.create<BlackOut>({});
}

}  // namespace

void furnish(World& world, Room room, ProfileFiles& files) {
  // With no default, a room that lacks a case would come up empty and without an error.
  switch (room) {
    case rm_Loading:
      set_backdrop(world, spr_LoadingBackdrop);
      world.create<cnt_Loading>({}, files);
      break;

    case rm_Start:
      set_backdrop(world, spr_StartBackdrop);
      world.create<cnt_StartGame>({});
      world.create<ModeButton>({240, 470}, StartLevel);
      world.create<ModeButton>({240, 550}, StartTime);
      world.create<MenuButton>({90, 650}, Options);
      world.create<MenuButton>({240, 650}, Credits);
      world.create<Exit>({390, 650}, files);
      break;

    case rm_Options:
      set_backdrop(world, spr_OptionsBackdrop);
      world.create<cnt_Options>({});
      world.create<FXSoundOnOff>({240, 300});
      world.create<MenuButton>({240, 470}, Help);
      world.create<MenuButton>({240, 550}, ClearPlayerInfo);
      world.create<MenuButton>(back_place, BackHome);
      break;

    case rm_Help:
      set_backdrop(world, spr_HelpBackdrop);
      world.create<cnt_Tutorial>({});
      world.create<Tutorial>({});
      // `cnt_Tutorial` writes its label at the height of the same `skip_place`, so button and
      // label move together.
      world.create<Skip>(skip_place);
      break;

    case rm_Credits:
      set_backdrop(world, spr_CreditsBackdrop);
      world.create<GameCredits>({});
      break;

    case rm_ClearPlayerInfo:
      set_backdrop(world, spr_ClearPlayerInfoBackdrop);
      world.create<cnt_ClearPlayerInfo>({});
      // Slots count from 1, because a `PlayerLoaded` of 0 means that there is no slot to store
      // into.
      for (int slot = 1; slot <= slot_count; ++slot) {
        world.create<DeletePlayer>(delete_rows.slot(slot), slot);
      }
      world.create<ClearHighScore>(delete_rows.last());
      world.create<MenuButton>(back_place, BackHome);
      break;

    case rm_PlayerChoose:
      set_backdrop(world, spr_PlayerChooseBackdrop);
      world.create<cnt_PlayerChoose>({});
      for (int slot = 1; slot <= slot_count; ++slot) {
        world.create<ChoosePlayer>(choice_rows.slot(slot), slot);
      }
      world.create<Guest>(choice_rows.last());
      world.create<MenuButton>(back_place, BackHome);
      break;

    case rm_DisplayPlayer:
      set_backdrop(world, spr_DisplayPlayerBackdrop);
      world.create<cnt_DisplayPlayerInfo>({});
      break;

    case rm_Main:
      set_backdrop(world, spr_MainBackdrop);
      furnish_play_room(world, &open_black_out);
      break;

    case rm_EndLevel:
      set_backdrop(world, spr_EndLevelBackdrop);
      world.create<cnt_EndLevel>({});
      break;

    case rm_HighScores:
      set_backdrop(world, spr_HighScoresBackdrop);
      world.create<cnt_HighScores>({}, files);
      break;

    case rm_EndTime:
      set_backdrop(world, spr_EndTimeBackdrop);
      world.create<cnt_EndTime>({}, files);
      break;
  }
}

}  // namespace stackspell
