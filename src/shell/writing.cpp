/*
 * Turns numbers and names into text for the screens and places lines in the middle column.
 */
#include "shell/writing.h"

#include <cmath>
#include <cstddef>
#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>

#include "common/layout.h"

namespace stackspell {
namespace {

constexpr std::size_t longest_shown_name = 512;  // Bytes.
constexpr double line_width = 416;

}  // namespace

std::string number_text(double number) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  // 3 gives "3" and 2.5 gives "2.50", but 2.999 gives "3.00", since the test looks at the value
  // before rounding. The classic locale keeps the decimal point and adds no grouping.
  text << std::fixed << std::setprecision(number == std::floor(number) ? 0 : 2) << number;
  return text.str();
}

std::string name_text(std::string_view name) {
  // The limit counts bytes, not characters; a shorter name is taken whole.
  return std::string(name.substr(0, longest_shown_name));
}

void write_line(Picture& picture, double y, std::string text, Font font, Colour colour) {
  picture.draw(
      {std::move(text), {middle_x, y}, {.font = font, .colour = colour, .width = line_width}});
}

}  // namespace stackspell
