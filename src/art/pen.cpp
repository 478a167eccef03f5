/*
 * Wraps a Cairo context for drawing shapes and Pango for setting text. Calls such as `rectangle`
 * or `star` add to the current path, and a call such as `fill` or `stroke` paints it and uses it
 * up, so several shapes can be chained and painted at once. `at` moves the origin for as long as
 * its scope lasts. Text goes through one layout routine for both measuring and writing, so the two
 * agree.
 */
#include "art/pen.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "common/names.h"

namespace stackspell::art {
namespace {

using std::numbers::pi;

constexpr const char* font_family = "Lato";
constexpr double capital_height = 0.72;  // Of the font's size.
constexpr double line_gap = 0.25;        // Likewise.

// This text, set in whatever font is found, is compared with its known width in Lato to tell how
// far to shrink.
constexpr std::string_view sample_text = "Seven columns. Words both ways.";
constexpr double sample_size = 20;
constexpr double sample_width = 302;  // In Lato Bold, rounded up.

using Layout = Owned<PangoLayout, g_object_unref>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

double channel(Colour colour, int shift) {
  // The shift is 16 for red, 8 for green and 0 for blue, and the result runs from 0 to 1.
  return (colour.rgb >> shift & 0xFF) / 255.0;
}

/// Lays text out unhinted, so that it takes the same room at every scale.
Owned<PangoContext, g_object_unref> make_text_context() {
  Owned<PangoContext, g_object_unref> context{
      pango_font_map_create_context(pango_cairo_font_map_get_default())};
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options{
      cairo_font_options_create()};
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  // With hinted metrics the widths would be rounded to whole pixels, and a line could break
  // differently at another scale.
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_base_dir(context.get(), PANGO_DIRECTION_LTR);
  // Keeps the fractions in glyph positions, for the same reason.
  pango_context_set_round_glyph_positions(context.get(), FALSE);
  return context;
}

Layout set_in_type(std::string_view text, double size, Weight weight) {
  // The layout holds its own reference to the context, so the temporary may go.
  Layout layout{pango_layout_new(make_text_context().get())};

  const Owned<PangoFontDescription, pango_font_description_free> font{pango_font_description_new()};
  pango_font_description_set_family_static(font.get(), font_family);
  pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
  // An absolute size is in drawing units, not points, so the screen's resolution has no part in
  // it.
  pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());

  // Pango expects valid UTF-8, so broken bytes are replaced. An empty view may hold a null
  // pointer, hence the literal. The copy ends in a zero, which the length of -1 below relies on.
  const Owned<gchar, g_free> valid{
      g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text))};
  pango_layout_set_text(layout.get(), valid.get(), -1);
  return layout;
}

Rect extent_of(const Layout& layout) {
  PangoRectangle box;
  // The logical box, not that of the ink, so the height does not depend on which letters the text
  // has.
  pango_layout_get_extents(layout.get(), nullptr, &box);
  return {pango_units_to_double(box.x), pango_units_to_double(box.y),
          pango_units_to_double(box.x + box.width), pango_units_to_double(box.y + box.height)};
}

/// Every place is measured for Lato, so a wider font that stands in for it is set smaller.
double size_of(const Lettering& lettering) {
  static const double fit = [] {
    // Uses `set_in_type` and not `lay_out`, because `lay_out` calls this function and would enter
    // the initialisation of `fit` again before it has finished.
    const Layout sample = set_in_type(sample_text, sample_size, Weight::bold);
    // A font that sets the sample 350 wide gives 0.86, so size 23 becomes about 19.8. A narrower
    // font is not enlarged.
    return std::min(sample_width / extent_of(sample).width(), 1.0);
  }();
  return lettering.size * fit;
}

Layout lay_out(std::string_view text, const Lettering& lettering) {
  Layout layout = set_in_type(text, size_of(lettering), lettering.weight);
  // A line break within the text is shown as a sign and does not start a new line.
  pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
  pango_layout_set_auto_dir(layout.get(), FALSE);  // A name must not turn its whole row around.

  // Without a width Pango neither wraps nor cuts, so a text of any length stays on one line.
  if (lettering.width > 0) {
    pango_layout_set_width(layout.get(), pango_units_from_double(lettering.width));
  }
  if (lettering.overflow == Overflow::wrap) {
    // Breaks between words, and inside one just when it is too long for a line of its own.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_spacing(layout.get(), pango_units_from_double(lettering.size * line_gap));
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  } else {
    // Cutting the start keeps the end in view, which is where typing happens.
    const bool at_start = lettering.overflow == Overflow::cut_start;
    pango_layout_set_ellipsize(layout.get(),
                               at_start ? PANGO_ELLIPSIZE_START : PANGO_ELLIPSIZE_END);
  }
  return layout;
}

