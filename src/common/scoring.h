#pragma once

#include "common/columns.h"

namespace stackspell {

/// The columns that one submission finds, and what they are worth in each mode.
class Submission {
 public:
  /// `words` is 2 for a column that is a word both ways, else 1.
  void add(const ColumnRecord& column, int words) {
    letter_value_ += column.Score;
    playerscoreholder += column.Score * column.Count * words;
    ScoreMulti += words;
  }

  [[nodiscard]] int word_count() const { return ScoreMulti; }
  /// Each word's value times its length, and the sum times the number of words.
  [[nodiscard]] int level_points() const { return playerscoreholder * ScoreMulti; }
  /// The value of the tiles, once each.
  [[nodiscard]] int time_points() const { return letter_value_; }

 private:
  int letter_value_ = 0;
  int playerscoreholder = 0;  // The level-mode points before the multiplier.
  int ScoreMulti = 0;         // The words found.
};

}  // namespace stackspell
