#include "platform/desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "common/layout.h"

namespace stackspell::platform {
namespace {

Pacer::Time now() {
  return std::chrono::steady_clock::now();
}

}  // namespace

int Desktop::run(World& world) {
  // The picture first: a sound device can be slow to open.
  window_.show(world.output().picture);
  mixer_.emplace(log_);

  Pacer frames{frames_per_second};
  Pacer repaints{window_.refresh_rate()};
  while (!is_closed_) {
    if (frames.take_beat(now())) run_frame(world);
    if (world.exit_status()) break;

    const Picture& picture = world.output().picture;
    if (picture.is_moving()) {
      if (repaints.take_beat(now())) {
        const Point pointer_shift = screen.confine(input_.pointer()) - world.pointer();
        window_.show(picture.between_frames(frames.progress(now()), pointer_shift));
        repaints.set_rate(window_.refresh_rate());
      }
      handle_events_until(std::min(frames.next_beat(), repaints.next_beat()));
    } else {
      window_.show(picture);
      handle_events_until(frames.next_beat());
    }
  }
  return world.exit_status().value_or(EXIT_SUCCESS);
}

void Desktop::run_frame(World& world) {
  const Output& output = world.run_frame(input_.next_frame());
  mixer_->start(output.sounds);
  if (output.room_changed) input_.on_room_changed();
}

void Desktop::handle_events_until(Pacer::Time deadline) {
  SDL_Event event;
  while (!is_closed_) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - now()).count();
    if (SDL_WaitEventTimeout(&event, std::max(static_cast<int>(wait), 0)) == 0) return;
    handle_window_event(event);
    input_.handle(event, window_.shape());
  }
}

void Desktop::handle_window_event(const SDL_Event& event) {
  if (event.type == SDL_QUIT) is_closed_ = true;
  window_.handle(event);
}

void Desktop::show_message(const Output& so_far, std::string_view message) {
  DialogBox dialog{message};
  run_dialog(so_far, dialog);
}

std::string Desktop::prompt(const Output& so_far, std::string_view question,
                            std::string_view default_answer) {
  DialogBox dialog{question, std::string(default_answer)};
  window_.start_text_input(art::dialog_field);
  run_dialog(so_far, dialog);
  SDL_StopTextInput();
  return dialog.view().answer.value();
}

// Closing the window only dismisses the dialog, so that its handler can finish, and save.
void Desktop::run_dialog(const Output& so_far, DialogBox& dialog) {
  if (mixer_) mixer_->start(so_far.sounds);

  SDL_Event event;
  while (dialog.is_open() && !is_closed_) {
    window_.show(so_far.picture, dialog.view());
    if (SDL_WaitEvent(&event) == 0) break;
    handle_window_event(event);
    dialog.handle(event, window_.shape());
  }
  if (dialog.is_open()) dialog.dismiss();
  input_.reset();
}

}  // namespace stackspell::platform
