/*
 * Joins the state, the profile files and the world into one run, and settles what is saved at its
 * end.
 */
#include "shell/stackspell.h"

#include <cstdlib>

#include "common/layout.h"
#include "shell/level_results.h"
#include "shell/rooms.h"
#include "shell/saving.h"

namespace stackspell {

// The world keeps a lambda that holds `this`, so the object must stay where it was built.
Stackspell::Stackspell(Services services, const std::filesystem::path& directory, std::ostream& log)
    : files_(directory, log),
      world_({.area = screen,
              .first_room = rm_Loading,
              .furnish = [this](World& world, Room room) { furnish(world, room, files_); },
              .frame_count = &frame_count},
             state_, services) {}

int Stackspell::finish() {
  if (const auto status = world_.exit_status()) return *status;
  // Has to come before `save_changes`, or what it changes in the state would miss the last save.
  if (world_.room() == rm_EndLevel) enter_score_unasked(state_);
  return save_changes(state_, files_) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace stackspell
