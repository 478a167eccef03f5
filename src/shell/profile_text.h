#pragma once

#include <string>
#include <string_view>

#include "common/profile.h"

// The contents of the two profile files: one number, or one name, on each line.
namespace stackspell {

[[nodiscard]] std::string to_text(const Profile::Numbers& numbers);
[[nodiscard]] std::string to_text(const Profile::Names& names);

/// Takes from `text`, whatever its bytes, every value that it holds and leaves the others as they
/// are. Returns whether the text was whole. Extra lines are ignored.
[[nodiscard]] bool from_text(std::string_view text, Profile::Numbers& numbers);
[[nodiscard]] bool from_text(std::string_view text, Profile::Names& names);

}  // namespace stackspell
