#pragma once

#include "engine/world.h"
#include "shell/profile_files.h"

namespace stackspell {

/// Copies the current player into its slot and rewrites both files. If that fails, tells the
/// player and returns false; the records stay in memory for the next try.
bool save_profile(World& world, ProfileFiles& files);

/// The same for a run whose window is closed, but only if anything has changed. A failure is told
/// to the log alone.
[[nodiscard]] bool save_changes(GameState& state, ProfileFiles& files);

}  // namespace stackspell
