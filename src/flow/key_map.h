#pragma once
#include <string_view>
#include <vector>

#include "platform/scene/button.h"
#include "platform/scene/element.h"

namespace murk {

// The keyboard on the main screen. A key only ever stands for a button: the panel in front
// (the menu, a point screen, the loot or the anvil, the end of a fight, the skill buttons or
// the offers) says which, and the key is then that button's press. Escape opens and closes
// the menu from anywhere. Key names are SDL's ("1", "Return", "Space", "Escape").
class KeyMap {
 public:
  // `main` is the main screen's root, whose elements the map finds by their paths.
  explicit KeyMap(Element& main);

  // The button that `key` stands for in the screen's present state, or null. The button may
  // still be one that cannot be pressed (disabled); its press then does nothing.
  Button* button_for(std::string_view key) const;
  // While `keyboard_in_use`, every shown button that a key stands for carries that key's
  // caption; otherwise no button carries one.
  void caption_buttons(bool keyboard_in_use);

 private:
  Button* button_at(std::string_view path) const;
  Button* skill_button(std::size_t place) const;
  Element* panel_in_front() const;

  Element& main_;
  std::vector<Button*> captioned_;
};

}  // namespace murk
