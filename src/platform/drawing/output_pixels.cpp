#include "platform/drawing/output_pixels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace murk {

namespace {

// Rasterisers snap corners to 1/256 of a pixel or finer, and the scaled corners carry float
// rounding of about 1/4000 at these sizes: a centre nearer an edge than this may go either way.
constexpr double SNAP = 1.0 / 64.0;

// From the first to past the last pixel whose centre lies from `from` to `to`, widened (or
// narrowed, with a negative `slack`) by `slack` pixels at both ends.
std::pair<double, double> centres(double from, double to, double slack) {
  const double first = std::ceil(from - 0.5 - slack);
  const double last = std::floor(to - 0.5 + slack);
  return {first, std::max(first, last + 1.0)};
}

Rect pixels_of(Rect logical, Vec2 scale, double slack) {
  const auto [left, right] = centres(logical.x * scale.x, (logical.x + logical.w) * scale.x, slack);
  const auto [top, bottom] = centres(logical.y * scale.y, (logical.y + logical.h) * scale.y, slack);
  return {left, top, right - left, bottom - top};
}

}  // namespace

Rect OutputPixels::clip(Rect logical) const {
  return {std::floor(logical.x * scale.x), std::floor(logical.y * scale.y),
          std::floor(logical.w * scale.x), std::floor(logical.h * scale.y)};
}

Rect OutputPixels::reached(Rect logical) const {
  return intersection(pixels_of(logical, scale, SNAP), whole());
}

Rect OutputPixels::covered(Rect logical) const {
  return intersection(pixels_of(logical, scale, -SNAP), whole());
}

}  // namespace murk
