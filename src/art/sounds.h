#pragma once

#include <span>
#include <vector>

#include "common/names.h"

namespace stackspell::art {

inline constexpr int sample_rate = 44100;

/// The effect's samples: mono, within -1 to 1, and beginning and ending in silence.
[[nodiscard]] std::vector<float> synthesise(Sound sound);

/// Turns a mix down the instant it would pass `ceiling`, and back up gently.
class Limiter {
 public:
  static constexpr float ceiling = 0.9F;

  void apply(std::span<float> samples);

 private:
  float gain_ = 1;
};

}  // namespace stackspell::art
