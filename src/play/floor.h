#pragma once

#include "engine/kind.h"

namespace stackspell {

class BlockDestroy;
class Bomb;

/// The foot of one column: where its letters land and its bombs and clearers end. Together the
/// seven floors are the button that submits, and the display of the six-tile warning.
class Floor final : public Kind {
 public:
  explicit Floor(int column);

  void on_create() override;
  void on_primary_held() override;
  void on_step() override;
  void on_contacts() override;

  /// The column's x.
  [[nodiscard]] int column() const { return column_; }

 private:
  void meet_clearer(const BlockDestroy& clearer);
  void meet_bomb(const Bomb& bomb);

  int column_;
};

}  // namespace stackspell
