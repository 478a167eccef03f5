#pragma once

#include "common/names.h"
#include "engine/kind.h"

namespace stackspell {

inline constexpr double drop_speed = 20;

/// What letters and bombs do in the air: fall, be picked up once, follow the pointer, and be let
/// go over a column.
class FallingTile : public Kind {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void on_primary_held() final;
  void on_primary_released() final;
  void on_draw(Picture& picture) const final;

  [[nodiscard]] bool is_held() const { return IsTouch; }

 protected:
  static constexpr int follow_timer = 0;

  /// `shadow` lies under the tile while it is held.
  FallingTile(const Animation& look, Image shadow);

  [[nodiscard]] bool was_let_go() const { return !CanMove && !IsTouch; }

 private:
  virtual void on_picked_up() {}
  /// The tile stands on the grid over a column, with no speed.
  virtual void on_let_go() = 0;

  Image shadow_;
  bool CanMove = true;  // Not yet picked up.
  bool IsTouch = false;
};

}  // namespace stackspell
