#pragma once

#include <string>
#include <string_view>

// Editing text in UTF-8.
namespace stackspell::platform {

/// Also without line and paragraph separators, and without bytes that are no character at all.
[[nodiscard]] std::string without_control_characters(std::string_view text);

/// Erases one character as a reader sees it: a letter goes together with its accents.
void erase_last_character(std::string& text);

}  // namespace stackspell::platform
