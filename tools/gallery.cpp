// Plays through the real rooms and writes a picture of each screen, slide and belt, and the frames
// of a short film of play.
//
//   gallery <directory> [scale]

#include <cairo.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/renderer.h"
#include "common/belts.h"
#include "common/layout.h"
#include "support/headless_game.h"
#include "support/places.h"
#include "support/speller.h"

namespace stackspell {
namespace {

constexpr int seed = 126;  // Its fifth row, the one filmed, has a plain word and a bomb.
constexpr int drag_frames = 10;

/// `number` in three digits, so that files sort in order.
std::string numbered(const std::string& name, int number) {
  // Adding 1000 and dropping the first digit pads with zeros: 7 becomes 1007, then 007. Numbers
  // must stay within 0 to 999, as 1000 would come out as 000 again.
  return name + "-" + std::to_string(1000 + number).substr(1);
}

// Takes one headless game through the whole tour. Each step starts in the room where the last one
// left it, and `shoot` paints whatever the game shows at that moment.
class Gallery {
 public:
  Gallery(std::filesystem::path directory, double scale)
      : directory_(std::move(directory)),
        canvas_(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                           static_cast<int>(screen.width() * scale),
                                           static_cast<int>(screen.height() * scale))) {
    // Creates the main directory too, as the parent of the film's.
    std::filesystem::create_directories(directory_ / "film");
    game_.clock.second = seed;
    // A dialog is answered within the game's own step, so it can only be pictured from here. It is
    // already the last of `shown`, so the numbers start at 001.
    game_.dialogs.on_dialog = [this](const Output& so_far, std::optional<std::string> answer) {
      const art::DialogView view{game_.dialogs.shown.back(), std::move(answer), true};
      write(numbered("dialog", static_cast<int>(game_.dialogs.shown.size())), so_far.picture,
            &view);
    };
  }

  // The order matters: `menus` leaves the loading room, `tutorial` ends where a player is chosen,
  // and `extremes` comes last because it overwrites the profile and blocks saving.
  void tour() {
    menus();
    tutorial();
    level_mode();
    time_mode();
    belts();
    extremes();
  }

