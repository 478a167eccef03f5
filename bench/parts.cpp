// The speed of the word set, the rules and the renderer, each by itself.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "art/renderer.h"
#include "common/layout.h"
#include "play/letter.h"
#include "play/level_mode.h"
#include "support/headless_game.h"
#include "wordlists/loader.h"

namespace {
std::size_t allocations = 0;
}

// Counted, to show that a membership test makes none.
[[gnu::noinline]] void* operator new(std::size_t bytes) {
  ++allocations;
  // `malloc` may answer a request for no bytes with null, which would look like a failure here, so
  // at least one byte is asked for.
  if (void* memory = std::malloc(std::max<std::size_t>(bytes, 1))) return memory;
  throw std::bad_alloc{};
}

// The memory comes from `malloc` in the operator above, so both forms of delete have to give it
// back through `free`.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*bytes*/) noexcept {
  std::free(memory);
}

namespace stackspell {
namespace {

/// Six tiles in every column, none a word, and a row in the air that never comes down.
void fill_board(HeadlessGame& game) {
  game.start_empty_game(Mode::level);
  game.world().for_each<cnt_LevelCnt>([](const Kind& driver) { driver.self().set_timer(0, 0); });
  game.state().Speed = 1e-9;
  char letter = 'A';
  for (const int x : column_xs) {
    // A braced list is evaluated from left to right, so the first column is A, Q, B, Z, C, X. The
    // letter in the air above it is D, which is not counted up and so also begins the next column.
    game.stack(x, std::string{letter++, 'Q', letter++, 'Z', letter++, 'X'});
    game.world().create<Letter>({static_cast<double>(x), 100}, letter);
  }
  game.wait();
}

void loading_chain(benchmark::State& timer) {
  HeadlessGame game;
  game.enter(rm_Start);
  while (timer.KeepRunning()) {
    // Emptied on every pass, so that each one fills the set from nothing. The counters below
    // therefore describe a single load, the last.
    game.state().words = {};
    game.world().create<WordLoader>({}, DictAC);
    game.wait();
  }
  timer.counters["words"] = static_cast<double>(game.state().words.size());
  timer.counters["KiB"] = static_cast<double>(game.state().words.bytes_held()) / 1024;
}
BENCHMARK(loading_chain)->Unit(benchmark::kMicrosecond);

void membership_test(benchmark::State& timer) {
  HeadlessGame game;
  const WordSet& words = game.state().words;
  // Too many for the processor to learn the way to each.
  std::vector<std::string> columns(1 << 16);
  // The fixed seed gives the same columns on every run, so that two runs can be compared.
  std::mt19937 random{1};
  for (std::string& column : columns) {
    // Lengths run from `shortest` to `shortest` + 3.
    column.resize(WordSet::shortest + random() % 4);
    for (char& letter : column) letter = static_cast<char>('A' + random() % 26);
  }

  std::size_t next = 0;
  // Read after the columns are built, so that their strings stay out of the count.
  const std::size_t allocations_before = allocations;
  while (timer.KeepRunning()) {
    benchmark::DoNotOptimize(words.contains(columns[next++ % columns.size()]));
  }
  timer.counters["allocations"] = static_cast<double>(allocations - allocations_before);
}
BENCHMARK(membership_test);

void frame_on_full_board(benchmark::State& timer) {
  HeadlessGame game;
  fill_board(game);
  game.input.back_held = true;
  game.wait(static_cast<int>(timer.range()));
  // Assigning a whole new input also lets go of the back key, so the timed frames run with just
  // the space key held.
  game.input = {.space_held = true};
  while (timer.KeepRunning()) game.wait();
  timer.counters["instances"] = game.world().count<Kind>();
}
BENCHMARK(frame_on_full_board)
    ->ArgName("confirmations")
    ->Arg(0)
    ->Arg(1800)
    ->Unit(benchmark::kMicrosecond);

void repaint_of_full_board(benchmark::State& timer) {
  HeadlessGame game;
  fill_board(game);
  const auto scale = static_cast<int>(timer.range());
  const art::Surface window{
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, 480 * scale, 750 * scale)};
  art::Renderer renderer;
  // The first painting is left out of the timing, so that whatever the renderer prepares once does
  // not count. The game does not advance in the loop, so the same picture is painted each time.
  renderer.paint(window.get(), game.world().output().picture);
  while (timer.KeepRunning()) renderer.paint(window.get(), game.world().output().picture);
}
BENCHMARK(repaint_of_full_board)->ArgName("scale")->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stackspell
