#pragma once

#include <initializer_list>
#include <string_view>

#include "common/names.h"
#include "common/palette.h"
#include "engine/picture.h"

namespace stackspell::art {

/// Where something is at one frame of a slide. Between two cues it eases from one to the next.
struct Cue {
  int frame;
  Point place;
};

/// A tile that the hand grabs, carries to where it arrives and lets go, to drop into its column.
struct Move {
  char tile;  ///< A letter, or `Stage::bomb`.
  Cue grab;
  Cue arrival;
  int release;
  int height;  ///< How many tiles stand under it when it lands.

  [[nodiscard]] int landing_frame() const;
};

/// Builds the picture of one frame of a slide. Every call tells a whole story, of which the stage
/// shows only the present moment. A stack's letters are given from the floor up.
class Stage {
 public:
  static constexpr char bomb = '+';

  explicit Stage(int frame) : frame_(frame) {}

  [[nodiscard]] int frame() const { return frame_; }
  [[nodiscard]] const Picture& picture() const { return picture_; }

  void show(Image image, int frame, Point place, Layer layer);
  void write(std::string_view text, Point place, Font font, Colour colour);

  void floor(bool hot = false);
  /// Untouched tiles, one character for each column and a blank for none, at `y` in frame 0.
  void row(std::string_view tiles, double y);
  void stack(int x, std::string_view letters);
  /// A stack that a clearer takes from frame `scored` on.
  void scored_stack(int x, std::string_view letters, int scored);
  /// A stack, and the bomb that `move` drops through it.
  void bombed_stack(std::string_view letters, const Move& move);
  void carry(const Move& move);
  /// The hand follows `path`, and presses from frame `press` until frame `lift`.
  void hand(std::initializer_list<Cue> path, int press, int lift);
  /// The hand comes from below, makes `move` and draws back.
  void hand_for(const Move& move);
  void tag(std::string_view text, Point place, int from_frame);

 private:
  void loose_tile(char tile, Point place, Layer layer);
  /// Where `move`'s tile is, were there nothing to stop it.
  [[nodiscard]] Point flight_of(const Move& move) const;
  void fly(const Move& move);

  int frame_;
  Picture picture_;
};

}  // namespace stackspell::art
