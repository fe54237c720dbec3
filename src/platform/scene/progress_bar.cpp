/*
 * Draws a trough picture at full size and over it a fill picture cut to the filled share of the
 * width, both sliced with the same margin.
 */
#include "platform/scene/progress_bar.h"

#include <algorithm>

#include "platform/scene/label.h"
#include "platform/text/text_parts.h"

namespace murk {

ProgressBar::ProgressBar(std::string_view name, std::string trough, std::string fill, double width,
                         double height, double slice_margin)
    : Element(name),
      trough_(std::move(trough)),
      fill_(std::move(fill)),
      slice_margin_(slice_margin) {
  size = {width, height};
}

double ProgressBar::filled_fraction() const {
  // Avoids dividing by a zero or negative maximum: a positive value then counts as full, anything
  // else as empty.
  if (max <= 0.0) return value > 0.0 ? 1.0 : 0.0;
  return std::clamp(value / max, 0.0, 1.0);
}

void ProgressBar::show_figures(int current, int maximum) {
  const std::pair now{current, maximum};
  // The remembered pair starts out empty, so the first call writes even 0/0; `figures` must point
  // at a label by then.
  if (figures_shown_ == now) return;
  figures_shown_ = now;
  write_text(figures->text, {current, "/", maximum});
}

void ProgressBar::list_pictures(std::vector<std::string>& paths) const {
  paths.push_back(trough_);
  paths.push_back(fill_);
}

void ProgressBar::draw(Canvas& canvas, const Transform& global, Color tint) const {
  const NineSlice slice{slice_margin_, global.sy};
  canvas.draw_image(trough_, global.apply(Rect{0, 0, size.x, size.y}), tint, slice);
  // At 3 of 8, a width of 200 gives 75; with a margin of 10 at scale 1, anything under 20 is left
  // out.
  const double filled = size.x * filled_fraction();
  // A sliver narrower than its two corners would draw them overlapping; leave it out.
  if (filled * global.sx >= 2.0 * slice.margin * slice.scale && filled > 0.0) {
    canvas.draw_image(fill_, global.apply(Rect{0, 0, filled, size.y}), tint, slice);
  }
}

}  // namespace murk
