#include "common/names.h"

#include <array>

#include "common/letters.h"

namespace stackspell {
namespace {

constexpr int blast_frames = 10;  // A third of a second.
constexpr int fuse_frames = 6;
constexpr int warning_pulse_frames = 20;  // One and a half pulses a second.
constexpr int belt_frames = 36;

// A slide stays up for exactly one run of its animation.
constexpr std::array<int, slide_count> slide_frames{64,  160, 98,  86,  65, 55,
                                                    106, 129, 143, 192, 162};

}  // namespace

int frame_count(Image image) {
  if (is_slide(image)) return slide_frames[image - spr_Tutorial1];
  if (is_belt(image)) return belt_frames;

  switch (image) {
    case spr_Letter:
    case spr_SolidLetter: return letter_count;
    case spr_Bomb: return fuse_frames;
    case spr_BlockExplosion: return blast_frames;
    case spr_Floor1Hot:
    case spr_Floor2Hot:
    case spr_Floor3Hot: return warning_pulse_frames;
    case spr_OnOffButton:
    case spr_Hand:
    case spr_ReadingArrow: return 2;
    case spr_CaptionBand: return slide_count;
    default: return 1;
  }
}

}  // namespace stackspell
