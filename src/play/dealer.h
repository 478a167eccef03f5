#pragma once

#include "engine/kind.h"

namespace stackspell {

/// The dealer. Creating one deals a row, one tile above each column, and that is its whole life.
class cnt_Random final : public Kind {
 public:
  void on_create() override;
};

}  // namespace stackspell
