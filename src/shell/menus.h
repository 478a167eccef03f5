#pragma once

#include "common/game_state.h"
#include "common/layout.h"
#include "shell/button_lock.h"
#include "shell/profile_files.h"

// The start, options and credits rooms.
namespace stackspell {

/// Prepares the next game each time the start room is entered.
class cnt_StartGame final : public MenuController {
 public:
  void on_create() override;
};

using cnt_Options = MenuController;

struct MenuEntry {
  Image image;
  Rect outline;
  Room target;
};

inline constexpr MenuEntry Options{spr_Options, small_button, rm_Options};
inline constexpr MenuEntry Credits{spr_Credits, small_button, rm_Credits};
inline constexpr MenuEntry Help{spr_Help, wide_button, rm_Help};
inline constexpr MenuEntry ClearPlayerInfo{spr_ClearPlayerInfo, wide_button, rm_ClearPlayerInfo};
inline constexpr MenuEntry BackHome{spr_BackHome, back_button, rm_Start};

class MenuButton final : public GuardedButton {
 public:
  explicit MenuButton(const MenuEntry& entry)
      : GuardedButton(entry.image, entry.outline), target_(entry.target) {}

 private:
  void on_press() override;

  Room target_;
};

struct ModeEntry {
  Image image;
  Mode mode;
};

inline constexpr ModeEntry StartLevel{spr_StartLevel, Mode::level};
inline constexpr ModeEntry StartTime{spr_StartTime, Mode::time};

class ModeButton final : public GuardedButton {
 public:
  explicit ModeButton(const ModeEntry& entry)
      : GuardedButton(entry.image, wide_button), mode_(entry.mode) {}

 private:
  void on_press() override;

  Mode mode_;
};

class Exit final : public GuardedButton {
 public:
  explicit Exit(ProfileFiles& files) : GuardedButton(spr_Exit, small_button), files_(files) {}

 private:
  void on_press() override;

  ProfileFiles& files_;
};

/// The sound-effects switch. It ignores the button lock, and has a lockout of its own.
class FXSoundOnOff final : public Kind {
 public:
  FXSoundOnOff() : Kind(button_traits(spr_OnOffButton, sound_switch)) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_primary_held() override;

 private:
  void show_setting();

  bool CanPress = true;
};

/// The credits page: both its room's controller and the guarded button that leads back.
class GameCredits final : public MenuController {
 public:
  GameCredits() : MenuController(button_traits(spr_GameCredits, credits_page)) {}

  void on_primary_held() override;
};

}  // namespace stackspell
