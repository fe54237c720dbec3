#pragma once
#include <cstdint>
#include <vector>

#include "flow/key_map.h"
#include "platform/controls.h"
#include "platform/scene/button.h"
#include "platform/scene/pointer_input.h"

namespace murk {

// The keyboard and controller focus on the main screen: one button at a time, among the
// buttons that a pointer could press now (so a dialog's dimmed backdrop keeps it within the
// dialog). When a panel opens (each time it is shown), the focus starts on its first choice;
// when a panel over it closes, the focus goes back to the button it had in the panel behind,
// as long as that panel stayed open. Every read follows the panel in front first, so the
// focus is right at once after any press or call, not only at the next frame.
class Focus {
 public:
  // `main` is the main screen's root; `keys` says which panel is in front.
  Focus(Element& main, const KeyMap& keys);

  // The focused button, or null while the panel in front has nothing to press (or no panel
  // is in front and the arrows have not been used).
  Button* button();
  // To the nearest button that way; with no focus, to the panel's first choice, or to the
  // first button on the screen when no panel is in front.
  void move(Direction direction);
  // Draws the ring on the focused button while `shown`, and on no other.
  void show_ring(bool shown);

 private:
  // A panel's focus kept while a panel over it is open.
  struct Kept {
    Element* panel;
    std::uint64_t times_shown;
    Button* button;
  };
  void follow_panel_in_front();
  void forget_closed_panels();
  Button* first_choice(Element& panel);
  // The buttons that a pointer could press now: all of them, or those within `panel`.
  const std::vector<Button*>& reachable();
  std::vector<Button*> buttons_within(Element& panel);

  Element& main_;
  const KeyMap& keys_;
  Element* panel_ = nullptr;
  std::uint64_t panel_shown_ = 0;
  Button* button_ = nullptr;
  Button* ringed_ = nullptr;
  std::vector<Kept> kept_;
  ReachableSearch search_;
  std::vector<Button*> reachable_;
};

}  // namespace murk
