/*
 * Runs a timed game from the first row to the results. The timer takes one second at a time off
 * Time, while on_step deals the next, faster row and ends the game once Time reaches 0.
 */
#include "play/time_mode.h"

#include <string>

#include "common/game_state.h"
#include "common/layout.h"
#include "engine/world.h"
#include "play/dealer.h"
#include "play/letter.h"
#include "play/readout.h"

namespace stackspell {
namespace {

constexpr int countdown_timer = 0;

constexpr int starting_time = 180;
constexpr int first_wait = 2 * frames_per_second;
constexpr int alert_from = 5;
constexpr double speed_gain_per_row = 0.1;

}  // namespace

void cnt_TimeCnt::on_create() {
  // Time stays at 180 for two seconds; after that each tick arms the next, one second later.
  self().set_timer(countdown_timer, first_wait);
  Time = starting_time;
  world().create<cnt_Random>({});
  state().LineNumbers = 1;
  state().GameOverHit = false;
}

void cnt_TimeCnt::on_timer(int /*timer*/) {
  self().set_timer(countdown_timer, frames_per_second);
  Time -= 1;
  if (Time <= alert_from) play_sound(world(), snd_Alert);
}

void cnt_TimeCnt::on_step() {
  if (world().count<Letter>() == 0) deal_further_row();
  if (Time <= 0) end_time_mode(world());
}

void cnt_TimeCnt::deal_further_row() {
  world().create<cnt_Random>({});
  state().LineNumbers += 1;
  state().Speed += speed_gain_per_row;
}

void cnt_TimeCnt::on_draw(Picture& picture) const {
  picture.draw({"Time: " + std::to_string(Time), right_readout, readout_style});
}

void end_time_mode(World& world) {
  GameState& state = world.state();
  int RemainingScore = 0;
  for (const ColumnRecord& column : state.Floor) RemainingScore += column.Score;
  state.AllLetterScore += RemainingScore;

  // As a double, this keeps the fraction in the division. With 80 in AllLetterScore and
  // playerscore, and 20 left standing, the rate is 80 / 100 = 0.8; with nothing landed it is 0.
  const double landed = state.AllLetterScore;
  state.ScoreRate = landed == 0 ? 0 : state.playerscore / landed;
  world.go_to(rm_EndTime);
}

}  // namespace stackspell
