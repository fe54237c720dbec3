/*
 * Follows one pointer over a tree of elements and turns its moves, pushes and releases into
 * hovering, holding and pressing of buttons. Each event first searches the tree again for the
 * topmost button, so hovered_ is current before anything is decided. down remembers the button in
 * pushed_, advance times the hold, and up compares the two to tell a press from a slide away or a
 * long touch.
 */
#include "platform/pointer_input.h"

#include <utility>

namespace murk {

namespace {

// Walks in drawing order, so the last match is the one drawn on top.
bool under(const Element& element, Vec2 at) {
  return element.global_transform().apply(Rect{0, 0, element.size.x, element.size.y}).contains(at);
}

void find_topmost(Element& element, Vec2 at, Button*& best) {
  if (!element.shown) return;
  // What was found so far is drawn beneath this element, so it is dropped. The element itself, if
  // a button, and its children can still be chosen after this.
  if (element.blocks_pointer && under(element, at)) best = nullptr;
  if (Button* button = element.as_button(); button && button->enabled && under(element, at)) {
    best = button;
  }
  for (Element* child : element.drawing_order()) find_topmost(*child, at, best);
}

}  // namespace

Button* PointerInput::topmost_button(Element& root, Vec2 at) {
  Button* best = nullptr;
  find_topmost(root, at, best);
  return best;
}

void PointerInput::set_hovered(Button* button) {
  if (hovered_ == button) return;
  if (hovered_) hovered_->set_hovered(false);
  hovered_ = button;
  if (hovered_) hovered_->set_hovered(true);
}

void PointerInput::move(Element& root, Vec2 at) { set_hovered(topmost_button(root, at)); }

void PointerInput::down(Element& root, Vec2 at, PointerKind kind) {
  kind_ = kind;
  move(root, at);
  // A second push without a release lets go of the earlier button without pressing it.
  if (pushed_) pushed_->set_held(false);
  pushed_ = hovered_;
  held_seconds_ = 0.0;
  if (pushed_) pushed_->set_held(true);
}

void PointerInput::up(Element& root, Vec2 at) {
  move(root, at);
  Button* pushed = std::exchange(pushed_, nullptr);
  // A finger lifted after a long press has read the button's details, not pressed it.
  const bool read = pushed && pushed->has_details && kind_ == PointerKind::TOUCH &&
                    held_seconds_ >= LONG_PRESS;
  // Settled before the next line clears hovered_ for a finger, which would make the comparison
  // fail.
  const bool pressing = pushed && pushed == hovered_ && !read;
  if (kind_ == PointerKind::TOUCH) set_hovered(nullptr);  // a lifted finger hovers nothing
  if (!pushed) return;
  pushed->set_held(false);
  // Comes last, so whatever the press sets off finds no button still pushed or held.
  if (pressing) pushed->press();
}

void PointerInput::advance(double seconds) {
  if (pushed_) held_seconds_ += seconds;
}

// Only drops the pointers and calls nothing on the buttons. It must run while they still exist, or
// the next event would reach a destroyed one.
void PointerInput::forget() { hovered_ = pushed_ = nullptr; }

Button* PointerInput::inspected() const {
  if (kind_ == PointerKind::MOUSE) return hovered_;
  // The same test as in up, so a touch that is showing details when it lifts does not press.
  const bool long_press =
      pushed_ && pushed_->has_details && pushed_ == hovered_ && held_seconds_ >= LONG_PRESS;
  return long_press ? pushed_ : nullptr;
}

}  // namespace murk
