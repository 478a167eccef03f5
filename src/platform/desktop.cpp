#include "platform/desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "common/layout.h"
#include "platform/pacer.h"

namespace stackspell::platform {
namespace {

constexpr std::chrono::milliseconds dialog_poll_interval{20};

Pacer::Time now() {
  return std::chrono::steady_clock::now();
}

}  // namespace

void Desktop::run(World& world) {
  // The picture first: a sound device can be slow to open.
  window_.show(world.output().picture);
  mixer_.emplace(log_);

  Pacer frames{frames_per_second};
  Pacer repaints{window_.refresh_rate()};
  while (!is_closed_ && !world.exit_status()) {
    while (const auto event = next_event()) input_.handle(*event, window_.shape());
    if (frames.take_beat(now())) run_frame(world);

    const Picture& picture = world.output().picture;
    Pacer::Time wake = frames.next_beat();
    if (picture.is_moving()) {
      if (repaints.take_beat(now())) {
        const Point pointer_shift = screen.confine(input_.pointer()) - world.pointer();
        window_.show(picture.between_frames(frames.progress(now()), pointer_shift));
        repaints.set_rate(window_.refresh_rate());
      }
      wake = std::min(wake, repaints.next_beat());
    } else {
      window_.show(picture);
    }
    std::this_thread::sleep_until(wake);
  }
}

void Desktop::run_frame(World& world) {
  const Output& output = world.run_frame(input_.next_frame());
  mixer_->start(output.sounds);
  input_.after_frame(output);
}

// Polled, never waited for. On X11 a waiting SDL wakes itself with a message to the window, and if
// that was for the close button the window can be gone when it arrives, which kills the program.
std::optional<SDL_Event> Desktop::next_event() {
  SDL_Event event;
  if (SDL_PollEvent(&event) == 0) return std::nullopt;
  if (event.type == SDL_QUIT) is_closed_ = true;
  window_.handle(event);
  return event;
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

  while (dialog.is_open() && !is_closed_) {
    if (const auto event = next_event()) {
      dialog.handle(*event, window_.shape());
    } else {
      window_.show(so_far.picture, dialog.view());
      std::this_thread::sleep_for(dialog_poll_interval);
    }
  }
  if (dialog.is_open()) dialog.dismiss();
  input_.reset();
}

}  // namespace stackspell::platform
