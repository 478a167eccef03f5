/*
 * Pins the rank at and just above several bounds of rate times rows.
 */
#include "common/belts.h"

#include <gtest/gtest.h>

namespace stackspell {
namespace {

TEST(Belts, EachBoundBelongsToTheLowerRank) {
  struct Case {
    double rate;
    int rows;
    int rank;
  };
  // A product of 2 still gives 0 and 2.01 gives 1; 11 gives 9 and 11.04 gives 10. In floating
  // point, 7.0 / 25 times 25 may miss 7 by a hair, yet it must count as the bound.
  for (const auto [rate, rows, rank] : {Case{0, 30, 0},
                                        {1, 2, 0},
                                        {0.201, 10, 1},
                                        {1, 3, 1},
                                        {0.301, 10, 2},
                                        {7.0 / 25, 25, 5},
                                        {1, 11, 9},
                                        {0.92, 12, 10},
                                        {1, 90, 10}}) {
    EXPECT_EQ(rate_game(rate, rows), rank) << rate << " × " << rows;
  }
}

}  // namespace
}  // namespace stackspell
