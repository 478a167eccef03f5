/*
 * Turns presses in the menu rooms into changes of GameState and of room. ModeButton records the
 * mode before it leaves, either for the help pages or for the choice of a player. The sound switch
 * stays in its room and relies on its own timer.
 */
#include "shell/menus.h"

#include <cstdlib>

#include "engine/world.h"
#include "shell/saving.h"

namespace stackspell {
namespace {

constexpr int lockout_timer = 0;
constexpr int lockout_frames = 15;

}  // namespace

void cnt_StartGame::on_create() {
  seed_random(world());
  state().Speed = starting_speed;
  MenuController::on_create();
}

void MenuButton::on_press() {
  // ModeButton sets this flag when it leads to rm_Help, so it tells the two ways in apart.
  if (target_ == rm_Help) state().tutorialfrom = false;
  leave_locked(world(), target_, snd_Menu);
}

void ModeButton::on_press() {
  state().Game = mode_;
  if (state().playtutorial) state().tutorialfrom = true;
  leave_locked(world(), state().playtutorial ? rm_Help : rm_PlayerChoose, snd_GoodChoice);
}

void Exit::on_press() {
  const bool saved = save_profile(world(), files_);
  // A failed save still ends the run, but shows in the exit status.
  world().end_run(saved ? EXIT_SUCCESS : EXIT_FAILURE);
}

void FXSoundOnOff::on_create() {
  show_setting();
}

void FXSoundOnOff::on_primary_held() {
  // A held press arrives in every frame; this lets it flip the setting only once in 15 frames.
  if (!CanPress) return;
  CanPress = false;
  self().set_timer(lockout_timer, lockout_frames);
  state().FXSound = !state().FXSound;
  show_setting();
}

void FXSoundOnOff::on_timer(int /*timer*/) {
  CanPress = true;
}

void FXSoundOnOff::show_setting() {
  self().animation = {.image = spr_OnOffButton, .frame = state().FXSound ? 1 : 0, .speed = 0};
}

void GameCredits::on_primary_held() {
  if (!state().BottomButton) leave_locked(world(), rm_Start, snd_Menu);
}

}  // namespace stackspell
