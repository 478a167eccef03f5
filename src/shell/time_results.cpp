/*
 * Turns a finished time-mode game into a rank, shows it for 240 frames and returns to the start
 * room. Creation does all the bookkeeping at once: it rates the game, shifts the player's last
 * three ranks, may certify a belt, and saves. `FactorResults` carries the rank to the later sound
 * and drawing, where 0 selects the game-over version.
 */
#include "shell/time_results.h"

#include <algorithm>

#include "common/belts.h"
#include "common/game_state.h"
#include "common/layout.h"
#include "engine/world.h"
#include "shell/belt.h"
#include "shell/saving.h"
#include "shell/writing.h"

namespace stackspell {
namespace {

constexpr int leave_timer = 0;
constexpr int sound_timer = 1;
constexpr int results_frames = 240;
constexpr int sound_delay = 5;
constexpr Point belt_place{middle_x, 420};

}  // namespace

void cnt_EndTime::on_create() {
  self().set_timer(leave_timer, results_frames);
  self().set_timer(sound_timer, sound_delay);

  // A game that ended by `GameOverHit` gets rank 0 whatever its score, and so breaks a row of good
  // games.
  const int rank = state().GameOverHit ? 0 : rate_game(state().ScoreRate, state().LineNumbers);
  state().FactorResults = rank;
  if (rank > 0) world().create<Belt>(belt_place);

  Player& player = state().player;
  // The oldest rank drops out: 2, 3, 4 followed by a game of rank 5 becomes 3, 4, 5. The order of
  // these lines matters, as each value is copied before it is overwritten.
  player.Game1 = player.Game2;
  player.Game2 = player.Game3;
  player.Game3 = rank;
  certify_if_earned();

  // Comes last because saving copies the player into its slot, which must already hold the new
  // ranks and belt.
  save_profile(world(), files_);
}

void cnt_EndTime::certify_if_earned() {
  Player& player = state().player;
  // The lowest of the three must beat the belt held. With belt 2, games of 3, 5 and 4 earn belt 3,
  // while 2, 5 and 4 earn nothing.
  if (std::min({player.Game1, player.Game2, player.Game3}) <= player.CertifiedBelt) return;

  player.CertifiedBelt += 1;
  // Clearing the ranks makes the next belt take three new games. Even three games of rank 9 raise
  // the belt by just one.
  player.Game1 = player.Game2 = player.Game3 = 0;
  if (const auto belt = belt_of(player.CertifiedBelt)) world().show_message(belt->certification);
}

void cnt_EndTime::on_timer(int timer) {
  if (timer == sound_timer) {
    play_sound(world(), state().FactorResults == 0 ? snd_DeathBell : snd_Event);
  } else {
    world().go_to(rm_Start);
  }
}

void cnt_EndTime::on_draw(Picture& picture) const {
  if (state().FactorResults == 0) {
    write_line(picture, 138, "GAME OVER", Font::font0, colour::gold);
    write_line(picture, 176, "Remember: Use as many tiles as", Font::font1);
    write_line(picture, 202, "possible, and don’t let any column", Font::font1);
    write_line(picture, 228, "get over six tiles tall!!", Font::font1);
    picture.draw({.image = spr_ToppledStack, .position = belt_place, .layer = Layer::fixtures});
  } else {
    write_line(picture, 161, " " + state().BeltColor + " Performance!!", Font::font0, colour::gold);
    write_line(picture, 203, "Get 3 in a row to move up the ranks", Font::font0);
  }
}

}  // namespace stackspell
