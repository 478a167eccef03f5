/*
 * Closes a level-mode game in two timed steps. cnt_EndLevel folds playerscore and WordCount into
 * the current player, then leads to rm_HighScores, where cnt_HighScores enters the score in the
 * table and saves. Both do this in on_create, so each visit counts the game once, and drawing only
 * reads the state.
 */
#include "shell/level_results.h"

#include "common/game_state.h"
#include "engine/world.h"
#include "shell/saving.h"
#include "shell/writing.h"

namespace stackspell {
namespace {

constexpr int leave_timer = 0;
constexpr int screen_frames = 240;

constexpr double first_row_y = 132;
constexpr double row_pitch = 25;
constexpr double names_x = 40;
constexpr double scores_x = 440;
constexpr TextStyle name_style{
    .font = Font::font0, .colour = colour::white, .align = Align::left, .width = 280};
constexpr TextStyle score_style{
    .font = Font::font0, .colour = colour::gold, .align = Align::right, .width = 120};

}  // namespace

void cnt_EndLevel::on_create() {
  self().set_timer(leave_timer, screen_frames);

  Player& player = state().player;
  player.PlayerAllScore += state().playerscore;
  player.PlayerAllWords += state().WordCount;
  // The totals already include this game. A total of 300 over 12 words gives 25; with no words at
  // all the old average stays, which avoids a division by zero.
  if (player.PlayerAllWords > 0) {
    player.AverageScoreperWord = player.PlayerAllScore / player.PlayerAllWords;
  }

  // A tie is no record. Score and words are tested apart, so one game can announce both.
  if (state().playerscore > player.PlayerHighScore) {
    player.PlayerHighScore = state().playerscore;
    world().show_message("New Player Record: High Score");
  }
  if (state().WordCount > player.PlayerMostWords) {
    player.PlayerMostWords = state().WordCount;
    world().show_message("New Player Record: Most Words Spelled");
  }
}

void cnt_EndLevel::on_timer(int /*timer*/) {
  world().go_to(rm_HighScores);
}

void cnt_EndLevel::on_draw(Picture& picture) const {
  // This is the player's average over all counted games, not that of the game just finished.
  const double average = state().player.AverageScoreperWord;
  write_line(picture, 138, "Final Score: " + number_text(state().playerscore), Font::font3,
             colour::gold);
  write_line(picture, 182, "Words Spelled: " + number_text(state().WordCount), Font::font3);
  write_line(picture, 226, "Average: " + number_text(average), Font::font3);
}

void cnt_HighScores::on_create() {
  self().set_timer(leave_timer, screen_frames);
  // Without a place in the table there is no entry, and so no prompt for a name.
  if (const auto place = state().profile.place_for(state().playerscore)) {
    state().profile.enter_score(*place, state().playerscore, name_for_table());
  }
  // Saves even when no place was won, because cnt_EndLevel has changed the player's totals.
  save_profile(world(), files_);
}

std::string cnt_HighScores::name_for_table() const {
  const std::string& name = state().player.PlayerName;
  // Only a player who bears guest_name is asked. The answer goes into the table and leaves
  // PlayerName as it is.
  return name == guest_name ? world().prompt("Please Enter Your Name", guest_name) : name;
}

void cnt_HighScores::on_timer(int /*timer*/) {
  world().go_to(rm_Start);
}

void cnt_HighScores::on_draw(Picture& picture) const {
  const Profile& profile = state().profile;
  for (int place = 1; place <= place_count; ++place) {
    // Place 1 stands at y 132, place 5 at 132 + 25 * 4 = 232.
    const double y = first_row_y + row_pitch * (place - 1);
    picture.draw({std::to_string(place) + ": " + name_text(profile.name_at(place)),
                  {names_x, y},
                  name_style});
    picture.draw({" " + number_text(profile.score_at(place)), {scores_x, y}, score_style});
  }
}

// Changes the profile in memory only; saving is left to the caller.
void enter_score_unasked(GameState& state) {
  if (const auto place = state.profile.place_for(state.playerscore)) {
    state.profile.enter_score(*place, state.playerscore, state.player.PlayerName);
  }
}

}  // namespace stackspell
