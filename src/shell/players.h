#pragma once

#include "common/layout.h"
#include "common/profile.h"
#include "shell/button_lock.h"

// Choosing, showing and deleting players.
namespace stackspell {

/// The four buttons of a room of slots: one for each slot and one more below them.
struct SlotRows {
  double first_y;

  [[nodiscard]] constexpr Point slot(int slot) const {
    constexpr double pitch = 60;
    return {middle_x, first_y + pitch * (slot - 1)};
  }
  [[nodiscard]] constexpr Point last() const { return slot(slot_count + 1); }
};

inline constexpr SlotRows choice_rows{225};
inline constexpr SlotRows delete_rows{310};

class cnt_PlayerChoose final : public MenuController {
 public:
  void on_draw(Picture& picture) const override;
};

class ChoosePlayer final : public GuardedButton {
 public:
  explicit ChoosePlayer(int slot) : GuardedButton(spr_ChoosePlayer, slot_button), slot_(slot) {}

 private:
  void on_press() override;

  int slot_;
};

class Guest final : public GuardedButton {
 public:
  Guest() : GuardedButton(spr_Guest, slot_button) {}

 private:
  void on_press() override;
};

/// Shows the chosen player's records for a few seconds before play.
class cnt_DisplayPlayerInfo final : public MenuController {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Picture& picture) const override;
};

class cnt_ClearPlayerInfo final : public MenuController {
 public:
  void on_draw(Picture& picture) const override;
};

/// Erases part of the profile, in memory. It takes the secondary button, so that no stray tap
/// erases anything, and ignores the lock.
class EraseButton : public Kind {
 public:
  EraseButton() : Kind(button_traits(spr_Delete, slot_button)) {}

  void on_secondary_held() final;

 private:
  virtual void erase() = 0;
};

class DeletePlayer final : public EraseButton {
 public:
  explicit DeletePlayer(int slot) : slot_(slot) {}

 private:
  void erase() override;

  int slot_;
};

class ClearHighScore final : public EraseButton {
 private:
  void erase() override;
};

}  // namespace stackspell
