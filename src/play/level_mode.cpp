/*
 * Drives level mode: it deals rows on a timer and raises the level as the score grows. The
 * interval lives in state().Level and the falling speed in state().Speed, while the next threshold
 * and its growth are kept here. A new speed reaches only tiles created afterwards, since a tile
 * reads it when it is created.
 */
#include "play/level_mode.h"

#include <algorithm>
#include <string>

#include "common/game_state.h"
#include "engine/world.h"
#include "play/dealer.h"
#include "play/readout.h"

namespace stackspell {
namespace {

constexpr int row_timer = 0;

constexpr int first_row_interval = 600;
constexpr int interval_cut_per_level = 30;
constexpr int shortest_row_interval = 30;  // At 0 no row would ever come.
constexpr double first_threshold = 500;
constexpr double threshold_step = 600;
constexpr double step_growth_per_level = 0.5;
constexpr double speed_gain_per_level = 0.2;

}  // namespace

void cnt_LevelCnt::on_create() {
  world().create<cnt_Random>({});
  self().set_timer(row_timer, first_row_interval);
  state().GameLevel = 1;
  LevelCheck = first_threshold;
  state().Level = first_row_interval;
  MultiIt = 1;
}

void cnt_LevelCnt::on_timer(int /*timer*/) {
  world().create<cnt_Random>({});
  // Reads the interval anew, so a level gained meanwhile shortens the wait after this row, not the
  // one already running.
  self().set_timer(row_timer, state().Level);
}

void cnt_LevelCnt::on_step() {
  if (state().playerscore >= LevelCheck) gain_level();
}

void cnt_LevelCnt::gain_level() {
  state().GameLevel += 1;
  // The steps grow as well: the thresholds run 500, 1100, 2000, 3200, as MultiIt goes 1, 1.5, 2.
  LevelCheck += threshold_step * MultiIt;
  MultiIt += step_growth_per_level;
  state().Speed += speed_gain_per_level;
  // From 600 the interval reaches its floor of 30 after 19 gains, at level 20.
  state().Level = std::max(state().Level - interval_cut_per_level, shortest_row_interval);
  play_sound(world(), snd_Suck);
}

void cnt_LevelCnt::on_draw(Picture& picture) const {
  picture.draw({"Level: " + std::to_string(state().GameLevel), right_readout, readout_style});
  picture.draw({"Score: " + std::to_string(state().playerscore), left_readout, readout_style});
}

}  // namespace stackspell
