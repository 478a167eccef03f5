#pragma once

#include <string>

#include "engine/kind.h"
#include "shell/profile_files.h"

// The two screens that follow a level-mode game.
namespace stackspell {

/// Adds the game to the current player's totals and announces the records that it breaks.
class cnt_EndLevel final : public Kind {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Picture& picture) const override;
};

/// Enters the score into the five-best table if it belongs there, saves, and shows the table.
class cnt_HighScores final : public Kind {
 public:
  explicit cnt_HighScores(ProfileFiles& files) : files_(files) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Picture& picture) const override;

 private:
  [[nodiscard]] std::string name_for_table() const;

  ProfileFiles& files_;
};

/// For a run that ends between the two screens: the score takes its place with no name asked for.
void enter_score_unasked(GameState& state);

}  // namespace stackspell
