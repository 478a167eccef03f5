/*
 * Runs the entire game for hours of game time on random input, once for each seed. Each frame
 * draws an input, advances the clock and then looks for an exit or a change of room. On entering a
 * room the number of instances is compared with the first visit, and the saved files are read back
 * in the rooms that call for it and on exit.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/layout.h"
#include "dice.h"
#include "platform/characters.h"
#include "support/headless_game.h"

namespace stackspell {
namespace {

constexpr int hour = 3600 * frames_per_second;
constexpr int hours_per_seed = 4;
// Relies on rm_EndTime being the last room, with numbers that start at 0.
constexpr int room_count = rm_EndTime + 1;

/// Presses, drags and types at random through all the rooms, and starts the game again after Exit.
struct RandomRun : testing::TestWithParam<unsigned>, HeadlessGame {
  std::string typing() {
    if (dice.one_in(4)) return dice.one_in(2) ? "Guest" : "";
    // Up to 29 bytes of any value, so names that are not valid UTF-8 are tried too.
    std::string keys(dice.below(30), '\0');
    for (char& key : keys) key = static_cast<char>(dice.below(256));
    return platform::without_control_characters(keys);
  }

  /// Mostly something that can be pressed.
  Point target() {
    // One random place is always in the list, so the draw at the end never has an empty range.
    std::vector<Point> places{dice.anywhere()};
    world().for_each<Kind>([&](const Kind& kind) {
      if (!kind.traits().solid && kind.traits().outline.width() > 0) {
        places.push_back(kind.self().outline().centre());
      }
    });
    return places[dice.below(static_cast<int>(places.size()))];
  }

  void act() {
    if (dialogs.answers.empty()) dialogs.answers = {typing()};
    input.secondary_held = dice.one_in(60);
    input.space_held = dice.one_in(3);
    // Back is rarely pressed, and once down it stays down for another frame with a chance of one
    // half.
    input.back_held = dice.one_in(input.back_held ? 2 : 6000);
    if (!dice.one_in(6)) return wait();
    if (!input.primary_held) return press(target());
    input.pointer = dice.anywhere();
    dice.one_in(2) ? release() : wait();
  }

  void check_files() {
    EXPECT_EQ(ProfileFiles(directory.path(), log).load(), state().profile);
    EXPECT_EQ(log.str(), "");
  }

  void check_entry() {
    // Only a belt display may come and go.
    const int instances = world().count<Kind>();
    // try_emplace stores the count on the first visit only, so a slow leak adds up against that
    // first count instead of passing as a small step each time.
    EXPECT_NEAR(instances, instances_on_entry.try_emplace(room(), instances).first->second, 1);
    if (room() == rm_EndTime || room() == rm_HighScores) check_files();
  }

  Dice dice{GetParam()};
  std::map<Room, int> instances_on_entry;
};

TEST_P(RandomRun, NoRoomTrapsThePlayerNothingPilesUpAndEverySaveLoads) {
  check_entry();
  int frames_in_room = 0;
  for (int frame = 0; frame < hours_per_seed * hour && !HasFailure(); ++frame) {
    clock.second = GetParam() * hour + frame / frames_per_second;
    act();
    // Ten minutes of frames in one room without a change counts as being trapped.
    ASSERT_LT(++frames_in_room, hour / 6) << "stuck in room " << int{room()};
    if (world().exit_status()) {
      EXPECT_EQ(world().exit_status(), 0);
      check_files();
      restart();
    }
    if (world().output().room_changed) {
      check_entry();
      frames_in_room = 0;
    }
  }
  // The map gains one entry for each room entered, so this shows that the run has reached them
  // all.
  EXPECT_EQ(instances_on_entry.size(), room_count);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomRun, testing::Values(1, 2));

}  // namespace
}  // namespace stackspell
