#pragma once

#include <optional>
#include <string_view>

#include "common/names.h"

namespace stackspell {

inline constexpr int master_rank = 10;
inline constexpr int tied_belt_frame = 9;  ///< The frame of a belt image that shows it at rest.

struct BeltRank {
  std::string_view name;
  Image image;
  std::string_view certification;
};

/// The belt of a whole rank from 1 to 10. A profile file can hold any other number, which is none.
[[nodiscard]] std::optional<BeltRank> belt_of(double rank);

/// The rank, 0 to 10, that a time-mode game earns.
[[nodiscard]] int rate_game(double ScoreRate, int LineNumbers);

}  // namespace stackspell
