#include "platform/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "art/controls.h"
#include "art/surface.h"
#include "common/layout.h"

namespace stackspell::platform {
namespace {

using SdlSurface = art::Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int usual_refresh_rate = 60;
constexpr int title_bar_allowance = 40;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

std::string_view video_driver() {
  const char* name = SDL_GetCurrentVideoDriver();
  return name == nullptr ? "" : name;
}

/// Where it finds no display, SDL falls back on drivers that show nothing.
bool has_display() {
  const std::string_view driver = video_driver();
  return !driver.empty() && driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

Rect opening_size() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
  const art::Viewport fitted{desktop.w, desktop.h - title_bar_allowance};
  return fitted.scale() < 1 ? fitted.area() : screen;
}

/// Lets Cairo draw on the pixels of a surface of four bytes a pixel.
art::Surface for_cairo(SDL_Surface& surface, cairo_format_t format) {
  return art::Surface{cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(surface.pixels), format, surface.w, surface.h, surface.pitch)};
}

SdlSurface make_surface(int width, int height, Uint32 format) {
  SdlSurface surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)};
  if (!surface) fail("cannot make an image");
  return surface;
}

}  // namespace

Window::Window() {
  if (!has_display()) throw std::runtime_error("no display to open a window on");

  // X11 takes pixels as they are. Left to itself SDL would pass them through OpenGL, which is slow
  // to load and large. Wayland has no other way.
  if (video_driver() == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_EnableScreenSaver();
  SDL_StopTextInput();

  const Rect size = opening_size();
  window_.reset(SDL_CreateWindow("Stackspell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.width()), static_cast<int>(size.height()),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open a window");
  set_icon();
}

void Window::set_icon() {
  const SdlSurface icon = make_surface(art::icon_size, art::icon_size, SDL_PIXELFORMAT_ARGB8888);
  {
    const art::Surface pixels = for_cairo(*icon, CAIRO_FORMAT_ARGB32);
    const art::Context context{cairo_create(pixels.get())};
    art::Pen pen{context.get()};
    art::draw_icon(pen);
  }
  SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::show(const Picture& picture, const std::optional<art::DialogView>& dialog) {
  if (!is_stale_ && picture == shown_picture_ && dialog == shown_dialog_) return;

  SDL_Surface* const surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) fail("cannot draw in the window");
  const art::DialogView* const dialog_view = dialog ? &*dialog : nullptr;
  if (surface->format->format == SDL_PIXELFORMAT_XRGB8888) {
    renderer_.paint(for_cairo(*surface, CAIRO_FORMAT_RGB24).get(), picture, dialog_view);
  } else {
    const SdlSurface copy = make_surface(surface->w, surface->h, SDL_PIXELFORMAT_XRGB8888);
    renderer_.paint(for_cairo(*copy, CAIRO_FORMAT_RGB24).get(), picture, dialog_view);
    SDL_BlitSurface(copy.get(), nullptr, surface, nullptr);
  }

  // This fails when a resize has just come in, and the next call then paints at the new size.
  is_stale_ = SDL_UpdateWindowSurface(window_.get()) != 0;
  shown_picture_ = picture;
  shown_dialog_ = dialog;
}

void Window::handle(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  const Uint8 change = event.window.event;
  if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) is_stale_ = true;
}

WindowShape Window::shape() const {
  SDL_Point size;
  SDL_Point pixels;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
  return {.size = {std::max<double>(size.x, 1), std::max<double>(size.y, 1)},
          .viewport = {pixels.x, pixels.y}};
}

int Window::refresh_rate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : usual_refresh_rate;
}

void Window::start_text_input(const Rect& field) const {
  const auto [size, viewport] = shape();
  const double units_per_pixel = size.x / viewport.window().width();
  const Point corner = viewport.to_pixels({field.left, field.top}) * units_per_pixel;
  const Point extent = Point{field.width(), field.height()} * viewport.scale() * units_per_pixel;
  const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y),
                      static_cast<int>(extent.x), static_cast<int>(extent.y)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

}  // namespace stackspell::platform
