#pragma once

#include "play/falling_tile.h"

namespace stackspell {

/// A falling tile that never settles: it blows up every tile that it meets and ends at the floor.
class Bomb final : public FallingTile {
 public:
  Bomb();

  void on_create() override;
  void on_remove() override;
  void on_timer(int timer) override;
  void on_leave_area() override;

  /// Counts a settled tile blown up, and falls on through its column.
  void hit_tile_at(double x);

  [[nodiscard]] int hit_count() const { return HitCount; }
  [[nodiscard]] bool is_going_through_column() const { return HitCount > 0 && !is_held(); }

 private:
  void on_picked_up() override;
  void on_let_go() override;

  int HitCount = 0;
};

}  // namespace stackspell
