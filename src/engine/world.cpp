/*
 * Runs the frames of a room: timers and animations, then input, steps, movement, contacts and
 * drawing. Handlers call back into the world while a phase is still going through the instances,
 * so removed instances and replaced kinds are kept until free_removed, and a change of room waits
 * in next_room_ for the end of the frame. The census is updated along with every such change,
 * because counts, contacts and solids are answered from it.
 */
#include "engine/world.h"

#include <cstddef>

namespace stackspell {

GameState& Kind::state() const {
  return world_->state();
}

void Kind::on_draw(Picture& picture) const {
  if (self().animation) picture.draw(self().sprite());
}

World::World(Blueprint blueprint, GameState& state, Services services)
    : blueprint_(std::move(blueprint)), state_(state), services_(services) {
  // Also draws the room, so output() has a picture before the first frame.
  enter(blueprint_.first_room);
}

const Output& World::run_frame(const Input& input) {
  output_.sounds.clear();
  output_.room_changed = false;
  pointer_ = blueprint_.area.confine(input.pointer);

  advance_time();
  deliver_input(input);
  send(&Kind::on_step);
  move();
  send(&Kind::on_contacts);
  draw();

  free_removed();
  // Comes last, when no handler is running any more, because enter destroys all instances at once,
  // without their on_remove.
  if (next_room_) enter(*next_room_);
  return output_;
}

template <class Visitor>
void World::for_each_instance(Visitor visit) {
  // By index, because a visit may add to the vector.
  const std::size_t present = instances_.size();
  for (std::size_t index = 0; index < present; ++index) {
    // Refers to the instance itself, not to its pointer in the vector, so it stays valid when a
    // visit makes the vector grow.
    Instance& instance = *instances_[index];
    if (!instance.removed_) visit(instance);
  }
}

void World::send(Event event) {
  // The kind is looked up at each instance's turn, so one changed earlier in the same event
  // answers as its new kind.
  for_each_instance([&](const Instance& instance) { (instance.kind().*event)(); });
}

void World::send_under_pointer(Event event) {
  for_each_instance([&](const Instance& instance) {
    if (instance.outline().contains(pointer_)) (instance.kind().*event)();
  });
}

void World::advance_time() {
  // Every timer counts before any handler runs, so that none set in this frame counts in it.
  for_each_instance([](Instance& instance) { instance.count_down_timers(); });

  for_each_instance([this](Instance& instance) {
    if (!instance.animation || instance.animation->speed == 0) return;
    Animation& animation = *instance.animation;
    const int length = blueprint_.frame_count(animation.image);
    animation.frame += animation.speed;
    if (animation.frame < length) return;
    // Frame 6 at speed 3 in an image of 8 frames becomes 9 and wraps to 1. This is done before the
    // handler, which may put another animation in place.
    animation.frame %= length;
    instance.kind().on_animation_end();
  });

  for_each_instance([](Instance& instance) { instance.fire_timers(); });
}

void World::deliver_input(const Input& input) {
  if (input.space_held) send(&Kind::on_space_held);
  if (input.back_held) send(&Kind::on_back_held);
  if (input.primary_held) send_under_pointer(&Kind::on_primary_held);
  if (input.primary_released) send_under_pointer(&Kind::on_primary_released);
  if (input.secondary_held) send_under_pointer(&Kind::on_secondary_held);
}

void World::move() {
  for_each_instance([this](Instance& instance) {
    // Keeps the distance moved in this frame, as a contact handler may change vspeed before the
    // sprite is drawn.
    instance.last_move_ = instance.vspeed;
    if (instance.vspeed == 0) return;
    const bool was_inside = instance.outline().overlaps(blueprint_.area);
    instance.position.y += instance.vspeed;
    const bool is_inside = instance.outline().overlaps(blueprint_.area);
    // Fires only on the frame that crosses the border, so an instance created outside can fall
    // into view without it.
    if (was_inside && !is_inside) instance.kind().on_leave_area();
  });
}

void World::draw() {
  output_.picture.clear();
  for_each_instance([this](const Instance& instance) { instance.kind().on_draw(output_.picture); });
  // Drawn last, to be at the front of its layer.
  if (banner_) output_.picture.draw(*banner_);
}

void World::free_removed() {
  std::erase_if(instances_, [](const auto& instance) { return instance->removed_; });
  former_kinds_.clear();
}

void World::enter(Room room) {
  // The census goes first, as it holds plain pointers to the instances freed next.
  census_.clear();
  instances_.clear();
  room_ = room;
  // Reset before furnishing, so that a request made by an on_create there is kept and met at the
  // end of the next frame.
  next_room_.reset();
  blueprint_.furnish(*this, room);
  draw();
  output_.room_changed = true;
}

void World::go_to(Room room) {
  if (!next_room_) next_room_ = room;
}

void World::go_to_next_room() {
  go_to(static_cast<Room>(room_ + 1));
}

void World::add(Point position, std::unique_ptr<Kind> kind) {
  Instance& instance = *instances_.emplace_back(std::make_unique<Instance>(++newest_, position));
  give_kind(instance, std::move(kind));
  instance.kind().on_create();
}

void World::replace_kind(Instance& instance, Handlers handlers, std::unique_ptr<Kind> kind) {
  if (handlers == Handlers::run && !instance.removed_) instance.kind().on_remove();
  // Tested after on_remove, which may itself have removed the instance; the new kind is then
  // discarded unused.
  if (instance.removed_) return;

  // Without this, rosters that admit only the old kind would go on listing the instance.
  census_.remove(instance);
  former_kinds_.push_back(std::move(instance.kind_));
  give_kind(instance, std::move(kind));
  if (handlers == Handlers::run) instance.kind().on_create();
}

void World::give_kind(Instance& instance, std::unique_ptr<Kind> kind) {
  kind->self_ = &instance;
  kind->world_ = this;
  instance.animation = kind->traits().animation;
  instance.kind_ = std::move(kind);
  // Needs kind_ to be set, since the census asks the instance for its kind.
  census_.add(instance);
}

void World::remove(Instance& instance) {
  // The flag is set before on_remove runs, so a handler that removes its own instance again stops
  // here instead of recursing.
  if (std::exchange(instance.removed_, true)) return;
  census_.remove(instance);
  instance.kind().on_remove();
}

bool World::is_in_contact(const Kind& kind, const Kind& other) {
  const Instance& instance = kind.self();
  // Comparing addresses is enough: a replaced kind is kept until the frame ends, so no new kind
  // can take its address meanwhile.
  const bool is_still_that_kind = !instance.removed_ && &instance.kind() == &kind;
  return is_still_that_kind && &other != &kind &&
         instance.outline().overlaps(other.self().outline());
}

bool World::is_place_free(const Instance& instance, Point offset) {
  const Rect outline = instance.outline().moved(offset);
  return !any<Kind>([&](const Kind& other) {
    return other.traits().solid && &other.self() != &instance &&
           other.self().outline().overlaps(outline);
  });
}

void World::move_down_to_contact(Instance& instance, int limit) {
  // Looks one pixel ahead and so stops edge to edge, without overlap: with a floor 3 pixels below
  // and a limit of 8, it moves 3.
  for (int moved = 0; moved < limit && is_place_free(instance, {0, 1}); ++moved) {
    instance.position.y += 1;
  }
}

void World::show_message(std::string_view message) {
  services_.dialogs.show_message(output_, message);
  // The dialog was given the sounds due so far; left here, they would go out again with the
  // frame's output.
  output_.sounds.clear();
}

std::string World::prompt(std::string_view question, std::string_view default_answer) {
  std::string answer = services_.dialogs.prompt(output_, question, default_answer);
  output_.sounds.clear();
  return answer;
}

}  // namespace stackspell
