/*
 * Runs a bare world frame by frame and compares the events it delivers with an expected log.
 * Probes write to the log in the shared GameState, and a test chooses which of their events count
 * and what else happens on them. Each call of frame() runs one frame and hands over what was
 * logged since the last call, so an expectation covers that stretch alone.
 */
#include "engine/world.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../support/fakes.h"

namespace stackspell {

using Log = std::vector<std::string>;

struct GameState {
  Log log;
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Traits block{.outline = centred(60, 60)};
constexpr Traits solid_block{.outline = centred(60, 60), .solid = true};

/// Logs each event that it has been given a reaction to, as "<name> <event>", and reacts.
class Probe : public Kind {
 public:
  using Reaction = std::function<void()>;

  explicit Probe(std::string name, const Traits& traits = block)
      : Kind(traits), name_(std::move(name)) {}

  Probe& on(const std::string& event, Reaction reaction = {}) {
    // Naming the same event again replaces its reaction. An event that was never named is neither
    // logged nor answered, which keeps the expected logs short.
    reactions_[event] = std::move(reaction);
    return *this;
  }

  void on_remove() override { answer("remove"); }
  void on_animation_end() override { answer("animation"); }
  void on_timer(int timer) override { answer("timer" + std::to_string(timer)); }
  void on_space_held() override { answer("space"); }
  void on_primary_held() override { answer("held"); }
  void on_step() override { answer("step"); }
  void on_leave_area() override { answer("leave"); }
  // meet takes a Probe, so an instance that has become a plain Kind is no longer reported as a
  // contact.
  void on_contacts() override { world().deliver_contacts(*this, &Probe::meet); }

 private:
  void meet(const Probe& other) { answer("meets " + other.name_); }

  void answer(const std::string& event) {
    const auto reaction = reactions_.find(event);
    if (reaction == reactions_.end()) return;
    // Logged before the reaction runs, so that whatever the reaction sets off comes later in the
    // log.
    state().log.push_back(name_ + " " + event);
    if (reaction->second) reaction->second();
  }

  std::string name_;
  std::map<std::string, Reaction> reactions_;
};

// A type of its own, to show that counting a base kind includes the kinds derived from it.
struct ChildProbe final : Probe {
  using Probe::Probe;
};

struct Newcomer final : Kind {
  void on_create() override { state().log.emplace_back("newcomer create"); }
  void on_timer(int /*timer*/) override { state().log.emplace_back("newcomer timer"); }
};

struct WorldTest : testing::Test {
  Log frame(const Input& input = {}) {
    world.run_frame(input);
    return std::exchange(state.log, {});
  }

