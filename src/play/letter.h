#pragma once

#include "play/falling_tile.h"

namespace stackspell {

class Floor;
class SolidLetter;

/// A letter tile, 'A' to 'Z', from its deal until it lands and becomes a `SolidLetter`.
class Letter final : public FallingTile {
 public:
  explicit Letter(char letter);

  void on_step() override;
  void on_contacts() override;

  [[nodiscard]] char letter() const { return letter_; }

 private:
  void on_let_go() override;

  void land_on_stack(const SolidLetter& touched);
  void land_on_floor(const Floor& floor);
  void settle();

  char letter_;
};

}  // namespace stackspell
