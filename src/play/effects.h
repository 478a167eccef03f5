#pragma once

#include "engine/kind.h"

namespace stackspell {

/// Goes down a column at a fixed speed. The settled tiles in its way know what that means to them.
class Sweeper : public Kind {
 public:
  void on_create() final;
  void on_leave_area() final;
  void on_remove() final;

 protected:
  Sweeper(const Traits& traits, double speed) : Kind(traits), speed_(speed) {}

 private:
  double speed_;
};

/// The column clearer, which takes the tiles of a scored word off the board.
class BlockDestroy final : public Sweeper {
 public:
  BlockDestroy();
};

/// Unseen, it blows up what a bomb that entered a stack part-way has left standing.
class BlindBomber final : public Sweeper {
 public:
  BlindBomber();
};

/// The blast that a settled tile turns into.
class BlockExplosion final : public Kind {
 public:
  BlockExplosion();

  void on_animation_end() override;
};

}  // namespace stackspell
