/*
 * Sets up the state of a new run and waits in the loading room until the words are in. Creation
 * loads the profile, resets the flags and starts the word loader; a repeating timer then watches
 * `SplashScreen`. Once that is cleared, the controller removes itself, and its removal leads to
 * the start room.
 */
#include "shell/start_up.h"

#include "common/game_state.h"
#include "common/layout.h"
#include "engine/world.h"
#include "wordlists/loader.h"

namespace stackspell {
namespace {

constexpr int check_timer = 0;
constexpr int first_check = 30;
constexpr int further_checks = 15;
constexpr double banner_margin = 2;

}  // namespace

void cnt_Loading::on_create() {
  state().profile = files_.load();
  state().playtutorial = true;
  place_banner();
  state().words = {};

  // Must be set before the word loader is created, as the loader's last link clears it. Set
  // afterwards, it would stay true and the timer would repeat without end.
  state().SplashScreen = true;
  state().FXSound = true;
  state().Game = Mode::none;
  state().BottomButton = false;
  state().make_guest_current();

  world().create<WordLoader>({}, DictAC);
  self().set_timer(check_timer, first_check);
}

void cnt_Loading::place_banner() {
  const double Ad_Width_Position = screen.width() / 2 - banner_outline.width() / 2;
  const double Ad_Height_Position = screen.height() - (banner_margin + banner_outline.height());
  world().enable_banner({.image = spr_Banner,
                         .position = {Ad_Width_Position, Ad_Height_Position},
                         .layer = Layer::banner});
}

void cnt_Loading::on_timer(int /*timer*/) {
  if (state().SplashScreen) {
    // A timer is set for one run at a time here, so each check that finds the flag still set must
    // order the next.
    self().set_timer(check_timer, further_checks);
  } else {
    world().remove(self());
  }
}

void cnt_Loading::on_remove() {
  world().go_to(rm_Start);
}

}  // namespace stackspell
