#include "platform/desktop_scale.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "art/owned.h"
#include "platform/sdl.h"

namespace stackspell::platform {
namespace {

constexpr double usual_dpi = 96;

}  // namespace

// Wayland enlarges a window by itself. X11 only states its scale, in a setting that SDL does not
// pass on.
double desktop_scale() {
  if (video_driver() != "x11") return 1;
  const art::Owned<Display, XCloseDisplay> display{XOpenDisplay(nullptr)};
  const char* setting = display ? XGetDefault(display.get(), "Xft", "dpi") : nullptr;
  int dpi = 0;
  if (setting != nullptr) std::from_chars(setting, setting + std::strlen(setting), dpi);
  return std::max(dpi / usual_dpi, 1.0);
}

}  // namespace stackspell::platform
