#pragma once

#include "common/names.h"
#include "shell/profile_files.h"

namespace stackspell {

/// Creates the instances that stand in `room`.
void furnish(World& world, Room room, ProfileFiles& files);

}  // namespace stackspell
