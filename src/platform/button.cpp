/*
 * Draws a button as one of up to four pictures, with a face picture and a caption over it, and
 * emits a signal when pressed. Its enabled, held and hovered flags choose the picture, and the
 * same enabled flag dims what lies on top of it.
 */
#include "platform/button.h"

namespace murk {

namespace {
// What a disabled button does to its face, its caption and what it carries.
constexpr Color DISABLED_DIMMING{0.55, 0.55, 0.55, 0.8};
}  // namespace

Button::Button(std::string name, ButtonLooks button_looks, Vec2 button_size)
    : Element(std::move(name)), looks(std::move(button_looks)) {
  size = button_size;
}

bool Button::press() {
  if (!pressable()) return false;
  pressed.emit();
  return true;
}

void Button::list_pictures(std::vector<std::string>& paths) const {
  for (const std::string* look :
       {&looks.normal, &looks.hover, &looks.pressed, &looks.disabled, &face}) {
    if (!look->empty()) paths.push_back(*look);
  }
}

// Disabled wins over the rest, and held counts only while hovered, so a press dragged off the
// button shows the normal look. The lambda spells out its reference return type because a deduced
// one would return a copy and leave this function's result dangling.
const std::string& Button::current_look() const {
  auto or_normal = [this](const std::string& look) -> const std::string& {
    return look.empty() ? looks.normal : look;
  };
  if (!enabled) return or_normal(looks.disabled);
  if (held_ && hovered_) return or_normal(looks.pressed);
  if (hovered_) return or_normal(looks.hover);
  return looks.normal;
}

void Button::draw(Canvas& canvas, const Transform& global, Color tint) const {
  const std::string& look = current_look();
  if (!look.empty()) {
    canvas.draw_image(look, global.apply(Rect{0, 0, size.x, size.y}), tint,
                      NineSlice{looks.slice_margin, global.sy});
  }
  const Color content = child_tint(tint);
  if (!face.empty()) canvas.draw_image(face, global.apply(face_area), content, NineSlice{});
  if (text.empty()) return;
  // Text sits on the optical middle: a line is about 1.25 times the font size high.
  const double top = (size.y - text_style.size * 1.25) / 2.0;
  // With a height of 100 and a font size of 32 the line counts as 40 high, so `top` is 30.
  canvas.draw_text(text, text_style, global.apply(Rect{0, top, size.x, size.y - top}), global.sy,
                   text_color * content);
}

Color Button::child_tint(Color own) const { return enabled ? own : own * DISABLED_DIMMING; }

}  // namespace murk
