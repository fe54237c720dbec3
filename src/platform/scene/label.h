#pragma once
#include "platform/scene/element.h"

namespace murk {

// Text, one or more lines split at '\n', aligned within the element's width.
class Label : public Element {
 public:
  Label(std::string_view name, std::string_view text, TextStyle style, Vec2 size);

  std::string text;
  TextStyle style;
  Color text_color = WHITE;

 protected:
  void draw(Canvas& canvas, const Transform& global, Color tint) const override;
};

}  // namespace murk
