/*
 * Copies the current player into the profile before the profile is compared or written, so that
 * the latest records are part of it.
 */
#include "shell/saving.h"

#include <optional>
#include <string>

#include "common/game_state.h"

namespace stackspell {
namespace {

void store_current_player(GameState& state) {
  // With 0 there is no slot to write to, and the profile stays as it is.
  if (state.PlayerLoaded != 0) state.profile.store(state.PlayerLoaded, state.player);
}

}  // namespace

bool save_profile(World& world, ProfileFiles& files) {
  store_current_player(world.state());
  const std::optional<std::string> failure = files.save(world.state().profile);
  if (failure) world.show_message(*failure);
  return !failure;
}

bool save_changes(GameState& state, ProfileFiles& files) {
  store_current_player(state);
  // The comparison comes first: an unchanged profile counts as saved without a write.
  return state.profile == files.stored() || !files.save(state.profile).has_value();
}

}  // namespace stackspell
