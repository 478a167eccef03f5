/*
 * Draws one frame of a belt being tied in front of a medallion, with its name on a plate below.
 * The frame number is turned into three stages that follow one another: the band comes round, the
 * knot is pulled tight while the tails drop, and the tails swing to rest. Every part takes its
 * place from these stages alone, so any frame can be drawn by itself. The master's belt shares the
 * movement but has its own sunburst, bars and star.
 */
#include "art/belts.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "art/motifs.h"
#include "common/belts.h"

namespace stackspell::art {
namespace {

using std::numbers::pi;

// In order of rank from white, because the index is the belt's distance from `spr_WhiteBelt`. The
// last is the master's.
constexpr std::array<Colour, master_rank> cloths{
    colour::white,    Colour{0xF4D03A}, Colour{0xEE8426}, colour::jade,     Colour{0x2F6BC0},
    Colour{0x7B4AA8}, Colour{0xCF3028}, Colour{0x7A4C2C}, Colour{0x1B1C24}, Colour{0xF2BC45}};

constexpr double half_width = 17;
constexpr double band_reach = 148;
constexpr double tail_length = 138;
constexpr Point knot{0, -30};
constexpr double raised_angle = -0.55;  // Of the right tail, from the horizontal.
constexpr double resting_angle = 0.88;
constexpr Rect name_plate{-84, 101, 84, 141};

struct Cloth {
  Colour colour;
  bool is_master;

  [[nodiscard]] Paint thread() const {
    // Dark stitches go on the white, yellow and master cloths, where white ones would hardly show.
    const bool is_pale = is_master || colour == cloths[0] || colour == cloths[1];
    return is_pale ? Paint{colour::ink, 0.35} : Paint{colour::white, 0.45};
  }
};

/// A stitched length of belt along the x axis.
void draw_strip(Pen& pen, const Cloth& cloth, Colour face, double from, double to) {
  pen.rectangle({from, -half_width, to, half_width}, 4).fill_with_rim(face, colour::ink, 2);
  // Both seams stop 7 short of the ends and form one path, so a single stroke draws them.
  for (const double y : {-7.0, 7.0}) pen.line({{from + 7, y}, {to - 7, y}});
  pen.stroke(cloth.thread(), 1.3, 4.5);
}

void draw_tail(Pen& pen, const Cloth& cloth, double angle, double length) {
  const auto turned = pen.at(knot, angle);
  draw_strip(pen, cloth, cloth.colour, 0, length);
  if (!cloth.is_master) return;
  // Measured back from the tip, so the bars keep their place there while the tail grows. At the
  // full length of 138 they begin at 120, 108 and 96.
  for (const double from_end : {18.0, 30.0, 42.0}) {
    pen.rectangle({length - from_end, -half_width, length - from_end + 6, half_width});
  }
  pen.fill(colour::vermilion);
}

void draw_knot(Pen& pen, const Cloth& cloth, double tightness) {
  // A loose knot is half as large again and turned by 1.32 radians; it shrinks and turns to 0.12
  // as it tightens.
  const auto placed = pen.at(knot, 0.12 + 1.2 * (1 - tightness), 1.5 - 0.5 * tightness);
  pen.rectangle(centred(50, 48), 9)
      .fill_with_rim(mix(cloth.colour, colour::white, 0.1), colour::ink, 2);
  if (cloth.is_master) {
    pen.star({0, 1}, 5, 19, 8).fill(colour::vermilion);
  } else {
    pen.line({{-16, -8}, {16, -8}}).line({{-16, 8}, {16, 8}}).stroke(cloth.thread(), 1.3, 4.5);
  }
}

void draw_glory(Pen& pen, double spread, double turn) {
  {
    // Just the rays turn; the disc and its stars are drawn outside this scope and stay upright. At
    // no spread the rays reach 112, the disc's own radius, and so are hidden behind it. At full
    // spread they reach 140.
    const auto turned = pen.at({}, turn);
    pen.star({}, 20, medallion_radius + 28 * spread, medallion_radius - 4).fill(colour::gold);
  }
  pen.circle({}, medallion_radius).fill_with_rim(colour::vermilion, colour::ivory, 2);
  pen.circle({}, medallion_radius - 9).stroke(colour::gold, 2);
  pen.star({0, -80}, 5, 17, 7).star({-38, -72}, 5, 11, 4.6).star({38, -72}, 5, 11, 4.6);
  pen.fill(colour::ivory);
}

/// Many players cannot tell the cloths apart.
void draw_name(Pen& pen, std::string_view name) {
  pen.rectangle(name_plate, name_plate.height() / 2).fill(colour::ink);
  pen.write(name, name_plate.centre(), {.size = 23, .colour = colour::ivory});
}

}  // namespace

void draw_belt(Pen& pen, Image belt, int frame) {
  const Cloth cloth{cloths.at(belt - spr_WhiteBelt), belt == spr_MasterBelt};
  // Starts from -1, so that frame 0 already shows a quarter of the band's way round.
  const double wrapped = progress(frame, -1, 3);
  const double tied = ease(progress(frame, 3, tied_belt_frame));
  const double settled = progress(frame, tied_belt_frame, frame_count(belt) - 1);
  // Two full swings that die away. The sine is 0 at both ends of the stage, so the last frame
  // matches `tied_belt_frame`.
  const double swing = std::sin(settled * 4 * pi) * std::pow(1 - settled, 2);

  if (cloth.is_master) {
    draw_glory(pen, tied, 0.12 * swing);
  } else {
    draw_medallion(pen);
  }
  // Ranks count from 1, while the distance from the white belt counts from 0.
  draw_name(pen, belt_of(belt - spr_WhiteBelt + 1).value().name);
  {
    // The two ends come round from behind and meet in the middle.
    const auto at_waist = pen.at(knot);
    const Colour face = mix(cloth.colour, colour::ink, 0.1);
    draw_strip(pen, cloth, face, -band_reach, -band_reach * (1 - wrapped));
    draw_strip(pen, cloth, face, band_reach * (1 - wrapped), band_reach);
  }
  // Until the ends meet there is nothing to knot.
  if (wrapped < 1) return;

  // Angles grow downward, so the tail falls from above the horizontal to hang below it. Halfway
  // tied it stands at 0.165, with three quarters of its length.
  const double angle = std::lerp(raised_angle, resting_angle, tied) + 0.4 * swing;
  const double length = tail_length * std::lerp(0.5, 1.0, tied);
  draw_tail(pen, cloth, pi - angle, length);
  draw_tail(pen, cloth, angle, length);
  // Comes last, to cover the roots of both tails.
  draw_knot(pen, cloth, tied);
}

}  // namespace stackspell::art
