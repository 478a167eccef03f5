#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "common/columns.h"
#include "common/names.h"
#include "common/profile.h"
#include "common/word_set.h"

namespace stackspell {

enum class Mode : std::uint8_t { none = 0, level = 1, time = 2 };

inline constexpr double starting_speed = 0.5;

/// Every game-wide value.
struct GameState {
  // The run.
  WordSet words;
  std::mt19937 random;        ///< Only the dealer draws from it.
  bool SplashScreen = false;  ///< The words are still loading.
  bool FXSound = true;
  bool BottomButton = false;  ///< The button lock: guarded buttons do nothing while it is set.
  bool playtutorial = true;   ///< The tutorial has not yet started in this run.
  bool tutorialfrom = false;  ///< The tutorial was entered on the way to a game.
  Mode Game = Mode::none;

  // The players.
  Profile profile;
  int PlayerLoaded = 0;  ///< The slot that `player` is a working copy of; 0 for the guest.
  Player player;
  double FactorResults = 0;  ///< The rank for the next belt display.
  std::string BeltColor;     ///< The name of the last belt displayed.

  // The game in play.
  ColumnRecords Floor;
  double Speed = starting_speed;  ///< At which newly dealt tiles fall.
  bool HaveBlock = false;         ///< A tile is held.
  bool HotFloor = false;          ///< The six-tile warning.
  int GameLevel = 0;
  int Level = 0;           ///< Frames between rows in level mode.
  int AllLetterScore = 0;  ///< The letter value that has landed and been accounted for.

  // Its results.
  int playerscore = 0;
  int WordCount = 0;
  double ScoreRate = 0;      ///< The share of the landed letter value that was spelled.
  int LineNumbers = 0;       ///< Rows dealt in time mode.
  bool GameOverHit = false;  ///< A seventh tile ended the time-mode game.

  void make_guest_current();
};

/// Plays `sound` unless the sound effects are switched off.
void play_sound(World& world, Sound sound);

/// Seeds the dealer's random numbers from the clock.
void seed_random(World& world);

}  // namespace stackspell