 private:
  void write(const std::string& name, const Picture& picture, const art::DialogView* dialog) {
    renderer_.paint(canvas_.get(), picture, dialog);
    const std::filesystem::path file = directory_ / (name + ".png");
    // A failed write ends the whole tour, and `main` reports it.
    if (cairo_surface_write_to_png(canvas_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }

  void shoot(const std::string& name) { write(name, game_.world().output().picture, nullptr); }

  void menus() {
    shoot("loading");
    game_.wait_for_next_room();
    shoot("start");
    game_.choose(place::credits);
    shoot("credits");
    game_.choose(place::sound_switch);
    game_.choose(place::options);
    shoot("options");
    game_.tap(place::sound_switch);
    shoot("options-silent");
    game_.choose(place::delete_records);
    shoot("delete");
    game_.choose(place::back);
  }

  void tutorial() {
    game_.choose(place::level_mode);
    for (int slide = 0; slide < slide_count; ++slide) {
      // Relies on the tutorial images being numbered in a row.
      const int frames = frame_count(static_cast<Image>(spr_Tutorial1 + slide));
      for (int frame = 0; frame < frames; ++frame) {
        for (const int percent : {30, 60, 95}) {
          // Whole-number division picks the frame: of 50 frames, these are 15, 30 and 47.
          if (frame != frames * percent / 100) continue;
          shoot(numbered(numbered("slide", slide + 1), percent));
        }
        game_.wait();
      }
    }
  }

  void level_mode() {
    shoot("choose");
    // Set before the slot is chosen, because choosing it opens the dialog that takes this answer.
    game_.dialogs.answers = {"Zoë"};
    game_.choose(place::choose_slot(1));
    shoot("player");
    game_.clock.second += 1;
    game_.wait_for_next_room();
    speller_.wait_for_row();
    shoot("play-first-row");
    // Brings the game to its fifth row, the one `seed` was picked for. With another number of rows
    // the film would show a different one.
    for (int row = 0; row < 4; ++row) speller_.play_row();
    film_a_row();

    speller_.wait_for_row();
    game_.input.back_held = true;
    game_.wait(5);
    game_.input.back_held = false;
    shoot("quit");
    game_.tap(place::no);

    // Counts only frames with a hot floor and shoots at the eighth. The count then moves past 8,
    // so there is one picture.
    game_.on_frame = [this, hot_frames = 0]() mutable {
      if (game_.state().HotFloor && ++hot_frames == 8) shoot("play-warning");
    };
    speller_.lose();
    game_.on_frame = nullptr;
    shoot("level-results");
    game_.wait_for_next_room();
    shoot("high-scores");
    game_.wait_for_next_room();
  }

  void film_a_row() {
    speller_.wait_for_row();
    game_.on_frame = [this, frame = 0]() mutable { shoot(numbered("film/frame", frame++)); };
    speller_.play_row();
    // Otherwise the frames of later play would go on being added to the film.
    game_.on_frame = nullptr;
  }

  void start_time_mode() {
    game_.choose(place::time_mode);
    game_.choose(place::choose_slot(1));
    game_.wait_for_next_room();
  }

  void time_mode() {
    start_time_mode();
    speller_.stack_best_word();
    shoot("play-time-mode");
    speller_.lose();
    shoot("time-results-lost");
    game_.wait_for_next_room();

    // The three games share a slot and a file name, so the picture that remains is from the third.
    for (int game = 0; game < 3; ++game) {
      start_time_mode();
      for (int row = 0; row < 7; ++row) speller_.play_row();
      speller_.run_out_the_clock();
      // Lets the belt's animation run to its end before the picture is taken.
      game_.wait(frame_count(spr_WhiteBelt));
      shoot("time-results");
      game_.wait_for_next_room();
    }
  }

  void belts() {
    for (int rank = 1; rank <= master_rank; ++rank) {
      game_.state().player.CertifiedBelt = rank;
      game_.enter(rm_DisplayPlayer);
      for (int frame = 0; frame < frame_count(spr_WhiteBelt); ++frame) {
        // Only the highest rank has the first 16 frames of its animation written; each rank gets a
        // picture after the last frame.
        if (rank == master_rank && frame < 16) shoot(numbered("tying", frame));
        game_.wait();
      }
      shoot(numbered("belt", rank));
    }
  }

  /// Long names, other scripts, large numbers and a save that fails.
  void extremes() {
    Profile& profile = game_.state().profile;
    // Besides long names and several scripts, these hold markup characters, a byte that is not
    // valid UTF-8, right-to-left text and a line separator.
    profile.PlayerStringInfo = {"Wolfeschlegelsteinhausenbergerdorff",
                                "さくら <b>&amp;",
                                "Ελένη \xFF",
                                "Wolfeschlegelsteinhausenbergerdorff",
                                "Наташа 🎉",
                                "שרה",
                                "",
                                "Jq\u2028gy"};
    profile.PlayerNumInfo.fill(12345678);
    profile.PlayerNumInfo[4] = 12345.678;
    game_.enter(rm_PlayerChoose);
    shoot("extreme-choose");
    game_.choose(place::choose_slot(1));
    shoot("extreme-player");
    game_.start_empty_game(Mode::level);
    game_.state().playerscore = 12345678;
    game_.wait(300);
    shoot("extreme-play");
    // A directory with something in it stands where the new save file would go, so it can neither
    // be opened for writing nor simply removed. It must be there before the room is entered.
    std::filesystem::create_directories(game_.directory.path() / "pni.txt.new" / "in the way");
    game_.enter(rm_HighScores);
    shoot("extreme-high-scores");
  }

  std::filesystem::path directory_;
  art::Surface canvas_;
  art::Renderer renderer_;
  HeadlessGame game_;
  // Declared after `game_`, which it is built from, since members are initialised in this order.
  Speller speller_{game_, drag_frames};
};

}  // namespace
}  // namespace stackspell

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: gallery <directory> [scale]\n";
    return EXIT_FAILURE;
  }
  try {
    // A scale that is not a number makes `std::stod` throw, which the handler below reports like
    // any other failure.
    stackspell::Gallery{argv[1], argc == 3 ? std::stod(argv[2]) : 1}.tour();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
