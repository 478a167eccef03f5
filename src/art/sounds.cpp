#include "art/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>

namespace stackspell::art {
namespace {

using std::numbers::pi;

constexpr double attack_seconds = 0.003;
constexpr double ring_down = 4.5;  // How far a voice has decayed by its end, as an exponent.
constexpr float limiter_recovery = 1 / (0.25F * sample_rate);

enum class Wave : std::uint8_t {
  pure,
  mallet,  // With the high overtone of a struck wooden bar.
  reed,    // Hollow and buzzing.
  noise,   // Muffled above the voice's pitch.
};

/// One struck note: it starts sharply, glides in pitch and dies away.
struct Voice {
  Wave wave;
  double start;  // Seconds, as is the length.
  double length;
  double pitch;      // Hertz.
  double glide = 1;  // The last pitch, as a multiple of the first.
  double gain = 1;
};

struct Recipe {
  double peak;  // Sets the balance: what is heard often, or is shrill, is kept low.
  std::vector<Voice> voices;
};

// Notes of the C major scale.
constexpr double c4 = 261.63;
constexpr double g4 = 392.00;
constexpr double c5 = 523.25;
constexpr double e5 = 659.26;
constexpr double g5 = 783.99;
constexpr double c6 = 1046.50;
constexpr double e6 = 1318.51;

Recipe recipe_of(Sound sound) {
  using enum Wave;
  switch (sound) {
    case snd_Menu:  // A soft click.
      return {0.26, {{mallet, 0, 0.06, 880, 0.8}, {noise, 0, 0.015, 4000, 1, 0.3}}};
    case snd_GoodChoice:  // Two notes up.
      return {0.34, {{mallet, 0, 0.22, g5}, {mallet, 0.08, 0.34, c6}}};
    case snd_RoboHit:  // A buzz that falls away.
      return {0.30, {{reed, 0, 0.14, 311, 0.8}, {reed, 0.1, 0.26, 220, 0.5}}};
    case snd_DeathBell:  // A low bell, with a bell's unruly overtones.
      return {0.48,
              {{pure, 0, 1.9, 98, 1, 0.6},
               {pure, 0, 1.8, 196},
               {pure, 0, 1.4, 233, 1, 0.7},
               {pure, 0, 1.2, 394, 1, 0.6},
               {pure, 0, 0.7, 540, 1, 0.35},
               {pure, 0, 0.4, 823, 1, 0.25}}};
    case snd_Event:  // A fanfare that ends on a chord.
      return {0.44,
              {{mallet, 0, 0.3, g4},
               {mallet, 0.12, 0.3, c5},
               {mallet, 0.24, 0.3, e5},
               {mallet, 0.42, 0.9, g5, 1, 0.7},
               {mallet, 0.42, 0.9, c6, 1, 0.5},
               {reed, 0.42, 0.9, c4, 1, 0.35}}};
    case snd_Thud:  // Wood on wood.
      return {0.46,
              {{pure, 0, 0.14, 190, 0.55},
               {mallet, 0, 0.06, 430, 0.85, 0.6},
               {noise, 0, 0.03, 1600, 1, 0.5}}};
    case snd_Cannon:  // A boom.
      return {0.42, {{noise, 0, 0.42, 1800, 0.06, 1.6}, {pure, 0, 0.34, 120, 0.35}}};
    case snd_Lever:  // A bright pluck; a swept word makes a run of them.
      return {0.22, {{mallet, 0, 0.14, c6, 1.12}, {noise, 0, 0.02, 6000, 1, 0.25}}};
    case snd_Suck:  // A rising figure.
      return {0.38,
              {{pure, 0, 0.5, c4, 4, 0.5},
               {mallet, 0.06, 0.2, c5},
               {mallet, 0.13, 0.2, e5},
               {mallet, 0.2, 0.2, g5},
               {mallet, 0.27, 0.25, c6},
               {mallet, 0.34, 0.4, e6}}};
    case snd_Alert:  // A double beep.
      return {0.26, {{reed, 0, 0.12, 988}, {reed, 0.11, 0.16, 988}}};
  }
  return {};
}

/// Makes a voice's wave, one sample at a time.
class Oscillator {
 public:
  double next(Wave wave, double pitch, double decay) {
    const double step = 2 * pi * pitch / sample_rate;
    angle_ += step;
    switch (wave) {
      case Wave::pure: return std::sin(angle_);
      case Wave::mallet: return std::sin(angle_) + 0.35 * decay * decay * std::sin(4 * angle_);
      case Wave::reed: return std::tanh(2.5 * std::sin(angle_));
      case Wave::noise: {
        const double hiss = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
        muffled_ += (1 - std::exp(-step)) * (hiss - muffled_);
        return 2 * muffled_;
      }
    }
    return 0;
  }

 private:
  double angle_ = 0;
  double muffled_ = 0;
  std::minstd_rand random_;
};

void add_voice(std::vector<float>& samples, const Voice& voice) {
  const auto first = static_cast<std::size_t>(voice.start * sample_rate);
  const auto count = static_cast<std::size_t>(voice.length * sample_rate);
  samples.resize(std::max(samples.size(), first + count));

  const double glide_step = std::pow(voice.glide, 1.0 / static_cast<double>(count));
  const double decay_step = std::exp(-ring_down / static_cast<double>(count));
  const double last_decay = std::exp(-ring_down);
  Oscillator oscillator;
  double pitch = voice.pitch;
  double decay = 1;
  for (std::size_t index = 0; index < count; ++index) {
    pitch *= glide_step;
    decay *= decay_step;
    const double attack =
        std::min(static_cast<double>(index) / (attack_seconds * sample_rate), 1.0);
    const double envelope = attack * (decay - last_decay);
    samples[first + index] +=
        static_cast<float>(voice.gain * envelope * oscillator.next(voice.wave, pitch, decay));
  }
}

}  // namespace

std::vector<float> synthesise(Sound sound) {
  const Recipe recipe = recipe_of(sound);
  std::vector<float> samples;
  for (const Voice& voice : recipe.voices) add_voice(samples, voice);

  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  for (float& sample : samples) sample *= static_cast<float>(recipe.peak) / peak;
  return samples;
}

void Limiter::apply(std::span<float> samples) {
  for (float& sample : samples) {
    gain_ = std::min(gain_ + limiter_recovery, 1.0F);
    if (std::abs(sample) * gain_ > ceiling) gain_ = ceiling / std::abs(sample);
    sample *= gain_;
  }
}

}  // namespace stackspell::art
