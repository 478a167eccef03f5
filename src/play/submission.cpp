/*
 * Scores the columns that spell words. submit walks them in the order of column_xs, gathers the
 * scoring ones in a Submission, empties their records and starts a BlockDestroy at the top of
 * each; the totals are added once at the end.
 */
#include "play/submission.h"

#include "common/game_state.h"
#include "common/layout.h"
#include "common/scoring.h"
#include "engine/world.h"
#include "play/effects.h"

namespace stackspell {
namespace {

int words_in(const ColumnRecord& column, const WordSet& words) {
  // Gives 2 if both directions are words.
  return (words.contains(column.Up) ? 1 : 0) + (words.contains(column.Back) ? 1 : 0);
}

}  // namespace

void submit(World& world) {
  GameState& state = world.state();
  if (state.Game == Mode::none) return;

  Submission found;
  for (const int x : column_xs) {
    ColumnRecord& column = state.Floor[x];
    const int playerscored = words_in(column, state.words);
    if (playerscored == 0) continue;
    found.add(column, playerscored);
    column.clear();
    world.create<BlockDestroy>({static_cast<double>(x), 0});
  }

  if (state.Game == Mode::level) {
    state.playerscore += found.level_points();
    state.WordCount += found.word_count();
  } else {
    // The same points enter both sides of the ratio that end_time_mode works out.
    state.playerscore += found.time_points();
    state.AllLetterScore += found.time_points();
  }
}

}  // namespace stackspell
