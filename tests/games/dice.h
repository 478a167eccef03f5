#pragma once

#include <random>

#include "engine/geometry.h"

namespace stackspell {

/// Random choices that a seed repeats on every system.
class Dice {
 public:
  explicit Dice(unsigned seed) : random_(seed) {}

  int below(int bound) { return static_cast<int>(random_() % bound); }
  bool one_in(int chances) { return below(chances) == 0; }
  /// On the screen, or up to 100 pixels off it.
  Point anywhere() { return {below(6800) / 10.0 - 100, below(9500) / 10.0 - 100}; }

 private:
  std::mt19937 random_;
};

}  // namespace stackspell
