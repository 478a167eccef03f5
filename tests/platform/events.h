/*
 * Builds the SDL events that the platform tests send, from places in the game's own coordinates.
 * Mouse and finger places are shifted by the margin that the wide window leaves beside the screen.
 */
#pragma once

#include <SDL.h>

#include "platform/pointer_reader.h"

// SDL's events, for places given on the screen.
namespace stackspell::platform {

/// Wider than the screen, on a display with two pixels to the unit.
inline const WindowShape test_window{.size = {680, 750}, .viewport = {1360, 1500}};
// Half of what a window 680 wide leaves around a screen 480 wide.
inline constexpr int left_margin = 100;

inline SDL_Event mouse(Uint32 type, Point place, Uint8 button = SDL_BUTTON_LEFT) {
  const int x = static_cast<int>(place.x) + left_margin;
  const int y = static_cast<int>(place.y);
  if (type == SDL_MOUSEMOTION) return {.motion = {.type = type, .x = x, .y = y}};
  return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

inline SDL_Event finger(Uint32 type, Point place, SDL_FingerID id = 1) {
  // SDL gives finger places as fractions of the window: x = 240 becomes (240 + 100) / 680 = 0.5.
  return {.tfinger = {.type = type,
                      .fingerId = id,
                      .x = static_cast<float>((place.x + left_margin) / test_window.size.x),
                      .y = static_cast<float>(place.y / test_window.size.y)}};
}

inline SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
  return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
}

inline SDL_Event typed(const char* text) {
  SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
  // Text too long for the event's fixed buffer is cut short and still ends in a NUL.
  SDL_strlcpy(event.text.text, text, sizeof event.text.text);
  return event;
}

}  // namespace stackspell::platform
