/*
 * Drives the real program through its window on a private X server and checks what comes out:
 * pixels, sound, saved files, messages and exit status. `RealWindow` joins the test fixture with
 * `WindowedGame`, so the tests call its helpers directly. Input is sent once the expected room,
 * dialog or tile is on screen, because the program runs in its own process and at its own pace.
 * Two tests differ: one builds its own games to vary the colour depth, and one opens a
 * `platform::Window` inside the test process.
 */
#include "platform/window.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "art/sounds.h"
#include "play/readout.h"
#include "support/places.h"
#include "support/windowed_game.h"

namespace stackspell {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

// The relative file name puts the raw mix in the program's working directory, where `recorded()`
// and `await_silence()` read it.
const std::vector<std::string> recording{"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=mix.raw"};

struct RealWindow : testing::Test, WindowedGame {
  // Goes by way of the help room. Each press lasts until the next backdrop shows, so the second
  // cannot land in the room before.
  void choose_mode(Point mode) {
    hold_until_room(mode, spr_HelpBackdrop);
    hold_until_room(place::skip, spr_PlayerChooseBackdrop);
  }

  // Waits for the message first, so that Return cannot reach the game or an earlier dialog.
  void answer(const std::string& message) {
    await_dialog({message});
    xdotool({"key", "Return"});
  }

  /// Scores RIDE, and piles up the rest and the next row.
  void play_level_mode() {
    // Counts the tiles already in the target column, which is how `drop_letter` knows where the
    // next one lands.
    int height = 0;
    for (const int x : {120, 300, 60, 360}) drop_letter(x, 240, height++);
    hold(place::floor, [&] { await_text({"Score: 20", left_readout, readout_style}); });

    height = 0;
    for (const int x : {180, 240, 420, 60, 120, 300}) drop_letter(x, 60, height++);
    let_go_letter(360, 60);
  }

  // The order is fixed: each message must be on screen before it is answered.
  void answer_record_messages() {
    answer("New Player Record: High Score");
    answer("New Player Record: Most Words Spelled");
  }

  /// The mix so far, without its silences.
  std::vector<float> recorded() {
    const std::string bytes = directory.read("mix.raw");
    // The division drops a sample that is only partly written, as the program may still be
    // recording: 4098 bytes give 1024 floats.
    std::vector<float> mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    // Without the silences, recordings can be compared whatever the pauses between sounds were.
    std::erase(mix, 0.0F);
    return mix;
  }

  /// Waits until the mix ends in a second of silence, and returns the size of `recorded()`.
  std::size_t await_silence() {
    // Zero bytes are also zero floats, so the end of the file can be compared as text.
    const std::string second(art::sample_rate * sizeof(float), '\0');
    await("silence", [&] { return directory.read("mix.raw").ends_with(second); });
    // The mix only grows at its end, so this size is also the index in a later `recorded()` where
    // new sound begins.
    return recorded().size();
  }

