/*
 * Opens the game's window at a size that suits the desktop and repaints it when there is something
 * new to show. The events passed to handle() only mark the window stale; show() does the painting,
 * after comparing the picture and dialog with the last ones. The size is asked of SDL afresh in
 * each call of shape(), so nothing here has to be updated after a resize.
 */
#include "platform/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "art/controls.h"
#include "art/surface.h"
#include "common/layout.h"
#include "platform/desktop_scale.h"

namespace stackspell::platform {
namespace {

constexpr int usual_refresh_rate = 60;
constexpr int title_bar_allowance = 40;

/// Where it finds no display, SDL falls back on drivers that show nothing.
bool has_display() {
  const std::string_view driver = video_driver();
  return !driver.empty() && driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// The game's size times the desktop scale, or the fitted area if that scale does not fit. At a
// scale of 2 the title bar is allowed 40 * 2 = 80 units. If SDL cannot tell the bounds, the
// unscaled screen size serves.
Rect opening_size() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
  const double wanted = desktop_scale();
  const art::Viewport fitted{desktop.w, desktop.h - static_cast<int>(title_bar_allowance * wanted)};
  if (fitted.scale() < wanted) return fitted.area();
  return {0, 0, screen.width() * wanted, screen.height() * wanted};
}

void set_icon(SDL_Window& window) {
  constexpr int size = art::icon_size;
  const art::Surface image{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size)};
  const art::Context context{cairo_create(image.get())};
  art::Pen pen{context.get()};
  art::draw_icon(pen);
  // Cairo may hold drawing back, so it must finish before SDL reads the pixels.
  cairo_surface_flush(image.get());

  // Borrows the pixels of `image`, which is declared earlier and so outlives it.
  const art::Owned<SDL_Surface, SDL_FreeSurface> icon{SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(image.get()), size, size, 32,
      cairo_image_surface_get_stride(image.get()), SDL_PIXELFORMAT_ARGB8888)};
  SDL_SetWindowIcon(&window, icon.get());
}

}  // namespace

Window::Window() {
  // The member video_ is built before this body runs, so SDL has already chosen a driver, or
  // failed to.
  if (!has_display()) throw std::runtime_error("no display to open a window on");

  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_EnableScreenSaver();
  SDL_StopTextInput();

  const Rect size = opening_size();
  window_.reset(SDL_CreateWindow("Stackspell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.width()), static_cast<int>(size.height()),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw_sdl_error("cannot open a window");
  set_icon(*window_);
  framebuffer_ = make_framebuffer(*window_);
}

void Window::show(const Picture& picture, const std::optional<art::DialogView>& dialog) {
  if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
    // Makes the first call after the window comes back repaint even an unchanged picture.
    is_stale_ = true;
    return;
  }
  if (!is_stale_ && picture == shown_picture_ && dialog == shown_dialog_) return;

  // If present() returns false the window stays stale, so the next call paints again although the
  // picture is recorded as shown.
  is_stale_ = !framebuffer_->present([&](cairo_surface_t* pixels) {
    renderer_.paint(pixels, picture, dialog ? &*dialog : nullptr);
  });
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
  // At least 1, so that a share of the window can be found by dividing by its size.
  return {.size = {std::max<double>(size.x, 1), std::max<double>(size.y, 1)},
          .viewport = {pixels.x, pixels.y}};
}

int Window::refresh_rate() const {
  // Zeroed, so that a failed query leaves a rate of 0 and the usual 60 is returned.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : usual_refresh_rate;
}

void Window::start_text_input(const Rect& field) const {
  const auto [size, viewport] = shape();
  // SDL takes the field in window units. With 800 units across 1600 pixels the factor is 0.5, so
  // pixel 300 becomes unit 150.
  const double units_per_pixel = size.x / viewport.window().width();
  const Point corner = viewport.to_pixels({field.left, field.top}) * units_per_pixel;
  const Point extent = Point{field.width(), field.height()} * viewport.scale() * units_per_pixel;
  const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y),
                      static_cast<int>(extent.x), static_cast<int>(extent.y)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

}  // namespace stackspell::platform
