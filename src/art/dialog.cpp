/*
 * Draws a message box or prompt from the bottom up. The button and the answer field have fixed
 * places, so the text is measured first and the panel's top rises to make room for it. Measuring
 * and writing must use the same lettering, or the text would not sit where room was made. The veil
 * comes first, then the panel, then what stands on it.
 */
#include "art/dialog.h"

#include <algorithm>

#include "art/motifs.h"
#include "common/layout.h"

namespace stackspell::art {
namespace {

constexpr double padding = 26;
constexpr double field_padding = 16;
constexpr double widest_line = 352;
constexpr double narrowest_wrap = 256;
constexpr Lettering answer_lettering{.size = 24,
                                     .weight = Weight::bold,
                                     .align = Align::left,
                                     .width = dialog_field.width() - 2 * field_padding,
                                     .overflow = Overflow::cut_start};

/// A text that needs two lines is wrapped narrower, so that no word is left alone on the second.
Lettering lettering_for(const std::string& text) {
  Lettering lettering{.size = 23, .overflow = Overflow::wrap};
  const double length = measure(text, lettering).x;
  // The length is that of the text on one line. At 400 the wrap is 256, the least allowed; at 500
  // it is 300; from about 587 it stays at 352.
  if (length > widest_line) lettering.width = std::clamp(0.6 * length, narrowest_wrap, widest_line);
  return lettering;
}

void draw_field(Pen& pen, const std::string& answer, bool selected) {
  pen.rectangle(dialog_field, 10).fill_with_rim(colour::ivory, colour::indigo, 2);

  const Point start{dialog_field.left + field_padding, dialog_field.centre().y};
  // Measured with the width limit in force, so the cursor stays in the field even when a long
  // answer is cut.
  const double end = start.x + measure(answer, answer_lettering).x;
  // A selected answer has a highlight in place of the cursor. It goes under the text, which is
  // written last.
  if (selected) {
    pen.rectangle({start.x - 4, start.y - 16, end + 4, start.y + 17}, 4).fill({colour::gold, 0.55});
  } else {
    pen.line({{end + 2, start.y - 14}, {end + 2, start.y + 14}}).stroke(colour::vermilion, 2);
  }
  pen.write(answer, start, answer_lettering);
}

}  // namespace

void draw_dialog(Pen& pen, const DialogView& dialog) {
  const Lettering text_lettering = lettering_for(dialog.text);
  const double text_height = measure(dialog.text, text_lettering).y;
  // The text ends 22 above whatever comes next: at 316 above the field of a prompt, at 392 above
  // the button of a message.
  const double text_bottom = (dialog.answer ? dialog_field.top : dialog_ok.top) - 22;

  pen.rectangle(screen.grown(4)).fill({colour::ink, 0.55});
  // The extra 4 at the bottom is taken up by the slab's darker edge, so the face keeps its full
  // padding below the button.
  draw_slab(pen, {40, text_bottom - text_height - padding, 440, dialog_ok.bottom + padding + 4},
            colour::paper, 18);
  pen.write(dialog.text, {middle_x, text_bottom - text_height / 2}, text_lettering);
  if (dialog.answer) draw_field(pen, *dialog.answer, dialog.answer_selected);
  draw_button(pen, dialog_ok, dialog.ok_pressed ? shade(colour::indigo) : colour::indigo, "OK");
}

}  // namespace stackspell::art
