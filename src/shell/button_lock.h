#pragma once

#include "common/names.h"
#include "engine/kind.h"

// Buttons act in every frame in which they are held. The lock, `BottomButton`, keeps a press that
// has just changed the room from acting on the next room's buttons as well.
namespace stackspell {

[[nodiscard]] inline Traits button_traits(Image image, const Rect& outline) {
  return {.animation = {{image}}, .layer = Layer::buttons, .outline = outline};
}

/// Goes to `room` with the lock set.
void leave_locked(World& world, Room room, Sound sound);

/// A button that does nothing while the lock is set.
class GuardedButton : public Kind {
 public:
  GuardedButton(Image image, const Rect& outline) : Kind(button_traits(image, outline)) {}

  void on_primary_held() final;

 private:
  virtual void on_press() = 0;
};

/// The controller of a menu room. If it finds the lock set, it releases it half a second later.
class MenuController : public Kind {
 public:
  using Kind::Kind;

  void on_create() override;
  void on_timer(int timer) override;

 protected:
  static constexpr int release_timer = 1;
};

}  // namespace stackspell
