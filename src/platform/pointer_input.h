#pragma once
#include <vector>

#include "platform/button.h"
#include "platform/element.h"

namespace murk {

// Turns pointer events (mouse or touch, in logical screen pixels) into button presses. Only
// the topmost visible, enabled button under the pointer takes part; a press is a release
// over the button that was pushed down.
class PointerInput {
 public:
  void move(Element& root, Vec2 at);
  void down(Element& root, Vec2 at);
  void up(Element& root, Vec2 at);
  // Forgets the buttons of a screen that is about to be destroyed.
  void forget();

  static Button* topmost_button(Element& root, Vec2 at);
  // The buttons that a pointer can press now, in drawing order: visible, enabled and on top
  // at their middle, where a press aims.
  static std::vector<Button*> reachable_buttons(Element& root);

 private:
  void set_hovered(Button* button);
  Button* hovered_ = nullptr;
  Button* pushed_ = nullptr;
};

}  // namespace murk
