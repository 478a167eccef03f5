#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "engine/kind.h"
#include "engine/picture.h"

namespace stackspell {

/// One thing in a room: what stays the same when its kind changes.
class Instance {
 public:
  /// Counts up from 1 in order of creation.
  using Serial = std::uint64_t;
  static constexpr int timer_count = 11;

  Instance(Serial serial, Point place) : position(place), serial_(serial) {}

  Point position;
  double vspeed = 0;  ///< Pixels per frame, downward.
  std::optional<Animation> animation;

  [[nodiscard]] Serial serial() const { return serial_; }
  [[nodiscard]] Kind& kind() const { return *kind_; }
  [[nodiscard]] Rect outline() const { return kind_->traits().outline.moved(position); }

  /// How the instance looks now. It must have an animation.
  [[nodiscard]] Sprite sprite() const;

  /// The timer fires once, `frames` frames from now; at 0 or less it does not fire.
  void set_timer(int timer, int frames);

 private:
  friend class World;

  struct Timer {
    int frames_left = 0;
    bool due = false;
  };

  void count_down_timers();
  void fire_timers();

  Serial serial_;
  std::unique_ptr<Kind> kind_;
  std::array<Timer, timer_count> timers_{};
  double last_move_ = 0;
  bool removed_ = false;
};

}  // namespace stackspell
