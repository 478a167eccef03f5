#include "play/letter.h"

#include "common/game_state.h"
#include "common/layout.h"
#include "common/letters.h"
#include "engine/world.h"
#include "play/column_check.h"
#include "play/floor.h"
#include "play/solid_letter.h"

namespace stackspell {
namespace {

constexpr double recovery_lift = 160;
constexpr int floor_reach = 1000;  // How far a landing may still move down.
constexpr int stack_reach = 600;

}  // namespace

Letter::Letter(char letter)
    : FallingTile({.image = spr_Letter, .frame = letter_index(letter), .speed = 0},
                  spr_LetterShadow),
      letter_(letter) {}

void Letter::on_let_go() {
  self().vspeed = drop_speed;
}

// A letter that has got below the bottom cell is lifted to fall again, even a held one.
void Letter::on_step() {
  if (self().position.y > bottom_tile_y) self().position.y -= recovery_lift;
}

void Letter::on_contacts() {
  if (is_held()) return;
  // The stack comes first: a tile let go in the bottom cell touches the floor too, and landing
  // there would wipe the record of the tiles that stand.
  world().deliver_contacts(*this, &Letter::land_on_stack);
  world().deliver_contacts(*this, &Letter::land_on_floor);
}

void Letter::land_on_stack(const SolidLetter& touched) {
  Instance& tile = self();
  tile.vspeed = 0;
  tile.position = touched.self().position - Point{0, cell};
  for (int climbed = 0; climbed < full_column && !world().is_place_free(tile); ++climbed) {
    tile.position.y -= cell;
  }
  world().move_down_to_contact(tile, stack_reach);
  if (is_column(tile.position.x)) {
    state().Floor[static_cast<int>(tile.position.x)].add_on_top(letter_);
  }
  settle();
}

void Letter::land_on_floor(const Floor& floor) {
  Instance& tile = self();
  tile.position = snapped(tile.position, cell);
  tile.vspeed = 0;
  world().move_down_to_contact(tile, floor_reach);
  // A bomb that has not yet reached the floor may have left the record of the tiles it blew up.
  write_off_column(state(), floor.column());
  state().Floor[floor.column()].add_on_top(letter_);
  settle();
}

void Letter::settle() {
  play_sound(world(), snd_Thud);
  world().change_kind<SolidLetter>(self(), Handlers::skip, letter_);
}

}  // namespace stackspell
