#pragma once

#include <filesystem>
#include <ostream>

#include "common/game_state.h"
#include "engine/services.h"
#include "engine/world.h"
#include "shell/profile_files.h"

namespace stackspell {

/// One run of the whole game, with no window. It begins in the loading room; feed its world one
/// input for each frame.
class Stackspell {
 public:
  /// The profile files are kept in `directory`, and trouble with them is told to `log`.
  Stackspell(Services services, const std::filesystem::path& directory, std::ostream& log);

  [[nodiscard]] World& world() { return world_; }

  /// Ends the run and returns its exit status. If the game did not end by itself, its window was
  /// closed: a game in progress is dropped, and all else that has changed is saved.
  [[nodiscard]] int finish();

 private:
  GameState state_;
  ProfileFiles files_;
  World world_;
};

}  // namespace stackspell
