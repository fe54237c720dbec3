#pragma once
#include <vector>

#include "platform/scene/button.h"
#include "platform/scene/element.h"

namespace murk {

// A visible, enabled button, or a modal layer (`button` null), that the pointer can meet.
struct PointerTarget {
  Button* button;
  Rect area;  // on the screen
};

// A mouse stays where it was left and hovers what is under it; a finger hovers only while
// it touches.
enum class PointerKind { MOUSE, TOUCH };

// Turns pointer events (mouse or touch, in logical screen pixels) into button presses. Only
// the topmost visible, enabled button under the pointer takes part, unless a modal layer is
// drawn over it; a press is a release over the button that was pushed down. A disabled
// button with details takes part too, to show them, but a press on it presses nothing. A finger held
// for LONG_PRESS on a button that has details asks for them instead: lifting it then
// presses nothing. A finger is broader than what it points at, and a small screen shows the
// buttons small: a finger that meets no button takes the nearest one within the touch reach,
// where that button is on top, so that every button takes a fingertip's press wherever the
// buttons around it leave room.
class PointerInput {
 public:
  static constexpr double LONG_PRESS = 0.5;  // seconds of real time

  // How far from a button, in logical pixels, a finger still meets it; 0 by default.
  void set_touch_reach(double reach) { touch_reach_ = reach; }

  void move(Element& root, Vec2 at);
  void down(Element& root, Vec2 at, PointerKind kind = PointerKind::MOUSE);
  void up(Element& root, Vec2 at);
  // Real time passing, for the long press.
  void advance(double seconds);
  // Forgets the buttons of a screen that is about to be destroyed.
  void forget();

  // The button whose details the player asks for: the one under the mouse, or the one with
  // details under a finger held for a long press. Null when there is none.
  Button* inspected() const;
  // The button under the pointer (a finger's only while it touches), or null.
  Button* hovered() const { return hovered_; }
  // Whether a button is held down, which a long press may answer as time passes.
  bool holding() const { return pushed_ != nullptr; }

 private:
  Button* topmost_button(Element& root, Vec2 at);
  // The button nearest to `at`, within the touch reach, among the targets from `first` on
  // and on top where it comes nearest; null when there is none.
  Button* nearest_button(std::vector<PointerTarget>::const_iterator first, Vec2 at) const;
  void set_hovered(Button* button);

  PointerKind kind_ = PointerKind::MOUSE;
  Button* hovered_ = nullptr;
  Button* pushed_ = nullptr;
  double held_seconds_ = 0.0;
  double touch_reach_ = 0.0;
  std::vector<PointerTarget> targets_;  // kept from one pointer event to the next
};

// The search for the buttons that a pointer can press now, in drawing order: visible, enabled
// and on top at their middle, where a press aims. Autoplay searches after most presses, so
// the search keeps its list of what the pointer can meet from one search to the next.
class ReachableSearch {
 public:
  // Writes the buttons into `reachable` in place, reusing its capacity.
  void run(Element& root, std::vector<Button*>& reachable);

 private:
  std::vector<PointerTarget> targets_;
};

}  // namespace murk
