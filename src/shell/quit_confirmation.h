#pragma once

#include "common/layout.h"
#include "engine/kind.h"
#include "shell/button_lock.h"

// The quit confirmation pauses nothing and takes no press away from the play field. One is opened
// in every frame in which the back key is held, so any number may lie on top of each other.
namespace stackspell {

class BlackOut final : public Kind {
 public:
  BlackOut() : Kind({.animation = {{spr_BlackOut}}, .layer = Layer::overlay}) {}

  void on_create() override;
};

class BlackOutYes final : public Kind {
 public:
  BlackOutYes() : Kind(button_traits(spr_BlackOutYes, answer_button)) {}

  void on_primary_held() override;
};

class BlackOutNo final : public Kind {
 public:
  BlackOutNo() : Kind(button_traits(spr_BlackOutNo, answer_button)) {}

  void on_primary_held() override;
};

}  // namespace stackspell
