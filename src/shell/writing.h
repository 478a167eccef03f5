#pragma once

#include <string>
#include <string_view>

#include "common/names.h"
#include "common/palette.h"
#include "engine/picture.h"

// How the shell's screens write their texts.
namespace stackspell {

/// A whole number without decimals, any other with two.
[[nodiscard]] std::string number_text(double number);

/// As much of a name as any screen has room for. A file can hold one of any length.
[[nodiscard]] std::string name_text(std::string_view name);

/// Writes one line, centred, that keeps within a results panel.
void write_line(Picture& picture, double y, std::string text, Font font,
                Colour colour = colour::white);

}  // namespace stackspell