/// Whether each glyph is just an outline: no colour emoji, and no sign that Pango makes up itself
/// for a character that has no glyph.
bool has_only_plain_glyphs(const Layout& layout) {
  const auto is_plain = [](const PangoGlyphInfo& info) {
    return info.attr.is_color == 0 && (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0;
  };
  const Owned<PangoLayoutIter, pango_layout_iter_free> runs{pango_layout_get_iter(layout.get())};
  do {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
    // In a do-while loop `continue` goes to the condition, so this still moves on to the next run.
    // An empty text has no glyphs at all and counts as plain.
    if (run == nullptr) continue;  // The end of a line.
    const std::span glyphs(run->glyphs->glyphs, run->glyphs->num_glyphs);
    if (!std::ranges::all_of(glyphs, is_plain)) return false;
  } while (pango_layout_iter_next_run(runs.get()) != FALSE);
  return true;
}

/// The point of the layout that a text's position stands for. The middle of one line is that of
/// its capitals, which is where the eye puts it.
Point anchor_of(const Layout& layout, const Lettering& lettering) {
  const Rect extent = extent_of(layout);
  Point anchor = extent.centre();
  if (lettering.align == Align::left) anchor.x = extent.left;
  if (lettering.align == Align::right) anchor.x = extent.right;
  // Capitals reach 0.72 of the size above the baseline, so their middle is 0.36 above it: 7.2 for
  // size 20. With more lines the middle of the whole block is used.
  if (pango_layout_get_line_count(layout.get()) == 1) {
    const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));
    anchor.y = baseline - size_of(lettering) * capital_height / 2;
  }
  return anchor;
}

}  // namespace

Colour mix(Colour from, Colour to, double share) {
  Colour mixed;
  for (const int shift : {16, 8, 0}) {
    // `share` must lie between 0 and 1, since a level outside that range would spill into the
    // neighbouring channels. Halfway from 0 to 255 is 127.5, which rounds to 128.
    const double level = std::lerp(channel(from, shift), channel(to, shift), share);
    mixed.rgb |= static_cast<std::uint32_t>(std::lround(level * 255)) << shift;
  }
  return mixed;
}

Lettering lettering_of(const TextStyle& style) {
  Lettering lettering{.colour = style.colour, .align = style.align, .width = style.width};
  switch (style.font) {
    // Sizes are fixed by font, and just `font1` changes the weight; the others keep the default.
    case Font::font0: lettering.size = 23; break;
    case Font::font1:
      lettering.size = 20;
      lettering.weight = Weight::bold;
      break;
    case Font::font3: lettering.size = 27; break;
  }
  return lettering;
}

Point measure(std::string_view text, const Lettering& lettering) {
  const Rect extent = extent_of(lay_out(text, lettering));
  return {extent.width(), extent.height()};
}

Pen::Scope Pen::at(Point origin, double angle, double scale) {
  // Saved here and restored when the scope ends. The order of the three steps means that a shape
  // is scaled first, then turned about its own origin, then moved into place. Line widths are
  // scaled too.
  cairo_save(context_);
  cairo_translate(context_, origin.x, origin.y);
  cairo_rotate(context_, angle);
  cairo_scale(context_, scale, scale);
  return Scope{context_};
}

Pen& Pen::rectangle(const Rect& rect, double corner_radius) {
  // The corners of this smaller rectangle are the centres of the four arcs, and Cairo joins one
  // arc to the next with the straight sides. The radius should be at most half the shorter side,
  // or the centres would cross over.
  const Rect inner = rect.grown(-corner_radius);
  cairo_new_sub_path(context_);
  cairo_arc(context_, inner.right, inner.top, corner_radius, -pi / 2, 0);
  cairo_arc(context_, inner.right, inner.bottom, corner_radius, 0, pi / 2);
  cairo_arc(context_, inner.left, inner.bottom, corner_radius, pi / 2, pi);
  cairo_arc(context_, inner.left, inner.top, corner_radius, pi, 3 * pi / 2);
  cairo_close_path(context_);
  return *this;
}

Pen& Pen::circle(Point centre, double radius) {
  arc(centre, radius, 0, 2 * pi);
  cairo_close_path(context_);
  return *this;
}

Pen& Pen::arc(Point centre, double radius, double from_angle, double to_angle) {
  // Without a new sub-path Cairo would draw a line from the last point to the start of the arc,
  // joining shapes that should be apart.
  cairo_new_sub_path(context_);
  cairo_arc(context_, centre.x, centre.y, radius, from_angle, to_angle);
  return *this;
}

