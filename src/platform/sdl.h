#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace stackspell::platform {

/// Throws std::runtime_error with `what` and SDL's reason.
[[noreturn]] void throw_sdl_error(const std::string& what);

/// Empty if none is running.
[[nodiscard]] std::string_view video_driver();

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  [[nodiscard]] bool is_running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_ = false;
};

/// Silences stderr while it lives. The drivers that SDL tries one after another each complain there
/// of a device that is missing; the game says it once, in its own words.
class QuietStderr {
 public:
  QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr();

 private:
  int saved_;
};

}  // namespace stackspell::platform
