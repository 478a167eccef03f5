/*
 * Plays the game frame by frame through one shared `input`. The gestures set its fields and then
 * call `wait`, which runs the frames, adds up the sounds and clears the release flag. What a
 * gesture leaves held or pointed at therefore stays so in later frames. The questions about texts,
 * sprites and columns are answered from the picture of the latest frame.
 */
#include "support/headless_game.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "common/layout.h"
#include "play/letter.h"

namespace stackspell {

void HeadlessGame::restart() {
  // Drops whatever the last run left held. The counts in `heard_` are kept, so sounds from before
  // a restart still show up in the next `heard`.
  input = {};
  game_.emplace(Services{clock, dialogs}, directory.path(), log);
}

void HeadlessGame::wait(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    for (const Sound sound : world().run_frame(input).sounds) ++heard_.at(sound);
    // Cleared after the first frame, so a longer wait shows the release to one frame and not to
    // the rest.
    input.primary_released = false;
    if (on_frame) on_frame();
  }
}

int HeadlessGame::wait_for_next_room() {
  for (int frames = 1; frames <= 600 * frames_per_second; ++frames) {
    wait();
    if (world().output().room_changed) return frames;
  }
  throw std::runtime_error("stuck in room " + std::to_string(room()));
}

void HeadlessGame::press(Point place) {
  input.pointer = place;
  input.primary_held = true;
  wait();
}

void HeadlessGame::release() {
  input.primary_held = false;
  input.primary_released = true;
  wait();
}

void HeadlessGame::tap(Point place) {
  press(place);
  release();
}

void HeadlessGame::right_click(Point place) {
  input.pointer = place;
  input.secondary_held = true;
  wait();
  input.secondary_held = false;
}

void HeadlessGame::tap_space() {
  input.space_held = true;
  wait();
  input.space_held = false;
}

void HeadlessGame::choose(Point place) {
  // Gives up after `frames_per_second` frames and taps anyway, so a lock that stays shut cannot
  // hang the test.
  for (int frame = 0; frame < frames_per_second && state().BottomButton; ++frame) wait();
  tap(place);
}

void HeadlessGame::drag(Point from, Point to, int frames) {
  press(from);
  // The 1.0 keeps the division from being a whole one, which would leave the pointer at `from`
  // until the last step. From x 60 to 240 in three frames it passes 120, 180 and 240.
  for (int frame = 1; frame <= frames; ++frame) press(from + (to - from) * (1.0 * frame / frames));
  release();
}

void HeadlessGame::enter(Room room) {
  world().go_to(room);
  wait();
}

void HeadlessGame::start_empty_game(Mode mode) {
  state().Game = mode;
  state().Speed = starting_speed;
  enter(rm_Main);
  world().remove_all<FallingTile>();
}

void HeadlessGame::stack(int x, std::string_view letters) {
  for (const char letter : letters) {
    // `Count` is read afresh for each letter, so the frame run after a letter has to settle it
    // before the next is placed. On two standing tiles, the third goes two cells above
    // `bottom_tile_y`.
    const double y = bottom_tile_y - cell * state().Floor[x].Count;
    world().create<Letter>({static_cast<double>(x), y}, letter);
    wait();
  }
}

std::vector<std::string> HeadlessGame::texts() {
  std::vector<std::string> strings;
  for (const Text& text : world().output().picture.texts()) strings.push_back(text.string);
  return strings;
}

std::vector<Sprite> HeadlessGame::sprites(Image image) {
  std::vector<Sprite> found = world().output().picture.sprites();
  std::erase_if(found, [image](const Sprite& sprite) { return sprite.image != image; });
  return found;
}

std::string HeadlessGame::standing(int x) {
  std::string letters;
  for (const Sprite& tile : world().output().picture.sprites()) {
    if (tile.image != spr_SolidLetter || tile.position.x != x) continue;
    const double cells_up = (bottom_tile_y - tile.position.y) / cell;
    // Faults come back as text, so that a comparison with the expected letters fails and says why.
    if (cells_up < 0 || cells_up != static_cast<int>(cells_up)) return "a tile is off the grid";
    const auto height = static_cast<std::size_t>(cells_up);
    // Tiles may be drawn in any order. One at height 2 that comes first makes the string three
    // long, with blanks below that later tiles fill or that remain as gaps.
    if (letters.size() <= height) letters.resize(height + 1, ' ');
    if (letters[height] != ' ') return "two tiles share a cell";
    letters[height] = static_cast<char>('A' + tile.frame);
  }
  return letters;
}

int HeadlessGame::heard(Sound sound) {
  return std::exchange(heard_.at(sound), 0);
}

}  // namespace stackspell
