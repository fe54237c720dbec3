#pragma once
#include <memory>
#include <string>

#include "platform/scene/element.h"
#include "platform/time/notice.h"

namespace murk {

// The four looks of an image button, as asset paths; empty entries fall back to `normal`.
struct ButtonLooks {
  std::string normal;
  std::string hover;
  std::string pressed;
  std::string disabled;
  double slice_margin = 0.0;
};

// An image button. Pointer input (see PointerInput) makes it hovered and held; a press is a
// release over the button that was pushed, and emits `pressed`. A disabled button shows its
// disabled look and takes no presses.
class Button : public Element {
 public:
  // Buttons of one kind share their looks.
  Button(std::string_view name, std::shared_ptr<const ButtonLooks> looks, Vec2 size);
  Button(std::string_view name, ButtonLooks looks, Vec2 size);

  std::shared_ptr<const ButtonLooks> looks;
  // A picture shown on the button's frame (an offer's room or enemy), within `face_area`.
  std::string face;
  Rect face_area;
  // The caption, centred on the button; empty for picture-only buttons.
  std::string text;
  TextStyle text_style{32.0, true, Align::CENTER, true};
  Color text_color = WHITE;
  bool enabled = true;
  // Details that the game shows for it on hover or a long press (PointerInput::inspected).
  bool has_details = false;
  // The key that presses it, shown in a corner while the keyboard is in use; empty for none.
  std::string key_caption;
  // The keyboard and controller focus is on it: a gold ring is drawn around it.
  bool focus_ring = false;
  Notice pressed;

  bool hovered() const { return hovered_; }
  bool held() const { return held_; }
  void set_hovered(bool on) { hovered_ = on; }
  void set_held(bool on) { held_ = on; }

  // Visible and enabled: what a pointer can press.
  bool pressable() const { return enabled && visible(); }
  // A completed press, as from a pointer: emits `pressed` if the button is pressable.
  bool press();

  Button* as_button() override { return this; }
  void list_pictures(std::vector<std::string>& paths) const override;

 protected:
  void draw(Canvas& canvas, const Transform& global, Color tint) const override;
  // The focus ring and the key caption, over whatever the button carries.
  void draw_over_children(Canvas& canvas, const Transform& global, Color tint) const override;
  Color child_tint(Color own) const override;

 private:
  const std::string& current_look() const;
  bool hovered_ = false;
  bool held_ = false;
};

// A button that stands for a setting that is on or off. Its VALUE property is 1 while on and
// 0 while off; it only shows the setting, which its owner keeps.
class ToggleButton final : public Button {
 public:
  using Button::Button;
  bool on = false;

  double value_property() const override { return on ? 1.0 : 0.0; }
  void set_value_property(double value) override { on = value != 0.0; }
};

}  // namespace murk
