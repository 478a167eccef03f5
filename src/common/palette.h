/*
 * Names the colours as compile-time constants, each written as 0xRRGGBB; being inline, they stay
 * one object apiece however many sources include them.
 */
#pragma once

#include "engine/picture.h"

namespace stackspell::colour {

inline constexpr Colour paper{0xF6EFE0};
inline constexpr Colour ink{0x22263A};
inline constexpr Colour indigo{0x2F4B7C};
inline constexpr Colour ivory{0xFFFDF6};
inline constexpr Colour vermilion{0xD9482B};
inline constexpr Colour jade{0x2E8B6A};
inline constexpr Colour gold{0xE5A83B};
inline constexpr Colour sand{0xE6D8B8};

inline constexpr Colour white{0xFFFFFF};
inline constexpr Colour red{0xFF0000};
inline constexpr Colour dark_red{0x800000};

}  // namespace stackspell::colour
