#pragma once

#include "engine/kind.h"

namespace stackspell {

/// Drives time mode: counts down, and deals a row whenever no letter is left in the air.
class cnt_TimeCnt final : public Kind {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw(Picture& picture) const override;

 private:
  void deal_further_row();

  int Time = 0;
};

/// Works out `ScoreRate`, counting the tiles that still stand, and goes to the time results.
void end_time_mode(World& world);

}  // namespace stackspell
