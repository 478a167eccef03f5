// Measures the real program under Xvfb, in real time. It takes about four minutes.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/layout.h"
#include "play/readout.h"
#include "support/places.h"
#include "support/windowed_game.h"

namespace stackspell {
namespace {

using namespace std::chrono_literals;

void report(std::string_view what, double figure, std::string_view unit) {
  // `std::endl` flushes, so each figure appears as soon as it is known, which matters in a run of
  // minutes.
  std::cout << std::left << std::setw(52) << what << std::right << std::setw(7) << std::fixed
            << std::setprecision(2) << figure << ' ' << unit << std::endl;
}

double seconds_taken(const std::function<void()>& work) {
  // A steady clock is not moved by corrections to the time of day.
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The share of one core that all the program's threads use during `work`.
double processor_percent(WindowedGame& game, const std::function<void()>& work) {
  // Reads the processor clock of the other process, which adds up the time of all its threads. The
  // process must still be running at both readings.
  const auto seconds_used = [&] {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(game.program().id(), &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  };
  const double before = seconds_used();
  const double seconds = seconds_taken(work);
  // With 2.5 seconds of processor time in 10 seconds of real time this gives 25. Several busy
  // threads can take it past 100.
  return 100 * (seconds_used() - before) / seconds;
}

double memory_mib(WindowedGame& game, std::string_view field) {
  // The file is read word by word, so `field` must include its colon, as in "VmRSS:". The number
  // after it is in units of 1024 bytes. If the field is not found, the stream has failed and the
  // result is 0.
  std::ifstream status{"/proc/" + std::to_string(game.program().id()) + "/status"};
  std::string word;
  while (status >> word && word != field) continue;
  double kib = 0;
  status >> kib;
  return kib / 1024;
}

void launch() {
  WindowedGame game;
  std::vector<double> times;
  // An odd number of runs has a true middle: after sorting, index 10 has ten times on either side.
  for (int run = 0; run < 21; ++run) {
    times.push_back(seconds_taken([&] {
      game.launch({"LD_PRELOAD="});
      await("the first picture", [&] { return game.shows_anything(); });
    }));
    game.program().ask_to_end();
    game.program().await_exit();
    // Without this wait, the window of the run before could pass for the first picture of the
    // next.
    await("the window to go", [&] { return !game.shows_anything(); });
  }
  std::ranges::sort(times);
  report("launch to first picture, median of 21", 1000 * times[times.size() / 2], "ms");
}

void play_a_game(WindowedGame& game) {
  int height = 0;
  for (const int x : {120, 300, 60, 360}) game.drop_letter(x, 240, height++);
  game.hold(place::floor, [&] { game.await_text({"Score: 20", left_readout, readout_style}); });
  // One letter is left to fall, so that the picture never stands still.
  height = 0;
  // `height` goes on through both loops: 0 and 1 for this pair, then 2 to 5 for the next four.
  for (const int x : {180, 240}) game.drop_letter(x, 60, height++);
  for (const int x : {60, 120, 180, 240}) game.drop_letter(x, 60, height++);
  game.let_go_letter(300, 60);
  // The dialog is left open for the caller to answer.
  game.await_dialog({"New Player Record: High Score"});
}

void tutorial_game_and_resizing() {
  WindowedGame game;
  game.open();
  report("processor in a still menu",
         processor_percent(game, [] { std::this_thread::sleep_for(10s); }), "% of a core");

  game.hold_until_room(place::level_mode, spr_HelpBackdrop);
  game.await_room(spr_PlayerChooseBackdrop);
  game.hold_until_room(place::guest, spr_MainBackdrop);
  report("processor in play", processor_percent(game, [&] { play_a_game(game); }), "% of a core");
  game.xdotool({"key", "Return", "Return"});
  game.await_dialog({"Please Enter Your Name", "Guest", true});
  game.xdotool({"key", "Return"});
  game.await_room(spr_StartBackdrop);
  // VmHWM is the highest resident memory since the program started, so it is read before the
  // resizes, which could raise it.
  report("peak memory through the tutorial and a game", memory_mib(game, "VmHWM:"), "MiB");

  for (int round_trips = 1; round_trips <= 40; ++round_trips) {
    // Each trip goes to a size not used before, from 959 by 1199 down to 920 by 1160. Anything the
    // program kept for every size would show as growth between the reports after 5 and 40 trips.
    game.resize(960 - round_trips, 1200 - round_trips);
    game.await_room(spr_StartBackdrop);
    game.resize(480, 750);
    game.await_room(spr_StartBackdrop);
    if (round_trips != 5 && round_trips != 40) continue;
    report("memory after " + std::to_string(round_trips) + " resizes there and back",
           memory_mib(game, "VmRSS:"), "MiB");
  }
}

// The countdown takes 30 frames a step, so it is the game's own count of its frames.
void back_key_held() {
  WindowedGame game;
  game.open();
  game.hold_until_room(place::time_mode, spr_HelpBackdrop);
  game.hold_until_room(place::skip, spr_PlayerChooseBackdrop);
  game.hold_until_room(place::guest, spr_MainBackdrop);
  game.xdotool({"keydown", "BackSpace"});

  // Waits for the whole dimmed picture, so the reading counts just while the quit question and
  // both its buttons are shown.
  const auto await_time = [&](int time) {
    Picture dimmed;
    dimmed.draw({"Time: " + std::to_string(time), right_readout, readout_style});
    dimmed.draw({.image = spr_BlackOut, .layer = Layer::overlay});
    dimmed.draw({.image = spr_BlackOutYes, .position = place::yes, .layer = Layer::buttons});
    dimmed.draw({.image = spr_BlackOutNo, .position = place::no, .layer = Layer::buttons});
    game.await_picture(dimmed);
  };
  await_time(120);  // From now until the next reading, no row passes in front of the countdown.
  // Set inside the measured work, so that one stretch of play gives both the frame rate and the
  // processor figure.
  double seconds = 0;
  const double percent =
      processor_percent(game, [&] { seconds = seconds_taken([&] { await_time(105); }); });
  // From 120 to 105 the countdown makes 15 steps, each counted as `frames_per_second` frames.
  // Dividing by the real time gives the rate reached.
  report("frame rate with the back key held over a minute", 15 * frames_per_second / seconds,
         "a second");
  report("processor meanwhile", percent, "% of a core");
}

}  // namespace
}  // namespace stackspell

int main() {
  // A failed measurement ends the run, but the figures already reported have been flushed and
  // stay.
  try {
    stackspell::launch();
    stackspell::tutorial_game_and_resizing();
    stackspell::back_key_held();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "bench_process: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
