#pragma once

#include "engine/kind.h"

namespace stackspell {

/// Shows the belt of the rank that `FactorResults` holds at its creation, and names it in
/// `BeltColor`. The belt ties itself once and comes to rest.
class Belt final : public Kind {
 public:
  Belt();

  void on_create() override;
  void on_animation_end() override;
};

}  // namespace stackspell
