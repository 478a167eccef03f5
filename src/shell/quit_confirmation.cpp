#include "shell/quit_confirmation.h"

#include "common/game_state.h"
#include "engine/world.h"

namespace stackspell {

void BlackOut::on_create() {
  world().create<BlackOutYes>({120, 385});
  world().create<BlackOutNo>({360, 385});
}

void BlackOutYes::on_primary_held() {
  leave_locked(world(), rm_Start, snd_RoboHit);
}

// The press reaches every no button of a pile, so each need only remove itself.
void BlackOutNo::on_primary_held() {
  play_sound(world(), snd_Menu);
  world().remove_all<BlackOutYes>();
  world().remove_all<BlackOut>();
  world().remove(self());
}

}  // namespace stackspell
