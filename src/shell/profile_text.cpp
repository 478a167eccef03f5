#include "shell/profile_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace stackspell {
namespace {

constexpr std::string_view blanks = " \t";
constexpr std::size_t longest_number = 400;  // The smallest doubles take over 320 digits.

/// Takes the first line off `text`, without its LF or CRLF.
std::string_view take_line(std::string_view& text) {
  std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

/// Returns whether the line holds a finite number and nothing else. A number with something after
/// it is still taken.
bool read_number(std::string_view line, double& number) {
  line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
  if (line.starts_with('+')) line.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc{} || !std::isfinite(value)) return false;

  number = value;
  return line.find_first_not_of(blanks, end - line.data()) == std::string_view::npos;
}

}  // namespace

std::string to_text(const Profile::Numbers& numbers) {
  std::string text;
  std::array<char, longest_number> digits{};
  for (const double number : numbers) {
    char* const first = digits.data();
    text.append(first,
                std::to_chars(first, first + digits.size(), number, std::chars_format::fixed).ptr);
    text += '\n';
  }
  return text;
}

std::string to_text(const Profile::Names& names) {
  std::string text;
  for (const std::string& name : names) text += name + '\n';
  return text;
}

bool from_text(std::string_view text, Profile::Numbers& numbers) {
  bool whole = true;
  for (double& number : numbers) {
    if (!read_number(take_line(text), number)) whole = false;
  }
  return whole;
}

bool from_text(std::string_view text, Profile::Names& names) {
  for (std::string& name : names) {
    if (text.empty()) return false;
    name = take_line(text);
  }
  return true;
}

}  // namespace stackspell
