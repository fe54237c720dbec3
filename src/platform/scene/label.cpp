/*
 * Draws the text in the element's placed rectangle, its colour multiplied by the tint and the
 * vertical scale passed beside the style.
 */
#include "platform/scene/label.h"

namespace murk {

Label::Label(std::string_view name, std::string_view initial_text, TextStyle text_style, Vec2 box)
    : Element(name), text(initial_text), style(text_style) {
  size = box;
}

void Label::draw(Canvas& canvas, const Transform& global, Color tint) const {
  if (text.empty()) return;
  canvas.draw_text(text, style, global.apply(Rect{0, 0, size.x, size.y}), global.sy,
                   text_color * tint);
}

}  // namespace murk
