/*
 * Sends SDL events to the tracker and checks the input it makes of them for each frame. The first
 * tests look at the tracker alone, with the input written out as text. The Touch tests connect it
 * to a running game, where the tracker's input drives a frame and that frame's output goes back to
 * the tracker.
 */
#include "platform/input_tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "events.h"
#include "play/letter.h"
#include "support/headless_game.h"
#include "support/places.h"

namespace stackspell::platform {
namespace {

struct Tracker : testing::Test {
  void send(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) tracker.handle(event, test_window);
  }

  /// The next frame's input in words.
  std::string frame() {
    const Input input = tracker.next_frame();
    const std::string place = " " + std::to_string(std::lround(input.pointer.x)) + "," +
                              std::to_string(std::lround(input.pointer.y));
    return (input.primary_held ? "held" + place : "") +
           (input.primary_released ? "released" + place : "") +
           (input.secondary_held ? "secondary" + place : "") + (input.space_held ? "[space]" : "") +
           (input.back_held ? "[back]" : "");
  }

  InputTracker tracker;
};

TEST_F(Tracker, ClicksBetweenTwoFramesAreEachHeldForOneFrameWhereTheyWerePressed) {
  // Three changes of the button arrive before one frame is taken, and each must get a frame of its
  // own. The motion comes last and must not shift the press before it. It also ends outside the
  // window and is passed on unclamped.
  send({mouse(SDL_MOUSEBUTTONDOWN, {10, 20}), mouse(SDL_MOUSEBUTTONUP, {30, 40}),
        mouse(SDL_MOUSEBUTTONDOWN, {50, 60}), mouse(SDL_MOUSEMOTION, {-300, 900})});
  EXPECT_EQ(frame(), "held 10,20");
  EXPECT_EQ(frame(), "released 30,40");
  EXPECT_EQ(frame(), "held 50,60");
  EXPECT_EQ(frame(), "held -300,900");

  send({mouse(SDL_MOUSEBUTTONUP, {5, 6})});
  // Takes the release out of the tracker, so that the right button starts from nothing held.
  frame();
  send({mouse(SDL_MOUSEBUTTONDOWN, {5, 6}, SDL_BUTTON_RIGHT),
        mouse(SDL_MOUSEBUTTONUP, {7, 8}, SDL_BUTTON_RIGHT)});
  EXPECT_EQ(frame(), "secondary 5,6");
  EXPECT_EQ(frame(), "");
}

TEST_F(Tracker, AKeyTapLastsOneFrameAndThreeKeysMeanBack) {
  for (const SDL_Keycode code : {SDLK_SPACE, SDLK_BACKSPACE, SDLK_ESCAPE, SDLK_AC_BACK}) {
    // Both events arrive before the next frame, which must show the key all the same.
    send({key(SDL_KEYDOWN, code), key(SDL_KEYUP, code)});
    EXPECT_EQ(frame(), code == SDLK_SPACE ? "[space]" : "[back]");
    EXPECT_EQ(frame(), "");
  }
}

TEST_F(Tracker, LosingFocusLetsGoAndADialogTakesAwayWhatWasHeld) {
  const auto hold_everything = [&] {
    send({mouse(SDL_MOUSEBUTTONDOWN, {1, 2}), key(SDL_KEYDOWN, SDLK_SPACE),
          key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_EQ(frame(), "held 1,2[space][back]");
  };
  hold_everything();
  // No release will arrive for what was held, so the tracker has to let go by itself, at the last
  // known place.
  send({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
  EXPECT_EQ(frame(), "released 1,2");

  hold_everything();
  tracker.reset();
  // After a reset, a repeat of the held key and the late release of the button must not count as
  // anything new.
  send({key(SDL_KEYDOWN, SDLK_ESCAPE, 1), mouse(SDL_MOUSEBUTTONUP, {1, 2})});
  EXPECT_EQ(frame(), "");
}

TEST_F(Tracker, ATapActsOnceThoughSdlAlsoMakesAClickOfIt) {
  SDL_Event echo_down = mouse(SDL_MOUSEBUTTONDOWN, {10, 20});
  SDL_Event echo_up = mouse(SDL_MOUSEBUTTONUP, {10, 20});
  // SDL marks the mouse events it makes from touches with this id. Without that test the tap would
  // be held and released twice.
  echo_down.button.which = echo_up.button.which = SDL_TOUCH_MOUSEID;
  send({echo_down, echo_up, finger(SDL_FINGERDOWN, {10, 20}), finger(SDL_FINGERUP, {10, 20})});
  EXPECT_EQ(frame(), "held 10,20");
  EXPECT_EQ(frame(), "released 10,20");
  EXPECT_EQ(frame(), "");
}

TEST_F(Tracker, AFingerCannotSwallowTheReleaseOfAMouseButton) {
  // The finger comes down while the right button is held and is ignored. Its events must not keep
  // the button's release from getting through.
  send({mouse(SDL_MOUSEBUTTONDOWN, {1, 2}, SDL_BUTTON_RIGHT), finger(SDL_FINGERDOWN, {10, 20}),
        mouse(SDL_MOUSEBUTTONUP, {1, 2}, SDL_BUTTON_RIGHT), finger(SDL_FINGERUP, {10, 20})});
  EXPECT_EQ(frame(), "secondary 1,2");
  EXPECT_EQ(frame(), "");
}

/// Fingers on the real game.
struct Touch : Tracker {
  // Gives slot 1 a name, so that the tests below have something that could be deleted by mistake.
  Touch() { game.state().profile.store(1, {"Ada"}); }

  void run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      game.input = tracker.next_frame();
      game.wait();
      // Must follow the game's frame, as it passes on the output which that frame produced.
      tracker.after_frame(game.world().output());
    }
  }

  HeadlessGame game;
};

TEST_F(Touch, TheFirstFingerDragsATileHoweverLongItRestsAndWhateverASecondDoes) {
  game.start_empty_game(Mode::level);
  game.world().create<Letter>({60, 100}, 'A');
  send({finger(SDL_FINGERDOWN, {60, 100})});
  // Longer than the long press below needs, to show that holding a tile does not turn into one.
  run(30);
  // Finger 2 comes and goes while finger 1 drags. The tile must stay held and land in column 300,
  // where the first finger lets go.
  send({finger(SDL_FINGERDOWN, {400, 100}, 2), finger(SDL_FINGERMOTION, {300, 200}),
        finger(SDL_FINGERMOTION, {420, 200}, 2), finger(SDL_FINGERUP, {420, 200}, 2)});
  run(30);
  EXPECT_TRUE(game.state().HaveBlock);
  send({finger(SDL_FINGERUP, {300, 200})});
  run(30);
  EXPECT_EQ(game.standing(300), "A");
}

TEST_F(Touch, ALongPressDeletesAndThenPressesNothingInTheNextRoom) {
  game.enter(rm_ClearPlayerInfo);
  game.state().profile.enter_score(1, 10, "Ada");
  send({finger(SDL_FINGERDOWN, place::clear_scores),  // Where the start room has Level Mode.
        finger(SDL_FINGERMOTION, place::clear_scores + Point{3, 3})});
  run(18);
  EXPECT_EQ(game.room(), rm_ClearPlayerInfo);
  // The nineteenth frame completes the long press: the room was still open after 18, and now the
  // score is gone.
  run(1);
  EXPECT_EQ(game.state().profile.score_at(1), 0);
  // The finger still rests where the start room has a button. Staying in that room for 60 frames
  // shows that the old press does not count there.
  run(60);
  EXPECT_EQ(game.room(), rm_Start);
}

TEST_F(Touch, APressCarriedInFromTheRoomBeforeOrASwipeDeletesNothing) {
  game.enter(rm_Options);
  send({finger(SDL_FINGERDOWN, place::delete_slot(1))});
  run(2);
  game.world().go_to(rm_ClearPlayerInfo);
  run(60);
  // The finger is still down after the change of room, so the slot survived a real press and not
  // an absent one.
  EXPECT_TRUE(game.input.primary_held);

  send({finger(SDL_FINGERUP, place::delete_slot(1)), finger(SDL_FINGERDOWN, place::delete_slot(2)),
        finger(SDL_FINGERMOTION, place::delete_slot(1))});
  // This press begins on slot 2 and moves to slot 1, so it is a swipe and may delete neither.
  run(60);
  EXPECT_EQ(game.room(), rm_ClearPlayerInfo);
  EXPECT_EQ(game.state().profile.slot_name(1), "Ada");
}

TEST_F(Touch, AFingerThatRestsAndThenSlidesDeletesNothing) {
  game.enter(rm_ClearPlayerInfo);
  send({finger(SDL_FINGERDOWN, {240, 200})});
  run(30);
  // Makes sure that the long press has been recognised before the finger slides onto the slot.
  // Otherwise the test would pass without trying anything.
  ASSERT_TRUE(game.input.secondary_held);
  send({finger(SDL_FINGERMOTION, place::delete_slot(1))});
  run(60);
  EXPECT_EQ(game.state().profile.slot_name(1), "Ada");
}

}  // namespace
}  // namespace stackspell::platform
