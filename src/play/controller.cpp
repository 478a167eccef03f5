/*
 * Runs a game in the play room: it clears the shared state, starts the driver of the chosen mode
 * and checks the column records on every step. The records in state().Floor are filled by landing
 * letters; here they are only read, to raise the warning at full_column and to end the game above
 * it. Lowering the warning is left to review_warning().
 */
#include "play/controller.h"

#include "common/game_state.h"
#include "common/layout.h"
#include "engine/world.h"
#include "play/column_check.h"
#include "play/floor.h"
#include "play/level_mode.h"
#include "play/submission.h"
#include "play/time_mode.h"

namespace stackspell {

void cnt_Game::on_create() {
  // Must come before the mode's driver is created: the level driver sets GameLevel to 1, and a
  // later reset would put it back to 0.
  reset_game();
  if (state().Game == Mode::time) world().create<cnt_TimeCnt>({});
  if (state().Game == Mode::level) world().create<cnt_LevelCnt>({});
  // The driver has dealt the first row by now, from the start room's seed.
  seed_random(world());
}

void cnt_Game::reset_game() {
  GameState& game = state();
  game.HaveBlock = false;
  game.HotFloor = false;
  game.playerscore = 0;
  game.WordCount = 0;
  game.GameLevel = 0;
  game.AllLetterScore = 0;
  game.ScoreRate = 0;
  game.LineNumbers = 0;
}

void cnt_Game::on_space_held() {
  submit(world());
}

void cnt_Game::on_back_held() {
  play_sound(world(), snd_Menu);
  open_black_out_(world());
}

void cnt_Game::on_step() {
  // Gathered over the whole loop, so that two columns overflowing in one step end the game once. A
  // column with a bomb going through is passed over, since its record still counts tiles already
  // blown up.
  bool gameover = false;
  for (const int x : column_xs) {
    const int tiles = state().Floor[x].Count;
    if (tiles == full_column) state().HotFloor = true;
    // Not only at seven: two tiles can land on a column of six in one frame.
    if (tiles > full_column && !is_bomb_going_through(world(), x)) gameover = true;
  }
  if (gameover) end_by_seventh_tile();
}

void cnt_Game::end_by_seventh_tile() {
  if (state().Game == Mode::time) {
    state().GameOverHit = true;
    end_time_mode(world());
  } else {
    world().go_to_next_room();
  }
}

void furnish_play_room(World& world, OpenBlackOut open_black_out) {
  world.create<cnt_Game>({}, open_black_out);
  // The same x is both the floor's place and the key of its column's record.
  for (const int x : column_xs) world.create<Floor>({static_cast<double>(x), floor_y}, x);
  world.create<Kind>({middle_x, floor_y},
                     Traits{.animation = {{spr_FloorLabel}}, .layer = Layer::fixtures});
}

}  // namespace stackspell
