#include "platform/framebuffer.h"

#include "art/owned.h"
#include "art/surface.h"
#include "platform/sdl.h"

namespace stackspell::platform {
namespace {

constexpr Uint32 cairo_format = SDL_PIXELFORMAT_XRGB8888;

void paint_on(const SDL_Surface& surface, const Framebuffer::Painter& paint) {
  const art::Surface image{
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface.pixels),
                                          CAIRO_FORMAT_RGB24, surface.w, surface.h, surface.pitch)};
  paint(image.get());
}

/// Cairo paints straight into the memory that the X server shows.
class SurfaceFramebuffer final : public Framebuffer {
 public:
  explicit SurfaceFramebuffer(SDL_Window& window) : window_(window) {}

  bool present(const Painter& paint) override {
    const SDL_Surface* const surface = SDL_GetWindowSurface(&window_);
    if (surface == nullptr) throw_sdl_error("cannot draw in the window");
    paint_on(*surface, paint);
    return SDL_UpdateWindowSurface(&window_) == 0;
  }

 private:
  SDL_Window& window_;
};

/// Cairo paints a texture. On a dense Wayland display a window's surface would be stretched, and
/// only a texture has all the pixels.
class TextureFramebuffer final : public Framebuffer {
 public:
  TextureFramebuffer(SDL_Window& window, Uint32 preferred_flags)
      : renderer_(SDL_CreateRenderer(&window, -1, preferred_flags)) {
    // The software renderer, for one, cannot draw on a 30-bit desktop.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(&window, -1, 0));
    if (!renderer_) throw_sdl_error("cannot draw in the window");
  }

  bool present(const Painter& paint) override {
    fit_texture();
    SDL_Surface* surface = nullptr;
    if (SDL_LockTextureToSurface(texture_.get(), nullptr, &surface) != 0) {
      throw_sdl_error("cannot draw in the window");
    }
    paint_on(*surface, paint);
    SDL_UnlockTexture(texture_.get());

    const bool copied = SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr) == 0;
    SDL_RenderPresent(renderer_.get());
    return copied;
  }

 private:
  void fit_texture() {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    if (size.x == size_.x && size.y == size_.y) return;
    size_ = size;
    texture_.reset(SDL_CreateTexture(renderer_.get(), cairo_format, SDL_TEXTUREACCESS_STREAMING,
                                     size.x, size.y));
  }

  art::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  art::Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  SDL_Point size_{};
};

}  // namespace

std::unique_ptr<Framebuffer> make_framebuffer(SDL_Window& window) {
  if (video_driver() != "x11") return std::make_unique<TextureFramebuffer>(window, 0);

  // X11 takes pixels as they are. Left to itself SDL would pass them through OpenGL, which is slow
  // to load and large.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const SDL_Surface* const surface = SDL_GetWindowSurface(&window);
  if (surface != nullptr && surface->format->format == cairo_format) {
    return std::make_unique<SurfaceFramebuffer>(window);
  }
  return std::make_unique<TextureFramebuffer>(window, SDL_RENDERER_SOFTWARE);
}

}  // namespace stackspell::platform
