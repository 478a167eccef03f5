#pragma once

#include <cstdint>

namespace stackspell {

// The engine passes these around without knowing what they hold. The game defines them.
enum Room : std::uint8_t;  // Numbered in room order.
enum Image : std::uint8_t;
enum Sound : std::uint8_t;
enum class Font : std::uint8_t;
enum class Layer : std::uint8_t;  // Numbered from back to front.
struct GameState;

}  // namespace stackspell
