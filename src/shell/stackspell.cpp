#include "shell/stackspell.h"

#include "common/layout.h"
#include "shell/rooms.h"

namespace stackspell {

Stackspell::Stackspell(Services services, const std::filesystem::path& directory, std::ostream& log)
    : files_(directory, log),
      world_({.area = screen,
              .first_room = rm_Loading,
              .furnish = [this](World& world, Room room) { furnish(world, room, files_); },
              .frame_count = &frame_count},
             state_, services) {}

}  // namespace stackspell
