/*
 * Feeds SDL events to a dialog and checks the answer it closes with. One helper does this for
 * every test: it opens a fresh prompt, passes the events in order and reports either the answer or
 * that the dialog is still open.
 */
#include "platform/dialog_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events.h"

namespace stackspell::platform {
namespace {

/// The answer to a prompt whose default is "Guest", or "still open".
std::string answer_after(const std::vector<SDL_Event>& events) {
  DialogBox dialog{"Name?", "Guest"};
  for (const SDL_Event& event : events) dialog.handle(event, test_window);
  return dialog.is_open() ? "still open" : dialog.view().answer.value();
}

const SDL_Event enter = key(SDL_KEYDOWN, SDLK_RETURN);
const SDL_Event backspace = key(SDL_KEYDOWN, SDLK_BACKSPACE);

TEST(DialogBox, TypingReplacesTheSelectedDefaultAndBackspaceTakesWholeCharacters) {
  EXPECT_EQ(answer_after({enter}), "Guest");
  EXPECT_EQ(answer_after({typed("Z"), typed("oë"), enter}), "Zoë");
  // The first backspace removes the whole selected default, and the second finds nothing to
  // remove.
  EXPECT_EQ(answer_after({backspace, backspace, enter}), "");
  EXPECT_EQ(answer_after({typed("Zoë桜"), backspace, backspace, enter}), "Zo");
  // This ë is an e followed by a combining mark, and one backspace must take both.
  EXPECT_EQ(answer_after({typed("Zoe\u0308"), backspace, enter}), "Zo");
}

TEST(DialogBox, TakesNoControlCharacters) {
  // Besides the ASCII controls this holds U+0085, the line separator U+2028 and a byte that is
  // never valid in UTF-8.
  EXPECT_EQ(answer_after({typed("a\nb\r\t\x7F\xC2\x85\u2028\xFF c"), enter}), "ab c");
  // Text of which nothing is left must not replace the selected default either.
  EXPECT_EQ(answer_after({typed("\n"), enter}), "Guest");
}

TEST(DialogBox, DismissingGivesTheDefault) {
  for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    EXPECT_EQ(answer_after({typed("Ada"), key(SDL_KEYDOWN, code)}), "Guest");
  }
}

TEST(DialogBox, OnlyAPressOrKeyOfItsOwnAnswersIt) {
  const Point ok = art::dialog_ok.centre();
  // None of these is complete: releases without a press, a repeat of a key held since before, and
  // a press that is released away from the button.
  EXPECT_EQ(answer_after({mouse(SDL_MOUSEBUTTONUP, ok), finger(SDL_FINGERUP, ok),
                          key(SDL_KEYDOWN, SDLK_RETURN, 1), mouse(SDL_MOUSEBUTTONDOWN, ok),
                          mouse(SDL_MOUSEBUTTONUP, {10, 10})}),
            "still open");
  EXPECT_EQ(
      answer_after({typed("A"), mouse(SDL_MOUSEBUTTONDOWN, ok), mouse(SDL_MOUSEBUTTONUP, ok)}),
      "A");
  EXPECT_EQ(answer_after({typed("A"), finger(SDL_FINGERDOWN, ok), finger(SDL_FINGERUP, ok)}), "A");
}

}  // namespace
}  // namespace stackspell::platform
