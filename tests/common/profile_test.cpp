/*
 * Fills a five-line table with known scores, offers it one more and compares the result as text,
 * so that a single string shows who entered, where, and who dropped out.
 */
#include "common/profile.h"

#include <gtest/gtest.h>

#include <string>

namespace stackspell {
namespace {

std::string table_after(double score) {
  Profile profile;
  int place = 0;
  for (const double old_score : {50, 40, 40, 20, 10}) {
    profile.enter_score(place + 1, old_score, std::string(1, "abcde"[place]));
    ++place;
  }
  // No place comes back for a score that only ties the last line, so 10 leaves e10 standing.
  if (const auto earned = profile.place_for(score)) profile.enter_score(*earned, score, "X");

  std::string table;
  for (place = 1; place <= place_count; ++place) {
    table += profile.name_at(place) + std::to_string(static_cast<int>(profile.score_at(place)));
  }
  return table;
}

TEST(FiveBest, AScoreEntersBelowItsTiesAndPushesTheLastOut) {
  EXPECT_EQ(table_after(51), "X51a50b40c40d20");
  EXPECT_EQ(table_after(40), "a50b40c40X40d20");
  EXPECT_EQ(table_after(11), "a50b40c40d20X11");
  EXPECT_EQ(table_after(10), "a50b40c40d20e10");
}

}  // namespace
}  // namespace stackspell
