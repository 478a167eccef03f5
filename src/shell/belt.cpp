/*
 * Picks the belt picture for FactorResults and stops its animation on the tied frame; where
 * belt_of gives nothing, the white belt stays and BeltColor is unchanged.
 */
#include "shell/belt.h"

#include "common/belts.h"
#include "common/game_state.h"
#include "engine/instance.h"

namespace stackspell {

Belt::Belt() : Kind({.animation = {{spr_WhiteBelt}}, .layer = Layer::fixtures}) {}

void Belt::on_create() {
  if (const auto belt = belt_of(state().FactorResults)) {
    state().BeltColor = belt->name;
    self().animation->image = belt->image;
  }
}

void Belt::on_animation_end() {
  self().animation->speed = 0;
  self().animation->frame = tied_belt_frame;
}

}  // namespace stackspell
