/*
 * Draws the larger fixtures of the menus, the quit question and the window's icon from the shared
 * tiles, slabs and lettering. The banner and the switch are placed around the pen's origin, so the
 * caller moves the pen to them. The credits and the quit question use screen coordinates and
 * expect the origin at the screen's corner. Nothing is kept between calls: what varies, such as
 * the state of the switch, comes in as an argument.
 */
#include "art/controls.h"

#include <array>
#include <string_view>

#include "art/motifs.h"
#include "common/layout.h"

namespace stackspell::art {

void draw_banner(Pen& pen) {
  const Point centre = banner_outline.centre();
  pen.rectangle(banner_outline, 8).fill(colour::ink);
  pen.write("STACKSPELL", centre + Point{0, -9}, {.size = 18, .colour = colour::ivory});
  pen.write("Seven columns. Words both ways.", centre + Point{0, 11},
            {.size = 13, .colour = colour::gold, .weight = Weight::bold});
  draw_tile(pen, 'S', TileState::falling, centre + Point{-132, 0}, -0.14, 0.52);
  draw_tile(pen, 'P', TileState::falling, centre + Point{132, 0}, 0.14, 0.52);
}

void draw_sound_switch(Pen& pen, bool on) {
  constexpr Rect track{30, -24, 132, 24};
  pen.rectangle(sound_switch.grown(-2), 14).fill_with_rim(colour::ivory, colour::sand, 2);
  pen.write("Sound effects", {-130, 0}, {.size = 23, .align = Align::left});

  // The radius is half the track's height, which makes its ends round.
  pen.rectangle(track, 24).fill(on ? colour::jade : mix(colour::ink, colour::paper, 0.35));
  // The knob sits at 108 when on and 54 when off, and the word takes the end that it leaves free.
  pen.circle({on ? track.right - 24 : track.left + 24, 0}, 19).fill(colour::ivory);
  pen.write(on ? "ON" : "OFF", {on ? track.left + 33 : track.right - 31, 0},
            {.size = 18, .colour = colour::white});
}

void draw_credits(Pen& pen) {
  struct Credit {
    std::string_view role;
    std::string_view names;
  };
  constexpr std::array<Credit, 4> credits{{
      {"GAME, ART AND SOUND", "Stackspell"},
      {"LIBRARIES", "SDL2, SDL2_mixer, Cairo, Pango"},
      {"FONT", "Lato, by Łukasz Dziedzic"},
      {"WORDS", "SCOWL, by Kevin Atkinson"},
  }};

  draw_tile_row(pen, "CREDITS", TileState::settled, {middle_x, 96}, 0.9);
  pen.rectangle({30, 160, 450, 530}, 16).fill(colour::ink);
  double y = 204;
  for (const Credit& credit : credits) {
    pen.write(credit.role, {middle_x, y}, {.size = 14, .colour = colour::gold});
    pen.write(credit.names, {middle_x, y + 28}, {.size = 23, .colour = colour::ivory});
    // The roles stand at 204, 288, 372 and 456, each with its names 28 below. The last names at
    // 484 still fit on the panel, which ends at 530; another entry would not.
    y += 84;
  }
  pen.write("Tap to go back", {middle_x, 572}, {.size = 20, .colour = colour::indigo});
}

void draw_quit_question(Pen& pen) {
  // The veil is thin because play goes on behind it.
  pen.rectangle(screen.grown(1)).fill({colour::ink, 0.4});
  draw_slab(pen, {24, 196, 456, 448}, colour::paper, 18);
  pen.write("Quit this game?", {middle_x, 256}, {.size = 34});
  pen.write("It won’t count. Play goes on meanwhile.", {middle_x, 304},
            {.size = 19, .colour = colour::indigo, .weight = Weight::bold});
}

void draw_icon(Pen& pen) {
  constexpr double middle = icon_size / 2.0;
  draw_tile(pen, 'S', TileState::settled, {middle, middle}, 0,
            static_cast<double>(icon_size) / cell);
}

}  // namespace stackspell::art
