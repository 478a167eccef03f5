#pragma once

#include <SDL_mixer.h>

#include <array>
#include <ostream>
#include <span>
#include <vector>

#include "art/owned.h"
#include "art/sounds.h"
#include "common/names.h"
#include "platform/sdl.h"

namespace stackspell::platform {

/// Plays the sound effects. Without a sound device it says so to `log` and stays silent.
class Mixer {
 public:
  explicit Mixer(std::ostream& log);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Starts one frame's sounds. An effect that is named several times is heard once.
  void start(std::span<const Sound> sounds);

 private:
  struct Effect {
    std::vector<float> samples;
    art::Owned<Mix_Chunk, Mix_FreeChunk> chunk;
  };

  [[nodiscard]] bool open_device();

  Subsystem audio_{SDL_INIT_AUDIO};
  bool is_open_ = false;
  art::Limiter limiter_;  // Used on the audio thread only.
  std::array<Effect, sound_count> effects_;
};

}  // namespace stackspell::platform
