#pragma once

#include <cstdint>

#include "engine/names.h"

namespace stackspell {

class World;

enum Room : std::uint8_t {
  rm_Loading,
  rm_Start,
  rm_Options,
  rm_Help,
  rm_Credits,
  rm_ClearPlayerInfo,
  rm_PlayerChoose,
  rm_DisplayPlayer,
  rm_Main,
  rm_EndLevel,  // A level-mode game ends by going to the next room, so this one follows rm_Main.
  rm_HighScores,
  rm_EndTime,
};

enum Image : std::uint8_t {
  // Backdrops fill the screen. They come first, up to spr_EndTimeBackdrop.
  spr_LoadingBackdrop,
  spr_StartBackdrop,
  spr_OptionsBackdrop,
  spr_HelpBackdrop,
  spr_CreditsBackdrop,
  spr_ClearPlayerInfoBackdrop,
  spr_PlayerChooseBackdrop,
  spr_DisplayPlayerBackdrop,
  spr_MainBackdrop,
  spr_EndLevelBackdrop,
  spr_HighScoresBackdrop,
  spr_EndTimeBackdrop,

  // Play.
  spr_Letter,       // One frame for each letter.
  spr_SolidLetter,  // Likewise.
  spr_LetterShadow,
  spr_Bomb,
  spr_BombShadow,
  spr_BlockExplosion,
  spr_BlockDestroy,
  spr_Floor1,
  spr_Floor2,
  spr_Floor3,
  spr_Floor1Hot,
  spr_Floor2Hot,
  spr_Floor3Hot,
  spr_FloorLabel,
  spr_BlackOut,
  spr_BlackOutYes,
  spr_BlackOutNo,

  // Menus and results.
  spr_Banner,
  spr_StartLevel,
  spr_StartTime,
  spr_Options,
  spr_Credits,
  spr_Exit,
  spr_Help,
  spr_ClearPlayerInfo,
  spr_BackHome,
  spr_OnOffButton,
  spr_ChoosePlayer,
  spr_Guest,
  spr_Delete,
  spr_Skip,
  spr_GameCredits,
  spr_GetReady,
  spr_ToppledStack,

  // Belts, in order of rank.
  spr_WhiteBelt,
  spr_YellowBelt,
  spr_OrangeBelt,
  spr_GreenBelt,
  spr_BlueBelt,
  spr_PurpleBelt,
  spr_RedBelt,
  spr_BrownBelt,
  spr_BlackBelt,
  spr_MasterBelt,

  // The tutorial's props, and its slides in order.
  spr_Logo,
  spr_Hand,          // Hovering, then pressing.
  spr_ReadingArrow,  // Up, then down.
  spr_Refusal,
  spr_Tag,
  spr_CaptionBand,  // One frame for each slide.
  spr_Tutorial1,
  spr_Tutorial2,
  spr_Tutorial3,
  spr_Tutorial4,
  spr_Tutorial5,
  spr_Tutorial6,
  spr_Tutorial7,
  spr_Tutorial8,
  spr_Tutorial9,
  spr_Tutorial10,
  spr_Tutorial11,
};

inline constexpr int image_count = spr_Tutorial11 + 1;
inline constexpr int slide_count = spr_Tutorial11 - spr_Tutorial1 + 1;

[[nodiscard]] constexpr bool is_backdrop(Image image) {
  return image <= spr_EndTimeBackdrop;
}

[[nodiscard]] constexpr bool is_belt(Image image) {
  return image >= spr_WhiteBelt && image <= spr_MasterBelt;
}

[[nodiscard]] constexpr bool is_slide(Image image) {
  return image >= spr_Tutorial1 && image <= spr_Tutorial11;
}

[[nodiscard]] int frame_count(Image image);

enum Sound : std::uint8_t {
  snd_Menu,
  snd_GoodChoice,
  snd_RoboHit,
  snd_DeathBell,
  snd_Event,
  snd_Thud,
  snd_Cannon,
  snd_Lever,
  snd_Suck,
  snd_Alert,
};

inline constexpr int sound_count = snd_Alert + 1;

enum class Font : std::uint8_t { font0 = 0, font1 = 1, font3 = 3 };

enum class Layer : std::uint8_t {
  backdrop,
  fixtures,
  effects,
  falling,
  held,
  overlay,
  buttons,
  banner,
};

/// Opens one quit confirmation. The shell supplies it and the play room calls it.
using OpenBlackOut = void (*)(World&);

}  // namespace stackspell
