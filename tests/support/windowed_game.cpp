/*
 * Runs the real program on a virtual X server and judges it from outside. Pointer actions go in
 * through xdotool, and pictures come back from the file in which Xvfb keeps its screen. The
 * constructor finds the display's number, which `launch` and `xdotool` need; `open` then starts
 * the program, takes its window and waits for the level button. What should appear is painted with
 * a renderer at the size in `viewport_` and compared with the screen until it matches, so that
 * size must follow the window's.
 */
#include "support/windowed_game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "common/layout.h"
#include "common/letters.h"
#include "common/palette.h"
#include "support/places.h"

namespace stackspell {
namespace {

using namespace std::chrono_literals;

// `grab` computes file offsets from these two, so they must be the size that the server is started
// with.
constexpr int server_width = 1000;
constexpr int server_height = 1200;
constexpr const char* date = "2026-01-01 01:31:29";  // Second 5489 of its year.
constexpr auto between_looks = 15ms;

std::string whole(double number) {
  return std::to_string(std::lround(number));
}

}  // namespace

// With `-displayfd 1` the server picks a free display and prints its number to the log. `-noreset`
// keeps it from starting over when its last client leaves, and `-nocursor` keeps the pointer out
// of the pictures.
WindowedGame::WindowedGame(int colour_depth)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-nocursor", "-fbdir",
               server_files_.path(), "-screen", "0",
               whole(server_width) + "x" + whole(server_height) + "x" + whole(colour_depth)},
              server_files_.path() / "server.log") {
  // The server is ready when it has printed its display's number on a line of its own.
  await("Xvfb to start", [this] {
    std::ifstream log{server_files_.path() / "server.log"};
    // A last line without its line break sets `eof` and is passed over. Otherwise a half-written
    // 12 could be taken for display 1.
    for (std::string line; std::getline(log, line) && !log.eof();) {
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
        display_ = ":" + line;
      }
    }
    return !display_.empty();
  });
}

void WindowedGame::launch(const std::vector<std::string>& settings) {
  // The program starts from an empty environment, so settings of the machine cannot change the
  // outcome. The date is faked but the monotonic clock runs on, which leaves measured intervals
  // real.
  std::vector<std::string> command{"env",
                                   "--ignore-environment",
                                   "--chdir=" + directory.path().string(),
                                   "DISPLAY=" + display_,
                                   "LANG=C.UTF-8",
                                   "SDL_AUDIODRIVER=dummy",
                                   std::string("LD_PRELOAD=") + FAKETIME_LIBRARY,
                                   std::string("FAKETIME=") + date,
                                   "FAKETIME_DONT_FAKE_MONOTONIC=1",
                                   "ASAN_OPTIONS=verify_asan_link_order=0"};
  // The first three are where the font library keeps its settings and its cache.
  for (const std::string name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name.c_str())) command.push_back(name + "=" + value);
  }
  // Later assignments win in `env`, so `settings` can override those above. The program must
  // follow them, as `env` takes the first word that is not an assignment for the command.
  command.insert(command.end(), settings.begin(), settings.end());
  command.emplace_back(STACKSPELL_PROGRAM);
  program_.emplace(std::move(command), server_files_.path() / "program.log");
}

void WindowedGame::take_window() {
  // The search for the window would fail before there is one. It is then moved to the corner, so
  // that positions in the window are also positions on the screen, as `point_at` and `screenshot`
  // take them to be.
  await("the first picture", [this] { return shows_anything(); });
  xdotool({"search", "--name", "^Stackspell$", "windowmove", "0", "0", "windowfocus"});
}

void WindowedGame::open(const std::vector<std::string>& settings) {
  launch(settings);
  take_window();
  await_sprite({.image = spr_StartLevel, .position = place::level_mode});
}

void WindowedGame::resize(int width, int height) {
  xdotool({"search", "--name", "^Stackspell$", "windowsize", whole(width), whole(height)});
  // Set at once, without waiting for the program to redraw; the next wait for a picture of the new
  // size does that.
  viewport_ = {width, height};
}

