#include "platform/mixer.h"

#include <bitset>

namespace stackspell::platform {
namespace {

constexpr int buffer_samples = 1024;  // 23 ms, which is less than a frame.
constexpr int channel_count = 32;     // Enough for a boom in every frame, and the rest.

void limit(void* limiter, Uint8* stream, int bytes) {
  static_cast<art::Limiter*>(limiter)->apply(
      {reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

Mixer::Mixer(std::ostream& log) : is_open_(open_device()) {
  if (!is_open_) {
    log << "stackspell: no sound device, so playing silently (" << SDL_GetError() << ")\n";
    return;
  }
  Mix_AllocateChannels(channel_count);
  Mix_SetPostMix(&limit, &limiter_);
  for (int sound = 0; sound < sound_count; ++sound) {
    auto& [samples, chunk] = effects_[sound];
    samples = art::synthesise(static_cast<Sound>(sound));
    chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                  static_cast<Uint32>(samples.size() * sizeof(float))));
  }
}

// Floats, so that a loud sum reaches the limiter unclipped; SDL converts for the device.
bool Mixer::open_device() {
  const QuietStderr quiet;
  return audio_.is_running() &&
         Mix_OpenAudioDevice(art::sample_rate, AUDIO_F32SYS, 1, buffer_samples, nullptr, 0) == 0;
}

Mixer::~Mixer() {
  if (is_open_) Mix_CloseAudio();
}

void Mixer::start(std::span<const Sound> sounds) {
  if (!is_open_) return;
  std::bitset<sound_count> started;
  for (const Sound sound : sounds) {
    if (!started[sound]) Mix_PlayChannel(-1, effects_[sound].chunk.get(), 0);
    started[sound] = true;
  }
}

}  // namespace stackspell::platform
