#pragma once

#include <chrono>

namespace stackspell::platform {

/// Keeps a steady beat. Being a little late does not shift it, but beats that were missed
/// altogether are dropped: a stall is never caught up in a burst.
class Pacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  /// The first beat is due at once.
  explicit Pacer(int beats_per_second) { set_rate(beats_per_second); }

  void set_rate(int beats_per_second) {
    period_ = Time::duration{std::chrono::seconds{1}} / beats_per_second;
  }

  /// Whether a beat is due, which is then taken.
  [[nodiscard]] bool take_beat(Time now) {
    if (now < next_beat_) return false;
    next_beat_ += period_;
    if (next_beat_ <= now) next_beat_ = now + period_;
    return true;
  }

  [[nodiscard]] Time next_beat() const { return next_beat_; }

  /// From 0 at the last beat to 1 at the next.
  [[nodiscard]] double progress(Time now) const {
    const double left = std::chrono::duration<double>(next_beat_ - now) / period_;
    return left < 0 ? 1 : 1 - left;
  }

 private:
  Time::duration period_{};
  Time next_beat_;
};

}  // namespace stackspell::platform
