#pragma once

#include "engine/kind.h"

namespace stackspell {

/// Drives level mode: deals rows at an interval, and raises the level with the score.
class cnt_LevelCnt final : public Kind {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw(Picture& picture) const override;

 private:
  void gain_level();

  double LevelCheck = 0;  // The score that gains the next level.
  double MultiIt = 0;     // How many threshold steps the level after that lies further on.
};

}  // namespace stackspell
