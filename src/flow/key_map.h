#pragma once
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/scene/button.h"
#include "platform/scene/element.h"

namespace murk {

// The keyboard on the main screen. A key only ever stands for a button: the panel in front
// (the menu, a point screen, the loot or the anvil, the end of a fight, the skill buttons or
// the offers) says which, and the key is then that button's press. Escape opens and closes
// the menu from anywhere. Key names are SDL's ("1", "Return", "Space", "Escape"). A
// controller's B stands for what Enter stands for (the panel's way back), Start for what
// Escape does, and the shoulder buttons for the skill screen's tabs.
class KeyMap {
 public:
  // `main` is the main screen's root, whose elements the map finds by their paths.
  explicit KeyMap(Element& main);

  // The button that `key` stands for in the screen's present state, or null. The button may
  // still be one that cannot be pressed (disabled); its press then does nothing.
  Button* button_for(std::string_view key) const;
  // The button that a controller's button stands for, by its SDL game-controller name, or
  // null; A and the d-pad belong to the focus.
  Button* button_for_pad(std::string_view name) const;
  // Every shown button that a key or a controller's button of `device` stands for carries
  // its caption; with the pointer, no button carries one. `focused` carries what presses it
  // (A, or Enter once the arrows are `navigating`).
  void caption_buttons(InputDevice device, ControllerFamily family, bool navigating,
                       Button* focused);

  // The last panel drawn among those that take keys and are visible: the one the player sees
  // on top. Null while none is.
  Element* panel_in_front() const;
  // The name of the buttons among which a panel's focus starts (the first `+` of a point
  // screen), or empty when it starts on the panel's first button.
  static std::string_view first_choice_name(const Element& panel);
  // The name of the buttons that end the game.
  static constexpr std::string_view QUIT = "Quit";

 private:
  Button* button_at(std::string_view path) const;
  Button* skill_button(std::size_t place) const;
  void caption(Button* button, std::string_view text);

  Element& main_;
  std::vector<Button*> captioned_;
};

}  // namespace murk
