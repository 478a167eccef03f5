/*
 * Looks up a belt by its rank and works out the rank that a game's results earn.
 */
#include "common/belts.h"

#include <array>
#include <cmath>

namespace stackspell {
namespace {

constexpr double first_bound = 2;   // Each further rank needs one more.
constexpr double tolerance = 1e-9;  // 7/25 × 25 comes out a little above 7, and must rate as 7.

// A belt's position is its rank minus one, so the order matters.
constexpr std::array<BeltRank, master_rank> belts{{
    {"White Belt", spr_WhiteBelt, "YOU ARE A CERTIFIED WHITE BELT"},
    {"Yellow Belt", spr_YellowBelt, "YOU ARE A CERTIFIED YELLOW BELT"},
    {"Orange Belt", spr_OrangeBelt, "YOU ARE A CERTIFIED ORANGE BELT"},
    {"Green Belt", spr_GreenBelt, "YOU ARE A CERTIFIED GREEN BELT"},
    {"Blue Belt", spr_BlueBelt, "YOU ARE A CERTIFIED BLUE BELT"},
    {"Purple Belt", spr_PurpleBelt, "YOU ARE A CERTIFIED PURPLE BELT"},
    {"Red Belt", spr_RedBelt, "YOU ARE A CERTIFIED RED BELT"},
    {"Brown Belt", spr_BrownBelt, "YOU ARE A CERTIFIED BROWN BELT"},
    {"Black Belt", spr_BlackBelt, "YOU ARE A CERTIFIED BLACK BELT"},
    {"Master", spr_MasterBelt, "YOU ARE A CERTIFIED MASTER"},
}};

}  // namespace

// NaN passes both range tests but differs from its own floor, so it is turned away before the
// cast.
std::optional<BeltRank> belt_of(double rank) {
  if (rank < 1 || rank > master_rank || rank != std::floor(rank)) return std::nullopt;
  return belts.at(static_cast<int>(rank) - 1);
}

// A product must exceed 2 for rank 1 and 11 for rank 10. With 0.28 and 25 it is 7, which passes
// the bounds 2 to 6 and earns rank 5.
int rate_game(double ScoreRate, int LineNumbers) {
  const double FactorCalc = ScoreRate * LineNumbers;
  int rank = 0;
  while (rank < master_rank && FactorCalc - (first_bound + rank) >= tolerance) ++rank;
  return rank;
}

}  // namespace stackspell
