#pragma once

#include <cstdint>
#include <string_view>

namespace stackspell {

/// The links of the loading chain, in order, each named for its range of initials.
enum Slice : std::uint8_t { DictAC, DictDG, DictHM, DictNR, DictST, DictUZ };

/// The slice's words in ascending order, each followed by a line feed.
[[nodiscard]] std::string_view words_of(Slice slice);

}  // namespace stackspell
