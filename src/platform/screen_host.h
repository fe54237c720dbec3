#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/controls.h"
#include "platform/drawing/canvas.h"
#include "platform/region_assets.h"
#include "platform/scene/element.h"
#include "platform/scene/pointer_input.h"
#include "platform/settings.h"
#include "platform/time/frame_rate.h"
#include "platform/world.h"

namespace murk {

// A screen that the host runs and can rebuild from scratch.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual Element& root() = 0;
  virtual World& world() = 0;
  // The button that the key `name` (an SDL key name: "1", "Return", "Escape") stands for in
  // the screen's present state, or null when it stands for none.
  virtual Button* button_for_key(std::string_view /*name*/) { return nullptr; }
  // Shows at once the details of the button the player inspects (ScreenHost's
  // `inspected_button`), or takes them away: the host runs it after every pointer, key and
  // controller event, and the screen on every frame, as what it shows may change under a
  // resting pointer or focus.
  virtual void show_details() {}
  // The button that has the keyboard and controller focus in the screen's present state, or
  // null: the panel in front follows it as the panel changes.
  virtual Button* focused_button() { return nullptr; }
  // Moves the focus to the nearest button in `direction`; it stays where it is when there is
  // none that way.
  virtual void move_focus(Direction /*direction*/) {}
  // The button that a controller's button stands for (an SDL game-controller name: "b",
  // "start", "leftshoulder"), other than A, which presses the focused button, and the d-pad.
  virtual Button* button_for_pad(std::string_view /*name*/) { return nullptr; }
  // Whether the screen's per-frame steps (World::every_frame) move nothing now.
  virtual bool steps_at_rest() const { return true; }
};

// Runs the game's main screen for a backend: input, the frame, drawing, and the rebuild and
// quit that the screen asks for. A rebuild is applied at one fixed point, right after the
// input handler that asked for it returns, before any timer or animation advances. It holds
// the player's settings, which outlive every build of the screen.
class ScreenHost {
 public:
  using Builder = std::function<std::unique_ptr<Screen>(Services&)>;
  // The key that switches fullscreen on and off wherever the game stands.
  static constexpr std::string_view FULLSCREEN_KEY = "F11";

  ScreenHost(Audio& audio, Random& random, Builder builder);

  Screen& screen() { return *screen_; }
  Services& services() { return services_; }
  Settings& settings() { return settings_; }
  // Outlives every build of the screen, as the backend that listens to it does.
  RegionAssets& region_assets() { return region_assets_; }

  // How often the screen has been built, the first build included.
  std::uint64_t builds() const { return builds_; }

  void request_rebuild() { rebuild_requested_ = true; }
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // The fixed point: after every input handler, and after every scripted call.
  void apply_rebuild();

  void pointer_move(Vec2 at);
  void pointer_down(Vec2 at, PointerKind kind = PointerKind::MOUSE);
  void pointer_up(Vec2 at);
  // How far from a button, in logical pixels, a finger still meets it (PointerInput).
  void set_touch_reach(double reach) { pointer_.set_touch_reach(reach); }
  // A key pressed, by its SDL key name: the press of the button that the screen says it
  // stands for, as a pointer would press it (nothing when that button cannot be pressed),
  // or the fullscreen switch. The arrow keys move the focus; once they have, Enter and Space
  // press the focused button instead of the panel's way on.
  void key(std::string_view name);
  // A controller's button pressed, by its SDL game-controller name ("a", "dpleft"), on a
  // controller of `family`: the d-pad moves the focus, A presses the focused button, and the
  // others press what the screen says they stand for.
  void pad(std::string_view name, ControllerFamily family = ControllerFamily::XBOX);
  // The last controller was pulled out: hints of its buttons give way to the keys'.
  void controllers_gone();
  // What the player last pressed with, and the family of the controller last used.
  InputDevice last_input() const { return last_input_; }
  ControllerFamily controller_family() const { return controller_family_; }
  // The focus is in use: an arrow key or a controller was pressed since the pointer last
  // pressed or came onto a button. The focus ring shows only then.
  bool navigating() const { return navigating_; }
  // The button whose details the player asks for: while the focus is in use, the focused
  // button; otherwise the one hovered, or held by a finger for a long press. Whatever follows
  // the hover (the figures of a skill or an offer) follows the focus through this alone.
  Button* inspected_button() const;

  // One frame of `dt` real seconds, which the game speed turns into game time: timers,
  // animations (and the flows they resume), then everything that moves by itself, then the
  // screen's per-frame steps.
  void frame(double dt);
  // Seconds until the next moment a flow waits for: a timed wait, or the end of a property
  // animation or of a named animation that a flow awaits. Nothing while no flow waits on
  // time: then only input moves the game on. A frame that ends there, and no later, resumes
  // each flow at its own moment, and what moves unwatched ends at its targets whatever the
  // frames; steps run every frame (the camera shake) still see the frame's length.
  std::optional<double> next_due() const;
  // Whether all that moves is ambient, looping on its own (an enemy's breathing, drifting
  // motes, a sound): no flow waits on time, no property animation runs, no button is held,
  // and the tree moves only ambiently (Element::moves_only_ambiently). Such a frame differs
  // from the last in nothing that a moment of play depends on.
  bool moves_only_ambiently() const;
  void draw(Canvas& canvas) const;

 private:
  // Each screen, the first and every rebuilt one, starts its particles' motion afresh.
  std::unique_ptr<Screen> build_screen();

  Audio& audio_;
  Builder builder_;
  FrameRate frame_rate_;
  Settings settings_;
  RegionAssets region_assets_;
  Services services_;
  PointerInput pointer_;
  std::unique_ptr<Screen> screen_;
  std::uint64_t builds_ = 1;
  bool rebuild_requested_ = false;
  bool quit_requested_ = false;
  InputDevice last_input_ = InputDevice::POINTER;
  ControllerFamily controller_family_ = ControllerFamily::XBOX;
  bool navigating_ = false;
};

}  // namespace murk
