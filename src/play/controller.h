#pragma once

#include "common/names.h"
#include "engine/kind.h"

namespace stackspell {

/// The play controller: starts the game, watches the columns' heights and answers the keys.
class cnt_Game final : public Kind {
 public:
  explicit cnt_Game(OpenBlackOut open_black_out) : open_black_out_(open_black_out) {}

  void on_create() override;
  void on_space_held() override;
  void on_back_held() override;
  void on_step() override;

 private:
  void reset_game();
  void end_by_seventh_tile();

  OpenBlackOut open_black_out_;
};

/// Creates what stands in `rm_Main`, which starts a game in the mode that `Game` holds.
void furnish_play_room(World& world, OpenBlackOut open_black_out);

}  // namespace stackspell
