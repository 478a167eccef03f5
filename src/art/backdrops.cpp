/*
 * Paints the full-screen picture behind each room, from the back forward: paper first, then two
 * faint hills, then whatever the room itself needs. The room of play gets columns in place of the
 * hills and scenery. Later shapes cover earlier ones, so the order of the calls matters. Result
 * pages get just a heading and an empty dark panel, since their figures are written by other code.
 */
#include "art/backdrops.h"

#include <string_view>

#include "art/motifs.h"
#include "art/pieces.h"
#include "art/props.h"
#include "common/layout.h"

namespace stackspell::art {
namespace {

constexpr Rect canvas = screen.grown(4);  // Past the screen, whose edge may fall within a pixel.
constexpr Point logo_place{middle_x, 218};
constexpr Point emblem_place{middle_x, 420};
constexpr Lettering note{.size = 19, .colour = colour::indigo, .weight = Weight::bold};

// `y` is the level of the ridge and `swell` how far it strays from it; a negative swell turns the
// curve over. With 590 and 50 the ridge starts near 607, is pulled up towards 540, then down
// towards 670, and leaves at 565. The fill is almost transparent, so the paper shows through and
// two hills are darker where they overlap.
void draw_hill(Pen& pen, double y, double swell) {
  pen.move_to({canvas.left, y + swell / 3})
      .curve_to({130, y - swell}, {290, y + 1.6 * swell}, {canvas.right, y - swell / 2})
      .line_to({canvas.right, canvas.bottom})
      .line_to({canvas.left, canvas.bottom})
      .fill({colour::indigo, 0.07});
}

void draw_heading(Pen& pen, std::string_view heading, double y) {
  pen.write(heading, {middle_x, y}, {.size = 34});
}

/// A heading over a dark panel that the room's controller writes on.
void draw_results_panel(Pen& pen, std::string_view heading, double bottom) {
  draw_heading(pen, heading, 60);
  pen.rectangle({22, 104, 458, bottom}, 16).fill(colour::ink);
}

void draw_at(Pen& pen, Point place, void (*draw)(Pen&)) {
  // The result must be kept in a variable: the moved origin lasts as long as this scope, and a
  // temporary would end before `draw` runs.
  const auto placed = pen.at(place);
  draw(pen);
}

void draw_menu_scenery(Pen& pen, Image backdrop) {
  switch (backdrop) {
    case spr_LoadingBackdrop:
      draw_at(pen, logo_place, &draw_logo);
      pen.write("Loading words…", {middle_x, 490}, {.size = 25, .colour = colour::indigo});
      break;
    case spr_StartBackdrop: draw_at(pen, logo_place, &draw_logo); break;
    case spr_OptionsBackdrop:
      draw_tile_row(pen, "OPTIONS", TileState::settled, {middle_x, 160}, 0.9);
      break;
    case spr_HelpBackdrop: draw_columns(pen, caption_height, slide_floor_y); break;
    case spr_ClearPlayerInfoBackdrop:
      draw_heading(pen, "Delete Records", 150);
      pen.write("Right-click, or touch and hold,", {middle_x, 210}, note);
      pen.write("to delete a player or clear the scores.", {middle_x, 236}, note);
      break;
    case spr_PlayerChooseBackdrop:
      draw_heading(pen, "Who is playing?", 140);
      pen.write("A named player keeps records and belts.", {middle_x, 476}, note);
      break;
    case spr_DisplayPlayerBackdrop: draw_results_panel(pen, "Your Records", 294); break;
    case spr_EndTimeBackdrop: draw_results_panel(pen, "Time Mode Results", 260); break;
    case spr_EndLevelBackdrop:
      draw_results_panel(pen, "Level Mode Results", 260);
      draw_at(pen, emblem_place, &draw_well_played);
      break;
    case spr_HighScoresBackdrop:
      draw_results_panel(pen, "High Scores", 260);
      draw_at(pen, emblem_place, &draw_trophy);
      break;
    default: break;  // The credits page brings its own.
  }
}

}  // namespace

void draw_backdrop(Pen& pen, Image backdrop) {
  pen.rectangle(canvas).fill(colour::paper);
  // Leaves before the hills, so the board has nothing but paper and columns.
  if (backdrop == spr_MainBackdrop) {
    draw_columns(pen, canvas.top, floor_y);
    return;
  }
  draw_hill(pen, 590, 50);
  draw_hill(pen, 660, -24);
  draw_menu_scenery(pen, backdrop);
}

}  // namespace stackspell::art
