#pragma once

#include "engine/kind.h"
#include "shell/profile_files.h"

namespace stackspell {

/// Starts the run, and goes to the start room once the words are loaded.
class cnt_Loading final : public Kind {
 public:
  explicit cnt_Loading(ProfileFiles& files) : files_(files) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_remove() override;

 private:
  void place_banner();

  ProfileFiles& files_;
};

}  // namespace stackspell