  // Needs the start room on screen. The button is released once the program has ended.
  int exit() {
    int status = 0;
    hold(place::exit, [&] { status = program().await_exit(); });
    return status;
  }
};

TEST_F(RealWindow, ALevelModeGameGoesFromTheStartRoomIntoBothFiles) {
  open();
  choose_mode(place::level_mode);
  hold(place::choose_slot(1), [&] { await_dialog({"Enter New Player Name", "Player1", true}); });
  // The first key replaces the offered name as a whole, and BackSpace takes the x off again, which
  // leaves Ada.
  xdotool({"key", "A", "d", "a", "x", "BackSpace"});
  await_dialog({"Enter New Player Name", "Ada"});
  point_at(art::dialog_ok.centre());
  xdotool({"click", "1"});
  await_room(spr_MainBackdrop);

  play_level_mode();
  answer_record_messages();
  await_room(spr_HighScoresBackdrop);
  EXPECT_THAT(directory.read("pni.txt"), StartsWith("20\n1\n20\n1\n20\n0\n"));
  EXPECT_THAT(directory.read("pni.txt"), EndsWith("\n20\n0\n0\n0\n0\n"));
  // Ada stands here twice: as the first player and as the first name in the table.
  EXPECT_THAT(directory.read("psi.txt"), StartsWith("Ada\nPlayer2\nPlayer3\nAda\nGuest\n"));

  await_room(spr_StartBackdrop);
  EXPECT_EQ(exit(), 0);
  EXPECT_EQ(said(), "");
}

TEST_F(RealWindow, ClosingItDismissesAPromptAndTheSaveThatFollowsStillHappens) {
  open();
  choose_mode(place::level_mode);
  hold_until_room(place::guest, spr_MainBackdrop);
  play_level_mode();
  answer_record_messages();
  await_dialog({"Please Enter Your Name", "Guest", true});
  // This edit is never confirmed, so the table below must hold the offered name, Guest, and not x.
  xdotool({"key", "x"});
  await_dialog({"Please Enter Your Name", "x"});

  program().ask_to_end();  // SDL makes the same event of this as of the close button.
  EXPECT_EQ(program().await_exit(), 0);
  EXPECT_THAT(directory.read("pni.txt"), EndsWith("\n20\n0\n0\n0\n0\n"));
  EXPECT_THAT(directory.read("psi.txt"), StartsWith("Player1\nPlayer2\nPlayer3\nGuest\n"));
}

TEST_F(RealWindow, ClosingItAtARecordMessageSavesTheRecordsAndThePlaceInTheTable) {
  // With a name already in the first slot, choosing it leads straight to play, without the name
  // prompt.
  directory.write("psi.txt", "Ada\n");
  open();
  choose_mode(place::level_mode);
  hold_until_room(place::choose_slot(1), spr_MainBackdrop);
  play_level_mode();
  await_dialog({"New Player Record: High Score"});

  // The first record message is still open and the second has not been answered, yet both files
  // must be complete.
  program().ask_to_end();
  EXPECT_EQ(program().await_exit(), 0);
  EXPECT_THAT(directory.read("pni.txt"), StartsWith("20\n1\n20\n1\n20\n0\n"));
  EXPECT_THAT(directory.read("psi.txt"), StartsWith("Ada\nPlayer2\nPlayer3\nAda\nGuest\n"));
}

TEST_F(RealWindow, ASecondCopyInTheSameFolderSaysSoAndTouchesNoFile) {
  WindowedGame first;
  first.open();
  first.directory.write("psi.txt.new", "Ada\n");  // Any load would rename this.
  // The link needs this path to be free. Through it the two programs reach one folder by different
  // paths.
  std::filesystem::remove(directory.path());
  std::filesystem::create_directory_symlink(first.directory.path(), directory.path());

  const std::string refusal = "The game is already running in this folder.";
  // `open()` would wait for a start room, which a refused copy never shows.
  launch();
  take_window();
  answer(refusal);
  EXPECT_EQ(program().await_exit(), 1);
  EXPECT_EQ(said(), "stackspell: " + refusal + "\n");
  EXPECT_THAT(first.directory.names(), testing::ElementsAre("psi.txt.new"));
}

TEST_F(RealWindow, ATimeModeGameInAResizedWindowReachesItsResults) {
  open();
  // At 1.5 times its size the picture is 720 by 1125, so 180 pixels of width are left over and
  // places no longer map by scale alone.
  resize(900, 1125);
  await_room(spr_StartBackdrop);
  choose_mode(place::time_mode);
  hold_until_room(place::guest, spr_MainBackdrop);

  xdotool({"key", "Escape"});
  await_sprite({.image = spr_BlackOutNo, .position = {360, 385}});
  hold(place::no, [&] { await_room(spr_MainBackdrop); });

  int height = 0;
  xdotool({"keydown", "space"});
  for (const int x : {120, 420}) drop_letter(x, 240, height++);
  let_go_letter(360, 240);  // RUE, which scores as it lands.
  height = 0;
  for (const int x : {60, 180, 240, 300, 120, 180}) drop_letter(x, 420, height++);
  let_go_letter(240, 420);
  await_sprite({.image = spr_ToppledStack, .position = {240, 420}});
  EXPECT_THAT(directory.names(), testing::ElementsAre("pni.txt", "psi.txt"));
  EXPECT_EQ(said(), "");
}

TEST_F(RealWindow, AButtonIsHeardOnceAndNothingAfterTheSwitchIsOff) {
  open(recording);
  hold_until_room(place::options, spr_OptionsBackdrop);
  point_at(place::sound_switch);
  xdotool({"click", "1"});
  await_sprite({.image = spr_OnOffButton, .frame = 0, .position = place::sound_switch});
  hold_until_room(place::back, spr_StartBackdrop);
  ASSERT_EQ(exit(), 0);

  std::vector<float> click = art::synthesise(snd_Menu);
  // `recorded()` leaves out zeros, so the expected click must too, or the lengths would differ.
  std::erase(click, 0.0F);
  EXPECT_THAT(recorded(), testing::Pointwise(testing::FloatNear(1e-6F), click));
}

TEST_F(RealWindow, AWholePileOfConfirmationsClosesWithTheSoundOfOne) {
  open(recording);
  choose_mode(place::time_mode);
  hold_until_room(place::guest, spr_MainBackdrop);
  const std::vector<float> click = art::synthesise(snd_Menu);
  const auto await_clicks = [&](std::size_t clicks, std::size_t since) {
    // Half a click's length is asked for each click, because `recorded()` drops zeros and clicks
    // may overlap. If a click had 1000 samples, ten would need more than 5000 new ones.
    await("clicks", [&] { return recorded().size() > since + clicks * click.size() / 2; });
  };

  const std::size_t before_pile = await_silence();
  xdotool({"keydown", "Escape"});
  await_clicks(10, before_pile);
  xdotool({"keyup", "Escape"});

  // Lets the sounds of the pile die away, so that what follows this index comes from closing it.
  const std::size_t before_no = await_silence();
  hold_until_room(place::no, spr_MainBackdrop);
  await_clicks(1, before_no);
  const std::vector<float> mix = recorded();
  // Sounds played together add up: two clicks in step would peak at about twice one click, well
  // over this limit.
  EXPECT_LT(std::ranges::max(std::span(mix).subspan(before_no)), 1.5 * std::ranges::max(click));
}

TEST_F(RealWindow, TheLoadingRoomIsNeverLeftInLessThanItsSecond) {
  using std::chrono::steady_clock;
  steady_clock::time_point last_seen_blank = steady_clock::now();
  launch();
  await("the first picture", [&] {
    const steady_clock::time_point before_look = steady_clock::now();
    if (shows_anything()) return true;
    // The time from before the look is kept, so the measured span can come out too long but never
    // too short, and a slow machine cannot fail the test.
    last_seen_blank = before_look;
    return false;
  });
  take_window();
  await_sprite({.image = spr_StartLevel, .position = place::level_mode});
  // The first of its 30 frames runs at once.
  EXPECT_GT(std::chrono::duration<double>(steady_clock::now() - last_seen_blank).count(),
            29.0 / 30);
}

TEST_F(RealWindow, AButtonLetGoDuringADialogIsNotHeldAfterIt) {
  open();
  choose_mode(place::level_mode);
  // The button goes down in the room and is released while the dialog is open, which is the case
  // under test.
  hold(place::choose_slot(1), [&] { await_dialog({"Enter New Player Name", "Player1", true}); });
  xdotool({"key", "Return"});
  await_room(spr_MainBackdrop);

  point_at(place::no);  // Held, it would close the confirmation before that was ever drawn.
  xdotool({"key", "Escape"});
  await_sprite({.image = spr_BlackOutNo, .position = place::no});
}

TEST_F(RealWindow, AStillPictureIsRepaintedWhenItIsUncoveredOrShownAgain) {
  open();
  // Nothing in the room changes, so the pixels can only come back if the program paints the same
  // picture again.
  xdotool({"search", "--name", "^Stackspell$", "windowmove", "900", "0", "windowmove", "0", "0"});
  await_sprite({.image = spr_StartLevel, .position = place::level_mode});
  xdotool({"search", "--name", "^Stackspell$", "windowunmap", "windowmap"});
  await_sprite({.image = spr_StartLevel, .position = place::level_mode});
}

// In this process, because nothing outside it can see a hidden window's pixels.
TEST_F(RealWindow, NothingIsPaintedWhileItIsHidden) {
  // SDL reads both variables when its video starts, so they must be set before the window is made.
  SDL_setenv("DISPLAY", display().c_str(), 1);
  SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
  platform::Window window;
  // SDL numbers windows from 1, so this is the first one made in this process. Another made
  // earlier here would break the lookup.
  SDL_Window* const handle = SDL_GetWindowFromID(1);
  const auto corner_after_showing = [&](Image image) {
    Picture picture;
    picture.draw(Sprite{image});
    window.show(picture);
    return *static_cast<const Uint32*>(SDL_GetWindowSurface(handle)->pixels);
  };

  const Uint32 paper = corner_after_showing(spr_StartBackdrop);
  SDL_HideWindow(handle);
  EXPECT_EQ(corner_after_showing(spr_BlackOut), paper);
  SDL_ShowWindow(handle);
  // Shows that the same picture does change the corner when the window is visible; otherwise the
  // check above would prove nothing.
  EXPECT_NE(corner_after_showing(spr_BlackOut), paper);
}

TEST_F(RealWindow, ItOpensAtTheDesktopsScaleButNoLargerThanTheDesktop) {
  // 144 dpi is 1.5 times the usual 96, and 480 by 750 becomes 720 by 1125. 192 dpi would give 960
  // by 1500, so the height is capped at 1120 and the width follows: 480 * 1120 / 750 is about 717.
  for (const auto& [dpi, size] : {std::pair{"144", "720x1125"}, {"192", "717x1120"}}) {
    directory.write("resources", std::string("Xft.dpi: ") + dpi + "\n");
    launch({"XENVIRONMENT=resources"});
    await("the first picture", [&] { return shows_anything(); });
    EXPECT_THAT(xdotool({"search", "--name", "^Stackspell$", "getwindowgeometry"}),
                HasSubstr(size));
    program().ask_to_end();
    // The next round must not take the old window for its first picture.
    await("the window to go", [&] { return !shows_anything(); });
  }
}

TEST(Desktops, OnlyOneOfThirtyBitsNeedsOpenGL) {
  for (const int depth : {24, 30}) {
    WindowedGame game{depth};
    game.launch();
    await("the first picture", [&] { return game.shows_anything(); });
    std::ostringstream libraries;
    // Lists the files mapped into the running program. It is read after the first picture, when
    // whatever drawing needs has been loaded.
    libraries << std::ifstream("/proc/" + std::to_string(game.program().id()) + "/maps").rdbuf();
    EXPECT_EQ(libraries.str().find("libGL.so") != std::string::npos, depth == 30);
  }
}

TEST_F(RealWindow, AFrozenSoundDeviceDoesNotKeepItFromEnding) {
  const std::filesystem::path device = directory.path() / "mix.raw";
  ASSERT_EQ(mkfifo(device.c_str(), 0600), 0);
  // Opened for both reading and writing, the pipe does not block here, and the program can open
  // its end. As nobody reads, its writes stall once the pipe is full.
  const std::fstream never_read{device};  // Full before the loading room is left.
  open(recording);
  EXPECT_EQ(exit(), 0);
}

TEST_F(RealWindow, WithoutASoundDeviceItSaysSoOnceAndPlays) {
  open({"SDL_AUDIODRIVER=none"});
  hold_until_room(place::options, spr_OptionsBackdrop);
  program().ask_to_end();
  EXPECT_EQ(program().await_exit(), 0);
  // The pattern must match the whole output and allows a single line break at the end, so a second
  // message would fail it.
  EXPECT_THAT(said(), MatchesRegex("stackspell: no sound device[^\n]*\n"));
  EXPECT_THAT(directory.names(), IsEmpty());  // Nothing has changed, so closing saves nothing.
}

TEST_F(RealWindow, WithoutADisplayItSaysSoAndFails) {
  launch({"DISPLAY="});
  EXPECT_EQ(program().await_exit(), 1);
  EXPECT_THAT(said(), MatchesRegex("stackspell: no display[^\n]*\n"));
}

}  // namespace
}  // namespace stackspell