std::string WindowedGame::xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"env", "DISPLAY=" + display_, "LC_ALL=C.UTF-8", "xdotool"});
  // The log is emptied at each start, so it holds the output of this call alone, and it is
  // complete once the process has ended.
  if (Process{std::move(arguments), server_files_.path() / "xdotool.log"}.await_exit() != 0) {
    throw std::runtime_error("xdotool failed: " + server_files_.read("xdotool.log"));
  }
  return server_files_.read("xdotool.log");
}

void WindowedGame::point_at(Point place) {
  const Point pixel = viewport_.to_pixels(place);
  xdotool({"mousemove", whole(pixel.x), whole(pixel.y)});
}

void WindowedGame::hold(Point place, const std::function<void()>& await_effect) {
  point_at(place);
  xdotool({"mousedown", "1"});
  // The button stays down until the effect is on the screen. A press and release sent together
  // could both fall between two frames.
  await_effect();
  xdotool({"mouseup", "1"});
}

void WindowedGame::hold_until_room(Point place, Image backdrop) {
  hold(place, [&] { await_room(backdrop); });
}

void WindowedGame::let_go_letter(int from_x, int to_x) {
  std::optional<double> y;
  await("a falling letter", [&] {
    std::this_thread::sleep_for(between_looks);
    return (y = lower_edge_of_letter(from_x)).has_value();
  });
  const Point above_column{static_cast<double>(to_x), 160};
  hold({static_cast<double>(from_x), y.value()}, [&] {
    // The letter must be seen above its new column before the button goes up, or it could fall
    // where it was.
    point_at(above_column);
    await_sprite({spr_Letter, letter_index(row.at(from_x / cell - 1)), above_column});
  });
}

void WindowedGame::drop_letter(int from_x, int to_x, int height) {
  let_go_letter(from_x, to_x);
  // `height` is the number of tiles already standing there: 0 expects the letter on the floor, 2
  // two cells higher.
  await_sprite({spr_SolidLetter,
                letter_index(row.at(from_x / cell - 1)),
                {static_cast<double>(to_x), bottom_tile_y - cell * height}});
}

// The lower edge, because a press there stays on the tile longest as it falls.
std::optional<double> WindowedGame::lower_edge_of_letter(int x) const {
  // Fewer ivory pixels in a row than this are not taken for a tile's face.
  constexpr int run = 8;
  const Point foot = viewport_.to_pixels({x - 22.0, floor_y});  // Beside the glyphs.
  const Pixels strip = grab(static_cast<int>(foot.x), 0, 1, static_cast<int>(foot.y));
  // Searches from the floor upwards, so the lowest tile is found. If its last pixel is in row 299,
  // the distance to `rend` is 300, the edge just below it.
  const auto face = std::search_n(strip.rgb.rbegin(), strip.rgb.rend(), run, colour::ivory.rgb);
  if (face == strip.rgb.rend()) return std::nullopt;
  return viewport_.to_screen({0, static_cast<double>(strip.rgb.rend() - face)}).y;
}

// Xvfb keeps its screen in a file: a header, and then the rows at four bytes a pixel.
Pixels WindowedGame::grab(int left, int top, int width, int height) const {
  Pixels pixels{width, height};
  std::ifstream file;
  // Must come before `open` to take effect. Unbuffered, a strip one pixel wide does not fetch a
  // bufferful for each row.
  file.rdbuf()->pubsetbuf(nullptr, 0);
  file.open(server_files_.path() / "Xvfb_screen0", std::ios::binary);
  for (int y = 0; y < height; ++y) {
    // Counted back from the end, so the header's length does not matter: the last row, 1199,
    // starts 4000 bytes before it. The area asked for must lie within the screen.
    file.seekg(4L * ((top + y - server_height) * server_width + left), std::ios::end);
    file.read(reinterpret_cast<char*>(&pixels.rgb[std::size_t{1} * y * width]), 4L * width);
  }
  for (std::uint32_t& pixel : pixels.rgb) pixel &= 0xFFFFFF;
  return pixels;
}

