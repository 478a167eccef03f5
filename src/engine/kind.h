#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/names.h"
#include "engine/picture.h"

namespace stackspell {

class Instance;
class World;

struct Animation {
  Image image{};
  int frame = 0;
  int speed = 1;  ///< Frames of the image per frame of the game.
};

/// What a kind gives to each of its instances.
struct Traits {
  std::optional<Animation> animation;  ///< What the instance shows at first.
  Layer layer{};
  Rect outline;  ///< Around the position. An empty outline is touched by nothing.
  bool solid = false;
};

/// A kind of game object: its fields and how it answers events. A child kind is a derived class.
///
/// Each instance holds one object of its present kind. That object stays valid to the end of the
/// frame, so a handler may remove its own instance, or change its kind, and carry on.
class Kind {
 public:
  explicit Kind(const Traits& traits = {}) : traits_(traits) {}
  Kind(const Kind&) = delete;
  Kind& operator=(const Kind&) = delete;
  virtual ~Kind() = default;

  [[nodiscard]] const Traits& traits() const { return traits_; }

  /// Like `world()` and `state()`, ready from `on_create` on, but not in the constructor.
  [[nodiscard]] Instance& self() const { return *self_; }

  virtual void on_create() {}
  /// Run after a removal and before a change of kind with handlers; not when the room is left.
  virtual void on_remove() {}

  // The events of a frame, in the order in which they come.
  virtual void on_animation_end() {}
  virtual void on_timer(int /*timer*/) {}
  virtual void on_space_held() {}
  virtual void on_back_held() {}
  virtual void on_primary_held() {}
  virtual void on_primary_released() {}
  virtual void on_secondary_held() {}
  virtual void on_step() {}
  virtual void on_leave_area() {}
  /// Calls `World::deliver_contacts` once for each contact handler, in order of precedence.
  virtual void on_contacts() {}
  /// By default, shows the instance's animation.
  virtual void on_draw(Picture& picture) const;

 protected:
  [[nodiscard]] World& world() const { return *world_; }
  [[nodiscard]] GameState& state() const;

 private:
  friend class World;

  Traits traits_;
  Instance* self_ = nullptr;
  World* world_ = nullptr;
};

}  // namespace stackspell
