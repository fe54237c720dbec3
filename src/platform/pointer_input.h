#pragma once
#include "platform/button.h"
#include "platform/element.h"

namespace murk {

// Turns pointer events (mouse or touch, in logical screen pixels) into button presses. Only
// the topmost visible, enabled button under the pointer takes part, unless a modal layer is
// drawn over it; a press is a release over the button that was pushed down.
class PointerInput {
 public:
  void move(Element& root, Vec2 at);
  void down(Element& root, Vec2 at);
  void up(Element& root, Vec2 at);
  // Forgets the buttons of a screen that is about to be destroyed.
  void forget();

  static Button* topmost_button(Element& root, Vec2 at);

 private:
  void set_hovered(Button* button);
  Button* hovered_ = nullptr;
  Button* pushed_ = nullptr;
};

}  // namespace murk