Pen& Pen::line(std::initializer_list<Point> points) {
  // The list must not be empty, as its first point is read without a check.
  move_to(*points.begin());
  for (const Point point : points) line_to(point);
  return *this;
}

Pen& Pen::polygon(std::initializer_list<Point> points) {
  line(points);
  cairo_close_path(context_);
  return *this;
}

Pen& Pen::star(Point centre, int points, double outer_radius, double inner_radius) {
  cairo_new_sub_path(context_);
  // Corners alternate between the two radii, starting with a point straight up. Five points make
  // ten corners, 36 degrees apart. The first `line_to` only sets the start, because the new
  // sub-path has no current point.
  for (int corner = 0; corner < 2 * points; ++corner) {
    const double angle = pi * corner / points;
    const double radius = corner % 2 == 0 ? outer_radius : inner_radius;
    line_to(centre + Point{std::sin(angle), -std::cos(angle)} * radius);
  }
  cairo_close_path(context_);
  return *this;
}

Pen& Pen::move_to(Point point) {
  cairo_move_to(context_, point.x, point.y);
  return *this;
}

Pen& Pen::line_to(Point point) {
  cairo_line_to(context_, point.x, point.y);
  return *this;
}

Pen& Pen::curve_to(Point first_control, Point second_control, Point end) {
  cairo_curve_to(context_, first_control.x, first_control.y, second_control.x, second_control.y,
                 end.x, end.y);
  return *this;
}

void Pen::use(Paint paint) {
  cairo_set_source_rgba(context_, channel(paint.colour, 16), channel(paint.colour, 8),
                        channel(paint.colour, 0), paint.alpha);
}

void Pen::fill(Paint paint) {
  use(paint);
  cairo_fill(context_);
}

void Pen::fill_fading_upward(Paint paint, const Rect& rect) {
  // The rectangle sets just where the fade begins and ends: clear at its top, full at its bottom.
  // The shape that is filled is the path built before this call.
  const Pattern fade{cairo_pattern_create_linear(0, rect.top, 0, rect.bottom)};
  for (const double stop : {0.0, 1.0}) {
    cairo_pattern_add_color_stop_rgba(fade.get(), stop, channel(paint.colour, 16),
                                      channel(paint.colour, 8), channel(paint.colour, 0),
                                      paint.alpha * stop);
  }
  // The context takes its own reference, so `fade` may be released on return.
  cairo_set_source(context_, fade.get());
  cairo_fill(context_);
}

void Pen::prepare_stroke(Paint paint, double width, double dash) {
  use(paint);
  cairo_set_line_width(context_, width);
  cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
  // One length serves for both the dashes and the gaps. A count of 0 gives a solid line and also
  // clears the dash of an earlier stroke. Round ends add to each dash: 4.5 at width 1.3 shows as
  // 5.8, with gaps of 3.2.
  cairo_set_dash(context_, &dash, dash > 0 ? 1 : 0, 0);
}

void Pen::fill_with_rim(Paint paint, Paint rim, double rim_width) {
  // A stroke lies half inside the outline, and the fill then covers that half. Twice the width
  // therefore leaves `rim_width` in view outside the shape. The path has to be preserved, or there
  // would be nothing left to fill.
  prepare_stroke(rim, 2 * rim_width, 0);
  cairo_stroke_preserve(context_);
  fill(paint);
}

void Pen::stroke(Paint paint, double width, double dash) {
  prepare_stroke(paint, width, dash);
  cairo_stroke(context_);
}

void Pen::clip() {
  // Without smoothing the clip's edge falls on whole pixels, so none are partly covered. The
  // setting is put back at once, for later shapes. A clip can only be narrowed, and lasts until
  // the state saved by `at` is restored.
  cairo_set_antialias(context_, CAIRO_ANTIALIAS_NONE);
  cairo_clip(context_);
  cairo_set_antialias(context_, CAIRO_ANTIALIAS_DEFAULT);
}

// Plain glyphs are filled as a path: Cairo would put each on a whole pixel, which spaces words
// unevenly and makes the letter of a gliding tile wobble.
void Pen::write(std::string_view text, Point position, const Lettering& lettering) {
  const Layout layout = lay_out(text, lettering);
  use(lettering.colour);
  // Pango draws from the layout's upper left corner, so the anchor's offset is taken away to bring
  // the anchor to `position`.
  move_to(position - anchor_of(layout, lettering));
  if (has_only_plain_glyphs(layout)) {
    pango_cairo_layout_path(context_, layout.get());
    cairo_fill(context_);
  } else {
    pango_cairo_show_layout(context_, layout.get());
    // Drops the point left by `move_to`, as `cairo_fill` does in the other branch, so that the
    // next shape starts from an empty path.
    cairo_new_path(context_);
  }
}

}  // namespace stackspell::art
