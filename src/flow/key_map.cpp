#include "flow/key_map.h"

#include <array>
#include <string>

namespace murk {

namespace {

// The keys a panel answers to, and the path of the button each one stands for.
struct Binding {
  std::string_view key;
  std::string_view button;
};
struct PanelKeys {
  std::string_view panel;
  std::vector<Binding> bindings;
  std::string_view first_choice = {};  // see KeyMap::first_choice_name
};

// Enter goes on from the panel in front, by its `Continue` or its one way on. The final
// victory message has only `Quit`, which no key gives: a stray Enter must not end the game.
// The loot and the anvil are choices by position, left to right (or top to bottom), and the
// loot has no one way on, so Enter takes nothing there.
const std::vector<PanelKeys>& panel_keys() {
  static const std::vector<PanelKeys> panels{
      {"MenuPanel", {{"Return", "MenuPanel/Continue"}}},
      {"Death", {{"Return", "Death/Continue"}}},
      {"Upgrade",
       {{"1", "Upgrade/Weapon/Upgrade"}, {"2", "Upgrade/Armor/Upgrade"}, {"Return", "Upgrade/Skip"}}},
      {"LootSelection", {{"1", "LootSelection/Current/Keep"}, {"2", "LootSelection/New/Take"}}},
      {"Skills", {{"Return", "Skills/Continue"}}, "Increase"},
      {"LevelUp", {{"Return", "LevelUp/Continue"}}, "Increase"},
      {"Victory", {{"Return", "Victory/Continue"}}},
      {"CombatOptions", {}},  // its digits follow the buttons shown, see skill_button
      {"RoomChoice", {{"1", "RoomChoice/Room1"}, {"2", "RoomChoice/Room2"}, {"3", "RoomChoice/Room3"}}},
  };
  return panels;
}

const PanelKeys* keys_of(std::string_view panel) {
  for (const PanelKeys& keys : panel_keys()) {
    if (keys.panel == panel) return &keys;
  }
  return nullptr;
}

constexpr std::string_view SKILL_KEYS[] = {"1", "2", "3", "4", "5"};

// The keys as their captions read, in the order in which they claim a button: the menu's
// `Continue` shows Escape, which closes the menu, rather than Enter.
struct Caption {
  std::string_view key;
  const char* text;
};
constexpr Caption CAPTIONS[] = {{"Escape", "Esc"}, {"1", "1"}, {"2", "2"}, {"3", "3"},
                                {"4", "4"},        {"5", "5"}, {"Return", "Enter"}};

// A controller's buttons as each family labels them, in the order in which they claim a
// button: B, Start, the left and the right shoulder. A goes first of all, on the focus.
struct PadLabels {
  const char* a;
  std::array<Caption, 4> others;
};
constexpr PadLabels XBOX_LABELS{
    "A", {{{"b", "B"}, {"start", "Start"}, {"leftshoulder", "LB"}, {"rightshoulder", "RB"}}}};
constexpr PadLabels PLAYSTATION_LABELS{
    "Cross",
    {{{"b", "Circle"}, {"start", "Options"}, {"leftshoulder", "L1"}, {"rightshoulder", "R1"}}}};
constexpr PadLabels NINTENDO_LABELS{
    "A", {{{"b", "B"}, {"start", "+"}, {"leftshoulder", "L"}, {"rightshoulder", "R"}}}};

const PadLabels& labels_of(ControllerFamily family) {
  switch (family) {
    case ControllerFamily::PLAYSTATION: return PLAYSTATION_LABELS;
    case ControllerFamily::NINTENDO: return NINTENDO_LABELS;
    case ControllerFamily::XBOX: break;
  }
  return XBOX_LABELS;
}

}  // namespace

KeyMap::KeyMap(Element& main) : main_(main) {}

Button* KeyMap::button_at(std::string_view path) const {
  Element* found = main_.find(path);
  return found ? found->as_button() : nullptr;
}

// The skill buttons in the order the grid shows them; hidden ones take no place.
Button* KeyMap::skill_button(std::size_t place) const {
  Element* options = main_.find("CombatOptions");
  if (!options) return nullptr;
  std::size_t index = 0;
  for (const auto& child : options->children()) {
    Button* button = child->as_button();
    if (!button || !button->shown) continue;
    if (index++ == place) return button;
  }
  return nullptr;
}

// The last panel drawn among those that take keys and are visible: the one the player sees
// on top.
Element* KeyMap::panel_in_front() const {
  Element* front = nullptr;
  main_.each_child_in_drawing_order([&front](Element& child) {
    if (child.visible() && keys_of(child.name())) front = &child;
  });
  return front;
}

Button* KeyMap::button_for(std::string_view key) const {
  if (key == "Space") key = "Return";
  Element* front = panel_in_front();
  if (key == "Escape") {
    const bool menu_open = front && front->name() == "MenuPanel";
    return button_at(menu_open ? "MenuPanel/Continue" : "MenuButton");
  }
  if (!front) return nullptr;
  if (front->name() == "CombatOptions") {
    for (std::size_t place = 0; place < std::size(SKILL_KEYS); ++place) {
      if (SKILL_KEYS[place] == key) return skill_button(place);
    }
    return nullptr;
  }
  const PanelKeys* keys = keys_of(front->name());
  if (!keys) return nullptr;
  for (const Binding& binding : keys->bindings) {
    if (binding.key == key) return button_at(binding.button);
  }
  return nullptr;
}

Button* KeyMap::button_for_pad(std::string_view name) const {
  if (name == "b") return button_for("Return");
  if (name == "start") return button_for("Escape");
  const Element* front = panel_in_front();
  if (!front || front->name() != "Skills") return nullptr;
  if (name == "leftshoulder") return button_at("Skills/ActiveTab");
  if (name == "rightshoulder") return button_at("Skills/PassiveTab");
  return nullptr;
}

std::string_view KeyMap::first_choice_name(const Element& panel) {
  const PanelKeys* keys = keys_of(panel.name());
  return keys ? keys->first_choice : std::string_view();
}

void KeyMap::caption(Button* button, std::string_view text) {
  if (!button || !button->visible() || !button->key_caption.empty()) return;
  button->key_caption = text;
  captioned_.push_back(button);
}

void KeyMap::caption_buttons(InputDevice device, ControllerFamily family, bool navigating,
                             Button* focused) {
  for (Button* button : captioned_) button->key_caption.clear();
  captioned_.clear();
  if (device == InputDevice::CONTROLLER) {
    const PadLabels& labels = labels_of(family);
    caption(focused, labels.a);
    for (const Caption& other : labels.others) caption(button_for_pad(other.key), other.text);
    return;
  }
  if (device != InputDevice::KEYBOARD) return;
  for (const Caption& key : CAPTIONS) {
    // Once the arrows move the focus, Enter presses the focused button.
    const bool enter = key.key == std::string_view("Return");
    caption(enter && navigating && focused ? focused : button_for(key.key), key.text);
  }
}

}  // namespace murk
