#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/renderer.h"
#include "art/viewport.h"
#include "common/names.h"
#include "support/pixels.h"
#include "support/process.h"
#include "support/scratch_directory.h"

namespace stackspell {

/// The real program on an X server of its own (Xvfb), played with xdotool and watched by its
/// pixels. Every `await_` throws if what it waits for does not come.
class WindowedGame {
 public:
  /// The clock stands still, so this is every row that is dealt.
  static constexpr std::string_view row = "DRRDIEU";

  explicit WindowedGame(int colour_depth = 24);

  ScratchDirectory directory;  ///< The program's working directory.

  /// Each setting is "NAME=value", for the program's environment.
  void launch(const std::vector<std::string>& settings = {});
  /// Waits for the window, moves it to the screen's corner and focuses it.
  void take_window();
  /// Launches, and waits for the start room with the window focused.
  void open(const std::vector<std::string>& settings = {});
  void resize(int width, int height);

  [[nodiscard]] const std::string& display() const { return display_; }
  [[nodiscard]] Process& program() { return program_.value(); }
  /// What the program has written to stdout and stderr.
  [[nodiscard]] std::string said() const { return server_files_.read("program.log"); }

  /// Returns what it printed.
  std::string xdotool(std::vector<std::string> arguments);
  void point_at(Point place);
  /// Holds the left button at `place` until `await_effect` returns.
  void hold(Point place, const std::function<void()>& await_effect);
  void hold_until_room(Point place, Image backdrop);
  /// Drags the falling letter of `row` above `from_x` into a column, onto `height` tiles.
  void drop_letter(int from_x, int to_x, int height);
  /// Like `drop_letter`, but does not wait for it to land.
  void let_go_letter(int from_x, int to_x);

  /// Whether the middle of the X server's screen, where the window opens, shows anything.
  [[nodiscard]] bool shows_anything() const;
  /// Waits until the window shows every opaque pixel of a picture.
  void await_picture(const Picture& picture, const art::DialogView* dialog = nullptr);
  void await_sprite(const Sprite& sprite);
  void await_text(const Text& text);
  void await_dialog(const art::DialogView& dialog);
  /// Waits for a backdrop, of which the room's instances may cover a part.
  void await_room(Image backdrop);

 private:
  [[nodiscard]] Pixels grab(int left, int top, int width, int height) const;
  [[nodiscard]] Pixels screenshot() const;
  [[nodiscard]] Pixels painted(const Picture& picture, const art::DialogView* dialog,
                               std::uint32_t background);
  [[nodiscard]] std::optional<double> lower_edge_of_letter(int x) const;

  ScratchDirectory server_files_;
  Process server_;
  std::string display_;
  std::optional<Process> program_;
  art::Viewport viewport_{480, 750};
  art::Renderer renderer_;
};

}  // namespace stackspell
