#pragma once

#include <optional>
#include <string>

#include "art/pen.h"
#include "engine/geometry.h"

namespace stackspell::art {

/// What a message box or a prompt shows.
struct DialogView {
  std::string text;
  std::optional<std::string> answer;  ///< Only a prompt has one.
  bool answer_selected = false;
  bool ok_pressed = false;

  friend bool operator==(const DialogView&, const DialogView&) = default;
};

// A dialog grows upward from its button, which is always in the same place.
inline constexpr Rect dialog_ok = centred(150, 52).moved({240, 440});
inline constexpr Rect dialog_field{70, 338, 410, 392};

/// Dims the whole screen and draws the dialog on it.
void draw_dialog(Pen& pen, const DialogView& dialog);

}  // namespace stackspell::art
