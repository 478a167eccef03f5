/*
 * Cleans typed text and deletes from its end, in whole UTF-8 characters, so that neither edit
 * leaves half of one behind.
 */
#include "platform/characters.h"

#include <pango/pango.h>

#include <vector>

namespace stackspell::platform {
namespace {

bool is_control(gunichar character) {
  const GUnicodeType type = g_unichar_type(character);
  return type == G_UNICODE_CONTROL || type == G_UNICODE_LINE_SEPARATOR ||
         type == G_UNICODE_PARAGRAPH_SEPARATOR;
}

}  // namespace

std::string without_control_characters(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
    const bool is_character = g_unichar_validate(character) != FALSE;
    // A bad byte counts as length 1, so the loop still advances and tries again at the next byte.
    const int length = is_character ? g_unichar_to_utf8(character, nullptr) : 1;
    if (is_character && !is_control(character)) kept += text.substr(0, length);
    text.remove_prefix(length);
  }
  return kept;
}

void erase_last_character(std::string& text) {
  if (text.empty()) return;
  glong start = g_utf8_strlen(text.c_str(), -1);
  // Pango describes the positions between characters, which are one more than the characters.
  std::vector<PangoLogAttr> boundaries(start + 1);
  pango_get_log_attrs(text.c_str(), -1, -1, nullptr, boundaries.data(),
                      static_cast<int>(boundaries.size()));
  // For "e" and a combining accent, start goes from 2 to 1, which is no cursor position, then to
  // 0.
  do {
    --start;
  } while (start > 0 && boundaries[start].is_cursor_position == 0);
  text.resize(g_utf8_offset_to_pointer(text.c_str(), start) - text.c_str());
}

}  // namespace stackspell::platform
