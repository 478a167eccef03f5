/*
 * Loads the words slice by slice, with one instance that changes into the loader of the next slice
 * until `DictUZ` is done.
 */
#include "wordlists/loader.h"

#include <cstddef>
#include <string_view>

#include "common/game_state.h"
#include "engine/world.h"

namespace stackspell {

void WordLoader::on_create() {
  insert_slice();
  if (slice_ == DictUZ) {
    state().SplashScreen = false;
    world().remove(self());
  } else {
    // Stays the last step, since the instance's kind is replaced here.
    world().change_kind<WordLoader>(self(), Handlers::run, static_cast<Slice>(slice_ + 1));
  }
}

void WordLoader::insert_slice() {
  WordSet& words = state().words;
  const std::string_view lines = words_of(slice_);
  std::size_t start = 0;
  // Needs a line feed after each word: "AB\nCD\n" gives AB and CD, but without the final feed CD
  // would be left out.
  for (std::size_t end = 0; (end = lines.find('\n', start)) != std::string_view::npos;) {
    words.insert(lines.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace stackspell
