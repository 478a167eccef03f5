/*
 * Resets the current player to the guest, starts sounds only when they are switched on, and seeds
 * the random numbers.
 */
#include "common/game_state.h"

#include "engine/world.h"

namespace stackspell {

void GameState::make_guest_current() {
  PlayerLoaded = 0;
  player = {};
}

void play_sound(World& world, Sound sound) {
  if (world.state().FXSound) world.start_sound(sound);
}

void seed_random(World& world) {
  // The same second of the year gives the same sequence of draws.
  const std::uint32_t secondyear = world.clock().second_of_year();
  world.state().random.seed(secondyear);
}

}  // namespace stackspell