Pixels WindowedGame::screenshot() const {
  std::this_thread::sleep_for(between_looks);
  return grab(0, 0, static_cast<int>(viewport_.window().width()),
              static_cast<int>(viewport_.window().height()));
}

bool WindowedGame::shows_anything() const {
  // Black counts as nothing, so the window has to cover the middle of the server's screen with
  // some other colour.
  return grab(server_width / 2, server_height / 2, 1, 1).at(0, 0) != 0;
}

Pixels WindowedGame::painted(const Picture& picture, const art::DialogView* dialog,
                             std::uint32_t background) {
  Pixels pixels{static_cast<int>(viewport_.window().width()),
                static_cast<int>(viewport_.window().height()), background};
  pixels.paint(renderer_, picture, dialog);
  return pixels;
}

void WindowedGame::await_picture(const Picture& picture, const art::DialogView* dialog) {
  const Pixels on_black = painted(picture, dialog, 0x000000);
  const Pixels on_white = painted(picture, dialog, 0xFFFFFF);
  std::vector<std::size_t> opaque;
  for (std::size_t index = 0; index < on_black.rgb.size(); ++index) {
    // A pixel that comes out the same on black and on white is fully covered by the picture.
    // Half-transparent edges and bare background differ, and are left out because what lies behind
    // them is unknown.
    if (on_black.rgb[index] == on_white.rgb[index]) opaque.push_back(index);
  }
  // With no pixels to compare, the wait below would succeed at once and prove nothing.
  if (opaque.empty()) throw std::logic_error("there is nothing to look for");

  await(dialog != nullptr ? dialog->text : "a picture", [&] {
    const Pixels shown = screenshot();
    return std::ranges::all_of(
        opaque, [&](std::size_t index) { return shown.rgb[index] == on_black.rgb[index]; });
  });
}

void WindowedGame::await_sprite(const Sprite& sprite) {
  Picture picture;
  picture.draw(sprite);
  await_picture(picture);
}

void WindowedGame::await_text(const Text& text) {
  Picture picture;
  picture.draw(text);
  await_picture(picture);
}

void WindowedGame::await_dialog(const art::DialogView& dialog) {
  await_picture({}, &dialog);
}

// Backdrops share much of their paper, so the one that is shown is told from the others by being
// the nearest. The loading room's is left out: it differs from the start room's only where a button
// stands.
void WindowedGame::await_room(Image backdrop) {
  std::vector<Pixels> backdrops;
  // The backdrops must follow one another in `Image`, since the index into `backdrops` below is
  // the distance from the first.
  for (int image = spr_StartBackdrop; is_backdrop(static_cast<Image>(image)); ++image) {
    Picture picture;
    picture.draw(Sprite{static_cast<Image>(image)});
    backdrops.push_back(painted(picture, nullptr, 0));
  }

  await("backdrop " + std::to_string(backdrop), [&] {
    const Pixels shown = screenshot();
    const auto likeness = [&](const Pixels& candidate) {
      std::size_t same = 0;
      for (std::size_t index = 0; index < shown.rgb.size(); index += 7) {
        // One pixel in seven is compared and stands for seven, so the sum can be held against the
        // full size: 60 matches among 700 pixels' 100 samples make 420, more than half.
        same += shown.rgb[index] == candidate.rgb[index] ? 7 : 0;
      }
      return same;
    };
    const std::size_t best = likeness(*std::ranges::max_element(backdrops, {}, likeness));
    // Likenesses are compared, not indices, so a backdrop that ties for the best is accepted.
    // Asking for over half keeps a screen that resembles none of them from passing as the nearest.
    return likeness(backdrops.at(backdrop - spr_StartBackdrop)) == best &&
           best > shown.rgb.size() / 2;
  });
}

}  // namespace stackspell
