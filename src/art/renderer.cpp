/*
 * Paints a picture onto an image surface: margins first, then sprites and texts merged by layer
 * within a clip, then the dialog. Sprites and texts are pressed from stamps in a cache, whose
 * scale must be set before a stamp is asked for.
 */
#include "art/renderer.h"

#include <cmath>

#include "art/pen.h"
#include "art/slides.h"
#include "common/names.h"

namespace stackspell::art {
namespace {

void add_rectangle(cairo_t* context, const Rect& rect) {
  cairo_rectangle(context, rect.left, rect.top, rect.width(), rect.height());
}

// Under the even-odd rule the area counts twice and stays unpainted. The winding rule is put back
// because later drawing shares this context, and overlapping shapes would otherwise leave holes.
void paint_margins(cairo_t* context, const Viewport& viewport) {
  add_rectangle(context, viewport.window());
  add_rectangle(context, viewport.area());
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
  Pen{context}.fill(colour::ink);
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
}

void press(cairo_t* context, const Stamp& stamp, Point pixel) {
  const Point corner = pixel + stamp.corner;
  cairo_set_source_surface(context, stamp.surface.get(), corner.x, corner.y);
  cairo_paint(context);
}

}  // namespace

void Renderer::paint(cairo_surface_t* target, const Picture& picture, const DialogView* dialog) {
  const Viewport viewport{cairo_image_surface_get_width(target),
                          cairo_image_surface_get_height(target)};
  stamps_.set_scale(viewport.scale());

  const Context context{cairo_create(target)};
  paint_margins(context.get(), viewport);
  add_rectangle(context.get(), viewport.area());
  cairo_clip(context.get());

  paint_picture(context.get(), viewport, picture);
  if (dialog != nullptr) {
    Pen pen{context.get()};
    const auto on_screen = pen.at(viewport.to_pixels({}), 0, viewport.scale());
    draw_dialog(pen, *dialog);
  }
  cairo_surface_flush(target);
}

// A text waits until a sprite of a higher layer comes, so within one layer texts lie over sprites.
// A slide is painted as a picture of its own over the whole viewport, whatever its sprite's
// position.
void Renderer::paint_picture(cairo_t* context, const Viewport& viewport, const Picture& picture) {
  auto text = picture.texts().begin();
  const auto paint_next_text = [&] {
    press(context, stamps_.stamp_of(*text++), viewport.to_pixels({}));
  };
  for (const Sprite& sprite : picture.sprites()) {
    while (text != picture.texts().end() && text->style.layer < sprite.layer) paint_next_text();
    if (is_slide(sprite.image)) {
      paint_picture(context, viewport, compose_slide(sprite.image, sprite.frame));
    } else {
      paint_sprite(context, viewport, sprite);
    }
  }
  while (text != picture.texts().end()) paint_next_text();
}

void Renderer::paint_sprite(cairo_t* context, const Viewport& viewport, const Sprite& sprite) {
  constexpr int steps = StampCache::steps_per_pixel;
  const Point exact = viewport.to_pixels(sprite.position);
  // Snapping limits how many variants of a pose are needed. With 4 steps, a y of 10.3 becomes
  // pixel 10 lowered by 1 step, and 10.9 becomes pixel 11 lowered by 0.
  const double y = std::round(exact.y * steps) / steps;
  const Point pixel{std::round(exact.x), std::floor(y)};
  const int steps_lowered = static_cast<int>((y - pixel.y) * steps);
  press(context, stamps_.stamp_of(StampCache::Pose{sprite.image, sprite.frame, steps_lowered}),
        pixel);
}

}  // namespace stackspell::art
