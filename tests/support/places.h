#pragma once

#include "engine/geometry.h"

// Where a player presses. Written out apart from the game's own, so that a button that moves
// fails a test.
namespace stackspell::place {

inline constexpr Point level_mode{240, 470};
inline constexpr Point time_mode{240, 550};
inline constexpr Point options{90, 650};
inline constexpr Point credits{240, 650};
inline constexpr Point exit{390, 650};
inline constexpr Point sound_switch{240, 300};
inline constexpr Point help{240, 470};
inline constexpr Point delete_records{240, 550};
inline constexpr Point back{75, 50};
inline constexpr Point skip{240, 624};
inline constexpr Point guest{240, 405};
inline constexpr Point clear_scores{240, 490};
inline constexpr Point floor{240, 662};
inline constexpr Point yes{120, 385};
inline constexpr Point no{360, 385};

constexpr Point choose_slot(int slot) {
  return {240, 165.0 + 60 * slot};
}

constexpr Point delete_slot(int slot) {
  return {240, 250.0 + 60 * slot};
}

}  // namespace stackspell::place
