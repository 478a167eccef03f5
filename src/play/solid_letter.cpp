/*
 * Ends a settled tile when something touches it. on_contacts offers the contacts to three handlers
 * in a fixed order: a clearer removes the tile outright, while a bomb or a blind bomber goes
 * through blow_up, which turns it into an explosion.
 */
#include "play/solid_letter.h"

#include "common/game_state.h"
#include "common/layout.h"
#include "common/letters.h"
#include "engine/world.h"
#include "play/bomb.h"
#include "play/effects.h"

namespace stackspell {

SolidLetter::SolidLetter(char letter)
    : Kind({.animation = {{.image = spr_SolidLetter, .frame = letter_index(letter), .speed = 0}},
            .layer = Layer::fixtures,
            .outline = tile_outline,
            .solid = true}) {}

void SolidLetter::on_contacts() {
  world().deliver_contacts(*this, &SolidLetter::meet_clearer);
  world().deliver_contacts(*this, &SolidLetter::meet_bomb);
  world().deliver_contacts(*this, &SolidLetter::meet_blind_bomber);
}

void SolidLetter::meet_clearer(const BlockDestroy& /*clearer*/) {
  play_sound(world(), snd_Lever);
  world().remove(self());
}

void SolidLetter::meet_bomb(Bomb& bomb) {
  // A bomb that is still held leaves the tile alone. Any other is told the tile's x before the
  // tile changes kind.
  if (bomb.is_held()) return;
  bomb.hit_tile_at(self().position.x);
  blow_up();
}

void SolidLetter::meet_blind_bomber(const BlindBomber& /*bomber*/) {
  blow_up();
}

void SolidLetter::blow_up() {
  world().change_kind<BlockExplosion>(self(), Handlers::skip);
  play_sound(world(), snd_Cannon);
}

}  // namespace stackspell
