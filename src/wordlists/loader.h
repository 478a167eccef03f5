#pragma once

#include "engine/kind.h"
#include "wordlists/slices.h"

namespace stackspell {

/// One link of the loading chain. Creating the loader of `DictAC` runs the whole chain: each link
/// adds its slice to `words` and turns into the next, and the last clears `SplashScreen`.
class WordLoader final : public Kind {
 public:
  explicit WordLoader(Slice slice) : slice_(slice) {}

  void on_create() override;

 private:
  void insert_slice();

  Slice slice_;
};

}  // namespace stackspell
