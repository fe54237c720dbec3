#include "platform/screen_host.h"

#include "platform/audio.h"
#include "platform/scene/particles.h"
#include "platform/time/due.h"

namespace murk {

ScreenHost::ScreenHost(Audio& audio, Random& random, Builder builder)
    : audio_(audio),
      builder_(std::move(builder)),
      settings_(audio),
      services_{audio, random, frame_rate_, *this},
      screen_(build_screen()) {}

std::unique_ptr<Screen> ScreenHost::build_screen() {
  restart_particle_motion();
  return builder_(services_);
}

void ScreenHost::apply_rebuild() {
  if (!rebuild_requested_) return;
  rebuild_requested_ = false;
  pointer_.forget();
  // The old screen goes first, with its flows, so that nothing of it sees the new one.
  screen_.reset();
  screen_ = build_screen();
  ++builds_;
}

void ScreenHost::pointer_move(Vec2 at) {
  Button* before = pointer_.hovered();
  pointer_.move(screen_->root(), at);
  // The pointer brought onto another button takes over from the focus ring, so that only one
  // button stands out; the keys' hints stay until a press, as a move alone may be the
  // window's and not the player's.
  if (pointer_.hovered() && pointer_.hovered() != before) navigating_ = false;
  screen_->show_details();
}

void ScreenHost::pointer_down(Vec2 at, PointerKind kind) {
  // A press puts the keys and the focus ring away, a move does not: a window that moves or
  // goes fullscreen under a resting mouse moves the pointer too.
  last_input_ = InputDevice::POINTER;
  navigating_ = false;
  pointer_.down(screen_->root(), at, kind);
  apply_rebuild();
  screen_->show_details();
}

void ScreenHost::pointer_up(Vec2 at) {
  pointer_.up(screen_->root(), at);
  apply_rebuild();
  screen_->show_details();
}

void ScreenHost::key(std::string_view name) {
  last_input_ = InputDevice::KEYBOARD;
  if (name == FULLSCREEN_KEY) {
    settings_.set_fullscreen(!settings_.fullscreen());
    return;
  }
  if (const std::optional<Direction> direction = arrow_direction(name)) {
    navigating_ = true;
    screen_->move_focus(*direction);
    screen_->show_details();
    return;
  }
  const bool presses_focus = navigating_ && (name == "Return" || name == "Space");
  Button* focused = presses_focus ? screen_->focused_button() : nullptr;
  if (Button* button = focused ? focused : screen_->button_for_key(name)) button->press();
  apply_rebuild();
  screen_->show_details();
}

void ScreenHost::pad(std::string_view name, ControllerFamily family) {
  last_input_ = InputDevice::CONTROLLER;
  controller_family_ = family;
  navigating_ = true;
  if (const std::optional<Direction> direction = dpad_direction(name)) {
    screen_->move_focus(*direction);
    screen_->show_details();
    return;
  }
  Button* button = name == "a" ? screen_->focused_button() : screen_->button_for_pad(name);
  if (button) button->press();
  apply_rebuild();
  screen_->show_details();
}

void ScreenHost::controllers_gone() {
  if (last_input_ == InputDevice::CONTROLLER) last_input_ = InputDevice::KEYBOARD;
}

Button* ScreenHost::inspected_button() const {
  if (navigating_) {
    if (Button* focused = screen_->focused_button()) return focused;
  }
  return pointer_.inspected();
}

void ScreenHost::frame(double dt) {
  frame_rate_.frame(dt);
  pointer_.advance(dt);
  const double game_dt = dt * settings_.game_speed();
  World& world = screen_->world();
  world.animator.begin_frame();
  screen_->root().begin_frame();
  world.clock.advance(game_dt);
  world.animator.advance(game_dt);
  screen_->root().tick(game_dt);
  for (std::size_t i = 0; i < world.every_frame.size(); ++i) world.every_frame[i](game_dt);
  audio_.collect();
}

std::optional<double> ScreenHost::next_due() const {
  World& world = screen_->world();
  return sooner(sooner(world.clock.next_due(), world.animator.next_end()),
                screen_->root().next_clip_end());
}

bool ScreenHost::moves_only_ambiently() const {
  World& world = screen_->world();
  return world.clock.pending() == 0 && world.animator.running() == 0 && !pointer_.holding() &&
         screen_->steps_at_rest() && screen_->root().moves_only_ambiently();
}

void ScreenHost::draw(Canvas& canvas) const { screen_->root().draw_tree(canvas, Transform{}, WHITE); }

}  // namespace murk
