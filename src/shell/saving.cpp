#include "shell/saving.h"

#include <optional>
#include <string>

#include "common/game_state.h"

namespace stackspell {

bool save_profile(World& world, ProfileFiles& files) {
  GameState& state = world.state();
  if (state.PlayerLoaded != 0) state.profile.store(state.PlayerLoaded, state.player);

  const std::optional<std::string> failure = files.save(state.profile);
  if (failure) world.show_message(*failure);
  return !failure;
}

}  // namespace stackspell
