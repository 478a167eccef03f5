#pragma once

#include "engine/kind.h"
#include "shell/profile_files.h"

namespace stackspell {

/// Rates a time-mode game as a belt, certifies the next belt when it is earned, and saves.
class cnt_EndTime final : public Kind {
 public:
  explicit cnt_EndTime(ProfileFiles& files) : files_(files) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Picture& picture) const override;

 private:
  void certify_if_earned();

  ProfileFiles& files_;
};

}  // namespace stackspell
