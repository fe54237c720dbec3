/*
 * Draws a picture or a plain colour over the element's own rectangle, placed on the canvas by the
 * global transform and coloured by the tint.
 */
#include "platform/scene/image.h"

namespace murk {

Image::Image(std::string_view name, std::string picture_path, Vec2 image_size, double margin)
    : Element(name), picture(std::move(picture_path)), slice_margin(margin) {
  size = image_size;
}

void Image::list_pictures(std::vector<std::string>& paths) const {
  if (!picture.empty()) paths.push_back(picture);
}

void Image::draw(Canvas& canvas, const Transform& global, Color tint) const {
  if (picture.empty()) return;
  // The vertical scale goes along with the margin, which is given in the element's own units.
  canvas.draw_image(picture, global.apply(Rect{0, 0, size.x, size.y}), tint,
                    NineSlice{slice_margin, global.sy});
}

Fill::Fill(std::string_view name, Vec2 fill_size, Color fill_color)
    : Element(name), fill(fill_color) {
  size = fill_size;
}

void Fill::draw(Canvas& canvas, const Transform& global, Color tint) const {
  canvas.fill_rect(global.apply(Rect{0, 0, size.x, size.y}), fill * tint);
}

}  // namespace murk
