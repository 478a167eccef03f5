#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "art/dialog.h"
#include "platform/pointer_reader.h"

namespace stackspell::platform {

/// How a message box or a prompt answers the window's events.
class DialogBox {
 public:
  /// A prompt if it has a default answer, which begins selected.
  explicit DialogBox(std::string_view text, std::optional<std::string> default_answer = {});

  void handle(const SDL_Event& event, const WindowShape& shape);
  void dismiss();

  [[nodiscard]] bool is_open() const { return open_; }
  /// Once closed, its answer is what was accepted, or the default if it was dismissed.
  [[nodiscard]] const art::DialogView& view() const { return view_; }

 private:
  void handle_pointer(const PointerEvent& event);
  void handle_key(const SDL_KeyboardEvent& key);
  void type(std::string_view text);
  void erase();

  art::DialogView view_;
  std::optional<std::string> default_answer_;
  PointerReader reader_;
  bool open_ = true;
};

}  // namespace stackspell::platform
