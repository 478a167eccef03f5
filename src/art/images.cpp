/*
 * Maps an image and its frame to the function that draws it, around wherever the pen's origin is.
 * Backdrops and belts are whole families and are passed on first; the rest go through one switch.
 * Depending on the image, the frame is read as a letter, a share of an animation, an on-off state
 * or a plain number. The colours and labels of the buttons are settled here, while their shapes
 * come from the shared outlines.
 */
#include "art/images.h"

#include "art/backdrops.h"
#include "art/belts.h"
#include "art/controls.h"
#include "art/motifs.h"
#include "art/pieces.h"
#include "art/props.h"
#include "common/layout.h"

namespace stackspell::art {

void draw_image(Pen& pen, Image image, int frame) {
  // Backdrops do not move, so the frame is dropped.
  if (is_backdrop(image)) return draw_backdrop(pen, image);
  if (is_belt(image)) return draw_belt(pen, image, frame);

  // Runs from 0 to just short of 1: four frames give 0, 0.25, 0.5 and 0.75, so a repeating
  // animation does not show its start twice. The cast keeps the division from being done in whole
  // numbers.
  const double phase = static_cast<double>(frame) / frame_count(image);
  // Frame 0 is A and frame 25 is Z. For other images the value means nothing and is not used.
  const auto letter = static_cast<char>('A' + frame);
  switch (image) {
    case spr_Letter: return draw_tile(pen, letter, TileState::falling);
    case spr_SolidLetter: return draw_tile(pen, letter, TileState::settled);
    case spr_LetterShadow: return draw_shadow(pen, 5);
    case spr_Bomb: return draw_bomb(pen, phase);
    case spr_BombShadow: return draw_shadow(pen, 23);
    case spr_BlockExplosion: return draw_blast(pen, phase);
    case spr_BlockDestroy: return draw_sweep(pen);
    case spr_Floor1: return draw_floor(pen, FloorPiece::left_end);
    case spr_Floor2: return draw_floor(pen, FloorPiece::middle);
    case spr_Floor3: return draw_floor(pen, FloorPiece::right_end);
    // The hot pieces have the shapes of the three above and differ in being given a phase.
    case spr_Floor1Hot: return draw_floor(pen, FloorPiece::left_end, phase);
    case spr_Floor2Hot: return draw_floor(pen, FloorPiece::middle, phase);
    case spr_Floor3Hot: return draw_floor(pen, FloorPiece::right_end, phase);
    case spr_FloorLabel: return draw_floor_label(pen);
    case spr_BlackOut: return draw_quit_question(pen);
    // Both answers share one outline, so they are alike in all but colour and word.
    case spr_BlackOutYes: return draw_button(pen, answer_button, colour::vermilion, "Yes");
    case spr_BlackOutNo: return draw_button(pen, answer_button, colour::jade, "No");

    case spr_Banner: return draw_banner(pen);
    // `draw_button` picks the size of the label from the height of the outline, so none is given
    // here.
    case spr_StartLevel: return draw_button(pen, wide_button, colour::indigo, "Level Mode");
    case spr_StartTime: return draw_button(pen, wide_button, colour::jade, "Time Mode");
    case spr_Options: return draw_button(pen, small_button, colour::sand, "Options");
    case spr_Credits: return draw_button(pen, small_button, colour::sand, "Credits");
    case spr_Exit: return draw_button(pen, small_button, colour::sand, "Exit");
    case spr_Help: return draw_button(pen, wide_button, colour::indigo, "How to Play");
    case spr_ClearPlayerInfo:
      return draw_button(pen, wide_button, colour::vermilion, "Delete Records");
    case spr_BackHome: return draw_button(pen, back_button, colour::sand, "Back");
    case spr_OnOffButton: return draw_sound_switch(pen, frame == 1);
    // These four have no label of their own; their text is written over them.
    case spr_ChoosePlayer: return draw_button(pen, slot_button, colour::indigo);
    case spr_Guest: return draw_button(pen, slot_button, colour::jade);
    case spr_Delete: return draw_button(pen, slot_button, colour::vermilion);
    case spr_Skip: return draw_button(pen, skip_button, colour::sand);
    case spr_GameCredits: return draw_credits(pen);
    case spr_GetReady: return draw_get_ready(pen);
    case spr_ToppledStack: return draw_toppled_stack(pen);

    case spr_Logo: return draw_logo(pen);
    case spr_Hand: return draw_hand(pen, frame == 1);
    // Here frame 0 gives true, the other way round from the hand and the sound switch.
    case spr_ReadingArrow: return draw_reading_arrow(pen, frame == 0);
    case spr_Refusal: return draw_refusal(pen);
    case spr_Tag: return draw_tag(pen);
    // Takes the frame number itself, not the phase.
    case spr_CaptionBand: return draw_caption_band(pen, frame);
    // An image without a case draws nothing and reports no error.
    default: return;
  }
}

}  // namespace stackspell::art
