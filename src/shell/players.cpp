/*
 * Connects the profile's slots with the current player. ChoosePlayer copies a slot into
 * state().player and leads to the display room, which moves on to rm_Main when its timer ends;
 * Guest goes to rm_Main at once. The erase buttons change the profile and return to the start
 * room. PlayerLoaded names the slot that the current player belongs to, so the two must change
 * together.
 */
#include "shell/players.h"

#include <string>
#include <string_view>

#include "common/game_state.h"
#include "engine/world.h"
#include "shell/belt.h"
#include "shell/writing.h"

namespace stackspell {
namespace {

constexpr int leave_timer = 0;
constexpr int display_frames = 150;
constexpr Point belt_place{middle_x, 480};

constexpr TextStyle label_style{
    .font = Font::font3, .colour = colour::white, .width = slot_button.width() - 28};

void label_rows(Picture& picture, SlotRows rows, const Profile& profile, std::string_view last) {
  // Slots count from 1. In choice_rows they stand at y 225, 285 and 345, and the last label at
  // 405.
  for (int slot = 1; slot <= slot_count; ++slot) {
    picture.draw({name_text(profile.slot_name(slot)), rows.slot(slot), label_style});
  }
  picture.draw({std::string(last), rows.last(), label_style});
}

}  // namespace

void cnt_PlayerChoose::on_draw(Picture& picture) const {
  label_rows(picture, choice_rows, state().profile, guest_name);
}

void ChoosePlayer::on_press() {
  state().PlayerLoaded = slot_;
  state().player = state().profile.player_in(slot_);
  // A slot that still has its default name is taken as new, so a name is asked for. It goes into
  // the current player; the profile's slot is not changed here.
  if (state().player.PlayerName == default_name(slot_)) {
    state().player.PlayerName = world().prompt("Enter New Player Name", default_name(slot_));
  }
  leave_locked(world(), rm_DisplayPlayer, snd_GoodChoice);
}

void Guest::on_press() {
  state().make_guest_current();
  world().go_to(rm_Main);
  play_sound(world(), snd_GoodChoice);
}

void cnt_DisplayPlayerInfo::on_create() {
  // Both timers can run at once, and on_timer tells them apart by number alone. If the numbers
  // were equal, the lock's release would be taken for the end of the display.
  static_assert(leave_timer != release_timer);
  MenuController::on_create();
  self().set_timer(leave_timer, display_frames);
  if (state().player.CertifiedBelt > 0) {
    // Belt reads FactorResults in its own on_create, so the rank must be set before the belt is
    // created.
    state().FactorResults = state().player.CertifiedBelt;
    world().create<Belt>(belt_place);
  }
}

void cnt_DisplayPlayerInfo::on_timer(int timer) {
  if (timer == leave_timer) {
    world().go_to(rm_Main);
  } else {
    MenuController::on_timer(timer);
  }
}

void cnt_DisplayPlayerInfo::on_draw(Picture& picture) const {
  const Player& player = state().player;
  write_line(picture, 140, "Player: " + name_text(player.PlayerName), Font::font0);
  write_line(picture, 180, "High Score: " + number_text(player.PlayerHighScore), Font::font0);
  write_line(picture, 220, "Most Words: " + number_text(player.PlayerMostWords), Font::font0);
  write_line(picture, 260, "Average Per Word Score: " + number_text(player.AverageScoreperWord),
             Font::font0);
  // The belt draws itself, as the instance made in on_create; a player without one gets the
  // get-ready picture in the same place.
  if (player.CertifiedBelt > 0) {
    write_line(picture, 320, "You are a Certified:", Font::font0, colour::dark_red);
  } else {
    picture.draw({.image = spr_GetReady, .position = belt_place, .layer = Layer::fixtures});
  }
}

void cnt_ClearPlayerInfo::on_draw(Picture& picture) const {
  label_rows(picture, delete_rows, state().profile, "Clear High Scores");
}

void EraseButton::on_secondary_held() {
  erase();
  play_sound(world(), snd_RoboHit);
  world().go_to(rm_Start);
}

void DeletePlayer::erase() {
  state().profile.delete_player(slot_);
  // Or the next save would copy the deleted player back into the slot.
  if (state().PlayerLoaded == slot_) state().make_guest_current();
}

void ClearHighScore::erase() {
  state().profile.clear_high_scores();
}

}  // namespace stackspell