  GameState state;
  FakeClock clock;
  FakeDialogs dialogs;
  // Declared last, so that the state, clock and dialogs it is given are constructed before it and
  // destroyed after it. Every image has three frames here, and rooms start out empty.
  World world{{.area = {0, 0, 480, 750},
               .furnish = [](World&, Room) {},
               .frame_count = [](Image) { return 3; }},
              state,
              {clock, dialogs}};
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrderAndEachPhaseOldestFirst) {
  Probe& old = world.create<Probe>({100, 100}, "old");
  // The centres are 61 apart and the blocks 60 high, so they do not touch yet. The step of 2
  // brings them to 59. The pointer is inside the old block alone, which is why the young one logs
  // no "held".
  Probe& young = world.create<Probe>({100, 39}, "young");
  young.self().vspeed = 2;  // Into contact only once it has moved.
  old.on("timer0").on("space").on("held").on("step").on("meets young").self().set_timer(0, 1);
  young.on("space").on("held").on("step").on("meets old");

  EXPECT_THAT(frame({.pointer = {100, 100}, .primary_held = true, .space_held = true}),
              ElementsAre("old timer0", "old space", "young space", "old held", "old step",
                          "young step", "old meets young", "young meets old"));
}

TEST_F(WorldTest, ATimerFiresExactlyItsFramesLaterWhoeverSetsIt) {
  Probe& first = world.create<Probe>({}, "first");
  Probe& second = world.create<Probe>({}, "second");
  second.on("timer0").on("timer1");
  // Runs in the second frame. Neither timer set to 1 here may fire before the third, although
  // timer 10 and the second instance both come after the timer now being handled. Setting a timer
  // to 0 cancels it, even one that is due later in the same frame.
  first.on("timer10").on("timer0", [&] {
    first.self().set_timer(10, 1);
    second.self().set_timer(0, 1);
    second.self().set_timer(1, 0);  // Due in this very frame, and now called off.
  });
  first.self().set_timer(0, 2);
  second.self().set_timer(1, 2);

  EXPECT_THAT(frame(), IsEmpty());
  EXPECT_THAT(frame(), ElementsAre("first timer0"));
  EXPECT_THAT(frame(), ElementsAre("first timer10", "second timer0"));
  EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(WorldTest, AnAnimationEndsAfterItsLastFrameHasBeenShown) {
  world.create<Probe>({}, "blast", Traits{.animation = Animation{}}).on("animation");
  EXPECT_THAT(frame(), IsEmpty());
  EXPECT_THAT(frame(), IsEmpty());
  // Frame 2 is the last of three. It stays on show until the next run, which reports the end and
  // starts again from frame 0.
  EXPECT_EQ(world.output().picture.sprites().at(0).frame, 2);
  EXPECT_THAT(frame(), ElementsAre("blast animation"));
  EXPECT_EQ(world.output().picture.sprites().at(0).frame, 0);
}

TEST_F(WorldTest, ARemovedInstanceAtOnceStopsCountingBeingSolidAndGettingEvents) {
  Probe& remover = world.create<Probe>({}, "remover");
  Probe& wall = world.create<ChildProbe>({}, "wall", solid_block).on("step").on("remove");
  EXPECT_EQ(world.count<Probe>(), 2);
  EXPECT_EQ(world.count<ChildProbe>(), 1);
  // Both stand on the same spot, so the solid wall blocks the remover until it is gone.
  EXPECT_FALSE(world.is_place_free(remover.self()));

  remover.on("meets wall").on("step", [&] {
    world.remove(wall.self());
    // The second removal must have no effect: "wall remove" is expected once. The wall's own step,
    // still to come in this frame, must not run either.
    world.remove(wall.self());
    EXPECT_EQ(world.count<Probe>(), 1);
    EXPECT_TRUE(world.is_place_free(remover.self()));
    world.remove(remover.self());
    // Enough new instances to make a container grow while the step phase is going through it. They
    // get no step in this frame and one each in the next.
    for (int many = 0; many < 100; ++many) world.create<Probe>({}, "born").on("step");
  });
  EXPECT_THAT(frame(), ElementsAre("remover step", "wall remove"));
  EXPECT_EQ(frame().size(), 100);
}

TEST_F(WorldTest, AChangeOfKindKeepsTheInstanceAndRunsHandlersOnlyIfAsked) {
  for (const Handlers handlers : {Handlers::skip, Handlers::run}) {
    Instance& instance = world.create<Probe>({5, 5}, "probe").on("remove").on("timer0").self();
    instance.vspeed = 3;
    // Set on the probe but answered by the newcomer, as the timer and the speed belong to the
    // instance and outlive its kind. The speed takes y from 5 to 8.
    instance.set_timer(0, 1);
    world.change_kind<Newcomer>(instance, handlers);

    EXPECT_EQ(world.count<Probe>(), 0);
    EXPECT_EQ(frame(), handlers == Handlers::run
                           ? (Log{"probe remove", "newcomer create", "newcomer timer"})
                           : Log{"newcomer timer"});
    EXPECT_EQ(instance.position, (Point{5, 8}));
  }
}

TEST_F(WorldTest, KindsAndOverlapAreTestedAgainBeforeEachContact) {
  Probe& tile = world.create<Probe>({}, "tile");
  world.create<Probe>({60, 0}, "neighbour");  // Shares an edge.
  // Overlaps the tile by half a unit, whereas the neighbour at 60 has no overlap at all.
  world.create<Probe>({0, 59.5}, "first");
  Probe& moved = world.create<Probe>({}, "moved");
  Probe& changed = world.create<Probe>({}, "changed");
  world.create<Probe>({}, "second");
  world.create<Probe>({}, "too late");

  tile.on("meets neighbour").on("meets moved").on("meets changed").on("meets too late");
  // The first contact spoils the next two: one instance is moved away and the other stops being a
  // Probe. Both were touching the tile when the frame began.
  tile.on("meets first", [&] {
    moved.self().position.x = 200;
    world.change_kind<Kind>(changed.self(), Handlers::skip, block);
  });
  // The tile itself stops being a Probe here, so it must not meet the last instance, which still
  // overlaps it.
  tile.on("meets second", [&] { world.change_kind<Kind>(tile.self(), Handlers::skip, block); });
  EXPECT_THAT(frame(), ElementsAre("tile meets first", "tile meets second"));
}

TEST_F(WorldTest, MovingToContactPassesAllButSolidsAndKeepsToItsLimit) {
  Instance& tile = world.create<Probe>({}, "tile").self();
  world.create<Probe>({0, 100}, "ghost");
  world.create<Probe>({0, 300}, "floor", solid_block);
  world.move_down_to_contact(tile, 50);
  EXPECT_EQ(tile.position.y, 50);
  // The floor's top edge is at 300 - 30 = 270, so the tile stops with its centre at 240. The ghost
  // on the way is not solid and does not stop it.
  world.move_down_to_contact(tile, 1000);
  EXPECT_EQ(tile.position.y, 240);
}

TEST_F(WorldTest, OnlyAnInstanceThatWasInTheRoomLeavesIt) {
  // The tile's centre goes through -100, 300, 700 and 1100 in a room 750 high. At -100 it is
  // outside but has not been in yet, so the fourth frame is the first to report that it left, and
  // the fifth does not report it again.
  world.create<Probe>({100, -500}, "tile").on("leave").self().vspeed = 400;
  for (int inside_or_above = 0; inside_or_above < 3; ++inside_or_above) {
    EXPECT_THAT(frame(), IsEmpty());
  }
  EXPECT_THAT(frame(), ElementsAre("tile leave"));
  EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(WorldTest, TheFirstChangeOfRoomHoldsAndWaitsForTheEndOfTheFrame) {
  // The room asked for first wins, and b still gets its step. The missing "a remove" shows that a
  // change of room clears the instances without running their remove handlers.
  world.create<Probe>({}, "a").on("remove").on("step", [&] { world.go_to(Room{5}); });
  world.create<Probe>({}, "b").on("step", [&] { world.go_to_next_room(); });
  EXPECT_THAT(frame(), ElementsAre("a step", "b step"));
  EXPECT_EQ(world.room(), 5);
  EXPECT_EQ(world.count<Kind>(), 0);
}

TEST_F(WorldTest, AHandlerWaitsForItsPromptAndSoundsDueBeforeItAreNotStartedTwice) {
  dialogs.answers = {"Ada"};
  std::vector<Sound> before;
  // Keeps the sounds that were due when the dialog opened. The first sound must be among them and
  // must then be missing from the frame's final output.
  dialogs.on_dialog = [&](const Output& so_far, const auto&) { before = so_far.sounds; };
  world.create<Probe>({}, "asker").on("step", [&] {
    world.start_sound(Sound{1});
    state.log.push_back(world.prompt("Name?", "nobody"));
    world.start_sound(Sound{2});
  });
  EXPECT_THAT(frame(), ElementsAre("asker step", "Ada"));
  EXPECT_THAT(before, ElementsAre(Sound{1}));
  EXPECT_THAT(world.output().sounds, ElementsAre(Sound{2}));
}

}  // namespace
}  // namespace stackspell
