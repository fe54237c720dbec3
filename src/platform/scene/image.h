#pragma once
#include "platform/scene/element.h"

namespace murk {

// A picture stretched over the element's size. With a slice margin the picture is drawn
// nine-sliced, so that a panel's corners keep their shape at any size.
class Image : public Element {
 public:
  Image(std::string_view name, std::string picture, Vec2 size, double slice_margin = 0.0);

  std::string picture;  // asset path; empty draws nothing
  double slice_margin;

  void list_pictures(std::vector<std::string>& paths) const override;

 protected:
  void draw(Canvas& canvas, const Transform& global, Color tint) const override;
};

// A flat rectangle of colour, for dimming and separators.
class Fill : public Element {
 public:
  Fill(std::string_view name, Vec2 size, Color fill);
  Color fill;

 protected:
  void draw(Canvas& canvas, const Transform& global, Color tint) const override;
};

}  // namespace murk
