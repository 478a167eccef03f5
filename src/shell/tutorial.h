#pragma once

#include "common/layout.h"
#include "engine/kind.h"
#include "shell/button_lock.h"

namespace stackspell {

inline constexpr Point skip_place{middle_x, 624};

/// The slideshow. Timer n ends slide n + 1.
class Tutorial final : public Kind {
 public:
  Tutorial() : Kind({.layer = Layer::fixtures}) {}

  void on_create() override;
  void on_timer(int timer) override;

 private:
  void show_slide(int index);
};

/// Ignores the button lock, which stays set for the whole tutorial.
class Skip final : public Kind {
 public:
  Skip() : Kind(button_traits(spr_Skip, skip_button)) {}

  void on_primary_held() override;
};

/// Labels the skip button.
class cnt_Tutorial final : public Kind {
 public:
  void on_draw(Picture& picture) const override;
};

}  // namespace stackspell
