/*
 * Composes the picture of a tutorial slide at a given frame. The slide's image picks a row in a
 * table, whose act sets the scene on a new Stage, and the caption is then added in the banner
 * layer. The acts are scripts of frame numbers and places: a move is grabbed, arrives, is released
 * and lands, and other events are timed from those frames.
 */
#include "art/slides.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "art/props.h"
#include "art/stage.h"
#include "common/belts.h"
#include "common/layout.h"

// Slides 2 to 7 tell one story: the player stacks WORD upward and GAME downward, and scores both.
namespace stackspell::art {
namespace {

// For a release or lift that doesn't come. It is compared like other frames, so it must stay above
// any frame a slide reaches.
constexpr int never = 9999;

void play(Stage& stage, const Move& move) {
  stage.carry(move);
  stage.hand_for(move);
}

// The hand sets out 28 frames before the press and arrives 2 before it: for a press at 36, it
// moves from 8 to 34.
void hold_floor(Stage& stage, int press, int lift) {
  constexpr Point on_the_floor{346, slide_floor_y + 15};
  stage.hand({{press - 28, {380, 330}}, {press - 2, on_the_floor}}, press, lift);
}

void title(Stage& stage) {
  stage.floor();
  stage.show(spr_Logo, 0, {middle_x, 312}, Layer::effects);
  stage.hand({{0, {390, 450}}, {36, {369, 264}}}, 42, never);
}

void drag(Stage& stage) {
  stage.floor();
  stage.row("EO RD A", 134);
  play(stage, {'W', {50, {360, 154}}, {130, {180, 290}}, never, 0});
}

void drop(Stage& stage) {
  stage.floor();
  stage.row("EO RD A", 198);
  // Grab and arrival lie before frame 0 at the place where `drag` ended, so the tile is in the
  // hand from the start.
  play(stage, {'W', {-2, {180, 290}}, {-1, {180, 290}}, 34, 0});
}

void only_once(Stage& stage) {
  const Move move{'O', {6, {120, 190}}, {26, {180, 200}}, 30, 1};
  stage.floor();
  stage.stack(180, "W");
  stage.carry(move);
  // `hand` takes a single press and lift, so they are switched at the release: first the press
  // that carries the O, from 6 to 30, then the one at 56 on the tile that has landed. The refusal
  // follows at 58.
  stage.hand({move.grab, move.arrival, {34, move.arrival.place}, {54, {180, 434}}},
             stage.frame() < move.release ? move.grab.frame : 56,
             stage.frame() < move.release ? move.release : never);
  if (stage.frame() >= 58) stage.show(spr_Refusal, 0, {150, 406}, Layer::overlay);
}

void upward(Stage& stage) {
  // The closing 3 matches the three tiles of WOR that the D lands on. The arrow and the tag wait
  // for the landing.
  const Move move{'D', {0, {300, 170}}, {14, {180, 190}}, 16, 3};
  stage.floor();
  stage.stack(180, "WOR");
  play(stage, move);
  if (stage.frame() >= move.landing_frame()) {
    stage.show(spr_ReadingArrow, 0, {120, 404}, Layer::effects);
  }
  stage.tag("WORD", {320, 404}, move.landing_frame());
}

void downward(Stage& stage) {
  const Move move{'G', {0, {240, 170}}, {8, {300, 190}}, 10, 3};
  stage.floor();
  // Stacks are spelled from the bottom up, so EMA with G on top reads GAME downward.
  stage.stack(300, "EMA");
  play(stage, move);
  if (stage.frame() >= move.landing_frame()) {
    stage.show(spr_ReadingArrow, 1, {360, 404}, Layer::effects);
  }
  stage.tag("GAME", {160, 404}, move.landing_frame());
}

void score(Stage& stage) {
  constexpr int press = 36;
  stage.floor();
  stage.scored_stack(180, "WORD", press);
  stage.scored_stack(300, "EMAG", press);
  hold_floor(stage, press, 84);
  stage.tag("WORD", {155, 404}, press + 18);
  stage.tag("GAME", {325, 404}, press + 18);
}

void bombs(Stage& stage) {
  const Move move{Stage::bomb, {30, {360, 150}}, {62, {180, 170}}, 70, 0};
  stage.floor();
  stage.stack(60, "TE");
  stage.stack(300, "SU");
  // The stack takes the move itself here, so only the hand is added and `play` isn't used.
  stage.bombed_stack("QXJV", move);
  stage.hand_for(move);
}

void too_tall(Stage& stage) {
  const Move sixth{'K', {16, {120, 136}}, {36, {240, 134}}, 38, 5};
  // Grab, arrival and release share one frame and place, so this tile isn't dragged, and no hand
  // is shown for it.
  const Move seventh{'Z', {104, {240, 134}}, {104, {240, 134}}, 104, 6};
  const bool is_hot = stage.frame() > sixth.landing_frame();
  stage.floor(is_hot);
  stage.stack(240, "NBTIF");
  play(stage, sixth);
  if (is_hot) stage.carry(seventh);
  if (stage.frame() >= seventh.release) stage.show(spr_Refusal, 0, {208, 130}, Layer::overlay);
  stage.tag("Game over", {110, 200}, seventh.release);
}

void level_mode(Stage& stage) {
  constexpr int press = 96;
  stage.floor();
  stage.scored_stack(120, "CAT", press);
  stage.scored_stack(300, "GAME", press);
  hold_floor(stage, press, press + 30);
  stage.tag("5 × 3 = 15", {120, 300}, 14);
  stage.tag("7 × 4 = 28", {300, 240}, 40);
  // The tags are fixed texts that must agree: 15 + 28 is 43, and times 2 words gives 86.
  stage.tag("× 2 words", {210, 400}, press + 20);
  stage.tag("86 points", {210, 460}, press + 42);
}

void time_mode(Stage& stage) {
  constexpr int first_belt = 58;
  constexpr int frames_per_belt = 8;
  const Move move{'N', {2, {360, 200}}, {14, {240, 250}}, 16, 2};
  // Whole seconds: the division drops the rest, so 180 stays up for the first full second.
  const int seconds_left = 180 - stage.frame() / frames_per_second;
  stage.floor();
  stage.write("Time: " + std::to_string(seconds_left), {middle_x, 134}, Font::font0, colour::red);
  if (stage.frame() < first_belt) {
    // The N is either carried or part of the stack, so it isn't drawn twice.
    const bool has_landed = stage.frame() >= move.landing_frame();
    if (!has_landed) stage.carry(move);
    stage.scored_stack(240, has_landed ? "WIN" : "WI", move.landing_frame() + 10);
    stage.hand_for(move);
    return;
  }

  const int belt_time = stage.frame() - first_belt;
  // The belt changes every 8 frames and stops at the last one: a belt time of 20 gives belt 2. The
  // belt images must follow each other from `spr_WhiteBelt`. Their frame isn't reset at a change,
  // so the tying runs on across belts and then holds.
  const int belt = std::min(belt_time / frames_per_belt, master_rank - 1);
  stage.show(static_cast<Image>(spr_WhiteBelt + belt), std::min(belt_time, tied_belt_frame),
             {middle_x, 310}, Layer::effects);
}

struct Slide {
  std::string_view caption;
  std::string_view detail;
  void (*act)(Stage&);
};

// In the order of the images from `spr_Tutorial1`. A missing row would still compile, but leave a
// null `act` to be called.
constexpr std::array<Slide, slide_count> slides{{
    {"How to play", "", &title},
    {"Drag a falling tile", "and carry it to any column", &drag},
    {"Let go to drop it", "", &drop},
    {"Each tile moves only once", "", &only_once},
    {"Words read upward…", "", &upward},
    {"…or downward", "", &downward},
    {"Hold the floor or Space", "to score words of 3 to 6 letters", &score},
    {"Bombs blow up a column", "Drop them on your mistakes", &bombs},
    {"Six tiles are a warning", "The seventh ends the game", &too_tall},
    {"Level Mode: value × length", "Words scored together multiply", &level_mode},
    {"Time Mode: three minutes", "Spell fast, waste few tiles, earn belts", &time_mode},
}};

}  // namespace

Picture compose_slide(Image slide, int frame) {
  const int index = slide - spr_Tutorial1;
  // `at` throws for an image outside the slides, including one before the first, whose negative
  // index becomes a huge one.
  const auto& [caption, detail, act] = slides.at(index);

  Stage stage{frame};
  act(stage);
  stage.show(spr_CaptionBand, index, {}, Layer::banner);
  // A caption without a detail moves down to 44, between the two lines' places at 30 and 61.
  stage.write(caption, {middle_x, detail.empty() ? 44.0 : 30.0}, Font::font3, colour::ivory);
  stage.write(detail, {middle_x, 61}, Font::font1, colour::gold);
  return stage.picture();
}

}  // namespace stackspell::art
