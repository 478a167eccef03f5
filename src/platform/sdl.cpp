/*
 * Turns SDL's C calls into exceptions, views and guards that undo in their destructors what their
 * constructors did.
 */
#include "platform/sdl.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace stackspell::platform {

void throw_sdl_error(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

std::string_view video_driver() {
  const char* name = SDL_GetCurrentVideoDriver();
  return name == nullptr ? "" : name;
}

Subsystem::Subsystem(Uint32 flag) : flag_(flag) {
  // Lives to the end of this constructor, so it covers the drivers being tried.
  const QuietStderr quiet;
  running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (running_) SDL_QuitSubSystem(flag_);
}

QuietStderr::QuietStderr() : saved_(dup(STDERR_FILENO)) {
  if (saved_ < 0) return;
  if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
}

QuietStderr::~QuietStderr() {
  // Negative if dup failed; stderr was then left alone and needs no restoring.
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace stackspell::platform
