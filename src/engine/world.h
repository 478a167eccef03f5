#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/census.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/kind.h"
#include "engine/names.h"
#include "engine/output.h"
#include "engine/services.h"

namespace stackspell {

/// What the engine needs to know of a game.
struct Blueprint {
  Rect area;  ///< Of every room.
  Room first_room{};
  std::function<void(World&, Room)> furnish;  ///< Creates the instances that stand in a room.
  std::function<int(Image)> frame_count;
};

/// Whether a change of kind runs the old kind's `on_remove` and the new kind's `on_create`.
enum class Handlers : bool { skip, run };

/// The present room, its instances and the frame loop.
///
/// Any handler may create, remove or change any instance, at any depth. Instances are served
/// oldest first, and one that is created during an event waits for the next event.
class World {
 public:
  /// Enters the first room.
  World(Blueprint blueprint, GameState& state, Services services);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Runs one frame and, if it asked for another room, enters that: the entry is its frame 0.
  const Output& run_frame(const Input& input);
  [[nodiscard]] const Output& output() const { return output_; }

  // Rooms and the run.

  [[nodiscard]] Room room() const { return room_; }
  /// Takes effect when the frame ends. Of two requests in one frame, the first holds.
  void go_to(Room room);
  void go_to_next_room();
  void end_run(int exit_status) { exit_status_ = exit_status; }
  /// Set once the game has asked to end.
  [[nodiscard]] std::optional<int> exit_status() const { return exit_status_; }

  // Instances.

  /// Creates an instance of kind `K` and runs its `on_create`.
  template <class K, class... Arguments>
  K& create(Point position, Arguments&&... arguments) {
    auto kind = std::make_unique<K>(std::forward<Arguments>(arguments)...);
    K& created = *kind;
    add(position, std::move(kind));
    return created;
  }

  /// The instance keeps its age, position, speed and timers, and takes the traits of `K`.
  template <class K, class... Arguments>
  void change_kind(Instance& instance, Handlers handlers, Arguments&&... arguments) {
    replace_kind(instance, handlers, std::make_unique<K>(std::forward<Arguments>(arguments)...));
  }

  /// At once the instance stops counting, being solid and getting events; then its `on_remove`
  /// runs. It is freed when the frame ends.
  void remove(Instance& instance);

  template <class K>
  void remove_all() {
    for_each<K>([this](K& kind) { remove(kind.self()); });
  }

  // Questions about the instances of a kind, its children included.

  template <class K>
  [[nodiscard]] int count() {
    return static_cast<int>(census_.of<K>().size());
  }

  template <class K, class Predicate>
  [[nodiscard]] bool any(Predicate holds) {
    return std::ranges::any_of(census_.of<K>(), [&](const auto& member) {
      return holds(static_cast<const K&>(member.second->kind()));
    });
  }

  template <class K, class Visitor>
  void for_each(Visitor visit) {
    const Census::Roster& roster = census_.of<K>();
    const Instance::Serial newest = newest_;
    // A visit may change the roster in any way, so the next member is looked up anew each time.
    for (auto next = roster.begin(); next != roster.end() && next->first <= newest;) {
      const auto [serial, instance] = *next;
      visit(static_cast<K&>(instance->kind()));
      next = roster.upper_bound(serial);
    }
  }

  // Contacts and solids.

  /// Runs `handler` on `kind` for each instance of the handler's parameter kind that it overlaps.
  /// Both kinds and the overlap are tested just before each call.
  template <class K, class Other>
  void deliver_contacts(K& kind, void (K::*handler)(Other&)) {
    for_each<std::remove_const_t<Other>>([&](Other& other) {
      if (is_in_contact(kind, other)) (kind.*handler)(other);
    });
  }

  /// Whether `instance`, moved by `offset`, would overlap an instance of kind `K`.
  template <class K>
  [[nodiscard]] bool would_touch(const Instance& instance, Point offset) {
    const Rect outline = instance.outline().moved(offset);
    return any<K>([&](const K& other) { return other.self().outline().overlaps(outline); });
  }

  /// Whether `instance`, moved by `offset`, would overlap nothing solid.
  [[nodiscard]] bool is_place_free(const Instance& instance, Point offset = {});
  /// Moves down pixel by pixel, by at most `limit`, while the place below is free.
  void move_down_to_contact(Instance& instance, int limit);

  // The outside world.

  [[nodiscard]] GameState& state() const { return state_; }
  [[nodiscard]] const Clock& clock() const { return services_.clock; }
  /// Always within the room's area.
  [[nodiscard]] Point pointer() const { return pointer_; }
  void start_sound(Sound sound) { output_.sounds.push_back(sound); }
  /// Shows `banner` from now on, in every room. It takes no input.
  void enable_banner(const Sprite& banner) { banner_ = banner; }
  void show_message(std::string_view message);
  [[nodiscard]] std::string prompt(std::string_view question, std::string_view default_answer);

 private:
  using Event = void (Kind::*)();

  void add(Point position, std::unique_ptr<Kind> kind);
  void replace_kind(Instance& instance, Handlers handlers, std::unique_ptr<Kind> kind);
  void give_kind(Instance& instance, std::unique_ptr<Kind> kind);
  [[nodiscard]] static bool is_in_contact(const Kind& kind, const Kind& other);

  template <class Visitor>
  void for_each_instance(Visitor visit);
  void send(Event event);
  void send_under_pointer(Event event);

  void advance_time();
  void deliver_input(const Input& input);
  void move();
  void draw();
  void free_removed();
  void enter(Room room);

  Blueprint blueprint_;
  GameState& state_;
  Services services_;

  Room room_{};
  std::optional<Room> next_room_;
  std::optional<int> exit_status_;

  std::vector<std::unique_ptr<Instance>> instances_;  // Oldest first, this frame's removed too.
  std::vector<std::unique_ptr<Kind>> former_kinds_;   // Their handlers may still be running.
  Census census_;
  Instance::Serial newest_ = 0;

  Point pointer_;
  std::optional<Sprite> banner_;
  Output output_;
};

}  // namespace stackspell
