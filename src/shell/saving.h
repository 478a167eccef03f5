#pragma once

#include "engine/world.h"
#include "shell/profile_files.h"

namespace stackspell {

/// Copies the current player into its slot and rewrites both files. If that fails, tells the
/// player and returns false; the records stay in memory for the next try.
bool save_profile(World& world, ProfileFiles& files);

}  // namespace stackspell
