/*
 * Turns window events into changes to the view that the caller draws, and into the end of the
 * dialog. The pointer reader sees each event first, and what it does not take is tried as a key,
 * as text or as a loss of focus. Enter or a click on OK closes with the answer as edited, while
 * dismissing puts the default back first.
 */
#include "platform/dialog_box.h"

#include <utility>

#include "platform/characters.h"

namespace stackspell::platform {

// The view copies the default before it is moved from, which relies on view_ being declared first.
DialogBox::DialogBox(std::string_view text, std::optional<std::string> default_answer)
    : view_{.text = std::string(text), .answer = default_answer, .answer_selected = true},
      default_answer_(std::move(default_answer)) {}

void DialogBox::handle(const SDL_Event& event, const WindowShape& shape) {
  if (const auto pointer_event = reader_.read(event, shape)) {
    handle_pointer(*pointer_event);
  } else if (event.type == SDL_KEYDOWN) {
    handle_key(event.key);
  } else if (event.type == SDL_TEXTINPUT && view_.answer) {
    type(event.text.text);
  } else if (is_focus_loss(event)) {
    view_.ok_pressed = false;
  }
}

// OK takes a press and its release, so the press that opened the dialog cannot answer it.
void DialogBox::handle_pointer(const PointerEvent& event) {
  if (event.source == PointerEvent::Source::right_button) return;
  const bool on_ok = art::dialog_ok.contains(event.place);
  if (event.action == PointerEvent::Action::press) view_.ok_pressed = on_ok;
  if (event.action == PointerEvent::Action::release) {
    // Any release clears the pressed look, but one that was dragged off OK does not close.
    if (std::exchange(view_.ok_pressed, false) && on_ok) open_ = false;
  }
}

void DialogBox::handle_key(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // Stands before the repeat check, so that a held Backspace goes on erasing.
  if (code == SDLK_BACKSPACE && view_.answer) erase();
  if (key.repeat != 0) return;  // One long press of Enter must not answer the next dialog too.
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) open_ = false;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) dismiss();
}

void DialogBox::type(std::string_view text) {
  const std::string printable = without_control_characters(text);
  if (printable.empty()) return;
  // With "Ann" selected, typing B leaves "B", and o then makes it "Bo".
  if (std::exchange(view_.answer_selected, false)) view_.answer->clear();
  *view_.answer += printable;
}

void DialogBox::erase() {
  if (std::exchange(view_.answer_selected, false)) view_.answer->clear();
  erase_last_character(*view_.answer);
}

void DialogBox::dismiss() {
  view_.answer = default_answer_;
  open_ = false;
}

}  // namespace stackspell::platform
