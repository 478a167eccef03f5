#pragma once

#include <array>

namespace stackspell {

inline constexpr int letter_count = 26;

/// 0 for 'A' to 25 for 'Z'; also the letter's frame in the images of tiles.
[[nodiscard]] constexpr int letter_index(char letter) {
  return letter - 'A';
}

[[nodiscard]] constexpr int letter_value(char letter) {
  // clang-format off
  constexpr std::array<int, letter_count> values{
  //  A  B  C  D  E  F  G  H  I  J  K  L  M  N  O  P   Q  R  S  T  U  V  W  X  Y   Z
      1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};
  // clang-format on
  return values.at(letter_index(letter));
}

}  // namespace stackspell
