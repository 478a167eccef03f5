#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/output.h"

namespace stackspell {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Whole seconds since the year began, in local time.
  [[nodiscard]] virtual std::uint32_t second_of_year() const = 0;
};

/// Modal dialogs: a call returns when the player has answered, and no frame runs meanwhile.
/// `so_far` is the last picture, to stand behind the dialog, and the sounds that are due.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual void show_message(const Output& so_far, std::string_view message) = 0;

  /// The answer holds no control character. A dismissed prompt returns `default_answer`.
  [[nodiscard]] virtual std::string prompt(const Output& so_far, std::string_view question,
                                           std::string_view default_answer) = 0;
};

/// What the engine asks of the outside world.
struct Services {
  const Clock& clock;
  Dialogs& dialogs;
};

}  // namespace stackspell
